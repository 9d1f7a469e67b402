#include "match_screens/CompetitionPanelInterface.h"

#include <algorithm>
#include <set>

#include "club/Team.h"
#include "footballer/Character.h"
#include "footballer/Position.h"
#include "loop/ContinueBtn.h"
#include "platform/Format.h"
#include "match_screens/CompetitionCommentaryTexts.h"
#include "match_screens/CompetitionInterface.h"
#include "match_screens/TemplateText.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Random.h"
#include "platform/Text.h"
#include "game/CreateTeams.h"
#include "game/LoadPlayer.h"

namespace {

using MatchRecord = CompetitionSystem::CompetitionInformation;
using Member = CompetitionSystem::TeamMemberInformation;

const char* const kKinds[] = {"SnatchGoals",    "LongRangeGoals",    "BreakthroughGoals", "Assist",
                              "PenaltyGoals",   "PenaltyNoGoals",    "FreeGoals",         "YellowCard1",
                              "YellowCard2",    "RedCard",           "Injury",            "InjuruRotation",
                              "GKRedCardRotation", "NormalRotation", "GameStart",         "GameMiddle",
                              "GameEnd"};
const char* const kPositionCodes[] = {"GK", "RB", "CD", "LB", "DM", "CM", "RM",
                                      "LM", "AM", "RW", "LW", "CF", "ST"};

Team* ClubAt(int index) {
  const auto& teams = CreateTeams::playerteams;
  return index >= 0 && index < static_cast<int>(teams.size()) ? teams[index] : nullptr;
}

Character* MemberOf(const Team& team, int member) {
  return member >= 0 && member < static_cast<int>(team.characters.size()) ? team.characters[member] : nullptr;
}

Character* CopyOf(const Team& team, int member) {
  if (member >= 0 && member < static_cast<int>(team.cloneCharacter.size()) && team.cloneCharacter[member])
    return team.cloneCharacter[member];
  return MemberOf(team, member);
}

std::string NameOf(const Team& team, int member) {
  Character* c = MemberOf(team, member);
  return c ? c->characterName : std::string();
}

std::string NumberOf(const Team& team, int member) {
  Character* c = MemberOf(team, member);
  return c ? std::to_string(c->uniformNumber) : std::string();
}

std::string Joined(const competition_commentary::JoinedText& text, const std::string& teamName,
                   const std::string& characterName) {
  return std::string(text.lead) + teamName + "的" + characterName + text.tail;
}

}  // namespace

CompetitionPanelInterface::CompetitionPanelInterface() {
  for (int i = 0; i < static_cast<int>(std::size(kKinds)); ++i) typeSort[kKinds[i]] = i + 1;
  for (int i = 0; i < static_cast<int>(std::size(kPositionCodes)); ++i) positionSort[kPositionCodes[i]] = i + 1;
}

Team* CompetitionPanelInterface::Team1() const { return ClubAt(CompetitionInterface::team1Index); }
Team* CompetitionPanelInterface::Team2() const { return ClubAt(CompetitionInterface::team2Index); }

const CompetitionSystem::CompetitionInformation* CompetitionPanelInterface::Record() const {
  const auto& records = CompetitionSystem::competitionInformation;
  if (competitionInformationIndex < 0 || competitionInformationIndex >= static_cast<int>(records.size()))
    return nullptr;
  return &records[competitionInformationIndex];
}

int CompetitionPanelInterface::MatchLength() const {
  const MatchRecord* record = Record();
  if (!record) return 0;
  return record->firstHalf + record->firstHalfAllowance + record->secondHalf + record->secondHalfAllowance;
}

std::string CompetitionPanelInterface::TimeLabel(int minute) {
  int hours = minute / 60;
  int minutes = minute % 60;
  return "0" + std::to_string(hours) + (minutes < 10 ? ":0" : ":") + std::to_string(minutes);
}

std::string CompetitionPanelInterface::GetPositionImage(const std::string& position) const {
  const auto& codes = Position::Codes();
  for (size_t k = 0; k < codes.size(); ++k)
    if (codes[k] == position) return positionImages[k];
  return "";
}

void CompetitionPanelInterface::OnShow() {
  fc::Random rng;
  ResetPanel();
  FillOnFieldLists();
  if (!FindMatch()) return;
  BuildSideTimeline(rng, 1);
  BuildSideTimeline(rng, 2);
  BuildCommentaryList();
  WriteLines(rng);
  team1Goals = 0;
  team2Goals = 0;
  CreateRows();
  if (CompetitionInterface::isQuickSimulation) {
    QuickSimulationBtn();
    CompetitionContinue();
  }
}

