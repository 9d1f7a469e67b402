#include "match_screens/CompetitionInterface.h"

#include "calendar/GameDate.h"
#include "club/Team.h"
#include "footballer/Character.h"
#include "loop/LoopSeams.h"
#include "match/CompetitionSystem.h"
#include "platform/Format.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Random.h"
#include "platform/Text.h"
#include "game/CreateTeams.h"
#include "game/LoadPlayer.h"
#include "world/WorldLookups.h"

namespace {

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

}  // namespace

void CompetitionInterface::ShowOnly(std::vector<fc::Node*>& panels, int index) {
  for (fc::Node* panel : panels) panel->SetActive(false);
  if (index >= 0 && index < static_cast<int>(panels.size())) panels[index]->SetActive(true);
}

void CompetitionInterface::OnShow() {
  team1Index = -1;
  team2Index = -1;
  notEnteredCompetitionSelectIndex = enteredCompetitionSelectIndex = injuryCompetitionSelectIndex = 1;
  isQuickSimulation = false;
  for (fc::Node* panel : competitionAllPanel) panel->SetActive(false);
  if (!FindFixture()) {
    fc::Log::Write("CompetitionInterface: the user's club has no match in the current round");
    return;
  }
  const Team& home = *CreateTeams::playerteams[team1Index];
  const Team& away = *CreateTeams::playerteams[team2Index];
  FillCard(home, team1);
  FillCard(away, team2);
  teamStadiumNameText->text = "训练场";
  teamCompetitionDateText->text = std::to_string(GameDate::year) + "年" + std::to_string(GameDate::month) + "月" +
                                  std::to_string(GameDate::day) + "日";
  teamStadiumCapacityText->text = "0";
  teamOccupancyRateText->text = "0%";
  teamCompetitionContentText->text = "青训营比赛";
  FillLineups(home, informationTeam1StartLineupTeamMembersText, informationTeam1RotationTeamMembersText);
  FillLineups(away, informationTeam2StartLineupTeamMembersText, informationTeam2RotationTeamMembersText);
  FillLineups(home, competitionStrategyTeam1StartLineupTeamMembersText,
              competitionStrategyTeam1RotationTeamMembersText);
  FillLineups(away, competitionStrategyTeam2StartLineupTeamMembersText,
              competitionStrategyTeam2RotationTeamMembersText);
  competitionAllPanel[0]->SetActive(true);
}

bool CompetitionInterface::FindFixture() {
  Team* user = world::UserClub();
  if (!user) return false;
  int round = user->numberOfYouthTrainingCampCompetitions;
  if (round < 0 || round >= static_cast<int>(CompetitionSystem::youthTrainingCampCompetition.size())) return false;
  const auto& matches = CompetitionSystem::youthTrainingCampCompetition[round];
  int slot = user->rankingOfYouthTrainingCampCompetitions;
  for (int m = 0; m < static_cast<int>(matches.size()); ++m) {
    if (matches[m][0] == slot) {
      team1Index = user->teamNumber - 1;
      team2Index = world::ClubIndexInLeagueSlot(matches[m][1]);
    } else if (matches[m][1] == slot) {
      team2Index = user->teamNumber - 1;
      team1Index = world::ClubIndexInLeagueSlot(matches[m][0]);
    } else {
      continue;
    }
    if (teamWeatherConditionText) teamWeatherConditionText->text = CompetitionSystem::weather[m];
    break;
  }
  int count = static_cast<int>(CreateTeams::playerteams.size());
  return team1Index >= 0 && team1Index < count && team2Index >= 0 && team2Index < count;
}

void CompetitionInterface::FillCard(const Team& team, TeamCard& card) {
  card.nameText->text = team.teamName;
  if (team.teamEmblemIndex >= 0 && team.teamEmblemIndex < static_cast<int>(emblemImages.size()))
    card.emblemImage->sprite = emblemImages[team.teamEmblemIndex];
  if (homeOrAwayImages.size() > 2) card.homeOrAwayImage->sprite = homeOrAwayImages[2];
  card.coachNameText->text = team.coach.coachName;
  card.lineupText->text = team.coach.lineup.lineupName;
  card.frontCourtCombatPowerScoreText->text = fc::FormatDouble(team.frontCourtCombatPowerScore);
  card.middleCourtCombatPowerScoreText->text = fc::FormatDouble(team.middleCourtCombatPowerScore);
  card.backCourtCombatPowerScoreText->text = fc::FormatDouble(team.backCourtCombatPowerScore);
}

void CompetitionInterface::FillLineups(const Team& team, std::vector<fc::Text*>& start,
                                       std::vector<fc::Text*>& rotation) {
  auto fill = [&](fc::Text* text, const std::vector<int>& list, size_t k) {
    if (!text) return;
    int member = k < list.size() ? list[k] : -1;
    Character* c = member >= 0 && member < static_cast<int>(team.characters.size()) ? team.characters[member] : nullptr;
    text->text = c ? c->characterName : "";
    text->color = c && c == LoadPlayer::playerCharacter ? fc::Color::Red() : fc::Color::Black();
  };
  for (size_t k = 0; k < start.size(); ++k)
    fill(start[k], k < 3 ? team.coreTeamMember : team.keyTeamMember, k < 3 ? k : k - 3);
  for (size_t k = 0; k < rotation.size(); ++k) fill(rotation[k], team.rotationTeamMembers, k);
}

