/*
 * Checks how traits are switched on, timed and run out. Tests set two parallel arrays, traitIsTrue
 * for the level and traitTime for the days left, or script the random draws. A script hands out
 * its values in order, so its list must follow the order in which the called method draws. Asked
 * and ScriptRemaining then show which draws were made, which catches an added or dropped draw even
 * when the traits come out right.
 */
#include <gtest/gtest.h>

#include "footballer/Character.h"
#include "platform/Random.h"

// One SubTraitTime call is one day. A time of 1 drops to 0 and takes the level with it, a time of
// 0 switches the trait off at once, and -1 stays on untouched.
TEST(TraitBlock, OnOffAndDailyCountdown) {
  Trait t;
  t.traitIsTrue[3] = 2;
  EXPECT_TRUE(t.TraitIsTrue(3));
  EXPECT_FALSE(t.TraitIsTrue(4));
  EXPECT_FALSE(t.TraitIsTrue(73));  // outside the table: off

  t.traitIsTrue[5] = 1;  // one day left
  t.traitTime[5] = 1;
  t.traitIsTrue[6] = 1;  // switched on without a duration
  t.traitTime[6] = 0;
  t.traitIsTrue[7] = 1;  // permanent
  t.traitTime[7] = -1;
  t.SubTraitTime();
  EXPECT_EQ(t.traitIsTrue[5], 0);
  EXPECT_EQ(t.traitTime[5], 0);
  EXPECT_EQ(t.traitIsTrue[6], 0);
  EXPECT_EQ(t.traitIsTrue[7], 1);
  EXPECT_EQ(t.traitTime[7], -1);
  EXPECT_EQ(t.traitIsTrue[3], 0);  // level 2 without a duration ran out too
}

TEST(TraitBlock, InitTraitTimeGivesLifeTraitsTheirDurations) {
  Trait t;
  t.traitIsTrue[21] = 1;
  t.traitIsTrue[24] = 1;
  t.traitTime[20] = 5;
  t.InitTraitTime();
  EXPECT_EQ(t.traitTime[21], 2912);
  EXPECT_EQ(t.traitTime[24], -1);
  EXPECT_EQ(t.traitTime[20], 5);  // off: left alone
  EXPECT_EQ(t.traitTime[22], 0);
}

// Both parents write to one record, so a shared trait adds up: draws of 10 and 44 leave trait 8 at
// level 2. The draw also picks the outcome: one career gives trait 3 and 150000 at 50, but trait 2
// and 100000 at 20.
TEST(ParentCareers, TraitsAndMoneyByDraw) {
  struct Case {
    const char* father;
    int fatherDraw;
    const char* mother;
    int motherDraw;
    std::vector<std::pair<int, int>> levels;  // trait, level
    int64_t money;
  };
  const Case cases[] = {
      {"上班族", 10, "上班族", 44, {{8, 2}, {9, 0}}, 60000},
      {"商业精英", 50, "", 0, {{3, 1}, {35, 1}, {2, 0}}, 150000},
      {"商业精英", 20, "", 0, {{2, 1}, {3, 0}}, 100000},
      {"科研人员", 60, "科研人员", 95, {{0, 1}, {1, 2}, {34, 1}}, 100000},
      {"无业游民", 95, "", 0, {{12, 1}, {26, 1}, {13, 1}, {33, 1}}, 0},
      {"大富豪", 99, "大富豪", 0, {{4, 2}, {39, 1}, {5, 1}}, 1000000},
      {"公务人员", 89, "运动员", 90, {{7, 1}, {38, 1}, {18, 1}, {19, 1}, {32, 1}, {6, 0}}, 150000},
  };
  for (const Case& k : cases) {
    Character c;
    // The father is applied first, so his draw leads. A mother with an empty career draws nothing
    // and leaves her value unused.
    fc::RandomSource::Script({static_cast<double>(k.fatherDraw), static_cast<double>(k.motherDraw)});
    c.trait.SetParentTrait(k.father, c);
    c.trait.SetParentTrait(k.mother, c);
    for (auto [index, level] : k.levels) {
      EXPECT_EQ(c.trait.traitIsTrue[index], level) << k.father << " " << k.fatherDraw << " trait " << index;
      if (level > 0) {
        EXPECT_EQ(c.trait.traitTime[index], -1);
      }
    }
    EXPECT_EQ(c.money, k.money) << k.father << " " << k.fatherDraw;
  }
}

TEST(ParentCareers, UnknownCareerDrawsAndChangesNothing) {
  Character c;
  fc::RandomSource::Script({});
  c.trait.SetParentTrait("宇航员", c);
  c.trait.SetParentTrait("", c);
  EXPECT_TRUE(fc::RandomSource::Asked().empty());
  EXPECT_EQ(c.money, 0);
  EXPECT_EQ(c.trait.traitIsTrue, (std::array<int, 73>{}));
}

