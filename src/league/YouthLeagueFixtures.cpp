// The youth league's season calendar: the round dates and the fixture table of
// the season that holds today, and the user's travel on his club's league days.
#include "calendar/CalendarTables.h"
#include "calendar/GameDate.h"
#include "calendar/GameSchedule.h"
#include "league/YouthLeagueFixtureTable.h"
#include "club/Team.h"
#include "footballer/Character.h"
#include "match/CompetitionSystem.h"
#include "platform/Log.h"
#include "world/WorldLookups.h"
#include "world/WorldState.h"

namespace {

// The season that holds today began on 1 August of this year.
int SeasonYear() { return GameDate::month >= 8 ? GameDate::year : GameDate::year - 1; }

void BuildRoundDates() {
  int seasonYear = SeasonYear();
  std::array<CompetitionSystem::CompetitionDate, 30> dates{};
  for (std::size_t r = 0; r < dates.size(); ++r) {
    const auto& day = calendar_tables::kYouthCampMatchDays[r];
    dates[r] = {day.month >= 8 ? seasonYear : seasonYear + 1, day.month, day.day};
  }
  CompetitionSystem::youthTrainingCampCompetitionDate = dates;
}

bool RoundHasSlot(const std::array<std::array<int, 2>, 8>& round, int slot) {
  for (const auto& match : round)
    if (match[0] == slot || match[1] == slot) return true;
  return false;
}

// The league slot of the user's club, or 0 (no travel) when the world lacks
// the user or his club.
int UserLeagueSlot() {
  const Character* user = world::playerCharacter;
  if (!user) {
    fc::Log::Write("fixture builder: no user's footballer, no travel written");
    return 0;
  }
  const Team* club = world::ClubOf(*user);
  if (!club) {
    fc::Log::Write("fixture builder: no club " + std::to_string(user->youthTrainingCampTeamNumber) +
                   " for the user, no travel written");
    return 0;
  }
  return club->rankingOfYouthTrainingCampCompetitions;
}

}  // namespace

void CompetitionSystem::WriteTravel(int userLeagueSlot) {
  for (int r = 0; r < 30; ++r) {
    if (!RoundHasSlot(youthTrainingCampCompetition[r], userLeagueSlot)) continue;
    const CompetitionDate& date = youthTrainingCampCompetitionDate[r];
    for (GameSchedule::ScheduleDate& entry : GameSchedule::scheduleDates) {
      if (entry.month != date.month || entry.day != date.day) continue;
      entry.time1 = "旅程时间";
      entry.time3 = "旅程时间";
    }
  }
}

void CompetitionSystem::CreateYouthTrainingCampCompetition() {
  BuildRoundDates();
  youthTrainingCampCompetition = youth_league::kFixtures;
  WriteTravel(UserLeagueSlot());
}
