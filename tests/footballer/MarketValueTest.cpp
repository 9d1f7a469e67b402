/*
 * Pins the market value worked out by Character::NextCharacterValue from plain numbers, then
 * Character::GetCharacterValue, which runs the stored value through the same sum. Old value, fans,
 * reputation and rating are added up, the season's match grades and the age scale the sum, and the
 * result stays between 0 and the largest int.
 */
#include <gtest/gtest.h>

#include <limits>

#include "FootballerFixture.h"
#include "footballer/Character.h"

namespace {

const std::vector<CompetitionInformation::Information> kNoMatches;

}  // namespace

TEST(MarketValue, SeasonWorthAndAgeFactor) {
  struct Case {
    // The grade is rounded to one decimal for the product but picks its rate unrounded: 20.04
    // multiplies as 20.0, yet already takes the lower rate, 20.0 x 1300000 x 2 = 52000000.
    int value, fans, reputation;
    double grade;
    int age;
    int expected;
  } cases[] = {
      {0, 0, 0, 5.04, 16, 1000000},          // 5.0 x 100000 x 2
      {0, 1234, 0, 10.25, 18, 9888296},      // (247 + 10.3 x 400000 x 2) x 1.2
      {0, 0, 0, 25.0, 24, 71500000},         // 65,000,000 x 1.1
      {0, 0, 0, 7.0, 28, 1400000},           // no jump at 7.0 ...
      {0, 0, 0, 7.05, 28, 1420000},          // ... 7.1 x 100000 x 2
      {0, 0, 0, 20.0, 29, 56000000},         // drops after 20.0 ...
      {0, 0, 0, 20.04, 29, 52000000},
      {1000, 3, 2, 0, 30, 21001},            // 1000 + 1 (0.6 rounds up) + 20000; 27..30 no factor
      {1000000, 0, 0, 0, 31, 950000},
      {1000000, 0, 0, 0, 36, 700000},
      {1000000, 0, 0, 0, 37, 550000},
      {1000000, 0, 0, 0, 42, 50000},
      {1000000, 0, 0, 5.0, 43, 0},           // the factor stops at 0, never below
      {2100000000, 0, 0, 36.0, 60, 0},
      {1000000, 0, 0, 0, 17, 1000000},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Character::NextCharacterValue(c.value, c.fans, c.reputation, c.grade, kNoMatches, c.age), c.expected)
        << c.grade << " at " << c.age;
}

TEST(MarketValue, ThisSeasonsMatchGradesScaleTheValue) {
  std::vector<CompetitionInformation::Information> matches(2);
  matches[0].competitionGrade = 10.0;
  matches[1].competitionGrade = 11.0;  // mean 10.5: + 1.5 x 10 x 0.5% of the value
  EXPECT_EQ(Character::NextCharacterValue(0, 0, 0, 5.0, matches, 28), 1000000 + 75000);
  // The neutral mean is 9.0, so one grade below it costs 1 x 10 x 0.5% = 5% of the 1000000.
  matches[1].competitionGrade = 6.0;  // mean 8.0: the value shrinks
  EXPECT_EQ(Character::NextCharacterValue(0, 0, 0, 5.0, matches, 28), 1000000 - 50000);
}

TEST(MarketValue, ValueStopsAtTheLargestStoredNumber) {
  EXPECT_EQ(Character::NextCharacterValue(2100000000, 0, 0, 36.0, kNoMatches, 20),
            std::numeric_limits<int>::max());
}

TEST(MarketValue, StoredValueGrowsWithEveryCall) {
  SetClockDate(2022, 8, 1);
  Character c;
  SetBirth(c, 2004, 1, 1);  // 18
  // The position must be set before GetSkillProp, which picks the skill groups from it; GetGKGrade
  // then reads those groups.
  c.position.position1 = "GK(门将)";
  c.characterSkill.GetSkillProp(c);
  const double g = c.GetGKGrade();
  c.GetCharacterValue();
  const int once = Character::NextCharacterValue(0, 0, 0, g, kNoMatches, 18);
  EXPECT_EQ(c.characterValue, once);
  c.GetCharacterValue();  // the season's worth again, and the factor again
  EXPECT_EQ(c.characterValue, Character::NextCharacterValue(once, 0, 0, g, kNoMatches, 18));
}
