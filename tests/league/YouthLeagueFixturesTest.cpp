/*
 * Checks the youth league's fixture table, the dates of its rounds and the travel it writes into
 * the year plan. Clock, plan, table and clubs are all static state, so a test first sets the clock
 * or builds a world, then the plan, and only then the competition that writes into it. The first
 * two tests look at the table and the dates alone. The later ones follow the travel entries, which
 * depend on the slot of the user's club and must appear on league days and on no others.
 */
#include <gtest/gtest.h>

#include <set>

#include "CalendarFixture.h"
#include "calendar/GameSchedule.h"
#include "club/Team.h"
#include "footballer/Character.h"
#include "match/CompetitionSystem.h"
#include "platform/Log.h"
#include "game/CreateTeams.h"
#include "world/DevWorld.h"
#include "game/LoadPlayer.h"

namespace {

// Entries 13 and 14 lie on either side of the new year, so this pins where the year turns: for
// season 2022, entry 13 is 26 November 2022 and entry 14 is 7 January 2023.
void ExpectSeasonDates(int seasonYear) {
  const auto& dates = CompetitionSystem::youthTrainingCampCompetitionDate;
  EXPECT_EQ((std::array{dates[0].year, dates[0].month, dates[0].day}), (std::array{seasonYear, 8, 13}));
  EXPECT_EQ((std::array{dates[13].year, dates[13].month, dates[13].day}), (std::array{seasonYear, 11, 26}));
  EXPECT_EQ((std::array{dates[14].year, dates[14].month, dates[14].day}), (std::array{seasonYear + 1, 1, 7}));
  EXPECT_EQ((std::array{dates[29].year, dates[29].month, dates[29].day}), (std::array{seasonYear + 1, 5, 6}));
}

}  // namespace

TEST(YouthLeagueFixtures, TableProperties) {
  SetClockToDayOfYear(2022, 0);
  CompetitionSystem::CreateYouthTrainingCampCompetition();
  const auto& table = CompetitionSystem::youthTrainingCampCompetition;
  std::set<std::pair<int, int>> orderedPairs;
  // Slots run from 1 to 16, so the array has 17 places and index 0 stays unused.
  int home[17] = {};
  for (int r = 0; r < 30; ++r) {
    std::set<int> slots;
    for (const auto& match : table[r]) {
      EXPECT_GE(match[0], 1);
      EXPECT_LE(match[1], 16);
      EXPECT_NE(match[0], match[1]);
      slots.insert(match[0]);
      slots.insert(match[1]);
      orderedPairs.insert({match[0], match[1]});
      ++home[match[0]];
    }
    // Sixteen distinct slots in one round mean that no club sits out or meets two opponents that
    // day.
    EXPECT_EQ(slots.size(), 16u) << "round " << r;
  }
  EXPECT_EQ(orderedPairs.size(), 240u);  // every ordered pair exactly once
  // Each slot hosts the 15 others once, and 16 * 15 gives the 240 pairs above.
  for (int slot = 1; slot <= 16; ++slot) EXPECT_EQ(home[slot], 15) << slot;
  // Many tables would pass the checks above; these three entries pin the exact order of rounds and
  // of home and away.
  EXPECT_EQ(table[0][0], (std::array{1, 16}));
  EXPECT_EQ(table[29][7], (std::array{16, 5}));
  EXPECT_EQ(table[23][0], (std::array{2, 1}));
}

TEST(YouthLeagueFixtures, RoundDatesOfTheSeasonThatHoldsToday) {
  SetClockToDayOfYear(2022, 0);  // 1 August 2022
  CompetitionSystem::CreateYouthTrainingCampCompetition();
  ExpectSeasonDates(2022);
  // In March the calendar year is already 2023, but the season still began in August 2022, so the
  // dates must not move on by a year.
  SetClockToDayOfYear(2022, 226);  // 15 March 2023
  ASSERT_EQ(GameDate::month, 3);
  CompetitionSystem::CreateYouthTrainingCampCompetition();
  ExpectSeasonDates(2022);
  SetClockToDayOfYear(2022, 363);  // 30 July 2023
  CompetitionSystem::CreateYouthTrainingCampCompetition();
  ExpectSeasonDates(2022);
  // Every round date is a Saturday of the plan.
  SetClockToDayOfYear(2022, 0);
  // The plan has to exist before the round dates can be looked up in it.
  GameSchedule::CreatYearCalendar();
  for (const auto& date : CompetitionSystem::youthTrainingCampCompetitionDate) {
    bool found = false;
    for (const auto& e : GameSchedule::scheduleDates)
      if (e.year == date.year && e.month == date.month && e.day == date.day) {
        found = true;
        EXPECT_EQ(e.weekNumber, 6);
      }
    EXPECT_TRUE(found);
  }
}

