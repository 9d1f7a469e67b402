/*
 * Checks how match lines build up a footballer's season and how the season is closed.
 * SetCompetitionInformation stores a line, adds it to the running totals and refreshes the
 * averages, provided the footballer was on the pitch. SetYouthTrainingCampCompetitionSeason then
 * folds the stored lines into one summary and clears lines, totals and averages for the next
 * season. Expected averages are rounded half away from zero to one decimal.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "FootballerFixture.h"
#include "footballer/CompetitionInformation.h"
#include "platform/Rounding.h"

namespace {

using Line = CompetitionSystem::TeamMemberInformation;

// A line needs playing time above 0 to be recorded, hence the default of 90 minutes; tests pass 0
// or less to get one that is ignored.
Line Played(double grade, int minutes = 90) {
  Line l;
  l.playingTime = minutes;
  l.competitionGrade = grade;
  return l;
}

}  // namespace

TEST(MatchHistory, OnlyMatchesOnThePitchAreRecorded) {
  CompetitionInformation h;
  Line bench = Played(9.0, 0);
  // Goals on a line without playing time: if they reached the totals, h.goals would show 3.
  bench.numberOfSnatchGoals = 3;
  h.SetCompetitionInformation(bench);
  Line negative = Played(9.0, -5);
  h.SetCompetitionInformation(negative);
  EXPECT_TRUE(h.competitionInformation.empty());
  EXPECT_EQ(h.goals, 0);

  Line one = Played(6.0);
  one.numberOfLongRangeGoals = 1;
  h.SetCompetitionInformation(one);
  h.SetCompetitionInformation(bench);  // the totals stay
  EXPECT_EQ(h.competitionInformation.size(), 1u);
  EXPECT_EQ(h.goals, 1);
}

TEST(MatchHistory, LineIsCopiedFieldByFieldAndSecondYellowIsNoExtraRed) {
  CompetitionInformation h;
  Line l = Played(7.3);
  l.numberOfSnatchShoot = 1; l.numberOfBreakthroughShoot = 2; l.numberOfLongRangeShoot = 3;
  l.numberOfSnatchShootsOnTarget = 1; l.numberOfBreakthroughShootsOnTarget = 1; l.numberOfLongRangeShootsOnTarget = 2;
  l.numberOfSnatchGoals = 1; l.numberOfBreakthroughGoals = 1; l.numberOfLongRangeGoals = 1;
  l.shortPassCount = 20; l.killerPassCount = 2; l.crossCount = 3; l.possessionLost = 7;
  l.interceptionCount = 4; l.clearanceKickCount = 5; l.saveCount = 0; l.tackleCount = 6;
  l.foulCount = 2; l.offsideCount = 1; l.creatingPenaltyCount = 1; l.penaltyGoalsCount = 1;
  // Two yellows together with a red mean a sending-off for the second yellow. The record keeps the
  // yellows and drops the red, while the straight red further down counts.
  l.assistCount = 2; l.freeGoals = 1; l.isMVP = true; l.yellowCard = 2; l.redCard = 1;
  h.SetCompetitionInformation(l);
  const auto& rec = h.competitionInformation.at(0);
  EXPECT_EQ(rec.penaltygoalsCount, 1);
  EXPECT_EQ(rec.offsideCount, 1);
  EXPECT_EQ(rec.yellowCard, 2);
  EXPECT_EQ(rec.redCard, 0);
  EXPECT_DOUBLE_EQ(rec.competitionGrade, 7.3);

  // The totals group several fields: shots 1 + 2 + 3 = 6, on target 1 + 1 + 2 = 4, passes 20 + 2 +
  // 3 = 25, and defending 4 interceptions + 5 clearances + 0 saves + 6 tackles = 15.
  EXPECT_EQ(h.goals, 5);  // poached, dribble, long range, penalty, free kick
  EXPECT_EQ(h.shoot, 6);
  EXPECT_EQ(h.shootsOnTarget, 4);
  EXPECT_EQ(h.pass, 25);
  EXPECT_EQ(h.defend, 15);
  EXPECT_EQ(h.possessionLost, 7);
  EXPECT_EQ(h.foul, 2);
  EXPECT_EQ(h.assist, 2);
  EXPECT_EQ(h.mvpCount, 1);
  EXPECT_EQ(h.yellowCard, 2);
  EXPECT_EQ(h.redCard, 0);

  Line straightRed = Played(5.0);
  straightRed.redCard = 1;
  h.SetCompetitionInformation(straightRed);
  EXPECT_EQ(h.redCard, 1);
}

TEST(MatchHistory, AveragesRoundHalfAwayToOneDecimal) {
  CompetitionInformation h;
  Line first = Played(6.0);
  first.numberOfSnatchGoals = 1;
  h.SetCompetitionInformation(first);
  h.SetCompetitionInformation(Played(7.0));
  EXPECT_DOUBLE_EQ(h.goalsOfFieldAverage, 0.5);
  h.SetCompetitionInformation(Played(7.5));
  // The average is taken from the running sum and not from the average shown before: 20.5 / 3 =
  // 6.83 gives 6.8, and one goal in three matches gives 0.3.
  EXPECT_DOUBLE_EQ(h.competitionGradeOfAverage, 6.8);  // 20.5 / 3
  EXPECT_DOUBLE_EQ(h.goalsOfFieldAverage, 0.3);
}

TEST(MatchHistory, ClosingASeasonSumsIntoASummaryAndEmptiesTheSeason) {
  // The season is named after the year before the clock's and the clock's own, so August 2023
  // closes 2022-2023.
  SetClockDate(2023, 8, 1);
  CompetitionInformation h;
  Line a = Played(6.25);
  a.numberOfSnatchGoals = 2; a.penaltyGoalsCount = 1; a.freeGoals = 1; a.offsideCount = 2;
  a.creatingPenaltyCount = 1; a.isMVP = true; a.yellowCard = 1;
  Line b = Played(7.0);
  b.numberOfLongRangeShoot = 4; b.assistCount = 3; b.saveCount = 2; b.redCard = 1;
  h.SetCompetitionInformation(a);
  h.SetCompetitionInformation(b);
  h.SetYouthTrainingCampCompetitionSeason();

  ASSERT_EQ(h.competitionSeasons.size(), 1u);
  const auto& s = h.competitionSeasons[0];
  EXPECT_EQ(s.seasonTime, "2022-2023赛季");
  EXPECT_EQ(s.competitionCount, 2);
  // Penalties and free kicks count as goals here too: 2 + 1 + 1 = 4.
  EXPECT_EQ(s.allGoals, 4);
  EXPECT_EQ(s.allAssist, 3);
  EXPECT_EQ(s.allNumberOfSnatchGoals, 2);
  EXPECT_EQ(s.allNumberOfLongRangeShoot, 4);
  EXPECT_EQ(s.allOffsideCount, 2);
  EXPECT_EQ(s.allCreatingPenaltyCount, 1);
  EXPECT_EQ(s.allPenaltygoalsCount, 1);
  EXPECT_EQ(s.allSaveCount, 2);
  EXPECT_EQ(s.mVPCount, 1);
  EXPECT_EQ(s.yellowCard, 1);
  EXPECT_EQ(s.redCard, 1);
  EXPECT_EQ(s.freeGoals, 1);
  EXPECT_DOUBLE_EQ(s.competitionGradeOfaverage, 6.6);  // 6.625
  EXPECT_TRUE(s.teamName.empty());
  EXPECT_EQ(s.leagueRank, 0);
  EXPECT_TRUE(h.competitionInformation.empty());
  EXPECT_EQ(h.goals, 0);
  EXPECT_EQ(h.competitionGradeOfAverage, 0);

  // With no lines there is nothing to divide by, so the average must come out as 0 while a summary
  // is still added.
  h.SetYouthTrainingCampCompetitionSeason();  // a season without matches
  ASSERT_EQ(h.competitionSeasons.size(), 2u);
  EXPECT_EQ(h.competitionSeasons[1].competitionCount, 0);
  EXPECT_EQ(h.competitionSeasons[1].competitionGradeOfaverage, 0);
}

TEST(MatchHistory, EveryAverageIsItsTotalOverTheMatchesRoundedToTheBit) {
  // The averages are worked out several at a time; each must be the total
  // divided by the matches and rounded half away to one place, bit for bit,
  // over many seasons of made-up lines (and a total too large for the
  // several-at-a-time path).
  uint64_t seed = 12345;
  // The fixed seed makes the same lines on any platform, and the shift takes the high bits, which
  // are the better mixed ones in a generator of this kind.
  auto next = [&seed](int n) {
    seed = seed * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<int>((seed >> 33) % static_cast<uint64_t>(n));
  };
  for (int season = 0; season < 6; ++season) {
    CompetitionInformation h;
    long long goals = 0, assist = 0, shoot = 0, pass = 0, foul = 0;
    double grades = 0;
    for (int n = 1; n <= 30; ++n) {
      Line l = Played(3.0 + next(121) / 10.0 + (next(3) - 1) * 0.5);
      l.numberOfSnatchGoals = next(4);
      l.freeGoals = next(2);
      l.assistCount = next(3);
      l.numberOfLongRangeShoot = next(6);
      l.shortPassCount = next(60);
      l.foulCount = next(5);
      // Times 10 for one decimal this is 4000000000, beyond a 32-bit int, though the count itself
      // fits. The running total stays that large for the rest of the season, so the matches after
      // it are affected as well.
      if (season == 5 && n == 7) l.shortPassCount = 400000000;  // scaled past 2^31
      goals += l.numberOfSnatchGoals + l.freeGoals;
      assist += l.assistCount;
      shoot += l.numberOfLongRangeShoot;
      pass += l.shortPassCount;
      foul += l.foulCount;
      // Added in the same order as the lines are recorded, since another order could change the
      // last bits of the sum and the comparisons below are exact.
      grades += l.competitionGrade;
      h.SetCompetitionInformation(l);
      auto average = [n](double total) { return fc::RoundAway(total / n, 1); };
      EXPECT_EQ(h.goalsOfFieldAverage, average(static_cast<double>(goals)));
      EXPECT_EQ(h.assistOfFieldAverage, average(static_cast<double>(assist)));
      EXPECT_EQ(h.shootOfFieldAverage, average(static_cast<double>(shoot)));
      EXPECT_EQ(h.passOfFieldAverage, average(static_cast<double>(pass)));
      EXPECT_EQ(h.foulOfFieldAverage, average(static_cast<double>(foul)));
      EXPECT_EQ(h.competitionGradeOfAverage, average(grades));
    }
  }
}
