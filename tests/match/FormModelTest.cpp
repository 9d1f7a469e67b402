/*
 * Tests how a member's levels become his form for one match in three layers: a stability draw
 * around each level, a reaction draw around that, and a grade looked up from the result. The early
 * tests script the draws and check bands, bounds and the number of draws. Later ones run the
 * layers in sequence on whole clubs, and the last compares GetFormProps in its watched, vector and
 * plain modes from one seed. The layers live in the static match record, so they must be filled in
 * that order.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "MatchFixture.h"
#include "platform/Random.h"

using namespace matchtest;

TEST(FormModel, GradeTableWeighsLevelsAndLeavesLevelsBelowOneUnwritten) {
  // The leading 0 only makes the index equal the level; the loop starts at 1.
  const double expected[16] = {0, 1.0, 2.2, 3.6, 5.2, 7.0, 9.0, 11.2, 13.6, 16.2, 19.0, 22.0, 25.5, 28.6, 32.2, 36.0};
  for (int level = 1; level <= 15; ++level) {
    double g = -1;
    CompetitionSystem::GetGrade(level, g);
    EXPECT_DOUBLE_EQ(g, expected[level]) << level;
  }
  double g = 7.5;
  CompetitionSystem::GetGrade(17, g);
  // Levels above 15 are read as 15, so 17 gives 36.0.
  EXPECT_DOUBLE_EQ(g, 36.0);
  g = 7.5;
  CompetitionSystem::GetGrade(0, g);
  // Below level 1 the output keeps what the caller had in it, so a caller must give it a value
  // first.
  EXPECT_DOUBLE_EQ(g, 7.5);
  CompetitionSystem::GetGrade(-1, g);
  EXPECT_DOUBLE_EQ(g, 7.5);
}

TEST(FormModel, ReactionBandsFollowTheReactionLevel) {
  struct Case {
    int reaction, stability, draw, expected;
  };
  // With s at 3 or more and reaction r, the draw gives s - 2 below 33 - r, s - 1 below 67 - 2r, s
  // below 91 - r and s + 1 from there on. For r = 10 the edges are 23, 47 and 81, so with s = 10 a
  // draw of 46 gives 9 and 47 gives 10. Reaction 20 with s = 1 still gives 1 at draw 4, as it
  // counts as 15 and the edge is 5.
  const Case cases[] = {
      // s >= 3 at reaction 1, 5, 10 and 15: the edges of the four bands.
      {1, 10, 31, 8}, {1, 10, 32, 9}, {1, 10, 64, 9}, {1, 10, 65, 10}, {1, 10, 89, 10}, {1, 10, 90, 11},
      {5, 10, 27, 8}, {5, 10, 28, 9}, {5, 10, 56, 9}, {5, 10, 57, 10}, {5, 10, 85, 10}, {5, 10, 86, 11},
      {10, 10, 22, 8}, {10, 10, 23, 9}, {10, 10, 46, 9}, {10, 10, 47, 10}, {10, 10, 80, 10}, {10, 10, 81, 11},
      {15, 10, 17, 8}, {15, 10, 18, 9}, {15, 10, 36, 9}, {15, 10, 37, 10}, {15, 10, 75, 10}, {15, 10, 76, 11},
      // s = 2: the two lowest bands merge into 1.
      {1, 2, 64, 1}, {1, 2, 65, 2}, {1, 2, 90, 3}, {15, 2, 36, 1}, {15, 2, 37, 2}, {15, 2, 76, 3},
      // s = 1: 2 from 80 - 5r on.
      {1, 1, 74, 1}, {1, 1, 75, 2}, {15, 1, 4, 1}, {15, 1, 5, 2}, {20, 1, 4, 1},
      // A stability prop above 15 behaves as 15: 13..16.
      {10, 20, 0, 13}, {10, 20, 99, 16}, {10, 15, 99, 16},
  };
  for (const Case& c : cases) {
    fc::RandomSource::Script({static_cast<double>(c.draw)});
    // A value outside every expected result, so a call that wrote nothing would fail the check.
    int prop = -7;
    CompetitionSystem::GetReactionValue(c.reaction, prop, c.stability);
    EXPECT_EQ(prop, c.expected) << "r=" << c.reaction << " s=" << c.stability << " d=" << c.draw;
    ASSERT_EQ(fc::RandomSource::Asked().size(), 1u);
    EXPECT_EQ(fc::RandomSource::Asked()[0].hi, 100);
  }
}

TEST(FormModel, NoReactionDrawBelowLevelOne) {
  fc::RandomSource::Script({});
  int prop = 4;
  // Either level below 1 is enough to skip the draw: first the reaction, then the stability prop.
  // Both calls leave the 4 in place.
  CompetitionSystem::GetReactionValue(0, prop, 10);
  CompetitionSystem::GetReactionValue(10, prop, 0);
  EXPECT_EQ(prop, 4);
  EXPECT_TRUE(fc::RandomSource::Asked().empty());
}

TEST(FormModel, StabilityDrawWidensDownwardsBelowTheDeterminacyAndNeverFallsBelowOne) {
  MatchFixture f;
  Character& copy = *f.home().cloneCharacter[0];
  // The draw runs from value - 2 to value + 2, and the lower end drops further by as much as the
  // value exceeds the determinacy. Value 10 with determinacy 3 gives 10 - 2 - 7 = 1; value 1 is
  // not above 3 and gives -1.
  copy.mentality.determinacy = 3;
  copy.characterSkill.skillProp[0] = 10;  // Next(1, 12)
  copy.characterSkill.skillProp[1] = 1;   // Next(-1, 3)
  Character& other = *f.home().cloneCharacter[1];
  other.mentality.determinacy = 15;
  other.characterSkill.skillProp[0] = 10;  // Next(8, 12)
  fc::RandomSource::Script({5, -1});
  CompetitionSystem::GetStabilityProp(f.clubs(), MatchFixture::kSlot, f.homeIndex(), f.awayIndex());
  const auto& asked = fc::RandomSource::Asked();
  // 32 draws per member, both clubs, in member order.
  ASSERT_EQ(asked.size(), 32u * (f.home().characters.size() + f.away().characters.size()));
  EXPECT_EQ(asked[0].lo, 1);
  EXPECT_EQ(asked[0].hi, 12);
  EXPECT_EQ(asked[1].lo, -1);
  EXPECT_EQ(asked[1].hi, 3);
  // Member 0 uses draws 0 to 31, so number 32 is member 1's first. His determinacy of 15 is above
  // the value 10, and nothing is taken off the lower end.
  EXPECT_EQ(asked[32].lo, 8);
  EXPECT_EQ(asked[32].hi, 12);
  const auto& prop = MatchFixture::HomeMember(0).stabilityProp;
  EXPECT_EQ(prop.skillStabilityProp[0], 5);
  // The draw itself may go below 1; the bound is applied to the result.
  EXPECT_EQ(prop.skillStabilityProp[1], 1);  // drawn -1
  for (const Member& m : MatchFixture::Match().team2Members) {
    for (int v : m.stabilityProp.skillStabilityProp) EXPECT_GE(v, 1);
    EXPECT_GE(m.stabilityProp.passStabilityProp, 1);
  }
}

TEST(FormModel, ReactionLevelOfTheRecordDrivesTheDrawNotTheRaisedCopy) {
  MatchFixture f;
  // Record and copy disagree on purpose: a draw that used the copy's 12 would fill the reaction
  // props.
  f.home().characters[0]->characterSkeleton.reaction = 0;
  f.home().cloneCharacter[0]->characterSkeleton.reaction = 12;
  f.home().cloneCharacter[0]->characterSkeleton.stamina = 17;
  // The three steps share one signature and are called in the order the layers need.
  for (auto* fill : {&CompetitionSystem::GetStabilityProp, &CompetitionSystem::GetReactionProps,
                     &CompetitionSystem::GetGradeProp})
    fill(f.clubs(), MatchFixture::kSlot, f.homeIndex(), f.awayIndex());

  const Member& still = MatchFixture::HomeMember(0);
  for (int v : still.reactionProp.skillReactionProp) EXPECT_EQ(v, 0);
  EXPECT_EQ(still.reactionProp.offendReactionProp + still.reactionProp.defendReactionProp +
                still.reactionProp.passReactionProp,
            0);
  // No reaction level means props of 0, and a lookup at 0 writes nothing, so the grades keep their
  // initial 0.
  for (double g : still.gradeProp.skillGradeProp) EXPECT_EQ(g, 0.0);
  EXPECT_EQ(still.gradeProp.passGradeProp, 0.0);
  // Grades for the body levels come from the copy, unlike the reaction draw, which follows the
  // record.
  EXPECT_DOUBLE_EQ(still.gradeProp.reactionGradeProp, 25.5);  // the copy's 12
  EXPECT_DOUBLE_EQ(still.gradeProp.staminaGradeProp, 36.0);   // the copy's 17
  EXPECT_GT(still.gradeProp.determinacyGradeProp, 0.0);

  // Every other member, playing or not, gets all three layers.
  for (const Member& m : MatchFixture::Match().team2Members) {
    for (size_t k = 0; k < 29; ++k) {
      const int s = m.stabilityProp.skillStabilityProp[k];
      const int r = m.reactionProp.skillReactionProp[k];
      // The reaction draw moves a prop at most two down or one up from the stability prop, which
      // counts as 15 at most: 17 may end as 13 to 16.
      EXPECT_GE(r, std::min(s, 15) - 2);
      EXPECT_LE(r, std::min(s, 15) + 1);
      double g = 0;
      CompetitionSystem::GetGrade(r, g);
      // Exact comparison is fine here, as both sides come from the same table.
      EXPECT_EQ(m.gradeProp.skillGradeProp[k], g);
    }
  }
}

namespace {

// Every form prop of both sides' lines, as bytes, and where the seed source
// ends.
std::string FormOfBothSides(const MatchFixture& f, bool watched, bool vectors, uint64_t seed) {
  // Reset leaves the draws recorded, which is the watched run; StopRecording leads to the quiet
  // one. The seed is set afterwards, so every mode starts from the same point.
  if (watched)
    fc::RandomSource::Reset();
  else
    fc::RandomSource::StopRecording();
  fc::Random::SetVectors(vectors);
  fc::RandomSource::Seed(seed);
  // Lines left over from another match: every prop must be written anew.
  for (auto* members : {&MatchFixture::Match().team1Members, &MatchFixture::Match().team2Members})
    for (Member& m : *members) {
      m.stabilityProp.skillStabilityProp.fill(-9);
      m.reactionProp.skillReactionProp.fill(77);
      m.reactionProp.passReactionProp = 77;
      m.gradeProp.skillGradeProp.fill(-1.5);
      m.gradeProp.attitudeGradeProp = m.gradeProp.passGradeProp = -1.5;
    }
  CompetitionSystem::GetFormProps(f.clubs(), MatchFixture::kSlot, f.homeIndex(), f.awayIndex());
  std::string out;
  auto bytes = [&out](const auto& record) {
    // Raw bytes make the comparison stricter than ==, since even 0.0 and -0.0 differ. It works
    // only while the records hold plain values and no pointers.
    out.append(reinterpret_cast<const char*>(&record), sizeof(record));
  };
  for (auto* members : {&MatchFixture::Match().team1Members, &MatchFixture::Match().team2Members})
    for (const Member& m : *members) {
      bytes(m.stabilityProp);
      bytes(m.reactionProp);
      bytes(m.gradeProp);
    }
  // With the next seed appended, a mode that used up a different number of seeds fails even if its
  // props agree.
  const uint64_t next = fc::RandomSource::NextSeed();
  bytes(next);
  // The vector switch is global, so it goes back on for whatever runs next.
  fc::Random::SetVectors(true);
  return out;
}

}  // namespace

TEST(FormModel, QuietPassWritesTheWatchedStepsPropsBitForBit) {
  // Members with values across and beyond their usual ranges: skills and
  // mentalities below 1 and above 15, determinacy above and below the
  // values, reaction 0 or less (no level drawn) and above 15.
  std::mt19937 pick(20);
  // Both ends are included. The standard fixes the generator but not the distribution, so values
  // may vary between libraries; the test only needs all three runs to see the same ones.
  auto in = [&pick](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(pick); };
  for (int trial = 0; trial < 12; ++trial) {
    MatchFixture f;
    for (Team* club : {&f.home(), &f.away()})
      for (size_t j = 0; j < club->characters.size(); ++j) {
        Character& copy = *club->cloneCharacter[j];
        for (int& v : copy.characterSkill.skillProp) v = in(-3, 22);
        Mentality& mind = copy.mentality;
        for (int* v : {&mind.determinacy, &mind.offend, &mind.defend, &mind.pass, &mind.attitude}) *v = in(-2, 20);
        Skeleton& body = copy.characterSkeleton;
        for (int* v : {&body.explosiveness, &body.limitingVelocity, &body.reaction, &body.bounce, &body.flexible,
                       &body.strong, &body.balence, &body.legStrength, &body.stamina, &body.antipodal})
          *v = in(-3, 20);
        // About one record in four gets a reaction of 0 or less, so members with and without
        // reaction draws stand side by side in a pass.
        club->characters[j]->characterSkeleton.reaction = in(0, 3) == 0 ? in(-2, 0) : in(1, 18);
      }
    const uint64_t seed = 0x1234567ull * static_cast<uint64_t>(trial + 1);
    const std::string watched = FormOfBothSides(f, true, true, seed);
    // Compared with == inside EXPECT_TRUE, so a failure prints the trial and not the raw bytes of
    // two long strings.
    EXPECT_TRUE(FormOfBothSides(f, false, true, seed) == watched) << "vector pass, trial " << trial;
    EXPECT_TRUE(FormOfBothSides(f, false, false, seed) == watched) << "plain pass, trial " << trial;
  }
}
