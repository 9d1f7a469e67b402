/*
 * Tests how CompetitionSystem::GetFreeGoals turns one side's fouls into free-kick goals for the
 * other side's taker. Sides lays out both line-ups, Kick scripts the random draws and plays both
 * sides, and the tests then read goals from the member records and draw sizes from RandomSource.
 * Sides has to run before Kick, since the goals depend on the grades, fouls and minutes it writes.
 */
#include <gtest/gtest.h>

#include "MatchFixture.h"
#include "platform/Random.h"

using namespace matchtest;

namespace {

// The home side's members 0..2 played with free-kick places 3, 2, 5 and
// member 3 did not play with place 1; member 1 is the taker. The away side's
// members 0..1 played; their member 0 is the taker.
void Sides(MatchFixture& f, int homeGrade, int awayFouls, int awayGrade = 0, int homeFouls = 0) {
  const int places[4] = {3, 2, 5, 1};
  for (int j = 0; j < 4; ++j) f.home().characters[j]->freeKickOrder = places[j];
  // Member 1 gets 30 minutes, which is enough to count as having played, so his place 2 beats
  // member 0's place 3.
  for (int j = 0; j < 3; ++j) MatchFixture::SetMinutes(MatchFixture::HomeMember(j), 0, j == 1 ? 30 : 94);
  MatchFixture::HomeMember(1).reactionProp.skillReactionProp[26] = homeGrade;
  // Grade 16 on the absent place 1 would show up as goals in the cases where the taker's own grade
  // allows none.
  MatchFixture::HomeMember(3).reactionProp.skillReactionProp[26] = 16;
  MatchFixture::HomeMember(2).foulCount = homeFouls;
  MatchFixture::HomeMember(3).foulCount = 50;  // did not play
  f.away().characters[0]->freeKickOrder = 1;
  f.away().characters[1]->freeKickOrder = 2;
  MatchFixture::SetMinutes(MatchFixture::AwayMember(0), 0, 94);
  MatchFixture::SetMinutes(MatchFixture::AwayMember(1), 0, 94);
  MatchFixture::AwayMember(0).reactionProp.skillReactionProp[26] = awayGrade;
  MatchFixture::AwayMember(1).foulCount = awayFouls;
}

int Kick(MatchFixture& f, std::vector<double> draws) {
  fc::RandomSource::Script(std::move(draws));
  CompetitionSystem::GetFreeGoals(f.clubs(), MatchFixture::kSlot, f.homeIndex(), f.awayIndex());
  return MatchFixture::HomeMember(1).freeGoals;
}

}  // namespace

TEST(FreeKicks, TakerScoresByGradeAndCountFromTheOpponentsFouls) {
  struct Case {
    const char* what;
    int grade, opponentFouls;
    std::vector<double> draws;
    int goals;
    int drawSize;  // 0: no draw
  };
  // Kicks are fouls over five, rounded: 2 give none, 3 and 7 give one, 8 give two, 45 give nine.
  // One draw settles the goals of all the kicks together, so grade 11 with one kick scores 1 from
  // 960 and 2 from 995.
  const Case cases[] = {
      {"2 fouls: no free kick", 15, 2, {}, 0, 0},
      {"grade 5: never", 5, 40, {}, 0, 0},
      {"grade 6, one kick, 98", 6, 3, {98}, 0, 100},
      {"grade 6, one kick, 99", 6, 7, {99}, 1, 100},
      {"grade 6, two kicks", 6, 8, {985}, 1, 1000},
      {"grade 11, one, 959", 11, 5, {959}, 0, 1000},
      {"grade 11, one, 960", 11, 5, {960}, 1, 1000},
      {"grade 11, one, 994", 11, 5, {994}, 1, 1000},
      {"grade 11, one, 995", 11, 5, {995}, 2, 1000},
      {"grade 16, nine kicks, 899", 16, 45, {899}, 0, 1000},
      {"grade 15, nine kicks, 900", 15, 45, {900}, 1, 1000},
      {"grade 15, five kicks, 990", 15, 25, {990}, 2, 1000},
      {"grade 10, three kicks, 96", 10, 13, {96}, 1, 100},
  };
  for (const Case& c : cases) {
    MatchFixture f;
    Sides(f, c.grade, c.opponentFouls);
    EXPECT_EQ(Kick(f, c.draws), c.goals) << c.what;
    const auto& asked = fc::RandomSource::Asked();
    ASSERT_EQ(asked.size(), c.drawSize ? 1u : 0u) << c.what;
    if (c.drawSize) {
      EXPECT_EQ(asked[0].hi, c.drawSize) << c.what;
    }
    for (int j : {0, 2, 3}) EXPECT_EQ(MatchFixture::HomeMember(j).freeGoals, 0) << c.what;
  }
}

TEST(FreeKicks, SideTwoDrawsAfterSideOneFromSideOnesFouls) {
  MatchFixture f;
  // Home: grade 6 with 8 away fouls (2 kicks, per mille); away: grade 12
  // with 13 home fouls (3 kicks: 940 / 995).
  Sides(f, 6, 8, 12, 13);
  // The home draw 985 is a goal for grade 6 with two kicks; the away draw 996 passes the 995 cut
  // and gives two.
  Kick(f, {985, 996});
  EXPECT_EQ(MatchFixture::HomeMember(1).freeGoals, 1);
  EXPECT_EQ(MatchFixture::AwayMember(0).freeGoals, 2);
  EXPECT_EQ(MatchFixture::AwayMember(1).freeGoals, 0);

  MatchFixture g;
  Sides(g, 3, 30, 12, 13);  // home needs no draw: away's is the first
  Kick(g, {939});
  EXPECT_EQ(MatchFixture::AwayMember(0).freeGoals, 0);
  ASSERT_EQ(fc::RandomSource::Asked().size(), 1u);
  EXPECT_EQ(fc::RandomSource::Asked()[0].hi, 1000);
}