void CompetitionPanelInterface::OnHide() {
  if (competitionTextContet)
    while (competitionTextContet->ChildCount() > 0) competitionTextContet->GetChild(0)->Destroy();
  for (LineupRows* rows : AllLists()) {
    for (fc::Node* holder : rows->iconHolders)
      while (holder->ChildCount() > 0) holder->GetChild(0)->Destroy();
    for (fc::Image* image : rows->positionImages) image->color = fc::Color::Clear();
    for (fc::Text* text : rows->nameTexts) text->text.clear();
  }
  team1Goals = 0;
  team2Goals = 0;
  for (fc::Text* text : {competitionTeam1GoalsText, competitionTeam2GoalsText})
    if (text) text->text = "0";
}

std::vector<CompetitionPanelInterface::LineupRows*> CompetitionPanelInterface::AllLists() {
  return {&competitionTeam1StartLineup, &competitionTeam2StartLineup, &competitionTeam1Rotation,
          &competitionTeam2Rotation};
}

void CompetitionPanelInterface::ResetPanel() {
  for (LineupRows* rows : AllLists()) {
    for (fc::Image* image : rows->positionImages) image->color = fc::Color::Clear();
    for (fc::Text* text : rows->nameTexts) text->text.clear();
    for (fc::Button* button : rows->buttons) button->interactable = false;
  }
  for (size_t i = 0; i < competitionPanelAllPanel.size(); ++i) competitionPanelAllPanel[i]->SetActive(i == 0);
  for (size_t i = 0; i < btns.size(); ++i) btns[i]->SetActive(i < 2);
  for (fc::Image* image : {competitionTeam1GoalsImage, competitionTeam2GoalsImage})
    if (image) image->color = fc::Color::Clear();
  for (fc::Text* text : {competitionTeam1GoalsText, competitionTeam2GoalsText})
    if (text) text->text = "0";
  team1OnFieldMember.clear();
  team2OnFieldMember.clear();
  team1OffFieldMember.clear();
  team2OffFieldMember.clear();
  gameTime = 0;
  timeIndex = 0;
  team1TextIndex = 0;
  team2TextIndex = 0;
  if (gameCompetitionTimeText) gameCompetitionTimeText->text = TimeLabel(0);
  if (continueBtn) continueBtn->interactable = false;
  if (continueBtnImage) continueBtnImage->color = fc::Color::Grey();
  Team* team1 = Team1();
  Team* team2 = Team2();
  team1Icons.assign(team1 ? team1->characters.size() : 0, Icon{});
  team2Icons.assign(team2 ? team2->characters.size() : 0, Icon{});
  team1Text.clear();
  team2Text.clear();
  teamTexts.clear();
  team1Goals = 0;
  team2Goals = 0;
  competitionInformationIndex = -1;
  OnHide();
}

void CompetitionPanelInterface::FillOnFieldLists() {
  auto starters = [](const Team* team, std::vector<int>& list) {
    if (!team) return;
    for (int i = 0; i < static_cast<int>(team->characters.size()); ++i) {
      const std::string& role = team->characters[i]->teamPosition;
      if (role.find("核心") != std::string::npos || role.find("主力") != std::string::npos) list.push_back(i);
    }
  };
  starters(Team1(), team1OnFieldMember);
  starters(Team2(), team2OnFieldMember);
  GetTeam1OnFieldMember();
  GetTeam2OnFieldMember();
}

bool CompetitionPanelInterface::FindMatch() {
  const auto& records = CompetitionSystem::competitionInformation;
  for (int m = 0; m < static_cast<int>(records.size()); ++m) {
    if (records[m].team1 == CompetitionInterface::team1Index + 1) {
      competitionInformationIndex = m;
      break;
    }
  }
  if (competitionInformationIndex < 0 || !Team1() || !Team2()) {
    fc::Log::Write("CompetitionPanelInterface: the last round holds no match of club " +
                   std::to_string(CompetitionInterface::team1Index + 1) + " at home");
    competitionInformationIndex = -1;
    return false;
  }
  return true;
}

