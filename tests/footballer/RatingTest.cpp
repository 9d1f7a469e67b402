/*
 * Checks the rating of a footballer, from single level values up to whole ratings, and the drawing
 * of the daily form letter. A position code makes GetSkillProp write three skill groups; the group
 * getters average the calibrated levels in them, and GetGrade or GetGKGrade weighs those averages
 * with the physical figure and multiplies by the mental one. The code therefore has to be set and
 * GetSkillProp called before a rating is read. Ratings worked out another way are compared with
 * this path for exact equality.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "footballer/Character.h"
#include "platform/Random.h"

namespace {

// A footballer at `code` with every skill, physical and mental level `level`.
void SetAllLevels(Character& c, const char* code, int level) {
  // The code goes in first because GetSkillProp, at the end, chooses the groups from it.
  c.position.position1 = code;
  c.characterSkill.skillProp.fill(level);
  c.characterSkeleton.PropLevel(level, level, level, level, level, level, level, level, level, level);
  c.mentality.PropLevel(level, level, level, level, level);
  c.characterSkill.GetSkillProp(c);
}

}  // namespace

// The ratings add their groups up in one loop; each must be bit for bit the
// combination of the group getters, at every code and for mixed levels
// (boosted past 15 included), and for groups a position never writes.
TEST(Rating, WholeRatingsAreExactlyTheirGroupGetters) {
  fc::Random rng(42);
  for (int trial = 0; trial < 40; ++trial) {
    for (const std::string& code : Position::Codes()) {
      Character c;
      c.position.position1 = code;
      for (int& level : c.characterSkill.skillProp) level = rng.Next(-1, 19);
      c.characterSkeleton.PropLevel(rng.Next(0, 17), rng.Next(0, 17), rng.Next(0, 17), rng.Next(0, 17),
                                    rng.Next(0, 17), rng.Next(0, 17), rng.Next(0, 17), rng.Next(0, 17),
                                    rng.Next(0, 17), rng.Next(0, 17));
      c.mentality.PropLevel(rng.Next(0, 17), rng.Next(0, 17), rng.Next(0, 17), rng.Next(0, 17), rng.Next(0, 17));
      if (trial > 0) c.characterSkill.GetSkillProp(c);  // trial 0: the empty groups of a new record
      const double mental = c.GetMentalityGrade(), body = c.GetCalibrationGrade();
      // The weights 1.5 + 0.7 + 0.3 + 1.5 make 4, which the 0.25 brings back to 1. Keep the order
      // of the terms: the comparison is exact, and floating-point sums depend on the order of
      // addition.
      const double outfield = mental * ((1.5 * c.GetPrimaryGrade() + 0.7 * c.GetSecondaryGrade() +
                                         0.3 * c.GetOtherGrade() + 1.5 * body) * 0.25);
      const double keeper = mental * ((1.5 * c.GetGKPrimaryGrade() + 0.7 * c.GetGKSecondaryGrade() +
                                       0.3 * c.GetGKOtherGrade() + 1.5 * body) * 0.25);
      EXPECT_EQ(c.GetGrade(), outfield) << code;
      EXPECT_EQ(c.GetGKGrade(), keeper) << code;
    }
  }
}

// A rating at another code, and one from parts read before, is what
// re-rating the footballer there gives.
TEST(Rating, RatingAtACodeIsTheReratedRating) {
  fc::Random rng(7);
  for (int trial = 0; trial < 20; ++trial) {
    Character c;
    for (int& level : c.characterSkill.skillProp) level = rng.Next(-1, 19);
    c.characterSkeleton.PropLevel(rng.Next(0, 17), rng.Next(0, 17), rng.Next(0, 17), rng.Next(0, 17),
                                  rng.Next(0, 17), rng.Next(0, 17), rng.Next(0, 17), rng.Next(0, 17), rng.Next(0, 17),
                                  rng.Next(0, 17));
    c.mentality.PropLevel(rng.Next(0, 17), rng.Next(0, 17), rng.Next(0, 17), rng.Next(0, 17), rng.Next(0, 17));
    const Character::RatingParts parts = c.ReadRatingParts();
    // A new record has no groups yet.
    EXPECT_EQ(Character::UngroupedGradeFrom(parts), c.GetGrade());
    EXPECT_EQ(Character::UngroupedGradeFrom(parts), c.GetGKGrade());
    for (int k = 0; k < Position::kCount; ++k) {
      // A copy is re-rated, so c keeps its own position and empty groups and GradeAs has to work
      // out the groups for k by itself.
      Character rerated = c;
      rerated.position.position1 = Position::Codes()[k];
      rerated.characterSkill.GetSkillProp(rerated);
      EXPECT_EQ(c.GradeAs(k), rerated.GetGrade()) << k;
      EXPECT_EQ(c.GKGradeAs(k), rerated.GetGKGrade()) << k;
      EXPECT_EQ(Character::GradeFrom(parts, k), rerated.GetGrade()) << k;
    }
  }
}

TEST(Rating, CalibrationValues) {
  const std::pair<int, double> cases[] = {{0, 0}, {-3, 0}, {1, 1.0}, {7, 11.2}, {12, 25.2}, {15, 36.0}};
  for (auto [level, value] : cases)
    EXPECT_NEAR(Character::GetSkillOrTalentCalibrationValue(level), value, 1e-12) << level;
}

TEST(Rating, OutfieldRatingsAtLevelsTenFifteenAndOne) {
  Character c;
  SetAllLevels(c, "CF(影锋)", 10);
  // With all levels at ten the three skill groups are 19.0, the physical figure 17.1 and the
  // mental one 0.8, so the rating is 0.8 x (2.5 x 19.0 + 1.5 x 17.1) x 0.25 = 14.63.
  EXPECT_NEAR(c.GetPrimaryGrade(), 19.0, 1e-12);
  EXPECT_NEAR(c.GetCalibrationGrade(), 17.1, 1e-12);
  EXPECT_NEAR(c.GetMentalityGrade(), 0.8, 1e-12);
  EXPECT_NEAR(c.GetGrade(), 14.63, 1e-9);

  SetAllLevels(c, "ST(中锋)", 15);
  EXPECT_NEAR(c.GetGrade(), 36.0, 1e-9);
  SetAllLevels(c, "RB(右边后卫)", 1);
  EXPECT_NEAR(c.GetGrade(), 0.3938, 1e-9);
}

TEST(Rating, BoostedMatchCopiesCountLevelsAboveFifteenAsFifteen) {
  Character c;
  SetAllLevels(c, "AM(前腰)", 15);
  double best = c.GetGrade();
  // Levels are raised after the groups were written, which is enough: the groups hold skill
  // numbers, and the levels are read when the rating is asked for.
  c.characterSkill.skillProp.fill(18);
  c.characterSkeleton.explosiveness = 20;
  c.mentality.pass = 17;
  EXPECT_NEAR(Character::GetSkillOrTalentCalibrationValue(16), 36.0, 1e-12);
  EXPECT_NEAR(c.GetPrimaryGrade(), 36.0, 1e-12);
  EXPECT_GE(c.GetGrade(), best);
}

TEST(Rating, CentralMidfieldGroupsPickTheirMentalAttributes) {
  Character c;
  SetAllLevels(c, "CM(中卫)", 10);
  c.mentality.offend = 3;
  c.mentality.defend = 5;
  c.mentality.pass = 7;
  // Each group averages its skills and one mental attribute: nine skills at 19.0 and passing at
  // level 7, worth 11.2, over 10. The other two work alike with 3.6 for level 3 and 7.0 for level
  // 5, and 9 + 7 + 13 skills make the 29.
  EXPECT_NEAR(c.GetPrimaryGrade(), (9 * 19.0 + 11.2) / 10, 1e-12);    // pass
  EXPECT_NEAR(c.GetSecondaryGrade(), (7 * 19.0 + 3.6) / 8, 1e-12);    // offend
  EXPECT_NEAR(c.GetOtherGrade(), (13 * 19.0 + 7.0) / 14, 1e-12);      // defend
}

TEST(Rating, GoalkeeperGroups) {
  Character c;
  SetAllLevels(c, "GK(门将)", 10);
  EXPECT_NEAR(c.GetGKGrade(), 14.63, 1e-9);
  c.characterSkill.skillProp[13] = 4;  // 短传
  c.characterSkill.skillProp[14] = 6;  // 长传
  c.characterSkill.skillProp[22] = 8;  // 侵略性
  c.mentality.pass = 12;
  // The goalkeeper's second group is three skills and no mental attribute, so passing at 12, worth
  // 25.2, shows up in the first group only.
  double secondary = (5.2 + 9.0 + 13.6) / 3;
  double primary = (4 * 19.0 + 25.2) / 5;
  EXPECT_NEAR(c.GetGKSecondaryGrade(), secondary, 1e-12);
  EXPECT_NEAR(c.GetGKPrimaryGrade(), primary, 1e-12);
  EXPECT_NEAR(c.GetGKOtherGrade(), 19.0, 1e-12);
  // The mental figure takes two attributes with weights 0.8 and 0.2, both still at level 10, so
  // the raised passing does not move it from 0.8.
  double m = (10 * 0.04 + 0.4) * 0.8 + (10 * 0.04 + 0.4) * 0.2;
  EXPECT_NEAR(c.GetGKGrade(), m * (1.5 * primary + 0.7 * secondary + 0.3 * 19.0 + 1.5 * 17.1) * 0.25, 1e-9);
}

TEST(Rating, SkillGroupsByPosition) {
  Character c;
  c.position.position1 = "LW(左边锋)";
  c.characterSkill.GetSkillProp(c);
  auto left = c.characterSkill.skillProp1;
  c.position.position1 = "RW(右边锋)";
  c.characterSkill.GetSkillProp(c);
  EXPECT_EQ(c.characterSkill.skillProp1, left);
  c.position.position1 = "";
  c.characterSkill.GetSkillProp(c);
  EXPECT_EQ(c.characterSkill.skillProp1, left);  // no text: the lists stay

  // Every position's groups name each of the 29 skills exactly once.
  for (const std::string& code : Position::Codes()) {
    c.position.position1 = code;
    c.characterSkill.GetSkillProp(c);
    bool gk = code == "GK(门将)";
    std::array<int, 29> seen{};
    const Skill& s = c.characterSkill;
    // The entries skipped at the front of a group are not skill numbers: one in each outfield
    // group, and for the goalkeeper one, none and two. As c is reused, GetSkillProp has to replace
    // the lists; appending would push the counts above 1.
    for (std::size_t i = 1; i < s.skillProp1.size(); ++i) ++seen[s.skillProp1[i]];
    for (std::size_t i = gk ? 0 : 1; i < s.skillProp2.size(); ++i) ++seen[s.skillProp2[i]];
    for (std::size_t i = gk ? 2 : 1; i < s.skillProp3.size(); ++i) ++seen[s.skillProp3[i]];
    std::array<int, 29> once;
    once.fill(1);
    EXPECT_EQ(seen, once) << code;
  }
}

TEST(Rating, HoldsGroupsOfAnswersAsTheGroupsCompared) {
  // Groups of every code as GetSkillProp writes them, and changed: one
  // entry, one entry more or fewer, none at all, two groups swapped.
  using Change = void (*)(Skill&);
  const std::vector<Change> changes{
      [](Skill&) {},
      [](Skill& s) { s.skillProp1.front() += 1; },
      [](Skill& s) { s.skillProp1.back() -= 1; },
      [](Skill& s) { s.skillProp2[s.skillProp2.size() / 2] += 1; },
      [](Skill& s) { s.skillProp3.back() += 1; },
      [](Skill& s) { s.skillProp3[s.skillProp3.size() - 5] += 1; },
      [](Skill& s) { s.skillProp2.push_back(0); },
      [](Skill& s) { s.skillProp3.pop_back(); },
      [](Skill& s) { s.skillProp1.clear(), s.skillProp2.clear(), s.skillProp3.clear(); },
      [](Skill& s) { std::swap(s.skillProp1, s.skillProp2); },
  };
  Character c;
  for (const std::string& held : Position::Codes())
    for (Change change : changes) {
      // Writing the groups afresh undoes the previous change, so the changes never add up.
      c.position.position1 = held;
      c.characterSkill.GetSkillProp(c);
      change(c.characterSkill);
      const Skill& s = c.characterSkill;
      for (int code = 0; code < Position::kCount; ++code) {
        const auto groups = Skill::GroupsOf(code);
        // The expected answer compares the lists instead of the codes, because different codes can
        // share groups, as the left and right wingers do; a record held at one also answers for
        // the other.
        const bool same = s.skillProp1 == *groups[0] && s.skillProp2 == *groups[1] && s.skillProp3 == *groups[2];
        EXPECT_EQ(s.HoldsGroupsOf(code), same) << held << " asked " << code;
        // The vector unit's comparison too, where the processor has one.
        EXPECT_EQ(s.HoldsGroupsOf(code, fc::Random::Vectors()), same) << held << " asked " << code;
      }
    }
}

TEST(Rating, UnratedRecordGivesZeroGroups) {
  Character fresh;
  // Empty groups must give 0 and not the result of dividing 0 by 0.
  EXPECT_EQ(fresh.GetPrimaryGrade(), 0);
  EXPECT_EQ(fresh.GetGKOtherGrade(), 0);
}

TEST(Form, DrawsAtTheBandEdges) {
  struct Case {
    int attitude, draw;
    const char* letter;
  };
  // The rows stand on both sides of band edges, which move with the attitude: at 1 a draw of 9 is
  // still E, at 10 only 0 is, and at 11 a draw of 0 already gives C.
  const Case cases[] = {{1, 9, "E"},  {1, 10, "D"},  {1, 89, "C"},  {1, 90, "B"},  {1, 98, "A"},  {1, 99, "S"},
                        {6, 81, "B"}, {6, 83, "A"},  {6, 84, "S"},  {10, 0, "E"},  {10, 1, "D"},  {11, 0, "C"},
                        {12, 4, "C"}, {12, 5, "B"},  {13, 0, "B"},  {14, 81, "A"}, {15, 79, "A"}, {15, 80, "S"},
                        {20, 0, "B"}, {20, 44, "B"}, {20, 45, "A"}};
  for (const Case& k : cases) {
    Character c;
    fc::RandomSource::Script({static_cast<double>(k.draw)});
    c.GetState(k.attitude);
    EXPECT_EQ(c.state, k.letter) << "attitude " << k.attitude << " draw " << k.draw;
    // One draw per call, from 0 to 99. The count is 1 in each round only because Script also
    // starts the list of asked draws anew.
    ASSERT_EQ(fc::RandomSource::Asked().size(), 1u);
    EXPECT_EQ(fc::RandomSource::Asked()[0].lo, 0);
    EXPECT_EQ(fc::RandomSource::Asked()[0].hi, 100);
  }
}

TEST(Form, AttitudeBelowOneDrawsNothing) {
  Character c;
  c.state = "B";
  // With nothing scripted and nothing asked for, the call is shown to return before it draws, so
  // the old letter stays and the random sequence does not advance.
  fc::RandomSource::Script({});
  c.GetState(0);
  c.GetState(-3);
  EXPECT_EQ(c.state, "B");
  EXPECT_TRUE(fc::RandomSource::Asked().empty());
}