CompetitionInterface::Case CompetitionInterface::UserCase() {
  const Character* user = LoadPlayer::playerCharacter;
  if (!user) return Case::Bench;
  if (user->injury.injuryGrade > 1) return Case::Injured;
  if (Contains(user->teamPosition, "核心") || Contains(user->teamPosition, "主力")) return Case::Starter;
  return Case::Bench;
}

void CompetitionInterface::InformationPanelContinueBtn() {
  for (auto* markers : {&notEnteredCompetitionSelectImages, &enteredCompetitionSelectImages,
                        &injuryCompetitionSelectImages})
    for (fc::Node* marker : *markers) marker->SetActive(false);
  for (fc::Node* page : competitionStrategyAllPanel) page->SetActive(false);
  switch (UserCase()) {
    case Case::Injured:
      competitionStrategyAllPanel[2]->SetActive(true);
      InjuryCompetitionSelectBtn(1);
      break;
    case Case::Starter:
      competitionStrategyAllPanel[1]->SetActive(true);
      EnteredCompetitionSelectBtn(1);
      break;
    case Case::Bench:
      competitionStrategyAllPanel[0]->SetActive(true);
      NotEnteredCompetitionSelectBtn(1);
      break;
  }
  ShowOnly(competitionAllPanel, 1);
}

void CompetitionInterface::Select(std::vector<fc::Node*>& markers, int index, int& field) {
  for (fc::Node* marker : markers) marker->SetActive(false);
  if (index >= 0 && index < static_cast<int>(markers.size())) markers[index]->SetActive(true);
  field = index;
}

void CompetitionInterface::NotEnteredCompetitionSelectBtn(int index) {
  Select(notEnteredCompetitionSelectImages, index, notEnteredCompetitionSelectIndex);
}
void CompetitionInterface::EnteredCompetitionSelectBtn(int index) {
  Select(enteredCompetitionSelectImages, index, enteredCompetitionSelectIndex);
}
void CompetitionInterface::InjuryCompetitionSelectBtn(int index) {
  Select(injuryCompetitionSelectImages, index, injuryCompetitionSelectIndex);
}

void CompetitionInterface::ApplyStarterOption(int option) {
  Character* user = LoadPlayer::playerCharacter;
  Team* club = world::UserClub();
  if (option != 0 && option != 2) return;
  Character* copy = nullptr;
  for (size_t i = 0; club && i < club->cloneCharacter.size() && i < club->characters.size(); ++i)
    if (club->characters[i] == user) {
      copy = club->cloneCharacter[i];
      break;
    }
  fc::Random rng;
  int lo = option == 0 ? 0 : -1;
  if (copy) {
    for (int& level : copy->characterSkill.skillProp) level += rng.Next(lo, lo + 2);
    copy->mentality.defend += rng.Next(lo, lo + 2);
    copy->mentality.offend += rng.Next(lo, lo + 2);
    copy->mentality.pass += rng.Next(lo, lo + 2);
  } else {
    fc::Log::Write("CompetitionInterface: the user has no match-day copy; his strategy changes no level");
  }
  if (option == 0) user->SubBrawn(15);
  else user->ADDBrawn(15);
}

void CompetitionInterface::CompetitionStrategyContinueBtn() {
  Character* user = LoadPlayer::playerCharacter;
  if (!user || team1Index < 0 || team2Index < 0) {
    fc::Log::Write("CompetitionInterface: no fixture to play");
    return;
  }
  switch (UserCase()) {
    case Case::Injured:
      if (injuryCompetitionSelectIndex == 0) {
        user->SubBrawn(20);
        user->fansNumber += 1000;
        user->reputation += 1;
      }
      break;
    case Case::Starter:
      ApplyStarterOption(enteredCompetitionSelectIndex);
      break;
    case Case::Bench:
      if (notEnteredCompetitionSelectIndex == 0) {
        user->SubBrawn(10);
        user->AddTrustValueOfHeadCoach(2);
      } else if (notEnteredCompetitionSelectIndex == 1) {
        user->ADDBrawn(10);
        user->SubTrustValueOfHeadCoach(2);
      }
      break;
  }
  LoopSeams::PlayRound(CreateTeams::playerteams);
  for (Team* team : CreateTeams::playerteams) team->numberOfYouthTrainingCampCompetitions += 1;
  ShowOnly(competitionAllPanel, 2);
}

void CompetitionInterface::QuickSimulationBtn() {
  isQuickSimulation = true;
  notEnteredCompetitionSelectIndex = enteredCompetitionSelectIndex = injuryCompetitionSelectIndex = 1;
  CompetitionStrategyContinueBtn();
}

void CompetitionInterface::OpenPlayerDressingRoom() {
  if (PlayerDressingRoom) PlayerDressingRoom->SetActive(true);
}