void CompetitionPanelInterface::BuildSideTimeline(fc::Random& rng, int side) {
  const MatchRecord& record = *Record();
  const Team& team = side == 1 ? *Team1() : *Team2();
  const auto& members = side == 1 ? record.team1Members : record.team2Members;
  const auto& stored = side == 1 ? record.team1Text : record.team2Text;
  auto& list = side == 1 ? team1Text : team2Text;
  auto add = [&](const std::string& type, int member, int time) {
    list.push_back({type, member, 0, 0, time, side});
  };

  for (const auto& event : stored)
    list.push_back({event.type, event.member1, event.member2, event.member3, event.time, side});

  std::vector<int> goalMinutes;
  int count = std::min(static_cast<int>(members.size()), static_cast<int>(team.characters.size()));
  for (int j = 0; j < count; ++j) {
    const Member& m = members[j];
    if (m.playingTime <= 0) continue;
    auto drawn = [&] { return rng.Next(m.startTime + 1, m.endTime); };
    auto goals = [&](const char* type, int n) {
      for (int k = 0; k < n; ++k) {
        int minute = drawn();
        add(type, j, minute);
        goalMinutes.push_back(minute);
      }
    };
    goals("SnatchGoals", m.numberOfSnatchGoals);
    goals("LongRangeGoals", m.numberOfLongRangeGoals);
    goals("BreakthroughGoals", m.numberOfBreakthroughGoals);
    for (int minute : m.penaltyGoalsTime) add("PenaltyGoals", j, minute);
    for (int minute : m.penaltyNotGoalsTime) add("PenaltyNoGoals", j, minute);
    for (int k = 0; k < m.freeGoals; ++k) add("FreeGoals", j, drawn());
    if (m.isInjury) add("Injury", j, m.endTime);
    if (m.yellowCard == 1 || m.yellowCard == 2) add("YellowCard1", j, m.yellowCardTime1);
    if (m.yellowCard == 2) add("YellowCard2", j, m.yellowCardTime2);
    if (m.redCard > 0 && m.yellowCard != 2) add("RedCard", j, m.redCardTime);
    for (int k = 0; k < m.assistCount; ++k) add("Assist", j, 0);
  }

  // Each assist takes one open-play goal of its side that no other assist took.
  std::vector<bool> taken(goalMinutes.size(), false);
  int free = static_cast<int>(goalMinutes.size());
  for (auto& entry : list) {
    if (entry.type != "Assist") continue;
    if (free == 0) {
      fc::Log::Write("CompetitionPanelInterface: more assists than open-play goals for side " + std::to_string(side));
      break;
    }
    int n = static_cast<int>(goalMinutes.size());
    int k = rng.Next(0, n);
    while (taken[k]) k = rng.Next(0, n);
    taken[k] = true;
    --free;
    entry.time = goalMinutes[k];
  }
  // Assists left without a goal would sit at kick-off with no meaning: drop them.
  if (free == 0) {
    size_t assists = std::count_if(list.begin(), list.end(), [](auto& e) { return e.type == "Assist"; });
    if (assists > goalMinutes.size()) {
      size_t kept = 0;
      std::erase_if(list, [&](auto& e) { return e.type == "Assist" && kept++ >= goalMinutes.size(); });
    }
  }
  std::stable_sort(list.begin(), list.end(), [this](const auto& a, const auto& b) {
    if (a.time != b.time) return a.time < b.time;
    return typeSort.at(a.type) < typeSort.at(b.type);
  });
}

void CompetitionPanelInterface::BuildCommentaryList() {
  const MatchRecord& record = *Record();
  for (const auto* side : {&team1Text, &team2Text})
    for (const auto& e : *side) teamTexts.push_back({e.type, e.member1, e.member2, e.member3, e.time, "", e.teamIndex});
  int half = record.firstHalf + record.firstHalfAllowance;
  teamTexts.push_back({"GameStart", 0, 0, 0, 0, "", 0});
  teamTexts.push_back({"GameMiddle", 0, 0, 0, half, "", 0});
  teamTexts.push_back({"GameEnd", 0, 0, 0, MatchLength(), "", 0});
  std::stable_sort(teamTexts.begin(), teamTexts.end(), [this](const TeamText& a, const TeamText& b) {
    if (a.time != b.time) return a.time < b.time;
    int ka = typeSort.count(a.type) ? typeSort.at(a.type) : 0;
    int kb = typeSort.count(b.type) ? typeSort.at(b.type) : 0;
    return ka < kb;
  });
}

void CompetitionPanelInterface::WriteLines(fc::Random& rng) {
  for (TeamText& entry : teamTexts) {
    const std::string& kind = entry.type;
    if (entry.teamIndex == 0) {
      if (kind == "GameStart") entry.text = GetCompetitionStartText();
      else if (kind == "GameMiddle") entry.text = GetCompetitionMiddleText();
      else if (kind == "GameEnd") entry.text = GameEndText();
      continue;
    }
    const Team& team = entry.teamIndex == 1 ? *Team1() : *Team2();
    std::string name = NameOf(team, entry.member1);
    if (kind.find("Goals") != std::string::npos) {
      if (kind != "PenaltyNoGoals") ++(entry.teamIndex == 1 ? team1Goals : team2Goals);
      entry.text = GetCompetitionGoalsText(kind, team.teamName, name);
    } else if (kind == "Injury") {
      Character* c = MemberOf(team, entry.member1);
      entry.text = GetCompetitionInjuryText(team.teamName, name, c ? c->injury.injuryGrade : 0);
    } else if (kind == "YellowCard1" || kind == "YellowCard2") {
      entry.text = GetCompetitionYellowCardText(team.teamName, name, kind == "YellowCard1" ? 1 : 2);
    } else if (kind == "RedCard") {
      entry.text = GetCompetitionRedCardText(team.teamName, name);
    } else if (kind.find("Rotation") != std::string::npos) {
      entry.text = RotationText(rng, entry);
    }
  }
}

