/*
 * Exercises the small blocks of a footballer's record on their own, with values set by hand. For
 * positions it follows the flags from being set to being searched by code text or read as a bit
 * mask, and checks the rounding, cap and level of position experience. For timed modifiers it
 * separates two steps: a daily count-down that only lowers the days, and a read that sums the
 * values and drops the expired entries.
 */
#include <gtest/gtest.h>

#include "footballer/Position.h"
#include "footballer/TemporaryAttitude.h"
#include "footballer/TemporaryGrowthGrade.h"

TEST(PositionBlock, FlagsAndProficiency) {
  Position p;
  EXPECT_FALSE(p.GetProficientInPosition(""));
  // A flag is raised only by a whole code: "ST" leaves the array at zero, while "GK(门将)" raises
  // index 12. The search is looser and finds "GK" inside the full text.
  p.SetPosition1("ST");
  EXPECT_EQ(p.position, (std::array<int, 13>{}));
  p.SetPosition1("GK(门将)");
  EXPECT_EQ(p.position[12], 1);
  EXPECT_TRUE(p.GetProficientInPosition(""));
  EXPECT_TRUE(p.GetProficientInPosition("GK"));
  EXPECT_FALSE(p.GetProficientInPosition("CM"));
  p.position[8] = 1;  // DM only
  EXPECT_FALSE(p.GetProficientInPosition("CM"));
  p.SetPosition1("CM(中卫)");
  EXPECT_TRUE(p.GetProficientInPosition("CM"));
}

// The codes' bits, from the shared table, from a table of the record's own
// (the same texts, as a load leaves it) and from texts that are not the codes,
// are GetProficientInPosition's answers code by code.
TEST(PositionBlock, ProficientCodesAnswerAsTheTextSearch) {
  // Breaks the link between slot and code: a flag in slot 0 now answers for code 12, slot 5
  // answers for two codes and slot 7 for none. The mask must therefore come from the texts, not
  // from the flags alone.
  std::array<std::string, Position::kCount> swapped = Position::Codes();
  std::swap(swapped[0], swapped[12]);
  swapped[5] = "CM(中卫)/DM(后腰)";
  swapped[7] = "不是位置";
  for (int table = 0; table < 3; ++table) {
    // Steps of 37 sample 222 of the 8192 flag patterns, from 0 to 8177, which keeps the three
    // passes short.
    for (unsigned flags = 0; flags < (1u << Position::kCount); flags += 37) {
      Position p;
      if (table == 1) p.positionStrs = Position::Codes();
      if (table == 2) p.positionStrs = swapped;
      // Raised flags hold 1 to 3 and lowered ones 0 or -1, so only a value above zero may count.
      // Slot 5, for example, holds 3 when raised and -1 when not.
      for (int k = 0; k < Position::kCount; ++k) p.position[k] = (flags >> k & 1u) ? 1 + k % 3 : -(k % 2);
      unsigned expected = 0;
      for (int k = 0; k < Position::kCount; ++k)
        expected |= static_cast<unsigned>(p.GetProficientInPosition(Position::Codes()[k])) << k;
      ASSERT_EQ(p.ProficientCodes(), expected) << table << " " << flags;
      if (table < 2) {
        ASSERT_EQ(p.ProficientCodes(), flags);
      }
    }
  }
}

TEST(PositionBlock, SecondAndThirdPositionEXP) {
  Position p;
  EXPECT_EQ(p.position2Level, 1);
  // Halves round to the even neighbour: 2.5 adds 2 and 3.5 adds 4.
  p.AddPosition2EXP(2.5);
  EXPECT_EQ(p.position2EXP, 2);
  p.AddPosition3EXP(3.5);
  EXPECT_EQ(p.position3EXP, 4);
  EXPECT_EQ(p.position3Level, 0);

  // The total stops at 999999, so a gain of 50000 from 999998 adds just 1. A gain of 0.5 rounds
  // away to nothing, while 0.6 counts as 1.
  const std::pair<double, int> nearTop[] = {{0.6, 999999}, {0.5, 999998}, {1.0, 999999}, {50000, 999999}};
  for (auto [amount, expected] : nearTop) {
    p.position2EXP = 999998;
    p.AddPosition2EXP(amount);
    EXPECT_EQ(p.position2EXP, expected) << amount;
    EXPECT_EQ(p.position2Level, 15);
  }
  // Losses come in as negative amounts and have no floor at zero: the total falls to -10000 and
  // the level to 0.
  p.position2EXP = 30000;
  p.AddPosition2EXP(-40000);
  EXPECT_EQ(p.position2EXP, -10000);
  EXPECT_EQ(p.position2Level, 0);
}

TEST(PositionBlock, TextForm) {
  Position p;
  EXPECT_EQ(p.ToString(), "Position1:Position2:Position3:");
  p.position1 = "GK(门将)";
  p.position2 = "CD(中后卫)";
  p.position3 = "DM(后腰)";
  EXPECT_EQ(p.ToString(), "Position1:GK(门将)Position2:CD(中后卫)Position3:DM(后腰)");
}

TEST(TimedModifiers, ReadsDropExpiredEntriesAndCountDownsSkipSpecialDays) {
  TemporaryAttitude a;
  EXPECT_EQ(a.GetTemporaryAttitude(), 0);
  a.temporaryAttitude = {{-2, 14}, {1, -1}, {-1, -2}};
  EXPECT_EQ(a.GetTemporaryAttitude(), -2);
  for (int day = 0; day < 14; ++day) a.SubTemporaryAttitudeDurationDays();
  EXPECT_EQ(a.temporaryAttitude[0].durationDays, 0);
  EXPECT_EQ(a.temporaryAttitude.size(), 3u);  // a count-down removes nothing
  EXPECT_EQ(a.GetTemporaryAttitude(), 0);
  ASSERT_EQ(a.temporaryAttitude.size(), 2u);
  EXPECT_EQ(a.temporaryAttitude[0].durationDays, -1);
  EXPECT_EQ(a.temporaryAttitude[1].durationDays, -2);

  // Two expired entries side by side must both go; removing one must not make the read skip its
  // neighbour.
  a.temporaryAttitude = {{5, 0}, {7, 0}, {2, 3}};
  EXPECT_EQ(a.GetTemporaryAttitude(), 2);
  EXPECT_EQ(a.temporaryAttitude.size(), 1u);
}

TEST(TimedModifiers, GrowthGradeListsAreIndependent) {
  TemporaryGrowthGrade g;
  g.skillTemporaryGrowthGrade = {{1, 1}};
  g.skeletonTemporaryGrowthGrade = {{-1, 364}, {-1, -1}};
  g.mentalityTemporaryGrowthGrade = {{2, 0}};
  g.SubSkillTemporaryGrowthGradeDurationDays();
  EXPECT_EQ(g.GetSkillTemporaryGrowthGrade(), 0);
  EXPECT_EQ(g.GetSkeletonTemporaryGrowthGrade(), -2);
  g.SubSkeletonTemporaryGrowthGradeDurationDays();
  EXPECT_EQ(g.skeletonTemporaryGrowthGrade[0].durationDays, 363);
  EXPECT_EQ(g.skeletonTemporaryGrowthGrade[1].durationDays, -1);
  // An entry already at 0 days must not be counted down to -1, which marks one that never runs
  // out; it would then read 2 instead of 0.
  g.SubMentalityTemporaryGrowthGradeDurationDays();
  EXPECT_EQ(g.GetMentalityTemporaryGrowthGrade(), 0);
}
