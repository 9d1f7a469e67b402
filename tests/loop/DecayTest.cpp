/*
 * Checks how a footballer's EXP falls with age, grows with age and shifts with traits, on a world
 * of one club with one member. The fixture builds that world afresh and registers the club in the
 * static club list, where the loop's functions find it. Each test sets a few EXP or trait values,
 * calls the decay or the trait step directly and compares the result. The expected amounts are
 * computed from the rates that the call leaves on the footballer, so the rates are read after it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "calendar/GameDate.h"
#include "club/Team.h"
#include "footballer/Character.h"
#include "footballer/EXPSystem.h"
#include "loop/ContinueBtn.h"
#include "platform/Node.h"
#include "platform/Random.h"
#include "platform/Rounding.h"
#include "game/CreateTeams.h"

namespace {

// The limit itself is 185153: an EXP of exactly that value is left alone, and 185154 is the first
// that decays.
constexpr int kT = 183153 + 2000;

// One club with one adult footballer whose potentials leave room to move.
class DecayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameDate::year = 2022;
    GameDate::month = 8;
    GameDate::day = 2;
    team = root.AddChild("Team")->AddComponent<Team>();
    ch = team->node()->AddChild("Character")->AddComponent<Character>();
    ch->year = "1990";  // 32: decaying
    ch->month = "1";
    ch->day = "1";
    // High ceilings keep the caps from cutting a change short and hiding its true size.
    ch->characterSkill.maxSkillProp.fill(15);
    ch->characterSkill.max_SkillPropEXP.fill(999999);
    ch->characterSkeleton.PropMaxLevel(15, 15, 15, 15, 15);
    ch->characterSkeleton.SetMaxEXP();
    ch->mentality.PropMaxLevel(15, 15, 15, 15, 15);
    ch->mentality.SetMaxEXP();
    team->characters.push_back(ch);
    CreateTeams::playerteams = {team};
  }
  // The club list is static and outlives the fixture, while the club belongs to the node tree that
  // goes with it; without this the next test could find a dead pointer.
  void TearDown() override { CreateTeams::playerteams.clear(); }

  fc::Node root{"League"};
  Team* team = nullptr;
  Character* ch = nullptr;
};

}  // namespace

TEST_F(DecayTest, OnlyEXPAboveTheThresholdDecays) {
  auto& exp = ch->characterSkill.skillPropEXP;
  exp[0] = kT;
  exp[1] = kT + 1;
  ch->mentality.passEXP = kT + 1;
  ch->mentality.offendEXP = kT;
  ContinueBtn::GetExperienceDecay();
  const int ds = exp[1] - (kT + 1);
  EXPECT_LT(ds, 0) << "an adult's skills decay";
  EXPECT_EQ(exp[0], kT);
  EXPECT_EQ(ch->mentality.offendEXP, kT);
  EXPECT_LT(ch->mentality.passEXP, kT + 1);
  // With a skill rate of 0.5 and an age rate of 0.25 this gives (0.5 + 0.125) * 100 = 62.5, which
  // rounds to the even 62.
  const double expected = (ch->skillAttenuation + ch->skillAttenuation * ch->ageAttenuation) * 100;
  EXPECT_EQ(-ds, fc::RoundEvenToInt(expected));
}

TEST_F(DecayTest, PhysicalGrowthWithTheGiftedTraitRoundsHalfToEven) {
  // The rates come from the growth letters of the footballer's age; read them
  // as the decay will and check the growth of one physical EXP.
  ch->characterSkeleton.reactionEXP = 1000;
  ch->characterSkeleton.strongEXP = 1000;
  ch->trait.traitIsTrue[23] = 1;
  ContinueBtn::GetExperienceDecay();
  // Trait 23 adds 0.15 to the age bonus. With an age bonus of 0.05 and a growth rate of 1, u is
  // 0.2 and the growth is (1 + 0.2) * 50 = 60.
  const double u = ch->ageAddition + 0.15;
  const double g = (ch->skeletonAddition + u * ch->skeletonAddition) * 50;
  EXPECT_EQ(ch->characterSkeleton.reactionEXP - 1000, fc::RoundEvenToInt(g));
  EXPECT_EQ(ch->characterSkeleton.strongEXP, ch->characterSkeleton.reactionEXP);
}

TEST_F(DecayTest, DailyTraitDrawsIncludeBothEnds) {
  ch->trait.traitIsTrue[17] = 1;
  ch->fansNumber = 0;
  ContinueBtn::EXPOfTrait();
  ASSERT_FALSE(fc::RandomSource::Asked().empty());
  EXPECT_EQ(fc::RandomSource::Asked().back().lo, 100);
  // The upper bound is exclusive, so 1001 is needed for 1000 to be drawn. The fans started at 0,
  // so their number afterwards is the draw itself.
  EXPECT_EQ(fc::RandomSource::Asked().back().hi, 1001);
  EXPECT_GE(ch->fansNumber, 100);
  EXPECT_LE(ch->fansNumber, 1000);
}

TEST_F(DecayTest, MonthlyLazinessCostsEveryEXPAndIdlenessStacks) {
  ch->characterSkill.skillPropEXP.fill(50000);
  ch->characterSkeleton.reactionEXP = 50000;
  ch->characterSkeleton.staminaEXP = 50000;
  ch->mentality.passEXP = 50000;
  ch->trait.traitIsTrue[51] = 1;
  ch->trait.traitTime[51] = -1;
  GameDate::day = 2;
  ContinueBtn::EXPOfTrait();
  EXPECT_EQ(ch->characterSkeleton.reactionEXP, 50000);  // monthly only
  GameDate::day = 1;
  ContinueBtn::EXPOfTrait();
  EXPECT_EQ(ch->characterSkeleton.reactionEXP, 49000);
  EXPECT_EQ(ch->characterSkeleton.staminaEXP, 49000);
  EXPECT_EQ(ch->characterSkill.skillPropEXP[28], 49000);
  EXPECT_EQ(ch->mentality.passEXP, 49000);
  ch->trait.traitIsTrue[50] = 1;
  ch->trait.traitTime[50] = 728;
  // Both traits act now. Physical EXP loses 1000 to each, from 49000 to 47000, while the skill
  // loses only the 1000 of trait 51 and ends at 48000.
  ContinueBtn::EXPOfTrait();
  EXPECT_EQ(ch->characterSkeleton.reactionEXP, 47000);
  EXPECT_EQ(ch->characterSkill.skillPropEXP[28], 48000);
  EXPECT_EQ(ch->trait.traitTime[50], 727);
}