std::string CompetitionPanelInterface::RotationText(fc::Random& rng, const TeamText& entry) const {
  const Team& team = entry.teamIndex == 1 ? *Team1() : *Team2();
  int form = rng.Next(0, 2);
  return template_text::Fill(competition_commentary::kRotation[form],
                             {team.teamName, NumberOf(team, entry.member2), NameOf(team, entry.member2),
                              NumberOf(team, entry.member1), NameOf(team, entry.member1)});
}

std::string CompetitionPanelInterface::GameEndText() const {
  std::string g1 = std::to_string(team1Goals);
  std::string g2 = std::to_string(team2Goals);
  if (team1Goals == team2Goals) return template_text::Fill(competition_commentary::kGameEndDrawn, {g1, g2});
  const Team* winner = team1Goals > team2Goals ? Team1() : Team2();
  return template_text::Fill(competition_commentary::kGameEndWon, {g1, g2, winner->teamName});
}

void CompetitionPanelInterface::CreateRows() {
  if (!competitionTextContet || !textPrefabs) return;
  for (const TeamText& entry : teamTexts) {
    if (entry.type == "Assist") continue;
    fc::Node* row = textPrefabs.Instantiate(*competitionTextContet);
    auto texts = row->GetComponentsInChildren<fc::Text>();
    if (texts.size() >= 2) {
      texts[0]->text = TimeLabel(entry.time);
      texts[1]->text = entry.text;
    }
  }
  for (int i = 0; i < competitionTextContet->ChildCount(); ++i) competitionTextContet->GetChild(i)->SetActive(false);
}

int CompetitionPanelInterface::PositionRank(const Team& team, int member) const {
  Character* c = CopyOf(team, member);
  if (!c) return 0;
  auto it = positionSort.find(c->position.position1.substr(0, 2));
  return it == positionSort.end() ? 0 : it->second;
}

void CompetitionPanelInterface::SortOnField(std::vector<int>& list, const Team& team) const {
  std::stable_sort(list.begin(), list.end(),
                   [&](int a, int b) { return PositionRank(team, a) > PositionRank(team, b); });
  std::set<int> seen;
  std::erase_if(list, [&](int m) { return !seen.insert(m).second; });
}

void CompetitionPanelInterface::GetTeam1OnFieldMember() {
  Team* team = Team1();
  if (!team) return;
  SortOnField(team1OnFieldMember, *team);
  DrawLineup(team1OnFieldMember, *team, team1Icons, competitionTeam1StartLineup);
}

void CompetitionPanelInterface::GetTeam2OnFieldMember() {
  Team* team = Team2();
  if (!team) return;
  SortOnField(team2OnFieldMember, *team);
  DrawLineup(team2OnFieldMember, *team, team2Icons, competitionTeam2StartLineup);
}

void CompetitionPanelInterface::DrawLineup(const std::vector<int>& list, const Team& team,
                                                const std::vector<Icon>& icons, LineupRows& rows) {
  for (fc::Node* holder : rows.iconHolders)
    while (holder->ChildCount() > 0) holder->GetChild(0)->Destroy();
  size_t shown = std::min(list.size(), rows.positionImages.size());
  if (list.size() > rows.positionImages.size())
    fc::Log::Write("CompetitionPanelInterface: " + std::to_string(list.size()) + " members on the pitch, " +
                   std::to_string(rows.positionImages.size()) + " line-up rows");
  for (size_t p = 0; p < shown; ++p) {
    int member = list[p];
    Character* c = CopyOf(team, member);
    if (!c) continue;
    rows.positionImages[p]->color = fc::Color::White();
    rows.positionImages[p]->sprite = GetPositionImage(c->position.position1);
    rows.nameTexts[p]->text = c->characterName;
    if (member < 0 || member >= static_cast<int>(icons.size()) || p >= rows.iconHolders.size()) continue;
    const Icon& icon = icons[member];
    const std::pair<int, const fc::NodeTemplate*> units[] = {
        {icon.goals, &goalsImagePrefabs},     {icon.assist, &assistImagePrefabs},
        {icon.yellowCard, &yellowCardImagePrefabs}, {icon.redCard, &redCardImagePrefabs},
        {icon.injury, &injuryImagePrefabs},   {icon.onField, &onFieldImagePrefabs},
        {icon.offField, &offFieldImagePrefabs}};
    for (const auto& [count, prefab] : units)
      for (int k = 0; k < count && *prefab; ++k) prefab->Instantiate(*rows.iconHolders[p]);
  }
}

// Playback.

void CompetitionPanelInterface::Update(double dt) {
  if (!Record()) return;
  timeIndex += dt;
  if (gameTime < MatchLength() && timeIndex > 0.5) {
    timeIndex = 0;
    ++gameTime;
    StepClock();
  }
  RevealRows();
  GetColorPlayerText();
  ShowScore();
  if (gameCompetitionTimeText) gameCompetitionTimeText->text = TimeLabel(gameTime);
}

