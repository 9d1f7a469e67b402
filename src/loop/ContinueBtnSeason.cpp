// The new season on 1 August: the final table of the closed season, the new
// year plan with the weekly schedule, season records, league slots and fresh
// team sheets.
#include <algorithm>
#include <numeric>

#include "calendar/GameSchedule.h"
#include "calendar/WeekPlan.h"
#include "career/LeaveInterface.h"
#include "club/Team.h"
#include "footballer/Character.h"
#include "loop/ContinueBtn.h"
#include "game/CreateTeams.h"
#include "world/WorldLookups.h"

namespace {

// A cell's plan text: place word then activity word; an unknown code adds
// no word.
std::string CellText(int type, int location) {
  // A place code outside 0 to 2 adds no place word, and activity codes start at 1, so code t reads
  // entry t - 1. Type 1 at location 0 gives "俱乐部训练场", one of the texts the user's slot later
  // compares character for character, so the two spellings must change together.
  static const char* const kPlaces[] = {"俱乐部", "城市", "家庭"};
  static const char* const kActivities[] = {"训练场", "健身房", "心理室", "休息"};
  std::string text;
  if (location >= 0 && location < 3) text += kPlaces[location];
  if (type >= 1 && type <= 4) text += kActivities[type - 1];
  return text;
}

// Cell k of the weekly schedule is weekday k % 7 + 1 at slot k / 7.
void ApplyWeeklySchedule() {
  // Cell 9 lands on weekday 9 % 7 + 1 = 3, in slot 1 because 9 is not below 7.
  for (int k = 0; k < WeekPlanState::kCells; ++k) {
    const auto& cell = WeekPlanState::Running().weekScheDules[k];
    // A type below 1 passes an empty text, without even the place word.
    const std::string text = cell.type < 1 ? std::string() : CellText(cell.type, cell.location);
    GameSchedule::PersonalBroker(k % 7 + 1, k < 7 ? 0 : 1, text);
  }
}

// The calendar is created before the entries are written for the user's roles. The role tests are
// independent, so a user with two roles gets both sets of entries; with no user the method stops
// after the calendar.
void PlanTheYear() {
  GameSchedule::CreatYearCalendar();
  const Character* user = world::User();
  if (user == nullptr) return;
  if (user->isYouthTrainingCampPlayer) {
    GameSchedule::YouthTrainingCampFootballTimeOfDay();
    GameSchedule::YouthTrainingCampCompetition();
  }
  if (user->isClubPlayer) {
    GameSchedule::ClubFootballTimeOfDay();
    GameSchedule::LeagueCompetition();
  }
  if (user->isNationalPlayer) {
    GameSchedule::CountryFootballTimeOfDay();
    GameSchedule::CountryCompetition();
  }
}

// Position in the sorted list plus one is the place: with the list {4, 0, 2}, club index 0 is
// second. An index missing from the list would give one more than the list's size.
int FinalPlace(int clubIndex) {
  const auto& list = ContinueBtn::youthTrainingCampTeamIndexList;
  return static_cast<int>(std::find(list.begin(), list.end(), clubIndex) - list.begin()) + 1;
}

// Needs the table order to be settled first, because FinalPlace searches the sorted list for each
// footballer's season record.
void CloseSeason() {
  for (Team* club : CreateTeams::playerteams) {
    club->numberOfYouthTrainingCampCompetitions = 0;
    club->leagueTable1Count = 0;
    club->winnerCount = 0;
    club->teamCompetitionInformation.SetYouthTrainingCampCompetitionSeason();
    for (Character* ch : club->characters) {
      ch->competitionInformation.SetYouthTrainingCampCompetitionSeason();
      // The last season record is the one filled in, so the list must not be empty once the call
      // above has run.
      auto& season = ch->competitionInformation.competitionSeasons.back();
      season.teamName = club->teamName;
      season.teamCountry = "中国";
      // Team numbers count from one, while the table list holds indexes from zero.
      season.leagueRank = FinalPlace(club->teamNumber - 1);
      ch->currentYellowCard = 0;
      ch->numberOfSuspensions = 0;
      ch->GetCharacterValue();
    }
  }
}

}  // namespace

// Negative means c1 stands above c2. Both clubs' figures are refreshed on every comparison, then
// each key decides only when those before it are level: scores of 30 and 28 give -1 whatever the
// goals are. Level on all five keys gives 0.
int ContinueBtn::CompareTable(int c1, int c2) {
  auto& a = CreateTeams::playerteams[c1]->teamCompetitionInformation;
  auto& b = CreateTeams::playerteams[c2]->teamCompetitionInformation;
  b.GetYouthTrainingCampInformation();
  a.GetYouthTrainingCampInformation();
  auto order = [](auto x, auto y) { return x > y ? -1 : (x < y ? 1 : 0); };
  if (int r = order(a.teamScore, b.teamScore)) return r;
  if (int r = order(a.teamGoalDifference, b.teamGoalDifference)) return r;
  if (int r = order(a.teamGoals, b.teamGoals)) return r;
  if (int r = order(a.teamMemberCompetitionGradeAverage, b.teamMemberCompetitionGradeAverage)) return r;
  return order(a.teamMemberGradeAverage, b.teamMemberGradeAverage);
}

void ContinueBtn::CreateNewYear() {
  LeaveInterface::leaveWeek1Count = LeaveInterface::leaveWeek2Count = 0;
  LeaveInterface::allLeave1Count = LeaveInterface::allLeave2Count = 0;
  LeaveInterface::leaveMonthCount = 0;

  const auto& teams = CreateTeams::playerteams;
  // The list must hold each club index once before sorting, so it is refilled with 0, 1, 2 and so
  // on, not left in last season's order.
  youthTrainingCampTeamIndexList.assign(teams.size(), 0);
  std::iota(youthTrainingCampTeamIndexList.begin(), youthTrainingCampTeamIndexList.end(), 0);
  // Only a negative result counts as "before", which gives the sort a strict order; clubs level on
  // every key keep their index order.
  std::stable_sort(youthTrainingCampTeamIndexList.begin(), youthTrainingCampTeamIndexList.end(),
                   [](int c1, int c2) { return CompareTable(c1, c2) < 0; });

  PlanTheYear();
  ApplyWeeklySchedule();
  CloseSeason();

  for (size_t p = 0; p < youthTrainingCampTeamIndexList.size(); ++p)
    teams[youthTrainingCampTeamIndexList[p]]->rankingOfYouthTrainingCampCompetitions = static_cast<int>(p) + 1;

  for (size_t i = 0; i < teams.size(); ++i) {
    teams[i]->CreateTeamPositioning(false);
    teams[i]->CreatePenaltyOrder();
    teams[i]->CreateFreeKickOrder();
    // The power is computed from the starters and copies of the club's team sheet, so it has to
    // follow CreateTeamPositioning. The result holds front, middle and back in that order.
    const auto power = CompetitionSystem::GetCombatPowerScore(teams, static_cast<int>(i));
    teams[i]->frontCourtCombatPowerScore = power[0];
    teams[i]->middleCourtCombatPowerScore = power[1];
    teams[i]->backCourtCombatPowerScore = power[2];
  }

  for (Team* club : teams)
    for (Character* ch : club->characters) {
      auto& list = ch->temporaryAttitude.temporaryAttitude;
      // Only attitudes whose duration is exactly -2 are dropped; every other duration carries over
      // into the new year.
      list.erase(std::remove_if(list.begin(), list.end(), [](const auto& a) { return a.durationDays == -2; }),
                 list.end());
    }
}
