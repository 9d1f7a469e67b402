/*
 * Checks how experience points become attribute levels, how gains and losses move both, and how
 * age, injury, traits and temporary modifiers set the growth letters. The attribute tests go
 * through Mentality, Skill and Skeleton or call AttributeGrowth on plain ints; both rest on the
 * level table behind EXPSystem::GetLevel and GetEXP. The two randomised tests take the
 * one-at-a-time calls as the reference for the side-by-side versions, with fixed seeds so that a
 * failing round repeats. The growth tests set the shared GameDate clock before GetGrowthGrade is
 * called.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <iterator>

#include "FootballerFixture.h"
#include "footballer/AttributeGrowth.h"
#include "footballer/EXPSystem.h"
#include "footballer/Mentality.h"
#include "footballer/Skeleton.h"
#include "footballer/Skill.h"

TEST(EXPTable, LevelsAtTheTablesBounds) {
  const std::pair<int, int> cases[] = {{29999, 0}, {30000, 1},   {953176, 14}, {953177, 15},
                                       {999999, 15}, {-5000, 0}, {478124, 10}, {478123, 9}};
  // The level is the highest one whose EXP has been reached: 953176 is one short of level 15 and
  // reads 14, and anything below 30000, negatives included, is level 0.
  for (auto [exp, level] : cases) EXPECT_EQ(EXPSystem::GetLevel(exp), level) << exp;
  EXPECT_EQ(EXPSystem::GetEXP(15), 953177);
  EXPECT_EQ(EXPSystem::GetEXP(1), 30000);
  EXPECT_EQ(EXPSystem::GetEXP(0), -1);
  EXPECT_EQ(EXPSystem::GetEXP(16), -1);
  // Level 0 survives the round trip because GetEXP(0) gives -1, which GetLevel reads as 0 again.
  for (int level = 0; level <= 15; ++level)
    EXPECT_EQ(EXPSystem::GetLevel(EXPSystem::GetEXP(level)), level);
}

TEST(AttributeEXP, GrowthUnderAPotential) {
  Mentality m;
  // The limit for potential 10 is its table EXP plus 1000, so 479124, and it is compared with the
  // EXP held before the gain. At 479124 even 1 is refused; at 479123 a gain of 5000 is taken whole
  // and ends at 484123.
  m.max_Defend = 10;
  m.defendEXP = 478124 + 1000;
  m.AddDefendEXP(1);
  EXPECT_EQ(m.defendEXP, 478124 + 1000);  // refused
  m.defendEXP = 478124 + 999;
  m.defend = 3;  // a refused gain would not touch the level; an accepted one does
  m.AddDefendEXP(5000);
  EXPECT_EQ(m.defendEXP, 478124 + 5999);  // landed in full
  EXPECT_EQ(m.defend, 10);

  m.max_Offend = 12;
  m.offendEXP = 400000;
  m.AddOffendEXP(300000);
  EXPECT_EQ(m.offendEXP, 700000);
  EXPECT_EQ(m.offend, 12);

  // Potential 15 does not stop at the table EXP plus 1000: 999000 is far above 954177 and still
  // gains. The total is capped at 999999 instead, which 999.4, rounded to 999, reaches exactly.
  m.max_Pass = 15;
  m.passEXP = 999999 - 999;
  m.AddPassEXP(999.4);
  EXPECT_EQ(m.passEXP, 999999);
  m.passEXP = 999999 - 999;
  m.AddPassEXP(998.5);
  EXPECT_EQ(m.passEXP, 999999 - 1);  // 998.5 is whole EXP 998

  m.max_Attitude = 15;
  m.attitudeEXP = 999999 - 499;
  m.AddAttitudeEXP(600);
  EXPECT_EQ(m.attitudeEXP, 999999);
  EXPECT_EQ(m.attitude, 15);
}

TEST(AttributeEXP, WholeEXPRoundsHalfToEven) {
  Skill s;
  s.maxSkillProp[7] = 10;
  s.skillPropEXP[7] = 0;
  // Ties go to the even neighbour: 2.5 adds 2 and 3.5 adds 4, which makes 6. Rounding half up
  // would end at 7.
  s.AddSkillPropEXP(2.5, 7);
  EXPECT_EQ(s.skillPropEXP[7], 2);
  s.AddSkillPropEXP(3.5, 7);
  EXPECT_EQ(s.skillPropEXP[7], 6);
  s.skillProp[7] = 9;
  s.AddSkillPropEXP(0.5, 7);  // accepted, adds 0, and still sets the level
  EXPECT_EQ(s.skillPropEXP[7], 6);
  EXPECT_EQ(s.skillProp[7], 0);
}

TEST(AttributeEXP, WeakerFootDecreaseAndBadArguments) {
  Skeleton k;
  k.antipodalEXP = 999999 - 1000;
  k.AddAntipodalEXP(2000);
  EXPECT_EQ(k.antipodalEXP, 999999);
  EXPECT_EQ(k.antipodal, 15);

  // A loss has no floor at zero: 30000 - 40000 is stored as -10000 while the level reads 0. The
  // debt counts against the next gain, so 50000 more ends at 40000, level 1.
  k.strongEXP = 30000;
  k.SubStrongEXP(40000);
  EXPECT_EQ(k.strongEXP, -10000);
  EXPECT_EQ(k.strong, 0);
  k.max_Body = 5;
  k.AddStrongEXP(50000);  // the next gain starts from -10000
  EXPECT_EQ(k.strongEXP, 40000);
  EXPECT_EQ(k.strong, 1);

  k.max_Head = 0;  // a new block's potential: no table entry, gain refused
  k.AddReactionEXP(50000);
  EXPECT_EQ(k.reactionEXP, 0);

  Skill s;
  // Valid skill numbers run from 0 to 28, so 29 and -1 lie just outside either end.
  s.AddSkillPropEXP(100, 29);  // no such skill: nothing happens
  s.SubSkillPropEXP(100, -1);
  EXPECT_EQ(s.skillPropEXP, (std::array<int, 29>{}));
}

TEST(AttributeEXP, WholeAmountsChangeEXPAsTheSameAmountsAsReals) {
  // The daily loop hands whole amounts to overloads that skip the rounding:
  // they must give what the same amount as a real gives, level included.
  struct Case {
    int exp, level, potential, amount;
  };
  // The rows sit on the edges of the rules: 479123 and 479124 on either side of the refusal at
  // potential 10, 999000 below the ceiling, potentials 0 and 16 outside the table, negative gains,
  // and EXP so near the ends of int that a plain int addition would overflow.
  const Case cases[] = {{0, 0, 10, 250},           {478124 + 999, 3, 10, 5000}, {478124 + 1000, 3, 10, 1},
                        {999999 - 999, 14, 15, 999}, {999999 - 999, 14, 15, 998}, {999999, 15, 15, -20},
                        {30000, 1, 0, 500},        {30000, 1, 16, 500},         {183153 + 2001, 5, 12, -480},
                        {-10000, 0, 5, 50000},     {2147483000, 15, 15, 1000},  {-2147483000, 0, 3, -1000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.exp << " + " << c.amount << " under " << c.potential);
    int wholeExp = c.exp, wholeLevel = c.level, realExp = c.exp, realLevel = c.level;
    AttributeGrowth::Grow(wholeExp, wholeLevel, c.potential, c.amount);
    AttributeGrowth::Grow(realExp, realLevel, c.potential, static_cast<double>(c.amount));
    EXPECT_EQ(wholeExp, realExp);
    EXPECT_EQ(wholeLevel, realLevel);
    // The calls change their arguments in place, so both pairs go back to the row's start before
    // the next operation.
    wholeExp = realExp = c.exp, wholeLevel = realLevel = c.level;
    AttributeGrowth::GrowToCeiling(wholeExp, wholeLevel, c.amount);
    AttributeGrowth::GrowToCeiling(realExp, realLevel, static_cast<double>(c.amount));
    EXPECT_EQ(wholeExp, realExp);
    EXPECT_EQ(wholeLevel, realLevel);
    wholeExp = realExp = c.exp, wholeLevel = realLevel = c.level;
    AttributeGrowth::Shrink(wholeExp, wholeLevel, c.amount);
    AttributeGrowth::Shrink(realExp, realLevel, static_cast<double>(c.amount));
    EXPECT_EQ(wholeExp, realExp);
    EXPECT_EQ(wholeLevel, realLevel);
  }
}

TEST(AttributeEXP, ChangesHoldTheEXPInsideTheIntRange) {
  // Amounts that would carry the EXP past either end of the int range stop it
  // at that end; the level follows the EXP it was left at.
  struct Case {
    int exp, potential, amount, grown, shrunk;
  };
  // Losing INT_MIN from 0 means adding 2147483648, one more than an int holds, so it stops at
  // INT_MAX; from -1 it fits exactly. In the rows near INT_MAX with potential 15, Grow pulls the
  // EXP down to kMaxEXP even for a gain of -10, while Shrink applies no such ceiling.
  const Case cases[] = {{10, 3, INT_MAX, INT_MAX, 10 - INT_MAX},
                        {INT_MIN + 5, 3, -10, INT_MIN, INT_MIN + 15},
                        {INT_MIN + 5, 15, -10, INT_MIN, INT_MIN + 15},
                        {0, 9, INT_MIN, INT_MIN, INT_MAX},
                        {-1, 9, INT_MIN, INT_MIN, INT_MAX},
                        {INT_MAX - 5, 15, 10, EXPSystem::kMaxEXP, INT_MAX - 15},
                        {INT_MAX - 5, 15, -10, EXPSystem::kMaxEXP, INT_MAX},
                        {100, 4, 40, 140, 60}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.exp << " and " << c.amount << " under " << c.potential);
    // Levels start at 0, so a call that failed to write the level would leave the -1 to be caught.
    int exp = c.exp, level = -1;
    AttributeGrowth::Grow(exp, level, c.potential, c.amount);
    EXPECT_EQ(exp, c.grown);
    EXPECT_EQ(level, EXPSystem::GetLevel(c.grown));
    exp = c.exp, level = -1;
    AttributeGrowth::Shrink(exp, level, c.amount);
    EXPECT_EQ(exp, c.shrunk);
    EXPECT_EQ(level, EXPSystem::GetLevel(c.shrunk));
    exp = c.exp;
    AttributeGrowth::Shrink(exp, level, static_cast<double>(c.amount));
    EXPECT_EQ(exp, c.shrunk);
  }
}

TEST(AttributeEXP, EXPFromLevelsAndPotentialFloor) {
  Mentality m;
  m.SetEXP();
  EXPECT_EQ(m.determinacyEXP, 30000);
  EXPECT_EQ(m.attitudeEXP, 30000);
  m.SetMaxEXP();
  EXPECT_EQ(m.max_PassEXP, 478124);

  Skeleton k;
  // Level 0 has no table entry, so SetEXP stores GetEXP(0), which is -1, for the second attribute.
  k.PropLevel(15, 0, 1, 1, 1, 1, 1, 1, 1, 1);
  k.SetEXP();
  EXPECT_EQ(k.explosivenessEXP, 953177);
  EXPECT_EQ(k.limitingVelocityEXP, -1);
  EXPECT_EQ(k.limitingVelocity, 0);

  Skill s;
  s.maxSkillProp[0] = 5;
  s.maxSkillProp[1] = 11;
  s.maxSkillProp[2] = 12;
  s.maxSkillProp[3] = 15;
  // 12 is a floor and not a fixed value: 5 and 11 rise to it, while 15 is not pulled down.
  s.SetSkillTrait12();
  EXPECT_EQ(s.maxSkillProp[0], 12);
  EXPECT_EQ(s.maxSkillProp[1], 12);
  EXPECT_EQ(s.maxSkillProp[2], 12);
  EXPECT_EQ(s.maxSkillProp[3], 15);

  k.PropMaxLevel(3, 13, 11, 12, 1);
  k.SetSkeletonTrait12();
  EXPECT_EQ(k.max_Head, 12);
  EXPECT_EQ(k.max_Body, 13);
  EXPECT_EQ(k.max_Stamina, 12);
  EXPECT_EQ(k.max_HeadEXP, 0);  // potential EXP untouched

  // SetHead writes levels only. The EXP keeps the 30000 that SetEXP stored for level 1, so level
  // and EXP disagree afterwards, and the separate head field stays 0.
  k.SetHead(7);
  EXPECT_EQ(k.reaction, 7);
  EXPECT_EQ(k.flexible, 7);
  EXPECT_EQ(k.head, 0);
  EXPECT_EQ(k.reactionEXP, 30000);
}

namespace {

// The birthday, 1 March, is already past on 1 August 2030, so the age is exactly the one asked
// for: 16 gives a birth year of 2014. The argument is returned so that the call can be nested, and
// the clock stays on this date afterwards.
Character& AgedFootballer(Character& c, int age) {
  SetClockDate(2030, 8, 1);
  SetBirth(c, 2030 - age, 3, 1);
  return c;
}

}  // namespace

TEST(GrowthGrade, HealthySixteenYearOld) {
  Character c;
  EXPSystem::GetGrowthGrade(AgedFootballer(c, 16));
  EXPECT_EQ(c.skillGrade, "C");
  EXPECT_EQ(c.skeletonGrade, "A");
  EXPECT_EQ(c.mentalityGrade, "C");
  EXPECT_DOUBLE_EQ(c.skillAddition, 0.45);
  EXPECT_DOUBLE_EQ(c.skillAttenuation, 0.3);
  EXPECT_DOUBLE_EQ(c.skeletonAddition, 0.8);
  EXPECT_DOUBLE_EQ(c.skeletonAttenuation, 0);
  EXPECT_DOUBLE_EQ(c.ageAddition, 0.4);
  EXPECT_DOUBLE_EQ(c.ageAttenuation, 0);
}

TEST(GrowthGrade, InjuryTraitsAndModifiers) {
  Character c;
  AgedFootballer(c, 20);
  c.injury.injuryGrade = 3;
  c.injury.injuryTime = 10;
  c.trait.traitIsTrue[20] = 1;
  EXPSystem::GetGrowthGrade(c);
  EXPECT_EQ(c.skillGrade, "B");
  EXPECT_EQ(c.mentalityGrade, "D");
  EXPECT_EQ(c.skeletonGrade, "D");

  // The first number counts letter steps, negative for worse: D goes to E and then to F.
  c.temporaryGrowthGrade.skeletonTemporaryGrowthGrade.push_back({-2, 5});
  EXPSystem::GetGrowthGrade(c);
  EXPECT_EQ(c.skeletonGrade, "F");
  EXPECT_DOUBLE_EQ(c.skeletonAddition, 0);
  EXPECT_DOUBLE_EQ(c.skeletonAttenuation, 1.2);

  Character old;
  AgedFootballer(old, 36);
  old.injury.injuryGrade = 5;
  old.injury.injuryTime = 100;
  EXPSystem::GetGrowthGrade(old);
  EXPECT_EQ(old.skeletonGrade, "I");
  EXPECT_EQ(old.mentalityGrade, "F");
  EXPECT_EQ(old.skillGrade, "F");
  EXPECT_DOUBLE_EQ(old.ageAttenuation, 0.4);

  // Days left with no valid grade: the traits make their letters better.
  Character odd;
  AgedFootballer(odd, 24);
  odd.injury.injuryTime = 3;
  odd.trait.traitIsTrue[21] = 1;
  EXPSystem::GetGrowthGrade(odd);
  EXPECT_EQ(odd.skillGrade, "B");
  EXPECT_EQ(odd.mentalityGrade, "A");
  EXPECT_EQ(odd.skeletonGrade, "C");
}

TEST(GrowthGrade, LetterStepsClampAndUnknownTexts) {
  EXPECT_EQ(EXPSystem::AddGrade("S"), "S");
  EXPECT_EQ(EXPSystem::SubGrade("I"), "I");
  EXPECT_EQ(EXPSystem::AddGrade("F"), "E");
  EXPECT_EQ(EXPSystem::SubGrade("X"), "X");
  EXPECT_EQ(EXPSystem::GetAddition("X"), -1);
  EXPECT_EQ(EXPSystem::GetAttenuation(""), -1);

  Character c;
  AgedFootballer(c, 19);  // skills "A"
  // Three steps up from A stop at S, and the -1 as second number does not keep the modifier from
  // counting.
  c.temporaryGrowthGrade.skillTemporaryGrowthGrade.push_back({3, -1});
  EXPSystem::GetGrowthGrade(c);
  EXPECT_EQ(c.skillGrade, "S");
}

TEST(GrowthGrade, AgesOutsideTheTablesKeepTheirValues) {
  Character young;
  AgedFootballer(young, 15);
  // Planted values: at 15 nothing is looked up for them, so they must come through unchanged.
  young.skillGrade = "D";
  young.ageAddition = 0.9;
  EXPSystem::GetGrowthGrade(young);
  EXPECT_EQ(young.skillGrade, "D");
  EXPECT_DOUBLE_EQ(young.ageAddition, 0.9);

  Character c;
  EXPSystem::GetGrowthGrade(AgedFootballer(c, 29));
  EXPECT_DOUBLE_EQ(c.ageAttenuation, 0.5);
  Character veteran;
  AgedFootballer(veteran, 41);
  veteran.ageAttenuation = 0.6;
  EXPSystem::GetGrowthGrade(veteran);
  EXPECT_EQ(veteran.skeletonGrade, "E");
  EXPECT_DOUBLE_EQ(veteran.ageAttenuation, 0.6);
}

TEST(AttributeEXP, EightAttributesAtOnceChangeAsOneByOne) {
  // The daily decay and growth of eight attributes side by side must leave
  // every EXP and level as the calls one attribute after another do, levels
  // that did not follow their EXP included; values it cannot take leave it
  // all unchanged for the one-by-one way.
  const int threshold = EXPSystem::EXPPhase[4] + 2000;
  // Only EXP above the threshold decays, so the threshold and the value after it are both here to
  // tell > from >=. 1 << 28 is the largest size accepted, with the first refused value next to it.
  const int exps[] = {0,         29999,      30000,      threshold,  threshold + 1, threshold + 480,
                      840252 - 1, 840252,    999999 - 50, 999999,     -10000,        1 << 28,
                      (1 << 28) + 1, -(1 << 28), INT_MAX, INT_MIN, 953177 + 999, 183153};
  const int amounts[] = {0, 1, 78, 480, -160, -1, 1 << 28, (1 << 28) + 1, -(1 << 28) - 1, INT_MAX};
  uint32_t seed = 12345;
  auto next = [&seed](uint32_t n) {
    // The low 8 bits are dropped because in a sequence modulo 2^32 they repeat after short
    // periods. That leaves 24 random bits for n.
    seed = seed * 1664525u + 1013904223u;
    return (seed >> 8) % n;
  };
  for (int round = 0; round < 4000; ++round) {
    int exp[8], level[8], potential[8];
    bool sane = true;
    for (int i = 0; i < 8; ++i) {
      exp[i] = round % 3 == 0 ? static_cast<int>(next(1000000)) : exps[next(std::size(exps))];
      level[i] = next(3) == 0 ? static_cast<int>(next(17)) : EXPSystem::GetLevel(exp[i]);
      potential[i] = next(8) == 0 ? static_cast<int>(next(18)) - 1 : 1 + static_cast<int>(next(15));
      // One value outside these ranges, in any of the eight lanes, makes the whole call refuse.
      sane = sane && potential[i] >= 1 && potential[i] <= 15 && exp[i] >= -(1 << 28) && exp[i] <= (1 << 28);
    }
    const int decay = round % 2 ? static_cast<int>(next(500)) : amounts[next(std::size(amounts))];
    const int gain = round % 2 ? static_cast<int>(next(100)) : amounts[next(std::size(amounts))];
    sane = sane && decay >= -(1 << 28) && decay <= (1 << 28) && gain >= -(1 << 28) && gain <= (1 << 28);

    int oneExp[8], oneLevel[8];
    for (int i = 0; i < 8; ++i) {
      oneExp[i] = exp[i], oneLevel[i] = level[i];
      // Decay comes first, so the gain is judged on the reduced EXP. Under potential 10, 479200
      // would be refused, but less a decay of 480 it is 478720, below the limit of 479124, and the
      // gain is taken.
      if (oneExp[i] > threshold) AttributeGrowth::Shrink(oneExp[i], oneLevel[i], decay);
      AttributeGrowth::Grow(oneExp[i], oneLevel[i], potential[i], gain);
    }
    int atOnceExp[8], atOnceLevel[8];
    std::copy(exp, exp + 8, atOnceExp);
    std::copy(level, level + 8, atOnceLevel);
    const bool taken = AttributeGrowth::DecayThenGrow8(atOnceExp, atOnceLevel, potential, threshold, decay, gain);
    SCOPED_TRACE(testing::Message() << "round " << round << ", decay " << decay << ", gain " << gain);
    EXPECT_EQ(taken, sane);
    for (int i = 0; i < 8; ++i) {
      SCOPED_TRACE(testing::Message() << "lane " << i << ": EXP " << exp[i] << ", level " << level[i]
                                      << ", potential " << potential[i]);
      // After a refusal the arrays must equal the input, because the caller then runs the
      // one-by-one way on them and a partial write would count twice.
      EXPECT_EQ(atOnceExp[i], taken ? oneExp[i] : exp[i]);
      EXPECT_EQ(atOnceLevel[i], taken ? oneLevel[i] : level[i]);
    }
  }
}

TEST(AttributeEXP, ChosenSkillsGainAtOnceAsOneByOne) {
  // A training's gains to the chosen skills side by side: the EXP and levels
  // of Grow called for each chosen one, the others untouched; values it
  // cannot take leave everything unchanged for the one-by-one way.
  const int exps[] = {0,      29999,  30000,       31000,      30999,        840252 - 1,   840252,
                      999999, 999000, 953177 + 999, 953177 + 1000, -10000,      1 << 28,      (1 << 28) + 1,
                      INT_MAX, INT_MIN, 555937 + 999};
  const int amounts[] = {0, 1, 250, 3200, -50, 1 << 28, -(1 << 28) - 1, INT_MIN};
  using Skills = std::array<int, Skill::kCount>;
  uint32_t seed = 777;
  auto next = [&seed](uint32_t n) {
    seed = seed * 1664525u + 1013904223u;
    return (seed >> 8) % n;
  };
  for (int round = 0; round < 3000; ++round) {
    Skills exp, level, potential, amount;
    // A draw has at most 24 bits, so the 32-bit mask is joined from two draws of 16. Bits from
    // Skill::kCount upwards name no skill, and the loops below do not read them.
    const uint32_t which = static_cast<uint32_t>(next(1u << 16)) | static_cast<uint32_t>(next(1u << 16)) << 16;
    bool sane = true;
    for (int i = 0; i < Skill::kCount; ++i) {
      exp[i] = round % 2 ? static_cast<int>(next(1000000)) : exps[next(std::size(exps))];
      level[i] = next(3) == 0 ? static_cast<int>(next(17)) : EXPSystem::GetLevel(exp[i]);
      potential[i] = next(10) == 0 ? static_cast<int>(next(18)) - 1 : 1 + static_cast<int>(next(15));
      amount[i] = next(6) == 0 ? amounts[next(std::size(amounts))] : static_cast<int>(next(4000));
      // Only chosen skills can cause a refusal: a potential of 16 or an amount of INT_MIN at an
      // unchosen one must not stop the others.
      if ((which >> i) & 1)
        sane = sane && potential[i] >= 1 && potential[i] <= 15 && exp[i] >= -(1 << 28) && exp[i] <= (1 << 28) &&
               amount[i] >= -(1 << 28) && amount[i] <= (1 << 28);
    }
    Skills oneExp = exp, oneLevel = level, atOnceExp = exp, atOnceLevel = level;
    for (int i = 0; i < Skill::kCount; ++i)
      if ((which >> i) & 1) AttributeGrowth::Grow(oneExp[i], oneLevel[i], potential[i], amount[i]);
    const bool taken = AttributeGrowth::GrowEach(atOnceExp, atOnceLevel, potential, amount, which);
    SCOPED_TRACE(testing::Message() << "round " << round);
    EXPECT_EQ(taken, sane);
    for (int i = 0; i < Skill::kCount; ++i) {
      SCOPED_TRACE(testing::Message() << "skill " << i << ": EXP " << exp[i] << ", level " << level[i]
                                      << ", potential " << potential[i] << ", amount " << amount[i]);
      EXPECT_EQ(atOnceExp[i], taken ? oneExp[i] : exp[i]);
      EXPECT_EQ(atOnceLevel[i], taken ? oneLevel[i] : level[i]);
    }
  }
}
