// A long run: a new career's world stepped slot by slot through two whole
// game years, as the continue button and the match screen step it.
#include <gtest/gtest.h>

#include "calendar/GameDate.h"
#include "club/Team.h"
#include "footballer/Character.h"
#include "loop/ContinueBtn.h"
#include "loop/LoopSeams.h"
#include "platform/Random.h"
#include "game/CreateTeams.h"
#include "world/DevWorld.h"

namespace {

int DaysSince2022() { return (GameDate::year - 2022) * 366 + (GameDate::month - 1) * 31 + GameDate::day; }

// One press of continue; a league day the user travelled to is played as the
// match screen plays it, and the loop goes on.
void Step(int& rounds) {
  ContinueBtn::GameContinue(false);
  if (!ContinueBtn::isCompetition) return;
  LoopSeams::PlayRound(CreateTeams::playerteams);
  for (Team* team : CreateTeams::playerteams) team->numberOfYouthTrainingCampCompetitions += 1;
  ++rounds;
  ContinueBtn::isCompetition = false;
  ContinueBtn::GameContinue(false);
}

}  // namespace

TEST(LongRun, TwoSeasonsStepWithoutStallAndCloseEachSeason) {
  fc::RandomSource::StopRecording();  // two years of draws are nobody's to read
  DevWorld::Build(2022, 1);
  int rounds = 0, steps = 0;
  while (GameDate::year < 2024 || GameDate::month < 8) {
    const int before = DaysSince2022() * 3 + GameDate::currentTime;
    Step(rounds);
    ASSERT_NE(DaysSince2022() * 3 + GameDate::currentTime, before) << "the clock stood still at step " << steps;
    ASSERT_LT(++steps, 2 * 366 * 3) << "more steps than two years have slots";
  }
  EXPECT_EQ(GameDate::day, 1);
  EXPECT_GT(rounds, 0);  // some league days were the user's own match
  for (const Team* club : CreateTeams::playerteams) {
    EXPECT_EQ(club->characters.size(), 33u + (club->teamNumber == 1 ? 1 : 0)) << club->teamName;
    for (const Character* member : club->characters) {
      ASSERT_EQ(member->competitionInformation.competitionSeasons.size(), 2u) << member->characterName;
      EXPECT_GT(member->competitionInformation.competitionSeasons[1].leagueRank, 0);
    }
  }
}