// The icons, score and lists at the clock's minute; the continue button once
// the match is over.
void CompetitionPanelInterface::StepClock() {
  GetTeam1IconNumber(gameTime);
  GetTeam2IconNumber(gameTime);
  GetTeam1OnFieldMember();
  GetTeam2OnFieldMember();
  GetTeam1OffFieldMember();
  GetTeam2OffFieldMember();
  if (gameTime >= MatchLength()) {
    if (continueBtn) continueBtn->interactable = true;
    if (continueBtnImage) continueBtnImage->color = fc::Color::White();
  }
}

void CompetitionPanelInterface::RevealRows() {
  if (!competitionTextContet) return;
  int row = 0;
  for (const TeamText& entry : teamTexts) {
    if (entry.type == "Assist") continue;
    if (entry.time <= gameTime && row < competitionTextContet->ChildCount()) {
      fc::Node* node = competitionTextContet->GetChild(row);
      if (!node->activeSelf()) node->SetActive(true);
    }
    ++row;
  }
}

void CompetitionPanelInterface::ShowScore() {
  if (competitionTeam1GoalsText) competitionTeam1GoalsText->text = std::to_string(team1Goals);
  if (competitionTeam2GoalsText) competitionTeam2GoalsText->text = std::to_string(team2Goals);
  if (competitionTeam1GoalsImage)
    competitionTeam1GoalsImage->color = team1Goals > team2Goals ? fc::Color::White() : fc::Color::Clear();
  if (competitionTeam2GoalsImage)
    competitionTeam2GoalsImage->color = team2Goals > team1Goals ? fc::Color::White() : fc::Color::Clear();
}

void CompetitionPanelInterface::QuickSimulationBtn() {
  if (!Record()) return;
  gameTime = MatchLength();
  StepClock();
}

void CompetitionPanelInterface::CompetitionContinue() {
  if (!Record()) return;
  auto enable = [](LineupRows& rows, size_t count) {
    for (size_t i = 0; i < rows.buttons.size(); ++i) rows.buttons[i]->interactable = i < count;
  };
  enable(competitionTeam1StartLineup, team1OnFieldMember.size());
  enable(competitionTeam2StartLineup, team2OnFieldMember.size());
  enable(competitionTeam1Rotation, team1OffFieldMember.size());
  enable(competitionTeam2Rotation, team2OffFieldMember.size());
  FillTeamData(1, team1Data);
  FillTeamData(2, team2Data);
  ShowPage(1);
  for (size_t i = 0; i < btns.size(); ++i) btns[i]->SetActive(i >= 2 && i <= 4);
}

void CompetitionPanelInterface::FillTeamData(int side, TeamData& data) {
  const MatchRecord& record = *Record();
  const auto& members = side == 1 ? record.team1Members : record.team2Members;
  int shots = 0, passes = 0, defence = 0, fouls = 0, yellow = 0, red = 0, mistakes = 0, penalties = 0;
  for (const Member& m : members) {
    if (m.playingTime < 1) continue;
    shots += m.numberOfSnatchShoot + m.numberOfBreakthroughShoot + m.numberOfLongRangeShoot;
    passes += m.shortPassCount + m.killerPassCount + m.crossCount;
    defence += m.interceptionCount + m.clearanceKickCount + m.saveCount + m.tackleCount;
    fouls += m.foulCount;
    yellow += m.yellowCard;
    red += m.redCard;
    mistakes += m.possessionLost;
    penalties += m.creatingPenaltyCount;
  }
  double rate = side == 1 ? record.team1_BallControlRate : record.team2_BallControlRate;
  auto put = [](fc::Text* text, const std::string& value) {
    if (text) text->text = value;
  };
  put(data.ballControlRateText, fc::FormatDouble(rate * 100) + "%");
  put(data.shootText, std::to_string(shots));
  put(data.passText, std::to_string(passes));
  put(data.defendText, std::to_string(defence));
  put(data.foulText, std::to_string(fouls));
  put(data.yellowCardText, std::to_string(yellow));
  put(data.redCardText, std::to_string(red));
  put(data.mistakesText, std::to_string(mistakes));
  put(data.penaltyText, std::to_string(penalties));
  put(data.cornerText, std::to_string(side == 1 ? record.team1Corner : record.team2Corner));
}

void CompetitionPanelInterface::ShowPage(int page) {
  for (size_t i = 0; i < competitionPanelAllPanel.size(); ++i)
    competitionPanelAllPanel[i]->SetActive(static_cast<int>(i) == page);
}

void CompetitionPanelInterface::GetTeamInformation() {
  ShowPage(1);
  ClearBackgrounds();
}