TEST(YouthLeagueFixtures, TravelOnEveryLeagueDayOfAPlayingSlot) {
  SetClockToDayOfYear(2022, 0);
  GameSchedule::CreatYearCalendar();
  GameSchedule::YouthTrainingCampCompetition();
  // 0 and 17 are the nearest values outside the valid slots 1 to 16; neither may write a single
  // trip.
  for (int outside : {0, 17}) {
    CompetitionSystem::WriteTravel(outside);
    for (const auto& e : GameSchedule::scheduleDates) EXPECT_NE(e.time1, "旅程时间");
  }
  CompetitionSystem::WriteTravel(16);
  int travel = 0;
  for (const auto& e : GameSchedule::scheduleDates) {
    bool leagueDay = e.time2 == "青训营比赛日";
    // The trip out fills the first slot and the trip home the third, on league days only; on other
    // days the third slot remains a rest.
    EXPECT_EQ(e.time1 == "旅程时间", leagueDay);
    EXPECT_EQ(e.time3, leagueDay ? "旅程时间" : "休息");
    travel += leagueDay;
  }
  EXPECT_EQ(travel, 30);
}

TEST(YouthLeagueFixtures, ClubChoiceWritesTheUsersTravel) {
  DevWorld::Build(2022, 5);
  // The user's club is number 5, hence index 4. Any slot from 1 to 16 would do, since each club
  // plays in all 30 rounds.
  CreateTeams::playerteams[4]->rankingOfYouthTrainingCampCompetitions = 12;
  GameSchedule::YouthTrainingCampCompetition();
  int travel = 0;
  for (const auto& e : GameSchedule::scheduleDates) {
    bool leagueDay = e.time2 == "青训营比赛日";
    EXPECT_EQ(e.time1 == "旅程时间", leagueDay) << e.month << "_" << e.day;
    EXPECT_EQ(e.time3 == "旅程时间", leagueDay) << e.month << "_" << e.day;
    travel += leagueDay;
  }
  EXPECT_EQ(travel, 30);
  // The plan is indexed from 1 August as 0, so index 12 is 13 August, the first round.
  const auto& august13 = GameSchedule::scheduleDates[12];
  EXPECT_EQ(august13.time1, "旅程时间");
  EXPECT_EQ(august13.time2, "青训营比赛日");

  // A plan of another year's dates still gets the travel on the same days.
  GameDate::year = 2030;
  GameSchedule::CreatYearCalendar();
  // The plan keeps its 2030 dates while the rounds are dated from 2022, so this passes only if
  // travel is placed without comparing years.
  GameDate::year = 2022;
  CompetitionSystem::CreateYouthTrainingCampCompetition();
  EXPECT_EQ(GameSchedule::scheduleDates[12].time1, "旅程时间");
  EXPECT_EQ(GameSchedule::scheduleDates[12].year, 2030);
}

TEST(YouthLeagueFixtures, NoTravelWithoutTheUsersClub) {
  DevWorld::Build(2022, 5);
  for (int slot : {0, 17}) {
    // Clock and plan are set up again in each pass, so that trips written earlier cannot be
    // mistaken for new ones.
    SetClockToDayOfYear(2022, 0);
    GameSchedule::CreatYearCalendar();
    CreateTeams::playerteams[4]->rankingOfYouthTrainingCampCompetitions = slot;
    CompetitionSystem::CreateYouthTrainingCampCompetition();
    // A slot out of range costs only the travel; the fixture table is still made in full.
    EXPECT_EQ(CompetitionSystem::youthTrainingCampCompetition[0][0], (std::array{1, 16}));
    for (const auto& e : GameSchedule::scheduleDates) EXPECT_NE(e.time1, "旅程时间");
  }
  // The clubs are numbered 1 to 16, so 17 finds none: creation logs that and carries on, as it
  // does below with no footballer at all.
  LoadPlayer::playerCharacter->youthTrainingCampTeamNumber = 17;
  CompetitionSystem::CreateYouthTrainingCampCompetition();
  EXPECT_TRUE(fc::Log::Contains("no club 17"));
  LoadPlayer::playerCharacter = nullptr;
  CompetitionSystem::CreateYouthTrainingCampCompetition();
  EXPECT_TRUE(fc::Log::Contains("no user's footballer"));
  for (const auto& e : GameSchedule::scheduleDates) EXPECT_NE(e.time1, "旅程时间");
}
