/*
 * Checks how a match's raw member counts become final figures: counts scaled by the minutes
 * played, and corners worked out from shots and clearances. The tests write counts and minutes
 * straight into the match that MatchFixture exposes, call one CompetitionSystem step on its slot
 * and read the same objects back, since the step changes them in place. Corner draws are scripted
 * before the call, so the order in which they are used is part of what is checked. The last test
 * runs the scaling twice on generated members and compares the two results.
 */
#include <gtest/gtest.h>

#include <random>

#include "MatchFixture.h"
#include "platform/Random.h"

using namespace matchtest;

TEST(MinutesScaling, CountsFollowTheMinutesInDoublePrecision) {
  struct Case {
    int minutes, count, expected;
  };
  // The first row guards the precision: a factor of exactly 0.3 would give 1.5, a half that can
  // round up to 2, while the double product lies just under the half and gives 1. The rows above
  // 90 minutes show that a long match raises counts, 10 becoming 11 at 95.
  const Case cases[] = {
      {20, 5, 1},   // 0.29999999999999993 x 5 = 1.4999999999999996
      {20, 15, 4},  {40, 3, 2}, {45, 10, 6}, {90, 7, 7}, {95, 10, 11}, {97, 2, 2}, {97, 3, 3}, {1, 10, 1},
  };
  MatchFixture f;
  for (const Case& c : cases) {
    Member& m = MatchFixture::HomeMember(0);
    // GetRealData overwrites the counts and adds cards to foulCount, so a member kept from the
    // previous row would carry its results into this one.
    m = Member{};
    MatchFixture::SetMinutes(m, 0, c.minutes);
    m.numberOfSnatchShoot = m.numberOfLongRangeGoals = m.shortPassCount = m.saveCount = m.offsideCount =
        m.tackleCount = c.count;
    // These four are not scaled. The one-minute row shows it best: there 10 shrinks to 1, so a
    // scaled 2 would vanish, yet the sum must still be 8.
    m.creatingPenaltyCount = m.assistCount = m.freeGoals = m.yellowCard = 2;
    CompetitionSystem::GetRealData(MatchFixture::kSlot);
    for (int v : {m.numberOfSnatchShoot, m.numberOfLongRangeGoals, m.shortPassCount, m.saveCount, m.offsideCount,
                  m.tackleCount})
      EXPECT_EQ(v, c.expected) << c.minutes << " minutes, " << c.count;
    EXPECT_EQ(m.creatingPenaltyCount + m.assistCount + m.freeGoals + m.yellowCard, 8);
  }
}

TEST(MinutesScaling, CardsCountAsFoulsAfterScalingAndOnlyForMembersWhoPlayed) {
  MatchFixture f;
  Member& played = MatchFixture::HomeMember(0);
  // Forty minutes halve the counts: 5 fouls become 2.5, rounded to 3, and only then are the three
  // cards added. Adding them first would scale 8 and give 4.
  MatchFixture::SetMinutes(played, 50, 90);  // 40 minutes
  played.foulCount = 5;
  played.yellowCard = 2;
  played.redCard = 1;
  Member& full = MatchFixture::AwayMember(3);
  MatchFixture::SetMinutes(full, 0, 90);
  full.foulCount = 3;
  full.yellowCard = 1;
  // No minutes are set for this member, so his tally must come through untouched: the crosses stay
  // at 9 and the yellow card adds no foul.
  Member& bench = MatchFixture::AwayMember(4);
  bench.foulCount = 4;
  bench.yellowCard = 1;
  bench.crossCount = 9;
  CompetitionSystem::GetRealData(MatchFixture::kSlot);
  EXPECT_EQ(played.foulCount, 6);  // 3 + 2 + 1
  EXPECT_EQ(full.foulCount, 4);
  EXPECT_EQ(bench.foulCount, 4);
  EXPECT_EQ(bench.crossCount, 9);
}