TEST(YouthTraits, FixedSequenceOfDrawsForAForward) {
  Character c;
  c.position.position1 = "ST(中锋)";
  c.characterSkeleton.PropMaxLevel(6, 13, 9, 9, 7);
  c.mentality.PropMaxLevel(6, 6, 6, 6, 6);
  c.characterSkill.maxSkillProp.fill(5);
  // These are 34 draws: the 28 that defenders make too, and six for the star traits. A potential
  // of 0.001 or 0.0019 wins and 0.002 misses; for 20 to 25, 19 wins and 20 misses. The third and
  // fifth values are low enough to win 43 and 47, but 41 and 46 are already on and block them. The
  // blocked draw is still made and must stay in the list.
  fc::RandomSource::Script({5,  50, 5, 3,  0,  50, 4,  50, 50, 10,     // steps 1-10
                            19, 9,  10, 9,                            // 55, then 56 57 58
                            19, 20, 0,  19, 20, 0,                    // 20 21 22 23 24 25
                            0.001, 0.002, 0.0019,                     // star potentials
                            0,  1,  0,                                // 30 31 32
                            0,  1,  0,  1,  0,  0,  1, 2});           // 33..40
  c.trait.SetCharacterTrait(c);
  EXPECT_EQ(fc::RandomSource::ScriptRemaining(), 0u);
  const std::vector<int> on{41, 46, 49, 26, 55, 56, 58, 20, 22, 23, 25, 27, 29, 30, 32, 33, 35, 37, 38, 39};
  for (int i = 0; i < 73; ++i) {
    bool expected = std::find(on.begin(), on.end(), i) != on.end();
    EXPECT_EQ(c.trait.traitIsTrue[i], expected ? 1 : 0) << "trait " << i;
  }
  EXPECT_EQ(c.trait.traitTime[46], 728);
  EXPECT_EQ(c.trait.traitTime[49], 728);
  EXPECT_EQ(c.trait.traitTime[20], 2912);
  EXPECT_EQ(c.trait.traitTime[23], -1);
  EXPECT_EQ(c.fansNumber, 500000);
  EXPECT_EQ(c.reputation, 50);
  EXPECT_TRUE(c.temporaryAttitude.temporaryAttitude.empty());  // 47 was not given
  EXPECT_EQ(c.characterSkeleton.max_Head, 12);  // trait 27
  EXPECT_EQ(c.characterSkeleton.max_Body, 13);
  EXPECT_EQ(c.characterSkill.maxSkillProp[0], 5);  // no trait 28
  EXPECT_EQ(c.mentality.max_Pass, 12);             // trait 29
}

// The seven values settle traits 41 to 43 and 46 to 49. Later draws are left to chance, so nothing
// resting on them is checked.
TEST(YouthTraits, SecondTraitOfAPairAndTheAttitudeEntry) {
  Character c;
  c.position.position1 = "CM(中卫)";
  fc::RandomSource::Script({50, 50, 9, 50, 4, 5, 0});
  c.trait.SetCharacterTrait(c);
  EXPECT_EQ(c.trait.traitIsTrue[43], 1);  // neither 41 nor 42
  EXPECT_EQ(c.trait.traitIsTrue[47], 1);
  EXPECT_EQ(c.trait.traitTime[47], 728);
  ASSERT_EQ(c.temporaryAttitude.temporaryAttitude.size(), 1u);
  EXPECT_EQ(c.temporaryAttitude.temporaryAttitude[0].attitudeValue, 1);
  EXPECT_EQ(c.temporaryAttitude.temporaryAttitude[0].durationDays, 728);
  EXPECT_EQ(c.trait.traitIsTrue[48], 0);  // d = 5
  EXPECT_EQ(c.trait.traitIsTrue[49], 1);
}

TEST(YouthTraits, DefendersAndGoalkeepersNeverGetStarTraits) {
  for (const char* code : {"CD(中后卫)", "LB(左边后卫)", "GK(门将)"}) {
    Character c;
    c.position.position1 = code;
    fc::RandomSource::Script(std::vector<double>(28, 0.0));  // every draw the luckiest
    c.trait.SetCharacterTrait(c);
    for (int i = 27; i <= 32; ++i) EXPECT_EQ(c.trait.traitIsTrue[i], 0) << code << " trait " << i;
    for (int i = 33; i <= 40; ++i) EXPECT_EQ(c.trait.traitIsTrue[i], 1) << code << " trait " << i;
    // Star potentials are drawn as real numbers, so finding no real draw proves the step was
    // skipped, not drawn and lost.
    for (const auto& draw : fc::RandomSource::Asked()) EXPECT_FALSE(draw.real) << code;
    EXPECT_EQ(fc::RandomSource::Asked().size(), 28u);
    EXPECT_EQ(c.trait.traitIsTrue[43], 0);  // 41 and 42 came first
    EXPECT_EQ(c.trait.traitIsTrue[47], 0);
    EXPECT_EQ(c.trait.traitIsTrue[26], 0);  // 50 and 51 are on
  }
}
