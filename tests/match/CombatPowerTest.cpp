/*
 * Checks how a club's levels, positions and coach become three zone powers, and how two clubs'
 * powers become a possession share. CombatPowerOf is first pinned to worked numbers and then
 * serves as the reference for GetCombatPowerScore, which gathers the same inputs from the
 * starters' copies. UniformEleven gives everyone equal levels, so the zone averages can be written
 * down by hand. The possession test skips the clubs and writes the powers straight into the match
 * record.
 */
#include <gtest/gtest.h>

#include "MatchFixture.h"
#include "platform/Log.h"

using namespace matchtest;

namespace {

// Club 1's starters: two forwards, four midfielders, four defenders and a
// keeper, all with the same levels; everyone else on the bench.
void UniformEleven(MatchFixture& f, int level) {
  // Status lives on the record in characters, levels on the copy in cloneCharacter; both lists
  // share the index j, so they must stay aligned.
  Team& club = f.home();
  const char* codes[11] = {"ST(中锋)", "CF(影锋)", "CM(中卫)", "AM(前腰)", "RM(右前卫)", "LM(左前卫)",
                           "CD(中后卫)", "CD(中后卫)", "RB(右边后卫)", "LB(左边后卫)", "GK(门将)"};
  for (size_t j = 0; j < club.characters.size(); ++j) {
    Character& copy = *club.cloneCharacter[j];
    copy.characterSkill.skillProp.fill(level);
    copy.characterSkeleton.PropLevel(level, level, level, level, level, level, level, level, level, level);
    copy.mentality.PropLevel(level, level, level, level, level);
    club.characters[j]->teamPosition = j < 11 ? (j == 0 ? "核心" : "主力") : "替补";
    MatchFixture::PlayAt(club, static_cast<int>(j), j < 11 ? codes[j] : "ST(中锋)");
  }
}

}  // namespace

TEST(CombatPower, FormulaMatchesTheWorkedExample) {
  // Coach "A"; forwards 6.0 and 8.0, four midfielders at 6.5, keeper and four defenders at 6.0.
  const auto power = CompetitionSystem::CombatPowerOf(1.0, 7.0, 6.5, 6.0, 2, 4, 5);
  // Order of the result: front, middle, back. The front average of 7.0 is (6.0 + 8.0) / 2.
  EXPECT_EQ(power[0], 8.1);
  EXPECT_EQ(power[1], 6.5);
  EXPECT_EQ(power[2], 6.3);
  // The middle power shows the headcount at work: 1.1 x 6.5 = 7.15, and three midfielders instead
  // of four bring it to 0.9 of that, 6.435, which rounds to 6.4.
  const auto thin = CompetitionSystem::CombatPowerOf(1.1, 7.0, 6.5, 6.0, 3, 3, 5);
  // Coach "S", a third forward and a midfielder fewer: 9.84.., 6.435, 6.89..
  EXPECT_EQ(thin, (std::array<double, 3>{9.8, 6.4, 6.9}));
}

TEST(CombatPower, OnlyStartersCountByTheZoneOfTheirCopyAndTheKeeperByHisKeeperRating) {
  MatchFixture f;
  UniformEleven(f, 8);
  Team& club = f.home();
  const double outfield = club.cloneCharacter[0]->GetGrade();
  const double keeper = club.cloneCharacter[10]->GetGKGrade();
  // The back line is averaged over five: four defenders by their outfield grade and the keeper by
  // GetGKGrade.
  const double back = (4 * outfield + keeper) / 5;
  const auto expected = CompetitionSystem::CombatPowerOf(1.0, outfield, outfield, back, 2, 4, 5);
  EXPECT_EQ(CompetitionSystem::GetCombatPowerScore(f.clubs(), f.homeIndex()), expected);

  // A bench member far better than anyone changes nothing, nor does a
  // rotation member.
  Character& star = *club.cloneCharacter[20];
  star.characterSkill.skillProp.fill(15);
  star.characterSkill.GetSkillProp(star);
  club.characters[21]->teamPosition = "轮换";
  EXPECT_EQ(CompetitionSystem::GetCombatPowerScore(f.clubs(), f.homeIndex()), expected);

  // A starter moved to midfield leaves the front with one forward.
  MatchFixture::PlayAt(club, 1, "DM(后腰)");
  // Equal levels keep the averages as they were, so only the headcounts move, from 2 and 4 to 1
  // and 5.
  const auto moved = CompetitionSystem::CombatPowerOf(1.0, outfield, outfield, back, 1, 5, 5);
  EXPECT_EQ(CompetitionSystem::GetCombatPowerScore(f.clubs(), f.homeIndex()), moved);
}

