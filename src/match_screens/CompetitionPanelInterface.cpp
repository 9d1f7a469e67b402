#include "match_screens/CompetitionPanelInterface.h"

#include <algorithm>
#include <set>

#include "club/Team.h"
#include "footballer/Character.h"
#include "match_screens/CompetitionCommentaryTexts.h"
#include "match_screens/CompetitionInterface.h"
#include "match_screens/TemplateText.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Random.h"
#include "platform/Text.h"
#include "world/CreateTeams.h"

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

std::string CompetitionPanelInterface::GetPositionImage(const std::string& position) {
  return "position/" + position.substr(0, 2);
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
  if (!competitionTextContet) return;
  while (competitionTextContet->ChildCount() > 0) competitionTextContet->GetChild(0)->Destroy();
}

void CompetitionPanelInterface::ResetPanel() {
  for (LineupRows* rows : {&competitionTeam1StartLineup, &competitionTeam2StartLineup, &competitionTeam1Bench,
                           &competitionTeam2Bench}) {
    for (fc::Image* image : rows->positionImages) image->color = fc::Color::Clear();
    for (fc::Text* text : rows->nameTexts) text->text.clear();
    for (fc::Button* button : rows->buttons) button->interactable = false;
  }
  for (size_t i = 0; i < competitionPanelAllPanel.size(); ++i) competitionPanelAllPanel[i]->SetActive(i == 0);
  for (size_t i = 0; i < btns.size(); ++i) btns[i]->SetActive(i < 2);
  for (fc::Image* image : goalsImages)
    if (image) image->color = fc::Color::Clear();
  for (fc::Text* text : goalsTexts)
    if (text) text->text = "0";
  team1OnFieldMember.clear();
  team2OnFieldMember.clear();
  team1OffFieldMember.clear();
  team2OffFieldMember.clear();
  gameTime = 0;
  timeIndex = 0;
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
  DrawStartLineup(team1OnFieldMember, *team, team1Icons, competitionTeam1StartLineup);
}

void CompetitionPanelInterface::GetTeam2OnFieldMember() {
  Team* team = Team2();
  if (!team) return;
  SortOnField(team2OnFieldMember, *team);
  DrawStartLineup(team2OnFieldMember, *team, team2Icons, competitionTeam2StartLineup);
}

void CompetitionPanelInterface::DrawStartLineup(const std::vector<int>& list, const Team& team,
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

void CompetitionPanelInterface::QuickSimulationBtn() {
  if (!competitionTextContet) return;
  gameTime = MatchLength();
  for (int i = 0; i < competitionTextContet->ChildCount(); ++i) competitionTextContet->GetChild(i)->SetActive(true);
  for (const TeamText& entry : teamTexts) {
    if (entry.type.find("Goals") == std::string::npos || entry.type == "PenaltyNoGoals") continue;
    ++(entry.teamIndex == 1 ? team1Goals : team2Goals);
  }
  if (goalsTexts[0]) goalsTexts[0]->text = std::to_string(team1Goals);
  if (goalsTexts[1]) goalsTexts[1]->text = std::to_string(team2Goals);
  timeIndex = static_cast<int>(teamTexts.size());
}

void CompetitionPanelInterface::CompetitionContinue() {
  if (gameTime < MatchLength()) return;
  for (size_t i = 0; i < competitionPanelAllPanel.size(); ++i) competitionPanelAllPanel[i]->SetActive(i == 1);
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