void CompetitionPanelInterface::BackBtn() {
  if (gameMainInterFacePanel) gameMainInterFacePanel->SetActive(true);
  if (calendarPanel) calendarPanel->SetActive(false);
  if (CompetitionPanel) CompetitionPanel->SetActive(false);
  ContinueBtn::isCompetition = false;
  ContinueBtn::GameContinue(false);
}

// Icons and lists at a minute.

void CompetitionPanelInterface::TeamIconClear(std::vector<Icon>& icon) {
  for (Icon& i : icon) i = Icon{};
}

void CompetitionPanelInterface::GetTeam1IconNumber(int minute) { Recount(1, minute); }
void CompetitionPanelInterface::GetTeam2IconNumber(int minute) { Recount(2, minute); }
void CompetitionPanelInterface::GetTeam1IconNumberOfType(const CompetitionInformationText& entry) {
  ApplyEntry(1, entry);
}
void CompetitionPanelInterface::GetTeam2IconNumberOfType(const CompetitionInformationText& entry) {
  ApplyEntry(2, entry);
}

void CompetitionPanelInterface::Recount(int side, int minute) {
  const auto& list = side == 1 ? team1Text : team2Text;
  int& index = side == 1 ? team1TextIndex : team2TextIndex;
  index = static_cast<int>(std::count_if(list.begin(), list.end(), [minute](auto& e) { return e.time <= minute; }));
  TeamIconClear(side == 1 ? team1Icons : team2Icons);
  (side == 1 ? team1Goals : team2Goals) = 0;
  for (int i = 0; i < index; ++i) ApplyEntry(side, list[i]);
}

void CompetitionPanelInterface::ApplyEntry(int side, const CompetitionInformationText& entry) {
  auto& icons = side == 1 ? team1Icons : team2Icons;
  auto& onField = side == 1 ? team1OnFieldMember : team2OnFieldMember;
  auto& offField = side == 1 ? team1OffFieldMember : team2OffFieldMember;
  auto icon = [&icons](int member) -> Icon* {
    return member >= 0 && member < static_cast<int>(icons.size()) ? &icons[member] : nullptr;
  };
  const std::string& kind = entry.type;
  Icon* one = icon(entry.member1);
  if (kind.find("Goals") != std::string::npos && kind != "PenaltyNoGoals") {
    ++(side == 1 ? team1Goals : team2Goals);
    if (one) ++one->goals;
  } else if (kind == "Assist") {
    if (one) ++one->assist;
  } else if (kind == "YellowCard1") {
    if (one) one->yellowCard = 1;
  } else if (kind == "YellowCard2") {
    if (one) {
      one->yellowCard = 2;
      one->redCard = 1;
    }
  } else if (kind == "RedCard") {
    if (one) one->redCard = 1;
  } else if (kind == "Injury") {
    if (one) one->injury = 1;
  } else if (kind.find("Rotation") != std::string::npos) {
    if (one) {
      one->onField = 0;
      one->offField = 1;
    }
    std::erase(onField, entry.member1);
    offField.push_back(entry.member1);
    if (Icon* two = icon(entry.member2)) {
      two->onField = 1;
      two->offField = 0;
    }
    onField.push_back(entry.member2);
  }
}

void CompetitionPanelInterface::GetTeam1OffFieldMember() {
  Team* team = Team1();
  if (!team) return;
  SortOnField(team1OffFieldMember, *team);
  DrawLineup(team1OffFieldMember, *team, team1Icons, competitionTeam1Rotation);
}

void CompetitionPanelInterface::GetTeam2OffFieldMember() {
  Team* team = Team2();
  if (!team) return;
  SortOnField(team2OffFieldMember, *team);
  DrawLineup(team2OffFieldMember, *team, team2Icons, competitionTeam2Rotation);
}

void CompetitionPanelInterface::GetColorPlayerText() {
  auto colour = [](const Team* team, const std::vector<int>& list, LineupRows& rows) {
    if (!team) return;
    for (size_t i = 0; i < list.size() && i < rows.nameTexts.size(); ++i) {
      const Character* c = MemberOf(*team, list[i]);
      rows.nameTexts[i]->color = c && c == LoadPlayer::playerCharacter ? fc::Color::Yellow() : fc::Color::Black();
    }
  };
  colour(Team1(), team1OnFieldMember, competitionTeam1StartLineup);
  colour(Team1(), team1OffFieldMember, competitionTeam1Rotation);
  colour(Team2(), team2OnFieldMember, competitionTeam2StartLineup);
  colour(Team2(), team2OffFieldMember, competitionTeam2Rotation);
}

// The member page.

void CompetitionPanelInterface::ClearBackgrounds() {
  for (LineupRows* rows : AllLists())
    for (fc::Image* background : rows->backgrounds) background->color = fc::Color::Clear();
}

