/*
 * Checks how Team::CreateSeasonTeamPositioning gives club members a season role and picks the
 * captain from trust, rating, age and the user's stamina. The tests fill a new club through Add,
 * run the call, then read seasonTeamPosition and captain back by index, so the order of the Add
 * calls fixes the numbers expected. Equal levels make ratings tie on purpose, which leaves the
 * rule under test to decide.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ClubTestSupport.h"
#include "club/MemberRating.h"
#include "game/LoadPlayer.h"

using namespace clubtest;

namespace {

// Every skill, physical and mental level `level`: outfield members of equal
// level rate alike whatever their position.
void SetAllLevels(Character& c, int level) {
  c.characterSkill.skillProp.fill(level);
  c.characterSkeleton.PropLevel(level, level, level, level, level, level, level, level, level, level);
  c.mentality.PropLevel(level, level, level, level, level);
  c.characterSkill.GetSkillProp(c);
}

class SeasonRoles : public ::testing::Test {
 protected:
  void SetUp() override {
    // Ages are measured against this global date, so it must be set before members are made.
    GameDate::year = 2022;
    GameDate::month = 8;
    GameDate::day = 1;
    team = &MakeClub(root);
  }
  // The new member's index in team->characters is the number of earlier Add calls, while the
  // number passed to MakeMember is one higher. Reputation and fans start at 0 so that they break
  // no tie unless a test sets them.
  Character& Add(int position, int trust, int level = 10, int age = 18) {
    Character& c = MakeMember(root, position, static_cast<int>(team->characters.size()) + 1, age);
    SetAllLevels(c, level);
    c.trustValueOfHeadCoach = trust;
    c.reputation = 0;
    c.fansNumber = 0;
    team->characters.push_back(&c);
    return c;
  }
  std::string Role(int i) const { return team->characters[i]->seasonTeamPosition; }
  // Matches by prefix, so a captain's "主力/队长" still counts as "主力".
  int Count(const std::string& role) const {
    return static_cast<int>(std::count_if(team->characters.begin(), team->characters.end(), [&](Character* c) {
      return c->seasonTeamPosition.rfind(role, 0) == 0;
    }));
  }

  fc::Node root{"League"};
  Team* team = nullptr;
};

}  // namespace

TEST_F(SeasonRoles, TrustAndAgeThresholdsAdmitToEachRole) {
  Add(ST, 90);            // 0 core
  Add(ST, 89);            // 1 first team, not core
  Add(CM, 70);            // 2 first team
  Add(CM, 69);            // 3 rotation
  Add(CD, 50);            // 4 rotation
  Add(CD, 49);            // 5 substitute
  Add(RB, 30);            // 6 substitute
  Add(RB, 29, 10, 22);    // 7 prospect at 22
  Add(LB, 29, 10, 23);    // 8 reserve at 23
  team->CreateSeasonTeamPositioning();
  const char* expected[] = {"核心", "主力", "主力", "轮换", "轮换", "替补", "替补", "潜力", "预备队"};
  // Cuts the role to the expected length, since member 0 also carries the captain's suffix.
  for (int i = 0; i < 9; ++i) EXPECT_EQ(Role(i).substr(0, std::string(expected[i]).size()), expected[i]) << i;
  EXPECT_EQ(team->captain, 0);
  EXPECT_EQ(Role(0), "核心/队长");
  EXPECT_EQ(Count("核心"), 1);  // no other zone has trust 90: nobody is moved into the core
}

TEST_F(SeasonRoles, FirstTeamTakesTheBestEightAndTheRestGoOnToRotation) {
  // k * 5 % 12 takes the values 0 to 11 once, so the levels are 14 down to 3 without repeats,
  // while trust climbs from 70 to 81. The two orders differ: k = 2 has trust 72 but level 4.
  for (int k = 0; k < 12; ++k) Add(k % 2 ? CM : CD, 70 + k, 14 - (k * 5) % 12);
  team->CreateSeasonTeamPositioning();
  std::vector<int> byGrade(12);
  for (int i = 0; i < 12; ++i) byGrade[i] = i;
  std::stable_sort(byGrade.begin(), byGrade.end(), [&](int a, int b) {
    return team->characters[a]->GetGrade() > team->characters[b]->GetGrade();
  });
  EXPECT_EQ(Count("主力"), 8);
  EXPECT_EQ(Count("轮换"), 4);
  for (int k = 0; k < 12; ++k)
    EXPECT_EQ(Role(byGrade[k]).rfind(k < 8 ? "主力" : "轮换", 0), 0u) << "grade place " << k;
}

TEST_F(SeasonRoles, RoleCapsAndPoolsBelowTheFirstTeam) {
  for (int k = 0; k < 10; ++k) Add(CM, 60);   // 7 rotation, 3 substitutes
  for (int k = 0; k < 5; ++k) Add(CD, 35);    // 3 substitutes, 2 left
  for (int k = 0; k < 4; ++k) Add(RB, 0, 10, 16);
  // The four counts below add up to all 19 members: 7 + 6 + 2 + 4.
  team->CreateSeasonTeamPositioning();
  EXPECT_EQ(Count("轮换"), 7);
  EXPECT_EQ(Count("替补"), 6);
  EXPECT_EQ(Count("潜力"), 2);
  EXPECT_EQ(Count("预备队"), 4);  // 2 substitutes too many for the cap, 2 young beyond the prospects
}

TEST_F(SeasonRoles, UserNeedsStaminaEightForCoreAndFirstTeam) {
  Character& user = Add(ST, 95, 14);
  LoadPlayer::playerCharacter = &user;
  Add(ST, 80, 8);
  // Trust 95 would make him core; with stamina 7 he drops past the first team too, and the
  // captaincy goes to member 1.
  user.characterSkeleton.stamina = 7;
  team->CreateSeasonTeamPositioning();
  EXPECT_EQ(Role(0), "轮换");
  EXPECT_EQ(Role(1), "主力/队长");

  user.characterSkeleton.stamina = 8;  // every call starts afresh
  team->CreateSeasonTeamPositioning();
  EXPECT_EQ(Role(0), "核心/队长");
  EXPECT_EQ(team->captain, 0);
}

TEST_F(SeasonRoles, GoalkeeperCompetesForTheBackCoreByHisGoalkeeperRating) {
  Add(CD, 95, 9);
  Character& gk = Add(GK, 90, 12);
  // Guards the setup: the goalkeeper must rate higher although his trust is lower, 90 against 95,
  // or the test would not show that rating picks the core.
  ASSERT_GT(MemberRating::OwnRating(gk), MemberRating::OwnRating(*team->characters[0]));
  team->CreateSeasonTeamPositioning();
  EXPECT_EQ(Role(1).rfind("核心", 0), 0u);
  EXPECT_EQ(Role(0), "主力");
}

TEST_F(SeasonRoles, EqualRatingsAreDecidedByReputationThenFansNeverTrust) {
  for (int k = 0; k < 9; ++k) Add(CM, 70 + k);
  // The most trusted member has the least reputation; two share it, fans decide.
  team->characters[8]->reputation = 0;
  team->characters[7]->reputation = 0;
  team->characters[7]->fansNumber = 10;
  for (int k = 0; k < 7; ++k) team->characters[k]->reputation = 5;
  team->CreateSeasonTeamPositioning();
  // A prefix match, because with trust 77 he is the most trusted of the eight first-team members
  // and so becomes captain.
  EXPECT_EQ(Role(7).rfind("主力", 0), 0u);
  EXPECT_EQ(Role(8), "轮换");
}

TEST_F(SeasonRoles, CaptainIsTheBestRankThenTrustThenRatingReputationFans) {
  struct Case {
    int trust0, trust1, rep0, rep1, fans0, fans1, expected;
  } cases[] = {
      {95, 92, 0, 9, 0, 9, 0},  // trust first
      {92, 95, 9, 0, 9, 0, 1},
      {93, 93, 1, 2, 9, 0, 1},  // equal rating: reputation
      {93, 93, 2, 2, 3, 4, 1},  // then fans
      {93, 93, 2, 2, 5, 4, 0},
  };
  Character& a = Add(ST, 0);
  Character& b = Add(CM, 0);
  ASSERT_DOUBLE_EQ(MemberRating::OwnRating(a), MemberRating::OwnRating(b));
  // Trust stays at 90 or more in every case, so both members are core in their own zones and only
  // the captaincy changes hands.
  for (const Case& c : cases) {
    a.trustValueOfHeadCoach = c.trust0, b.trustValueOfHeadCoach = c.trust1;
    a.reputation = c.rep0, b.reputation = c.rep1;
    a.fansNumber = c.fans0, b.fansNumber = c.fans1;
    team->CreateSeasonTeamPositioning();
    EXPECT_EQ(team->captain, c.expected);
    EXPECT_EQ(Role(c.expected), "核心/队长");
    EXPECT_EQ(Role(1 - c.expected), "核心");
  }
  a.trustValueOfHeadCoach = b.trustValueOfHeadCoach = 93;
  a.reputation = b.reputation = 0;
  // Fans are still 5 against 4 from the last case, which would favour a, so b can win only by
  // rating.
  SetAllLevels(b, 11);  // equal trust: the higher own rating
  team->CreateSeasonTeamPositioning();
  EXPECT_EQ(team->captain, 1);
}

TEST_F(SeasonRoles, WithoutCoresTheCaptainComesFromTheFirstTeam) {
  Add(ST, 60, 14);
  Add(CM, 75, 6);
  Add(CD, 89, 5);
  team->CreateSeasonTeamPositioning();
  // Member 0 has the highest level but is only in rotation; of the two first-team members, trust
  // 89 beats 75 despite the lower level.
  EXPECT_EQ(team->captain, 2);  // rank before rating, then trust
  EXPECT_EQ(Role(2), "主力/队长");
  EXPECT_EQ(Role(0), "轮换");
}
