#include <gtest/gtest.h>

#include "MatchFixture.h"
#include "match/MatchTables.h"
#include "platform/Random.h"

using namespace matchtest;

namespace {

// Members 0..count-1 of the home side played the whole match, no killer
// passes and no goals; everyone else did not play.
void Played(MatchFixture& f, int count) {
  for (int j = 0; j < count; ++j) MatchFixture::SetMinutes(MatchFixture::HomeMember(j), 0, 94);
  (void)f;
}

}  // namespace

TEST(Assists, TableByOpenGoalsAndKillerPasses) {
  struct Case {
    int open, killerPasses, draw, expected;
  };
  const Case cases[] = {
      {2, 9, 39, 1}, {2, 9, 40, 2}, {1, 12, 14, 0}, {1, 12, 15, 1}, {1, 5, 14, 0}, {5, 3, 95, 3},
      {5, 3, 94, 2}, {2, 3, 95, 2}, {1, 1, 60, 1}, {3, 7, 75, 3},   {2, 5, 0, 1},
  };
  for (const Case& c : cases) {
    const auto& cuts = MatchTables::kAssists.ForGrade(c.open)[std::min(c.killerPasses, 7) - 1];
    EXPECT_EQ(MatchTables::CountAtOrBelow(cuts, c.draw), c.expected)
        << c.open << " open, " << c.killerPasses << " killer passes, d " << c.draw;
  }
}

TEST(Assists, OrderedByKillerPassesThenPositionAndGivenOutOfTeammatesGoals) {
  MatchFixture f;
  Played(f, 4);
  // Member 0 scored 3 and has the most killer passes: he comes first and sees
  // only his teammates' goals (member 3's two).
  Member& scorer = MatchFixture::HomeMember(0);
  scorer.killerPassCount = 9;
  scorer.numberOfSnatchGoals = 2;
  scorer.numberOfLongRangeGoals = 1;
  Member& striker = MatchFixture::HomeMember(1);
  MatchFixture::PlayAt(f.home(), 1, "ST(中锋)");
  striker.killerPassCount = 4;
  Member& playmaker = MatchFixture::HomeMember(2);
  MatchFixture::PlayAt(f.home(), 2, "CM(中卫)");
  playmaker.killerPassCount = 4;
  Member& other = MatchFixture::HomeMember(3);
  other.numberOfBreakthroughGoals = 2;
  other.killerPassCount = 0;
  Member& bench = MatchFixture::HomeMember(4);  // did not play
  bench.killerPassCount = 9;
  bench.numberOfSnatchGoals = 4;
  bench.assistCount = 7;

  // Scorer: open 2, 9 killer passes, d 40 -> 2. The CM comes before the ST:
  // open 5 - 2 = 3, 4 killer passes, d 95 -> 3. The ST sees open 0: no draw.
  fc::RandomSource::Script({40, 95});
  CompetitionSystem::GetAssisting(f.clubs(), f.homeIndex(), f.awayIndex(), MatchFixture::kSlot);
  EXPECT_EQ(scorer.assistCount, 2);
  EXPECT_EQ(playmaker.assistCount, 3);
  EXPECT_EQ(striker.assistCount, 0);
  EXPECT_EQ(other.assistCount, 0);
  EXPECT_EQ(bench.assistCount, 7);
  EXPECT_EQ(fc::RandomSource::Asked().size(), 2u);
}

TEST(Assists, LoneScorerFirstInOrderGetsNoneWithoutADraw) {
  MatchFixture f;
  Played(f, 2);
  Member& scorer = MatchFixture::HomeMember(0);
  scorer.killerPassCount = 5;
  scorer.numberOfSnatchGoals = 1;
  Member& mate = MatchFixture::HomeMember(1);
  mate.killerPassCount = 1;
  fc::RandomSource::Script({99});
  CompetitionSystem::GetAssisting(f.clubs(), f.homeIndex(), f.awayIndex(), MatchFixture::kSlot);
  EXPECT_EQ(scorer.assistCount, 0);
  EXPECT_EQ(mate.assistCount, 1);
  EXPECT_EQ(fc::RandomSource::Asked().size(), 1u);
}

TEST(Assists, EqualKillerPassesAndPositionsFallBackToRatingThenPassingEXP) {
  MatchFixture f;
  Played(f, 3);
  for (int j = 0; j < 2; ++j) {
    MatchFixture::PlayAt(f.home(), j, "CM(中卫)");
    MatchFixture::HomeMember(j).killerPassCount = 2;
  }
  MatchFixture::HomeMember(2).numberOfSnatchGoals = 1;
  Character& a = *f.home().cloneCharacter[0];
  Character& b = *f.home().cloneCharacter[1];
  b.characterSkill.skillProp = a.characterSkill.skillProp;
  b.characterSkeleton = a.characterSkeleton;
  b.mentality = a.mentality;
  MatchFixture::PlayAt(f.home(), 1, "CM(中卫)");
  ASSERT_EQ(a.GetGrade(), b.GetGrade());
  f.home().characters[0]->mentality.passEXP = 100;
  f.home().characters[1]->mentality.passEXP = 200;
  // Member 1 goes first and takes the one open goal with d 99.
  fc::RandomSource::Script({99});
  CompetitionSystem::GetAssisting(f.clubs(), f.homeIndex(), f.awayIndex(), MatchFixture::kSlot);
  EXPECT_EQ(MatchFixture::HomeMember(1).assistCount, 1);
  EXPECT_EQ(MatchFixture::HomeMember(0).assistCount, 0);
  EXPECT_EQ(fc::RandomSource::Asked().size(), 1u);

  // A better-rated copy wins before the EXP is looked at.
  a.characterSkill.skillProp.fill(14);
  MatchFixture::PlayAt(f.home(), 0, "CM(中卫)");
  fc::RandomSource::Script({99});
  CompetitionSystem::GetAssisting(f.clubs(), f.homeIndex(), f.awayIndex(), MatchFixture::kSlot);
  EXPECT_EQ(MatchFixture::HomeMember(0).assistCount, 1);
  EXPECT_EQ(MatchFixture::HomeMember(1).assistCount, 0);
}
