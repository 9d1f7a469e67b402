// The world's look-ups: the user's club and member index, clubs by list index
// and league slot, members, today's plan entry, and nothing found where the
// world has nothing to give.
#include <gtest/gtest.h>

#include "WorldFixture.h"
#include "calendar/GameDate.h"
#include "club/Team.h"
#include "footballer/Character.h"
#include "world/WorldLookups.h"

// The user joins club 5, which is list index 4; the checks go from him to his club and back.
TEST(WorldLookups, FindTheUserHisClubAndTheClubsBySlot) {
  WorldFixture world;
  Character& user = world.AddUser(5);
  Team& club = world.club(5);
  EXPECT_EQ(world::User(), &user);
  EXPECT_EQ(world::UserClub(), &club);
  EXPECT_EQ(world::ClubIndexOf(user), 4);
  EXPECT_EQ(world::Club(4), &club);
  const int member = world::UserMemberIndex();
  // Stops the test on -1, since the value is used as an index next.
  ASSERT_GE(member, 0);
  EXPECT_EQ(club.characters[member], &user);
  EXPECT_EQ(world::Member(4, member), &user);
  EXPECT_EQ(world::MemberIndex(world.club(6), &user), -1);

  // The fixture gives rankings 1 to 16, so only club 9 can match 77. Finding index 8 shows the
  // search goes by this field, not by list place.
  world.club(9).rankingOfYouthTrainingCampCompetitions = 77;
  EXPECT_EQ(world::ClubIndexInLeagueSlot(77), 8);
  EXPECT_EQ(world::ClubInLeagueSlot(77), &world.club(9));

  // Each pair has one index out of range, such as 16, one past the last club.
  const struct {
    int club, member;
  } outside[] = {{-1, 0}, {16, 0}, {0, -1}, {0, 1000}};
  for (const auto& c : outside) EXPECT_EQ(world::Member(c.club, c.member), nullptr) << c.club << "/" << c.member;
  EXPECT_EQ(world::Club(16), nullptr);
  EXPECT_EQ(world::ClubInLeagueSlot(-5), nullptr);
  // He is still in club 5's member list, but the look-up follows the number on his record, and 17
  // has no club.
  user.youthTrainingCampTeamNumber = 17;
  EXPECT_EQ(world::ClubIndexOf(user), -1);
  EXPECT_EQ(world::UserClub(), nullptr);
  EXPECT_EQ(world::UserMemberIndex(), -1);
}

// No fixture is built here, so the statics hold their program-start values.
TEST(WorldLookups, NothingLoadedAndTheClockOutsideThePlan) {
  EXPECT_EQ(world::User(), nullptr);
  EXPECT_EQ(world::UserClub(), nullptr);
  EXPECT_EQ(world::UserMemberIndex(), -1);
  EXPECT_EQ(world::Club(0), nullptr);
  // The first and last valid days of a 364-day plan; -1 and 364 below lie just outside it.
  for (int day : {0, 363}) {
    GameDate::dayOfYearIndex = day;
    EXPECT_EQ(world::TodayPlan(), &GameSchedule::scheduleDates[day]);
  }
  for (int day : {-1, 364}) {
    GameDate::dayOfYearIndex = day;
    EXPECT_EQ(world::TodayPlan(), nullptr) << day;
  }
}