const CompetitionSystem::TeamMemberInformation* CompetitionPanelInterface::MemberRecord(int side, int member) const {
  const MatchRecord* record = Record();
  if (!record) return nullptr;
  const auto& members = side == 1 ? record->team1Members : record->team2Members;
  return member >= 0 && member < static_cast<int>(members.size()) ? &members[member] : nullptr;
}

void CompetitionPanelInterface::GetTeam1StartLineupMemberInformation(int memberIndex) {
  ShowMemberPage(1, team1OnFieldMember, competitionTeam1StartLineup, memberIndex);
}
void CompetitionPanelInterface::GetTeam1RotationMemberInformation(int memberIndex) {
  ShowMemberPage(1, team1OffFieldMember, competitionTeam1Rotation, memberIndex);
}
void CompetitionPanelInterface::GetTeam2StartLineupMemberInformation(int memberIndex) {
  ShowMemberPage(2, team2OnFieldMember, competitionTeam2StartLineup, memberIndex);
}
void CompetitionPanelInterface::GetTeam2RotationMemberInformation(int memberIndex) {
  ShowMemberPage(2, team2OffFieldMember, competitionTeam2Rotation, memberIndex);
}

void CompetitionPanelInterface::ShowMemberPage(int side, const std::vector<int>& list, LineupRows& rows,
                                               int memberIndex) {
  if (memberIndex < 0 || memberIndex >= static_cast<int>(list.size())) return;
  const Team* team = side == 1 ? Team1() : Team2();
  const Member* record = MemberRecord(side, list[memberIndex]);
  if (!team || !record || !MemberOf(*team, list[memberIndex])) return;
  ShowPage(2);
  ClearBackgrounds();
  if (memberIndex < static_cast<int>(rows.backgrounds.size())) rows.backgrounds[memberIndex]->color = fc::Color::White();
  FillMemberData(*team, list[memberIndex], *record);
}

void CompetitionPanelInterface::FillMemberData(const Team& team, int member, const Member& r) {
  const Character& c = *MemberOf(team, member);
  MemberData& d = memberData;
  auto put = [](fc::Text* text, const std::string& value) {
    if (text) text->text = value;
  };
  auto yes = [](bool b) { return std::string(b ? "是" : "否"); };
  put(d.memberDataNameText, c.characterName);
  put(d.memberDataGoalsText, std::to_string(r.numberOfSnatchGoals + r.numberOfBreakthroughGoals +
                                            r.numberOfLongRangeGoals + r.penaltyGoalsCount + r.freeGoals));
  put(d.memberDatAssistText, std::to_string(r.assistCount));
  put(d.memberDataShootText, std::to_string(r.numberOfSnatchShoot + r.numberOfBreakthroughShoot + r.numberOfLongRangeShoot));
  put(d.memberDataShootsOnTargetText, std::to_string(r.numberOfSnatchShootsOnTarget + r.numberOfBreakthroughShootsOnTarget +
                                                     r.numberOfLongRangeShootsOnTarget));
  put(d.memberDataPassText, std::to_string(r.shortPassCount + r.killerPassCount + r.crossCount));
  put(d.memberDataMistakesText, std::to_string(r.possessionLost));
  put(d.memberDataDefendText, std::to_string(r.interceptionCount + r.clearanceKickCount + r.saveCount + r.tackleCount));
  put(d.memberDataFoulText, std::to_string(r.foulCount));
  put(d.memberDataSaveText, std::to_string(r.saveCount));
  put(d.memberDataOffsideText, std::to_string(r.offsideCount));
  put(d.memberDataYellowCardText, std::to_string(r.yellowCard));
  put(d.memberDataRedCardText, std::to_string(r.redCard));
  put(d.memberDataCreatingPenaltyText, std::to_string(r.creatingPenaltyCount));
  bool starter = c.teamPosition.find("核心") != std::string::npos || c.teamPosition.find("主力") != std::string::npos;
  put(d.memberDataIsStartLineupText, yes(starter));
  put(d.memberDataPlayingTimeText, std::to_string(r.playingTime));
  put(d.memberDataScoreText, fc::FormatDouble(r.competitionGrade));
  put(d.memberDataIsMVPText, yes(r.isMVP));
  put(d.memberDataIsInjuryText, yes(r.isInjury));
  put(d.memberDataIncomeText, "稳定性经验200");
}

void CompetitionPanelInterface::FillNotPlayed() {
  MemberData& d = memberData;
  for (fc::Text* text :
       {d.memberDataGoalsText, d.memberDatAssistText, d.memberDataShootText, d.memberDataShootsOnTargetText,
        d.memberDataPassText, d.memberDataMistakesText, d.memberDataDefendText, d.memberDataFoulText,
        d.memberDataSaveText, d.memberDataOffsideText, d.memberDataYellowCardText, d.memberDataRedCardText,
        d.memberDataCreatingPenaltyText, d.memberDataIsStartLineupText, d.memberDataPlayingTimeText,
        d.memberDataScoreText, d.memberDataIsMVPText, d.memberDataIsInjuryText, d.memberDataIncomeText})
    if (text) text->text = "N/A";
}