TEST(Corners, EachSideDrawsTwiceFromItsOwnShotsAndClearances) {
  MatchFixture f;
  Member& shooter = MatchFixture::HomeMember(0);
  MatchFixture::SetMinutes(shooter, 0, 94);
  shooter.numberOfSnatchShoot = 20;
  shooter.numberOfBreakthroughShoot = 20;
  shooter.numberOfLongRangeShoot = 10;
  Member& benched = MatchFixture::HomeMember(1);  // did not play: not counted
  benched.numberOfSnatchShoot = 30;
  benched.clearanceKickCount = 30;
  Member& defender = MatchFixture::AwayMember(0);
  MatchFixture::SetMinutes(defender, 0, 94);
  defender.numberOfSnatchShoot = 10;
  defender.clearanceKickCount = 6;

  // The draws are percentages, used as home shots, home clearances, away shots, away clearances.
  // Home has 50 shots at 29% and no clearances, so the 50 adds nothing. Away has 10 shots at 20%
  // and 6 clearances at 20%, together 3.2. Counting the benched member would lift the home figure
  // well above 14.
  fc::RandomSource::Script({29, 50, 20, 20});
  CompetitionSystem::GetCornerCount(MatchFixture::kSlot);
  EXPECT_EQ(MatchFixture::Match().team1Corner, 14);  // 29 x 0.01 x 50 = 14.499999999999998
  EXPECT_EQ(MatchFixture::Match().team2Corner, 3);   // 2 + 1.2
  ASSERT_EQ(fc::RandomSource::Asked().size(), 4u);
  for (const auto& d : fc::RandomSource::Asked()) {
    EXPECT_EQ(d.lo, 20);
    EXPECT_EQ(d.hi, 51);
  }
  // Scripting again also starts a new list of asked draws. Home now gets 50% of 50 shots. With the
  // defender's minutes gone the away side has nothing to count, but its two draws are still asked
  // for, which is why four are seen with only two scripted.
  fc::RandomSource::Script({50, 50});
  defender.playingTime = 0;
  CompetitionSystem::GetCornerCount(MatchFixture::kSlot);
  EXPECT_EQ(MatchFixture::Match().team1Corner, 25);
  EXPECT_EQ(MatchFixture::Match().team2Corner, 0);
  EXPECT_EQ(fc::RandomSource::Asked().size(), 4u);
}

// The minutes' scaling four counts at a time against the plain one, over
// members of every playing time and counts small, below zero and beyond the
// quick rounding's span: every field of the tally must come out the same.
TEST(MinutesScaling, VectorScalingEqualsThePlainOne) {
  MatchFixture f;
  // A fixed seed, with plain remainders instead of library distributions, gives the same members
  // on each run and platform.
  std::mt19937 pick(3);
  auto& match = MatchFixture::Match();
  for (int round = 0; round < 20; ++round) {
    for (auto* members : {&match.team1Members, &match.team2Members})
      for (Member& m : *members) {
        m = Member{};
        // Minutes run from -10 to 129, so members with zero or negative time take part too. The
        // cast comes before the subtraction because an unsigned value would wrap below zero.
        MatchFixture::SetMinutes(m, 0, static_cast<int>(pick() % 140) - 10);
        for (int* count : {&m.numberOfSnatchShoot, &m.numberOfBreakthroughShoot, &m.numberOfLongRangeShoot,
                           &m.numberOfSnatchShootsOnTarget, &m.numberOfBreakthroughShootsOnTarget,
                           &m.numberOfLongRangeShootsOnTarget, &m.numberOfSnatchGoals, &m.numberOfBreakthroughGoals,
                           &m.numberOfLongRangeGoals, &m.shortPassCount, &m.killerPassCount, &m.crossCount,
                           &m.possessionLost, &m.interceptionCount, &m.clearanceKickCount, &m.saveCount, &m.foulCount,
                           &m.offsideCount, &m.creatingPenaltyCount, &m.penaltyGoalsCount, &m.tackleCount}) {
          // One count in eight spans about a billion either way, two in eight lie between -20 and
          // 179, and the rest are 0 to 7.
          const unsigned kind = pick() % 8;
          *count = kind == 0 ? static_cast<int>(pick() % 2000000000u) - 1000000000
                             : kind < 3 ? static_cast<int>(pick() % 200) - 20 : static_cast<int>(pick() % 8);
        }
        m.yellowCard = static_cast<int>(pick() % 3);
        m.redCard = static_cast<int>(pick() % 2);
      }
    // Both runs must start from the same unscaled tallies. Each call of the lambda restores these
    // copies first, so it does not matter which argument of the comparison is evaluated first.
    const auto home = match.team1Members;
    const auto away = match.team2Members;
    auto scaled = [&](bool vectors) {
      match.team1Members = home;
      match.team2Members = away;
      fc::Random::SetVectors(vectors);
      CompetitionSystem::GetRealData(MatchFixture::kSlot);
      // The counts from the shots to the tackles, the cards and the minutes.
      std::vector<std::vector<int>> lines;
      for (const auto* members : {&match.team1Members, &match.team2Members})
        for (const Member& m : *members) {
          lines.push_back({m.numberOfSnatchShoot, m.numberOfBreakthroughShoot, m.numberOfLongRangeShoot,
                           m.numberOfSnatchShootsOnTarget, m.numberOfBreakthroughShootsOnTarget,
                           m.numberOfLongRangeShootsOnTarget, m.numberOfSnatchGoals, m.numberOfBreakthroughGoals,
                           m.numberOfLongRangeGoals, m.shortPassCount, m.killerPassCount, m.crossCount,
                           m.possessionLost, m.interceptionCount, m.clearanceKickCount, m.saveCount, m.foulCount,
                           m.offsideCount, m.creatingPenaltyCount, m.penaltyGoalsCount, m.tackleCount, m.yellowCard,
                           m.redCard, m.playingTime});
        }
      return lines;
    };
    EXPECT_EQ(scaled(true), scaled(false)) << round;
  }
  fc::RandomSource::Reset();
}