TEST(CombatPower, CoachRankScalesAllPowersAndAnUnknownRankNegatesThem) {
  MatchFixture f;
  UniformEleven(f, 8);
  const auto a = CompetitionSystem::GetCombatPowerScore(f.clubs(), f.homeIndex());
  EXPECT_FALSE(fc::Log::Contains("主教练等级错误"));
  f.home().coach.rank = "X";
  const auto unknown = CompetitionSystem::GetCombatPowerScore(f.clubs(), f.homeIndex());
  EXPECT_TRUE(fc::Log::Contains("主教练等级错误"));
  // The fixture's own rank has factor 1.0, so an exact sign change means that an unknown rank
  // counts as -1.
  for (int z = 0; z < 3; ++z) EXPECT_EQ(unknown[z], -a[z]);
  f.home().coach.rank = "C";
  const auto c = CompetitionSystem::GetCombatPowerScore(f.clubs(), f.homeIndex());
  EXPECT_LT(c[0], a[0]);
}

TEST(CombatPower, ClubWithoutATeamSheetHasZeroPowers) {
  MatchFixture f;
  const std::array<double, 3> zero{0.0, 0.0, 0.0};
  EXPECT_EQ(CompetitionSystem::GetCombatPowerScore(f.clubs(), f.awayIndex()), zero);
  // A starter on the record without a copy to rate must still give zeros, not an index past the
  // empty list.
  f.away().cloneCharacter.clear();  // copies not made yet
  f.away().characters[0]->teamPosition = "主力";
  EXPECT_EQ(CompetitionSystem::GetCombatPowerScore(f.clubs(), f.awayIndex()), zero);
}

TEST(Possession, FollowsThePowersWithinThirtyAndSeventyPerCent) {
  struct Case {
    std::array<double, 3> home, away;
    double expected;
  };
  // Even powers give 0.5. In the third case a lead of 4 in each zone adds 0.4, and 0.9 is cut to
  // 0.7; the fourth mirrors it, with 0.1 raised to 0.3.
  const Case cases[] = {
      {{10.0, 12.0, 11.0}, {9.0, 10.0, 12.0}, 0.62},
      {{7.0, 7.0, 7.0}, {7.0, 7.0, 7.0}, 0.5},
      {{12.0, 12.0, 12.0}, {8.0, 8.0, 8.0}, 0.7},  // 0.9 before the bound
      {{8.0, 8.0, 8.0}, {12.0, 12.0, 12.0}, 0.3},
  };
  MatchFixture f;
  auto& m = MatchFixture::Match();
  for (const Case& c : cases) {
    // Each case overwrites all six powers, so the shared record carries nothing from one case to
    // the next.
    m.team1FrontCourtCombatPowerScore = c.home[0];
    m.team1MiddleCourtCombatPowerScore = c.home[1];
    m.team1BackCourtCombatPowerScore = c.home[2];
    m.team2FrontCourtCombatPowerScore = c.away[0];
    m.team2MiddleCourtCombatPowerScore = c.away[1];
    m.team2BackCourtCombatPowerScore = c.away[2];
    EXPECT_DOUBLE_EQ(CompetitionSystem::GetBallControlRate(MatchFixture::kSlot), c.expected);
  }
}