void CompetitionPanelInterface::GetPlayerInformation() {
  const Character* user = LoadPlayer::playerCharacter;
  if (!user || !Record()) return;
  ShowPage(2);
  auto mark = [user](const Team* team, const std::vector<int>& list, LineupRows& rows) {
    for (fc::Image* background : rows.backgrounds) background->color = fc::Color::Clear();
    if (!team) return;
    for (size_t i = 0; i < list.size() && i < rows.backgrounds.size(); ++i)
      if (MemberOf(*team, list[i]) == user) rows.backgrounds[i]->color = fc::Color::White();
  };
  mark(Team1(), team1OnFieldMember, competitionTeam1StartLineup);
  mark(Team2(), team2OnFieldMember, competitionTeam2StartLineup);
  mark(Team1(), team1OffFieldMember, competitionTeam1Rotation);
  mark(Team2(), team2OffFieldMember, competitionTeam2Rotation);
  int side = user->youthTrainingCampTeamNumber == CompetitionInterface::team1Index + 1 ? 1 : 2;
  const Team* team = side == 1 ? Team1() : Team2();
  int member = -1;
  for (size_t i = 0; team && i < team->characters.size(); ++i)
    if (team->characters[i] == user) member = static_cast<int>(i);
  if (memberData.memberDataNameText) memberData.memberDataNameText->text = user->characterName;
  const Member* record = MemberRecord(side, member);
  if (!record || record->playingTime < 1) {
    FillNotPlayed();
    return;
  }
  FillMemberData(*team, member, *record);
}

// Commentary lines.

std::string CompetitionPanelInterface::GetCompetitionGoalsText(const std::string& type, const std::string& teamName,
                                                               const std::string& characterName) const {
  namespace cc = competition_commentary;
  std::vector<std::string> values = {teamName, characterName, std::to_string(team1Goals),
                                     std::to_string(team2Goals)};
  fc::Random rng;
  if (type == "SnatchGoals") return template_text::Fill(cc::kSnatchGoals[rng.Next(0, 10)], values);
  if (type == "LongRangeGoals") return template_text::Fill(cc::kLongRangeGoals[rng.Next(0, 10)], values);
  if (type == "BreakthroughGoals") return template_text::Fill(cc::kBreakthroughGoals[rng.Next(0, 10)], values);
  if (type == "PenaltyGoals") return template_text::Fill(cc::kPenaltyGoals[rng.Next(0, 5)], values);
  if (type == "PenaltyNoGoals") return Joined(cc::kPenaltyNoGoals[rng.Next(0, 5)], teamName, characterName);
  if (type == "FreeGoals") {
    int draw = rng.Next(0, 5);
    if (draw == cc::kFreeGoalsScoreFirst) values = {values[2], values[3], values[0], values[1]};
    return template_text::Fill(cc::kFreeGoals[draw], values);
  }
  return "";
}

std::string CompetitionPanelInterface::GetCompetitionInjuryText(const std::string& teamName,
                                                                const std::string& characterName,
                                                                int injuryGrade) const {
  if (injuryGrade < 1 || injuryGrade > 5) return "";
  fc::Random rng;
  return Joined(competition_commentary::kInjury[injuryGrade - 1][rng.Next(0, 2)], teamName, characterName);
}

std::string CompetitionPanelInterface::GetCompetitionYellowCardText(const std::string& teamName,
                                                                    const std::string& characterName,
                                                                    int yellowCard) const {
  if (yellowCard < 1 || yellowCard > 2) return "";
  fc::Random rng;
  return Joined(competition_commentary::kYellowCard[yellowCard - 1][rng.Next(0, 5)], teamName, characterName);
}

std::string CompetitionPanelInterface::GetCompetitionRedCardText(const std::string& teamName,
                                                                 const std::string& characterName) const {
  fc::Random rng;
  return Joined(competition_commentary::kRedCard[rng.Next(0, 5)], teamName, characterName);
}

std::string CompetitionPanelInterface::GetCompetitionStartText() const {
  fc::Random rng;
  return competition_commentary::kGameStart[rng.Next(0, 3)];
}

std::string CompetitionPanelInterface::GetCompetitionMiddleText() const {
  fc::Random rng;
  int draw = rng.Next(0, 3);
  for (const auto& fixed : competition_commentary::kGameMiddleFixed)
    if (fixed.team1Goals == team1Goals && fixed.team2Goals == team2Goals) return fixed.texts[draw];
  return template_text::Fill(competition_commentary::kGameMiddleOther[draw],
                             {std::to_string(team1Goals), std::to_string(team2Goals)});
}
