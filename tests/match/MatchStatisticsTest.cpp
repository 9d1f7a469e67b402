/*
 * Checks the statistics line that CompetitionSystem works out for a member in a match: shots,
 * passes, defence, cards and injury. KeeperLine fixes every input of one goalkeeper and scripts
 * his draws, so counts and minutes can be compared exactly. Other tests use computed form and
 * unscripted draws, and check bounds or compare two runs through LineOf. Lines are written into
 * the static match record, so a run that is to be compared must be copied before the next one
 * overwrites it, and both runs need the same seed and the same starting records.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "MatchFixture.h"
#include "platform/Random.h"

using namespace matchtest;

namespace {

// Member 0 of the home club in goal in form "C", every reaction prop 10,
// every grade prop 0, stamina 15, no traits; possession 0.70 to 0.30.
struct KeeperLine {
  MatchFixture f;
  // Form, position and most skills go on the match-day copy, but stamina goes on the club's own
  // record, because the injury chance reads it there.
  KeeperLine() {
    MatchFixture::PlayAt(f.home(), 0, "GK(门将)");
    Character& copy = *f.home().cloneCharacter[0];
    copy.state = "C";
    copy.mentality.pass = 10;
    copy.characterSkeleton.flexible = copy.characterSkeleton.strong = copy.characterSkeleton.balence = 10;
    f.home().characters[0]->characterSkeleton.stamina = 15;
    MatchFixture::SetProps(MatchFixture::HomeMember(0), 10, 0.0);
    MatchFixture::Match().team1_BallControlRate = 0.7;
    MatchFixture::Match().team2_BallControlRate = 0.3;
  }
  // The twelve draws before the cards: long shots 0, short passes 50 and
  // +10 %, killer passes 4, balls lost 2 + 3 + 2, interceptions 2,
  // clearances 4, saves 4, fouls 2, penalties won 2.
  static std::vector<double> BeforeCards() { return {0, 50, 10, 4, 30, 3, 2, 50, 95, 94, 80, 97}; }
  // Appends the draws that follow the fixed twelve, in the order yellow, red, injury, with minutes
  // between them where a card or injury occurs. The returned reference points into the static
  // match record, so it must not be used once another MatchFixture has been built, since that
  // reassigns the records.
  const Member& Run(std::vector<double> cardsAndInjury) {
    std::vector<double> draws = BeforeCards();
    draws.insert(draws.end(), cardsAndInjury.begin(), cardsAndInjury.end());
    fc::RandomSource::Script(draws);
    CompetitionSystem::GetTeam1CompetitionData(f.clubs(), MatchFixture::kSlot, f.homeIndex(), 0);
    return MatchFixture::HomeMember(0);
  }
};

// Flattens a line so that two runs compare in one step and a loop can check every number.
// playingTime is not included, so a change there would pass unnoticed.
std::vector<int> LineOf(const Member& m) {
  return {m.numberOfSnatchShoot, m.numberOfBreakthroughShoot, m.numberOfLongRangeShoot,
          m.numberOfSnatchShootsOnTarget, m.numberOfBreakthroughShootsOnTarget, m.numberOfLongRangeShootsOnTarget,
          m.numberOfSnatchGoals, m.numberOfBreakthroughGoals, m.numberOfLongRangeGoals, m.shortPassCount,
          m.killerPassCount, m.crossCount, m.possessionLost, m.interceptionCount, m.clearanceKickCount, m.saveCount,
          m.foulCount, m.offsideCount, m.creatingPenaltyCount, m.tackleCount, m.yellowCard, m.yellowCardTime1,
          m.yellowCardTime2, m.redCard, m.redCardTime, m.isInjury ? 1 : 0, m.injuryTime, m.startTime, m.endTime};
}

// Fills the props of both sides from the footballers themselves, for tests that do not set
// constant ones as KeeperLine does.
void ComputeForm(MatchFixture& f) {
  CompetitionSystem::GetStabilityProp(f.clubs(), MatchFixture::kSlot, f.homeIndex(), f.awayIndex());
  CompetitionSystem::GetReactionProps(f.clubs(), MatchFixture::kSlot, f.homeIndex(), f.awayIndex());
  CompetitionSystem::GetGradeProp(f.clubs(), MatchFixture::kSlot, f.homeIndex(), f.awayIndex());
}

}  // namespace

// Three zero draws after the fixed twelve mean no yellow, no red and no injury, which leaves the
// counts on their own.
TEST(MatchStatistics, KeeperLineWithPossessionFactorsAndNoOutfieldDraws) {
  KeeperLine k;
  const Member& m = k.Run({0, 0, 0});
  const auto& asked = fc::RandomSource::Asked();
  // The ranges follow the order of generation: long shots, pass base and percentage, killer
  // passes, three for balls lost, interceptions, clearances, saves, fouls, penalties, then yellow,
  // red and injury. Other shots, crosses, tackles and offsides have no entry because a keeper asks
  // no draw for them. Moving a generator changes this order and with it the result of any seeded
  // match.
  const std::vector<std::pair<int, int>> ranges = {{0, 100}, {40, 58}, {0, 11}, {2, 5}, {0, 100},
                                                   {1, 4},   {1, 3},   {0, 100}, {0, 100}, {0, 100},
                                                   {0, 100}, {0, 100}, {0, 1000}, {0, 100}, {0, 100}};
  // The sizes must match before the loop indexes both lists.
  ASSERT_EQ(asked.size(), ranges.size());
  for (size_t i = 0; i < ranges.size(); ++i) {
    EXPECT_EQ(asked[i].lo, ranges[i].first) << i;
    EXPECT_EQ(asked[i].hi, ranges[i].second) << i;
  }
  EXPECT_EQ(m.numberOfSnatchShoot + m.numberOfBreakthroughShoot + m.numberOfLongRangeShoot, 0);
  EXPECT_EQ(m.crossCount, 0);
  EXPECT_EQ(m.tackleCount, 0);
  EXPECT_EQ(m.shortPassCount, 40);     // (1.1 x 50) x 0.4 = 22, x 1.8 = 39.6
  EXPECT_EQ(m.killerPassCount, 4);     // not scaled
  // Possession of 0.70 to 0.30 gives the factor 1.8 for passes and defensive work and 0.2 for
  // balls lost and fouls. Each product is rounded to the nearest whole number: 1.4 gives 1, 3.6
  // gives 4, 7.2 gives 7 and 0.4 gives 0.
  EXPECT_EQ(m.possessionLost, 1);      // 7 x 0.2
  EXPECT_EQ(m.interceptionCount, 4);   // 2 x 1.8
  EXPECT_EQ(m.clearanceKickCount, 7);  // 4 x 1.8
  EXPECT_EQ(m.saveCount, 7);           // 4 x 1.8
  EXPECT_EQ(m.foulCount, 0);           // 2 x 0.2
  EXPECT_EQ(m.offsideCount, 0);
  EXPECT_EQ(m.creatingPenaltyCount, 2);
  EXPECT_EQ(m.yellowCard + m.redCard, 0);
  EXPECT_FALSE(m.isInjury);
  // The line routine leaves the minutes played as they were, here at zero.
  EXPECT_EQ(m.startTime + m.endTime + m.playingTime, 0);
}

TEST(MatchStatistics, CardMinutesAndTheInjuryMinute) {
  struct Case {
    const char* what;
    std::vector<double> draws;
    int yellow, time1, time2, red, redTime, injured, injuryTime;
  };
  // In the first case 990 lies above the 985 cut for two yellows, 70 and 30 are their minutes, and
  // the closing 0 is the injury draw. In the next group 900 gives one yellow, followed by its
  // minute, 99 for a red, the red's minute and the injury draw. A yellow minute of 40 stands
  // against a red at 60; 60 and 75 do not.
  const Case cases[] = {
      // Two yellows: minutes sorted, the red at the second, no red draw.
      {"two yellows", {990, 70, 30, 0}, 2, 30, 70, 1, 70, 0, 0},
      {"same minute", {990, 44, 44, 0}, 2, 44, 44, 1, 44, 0, 0},
      // A yellow at or after the straight red is taken back, its minute kept.
      {"yellow at the red", {900, 60, 99, 60, 0}, 0, 60, 0, 1, 60, 0, 0},
      {"yellow after the red", {900, 75, 99, 60, 0}, 0, 75, 0, 1, 60, 0, 0},
      {"yellow before the red", {900, 40, 99, 60, 0}, 1, 40, 0, 1, 60, 0, 0},
      // An injury before a red card: both kept.
      {"injury and red", {0, 99, 50, 97, 20}, 0, 0, 0, 1, 50, 1, 20},
  };
  for (const Case& c : cases) {
    KeeperLine k;
    const Member& m = k.Run(c.draws);
    EXPECT_EQ(m.yellowCard, c.yellow) << c.what;
    EXPECT_EQ(m.yellowCardTime1, c.time1) << c.what;
    EXPECT_EQ(m.yellowCardTime2, c.time2) << c.what;
    EXPECT_EQ(m.redCard, c.red) << c.what;
    EXPECT_EQ(m.redCardTime, c.redTime) << c.what;
    EXPECT_EQ(m.isInjury ? 1 : 0, c.injured) << c.what;
    EXPECT_EQ(m.injuryTime, c.injuryTime) << c.what;
    // A leftover value would mean that a draw the case counts on was not asked, even if the
    // results happen to match.
    EXPECT_EQ(fc::RandomSource::ScriptRemaining(), 0u) << c.what;
    // Draws starting at 10 are the minutes, and the exclusive bound 91 keeps them within 10 to 90.
    // No other range of this keeper starts at 10.
    for (const auto& d : fc::RandomSource::Asked()) EXPECT_TRUE(d.lo != 10 || d.hi == 91) << c.what;
  }
}

TEST(MatchStatistics, ShootingTraitsAddShotsOnTargetAfterThePositionCaps) {
  // The draws are not scripted, so the rounds sample different lines and the checks are values or
  // bounds that have to hold whatever is drawn.
  for (int round = 0; round < 20; ++round) {
    MatchFixture f;
    ComputeForm(f);
    MatchFixture::PlayAt(f.home(), 0, "DM(后腰)");
    MatchFixture::PlayAt(f.home(), 1, "GK(门将)");
    Character& dm = *f.home().characters[0];
    // Traits are set on the club's own record, while PlayAt changed the position on the copy.
    dm.trait.traitIsTrue[27] = dm.trait.traitIsTrue[31] = 1;
    Character& gk = *f.home().characters[1];
    gk.trait.traitIsTrue[28] = gk.trait.traitIsTrue[29] = gk.trait.traitIsTrue[32] = 1;
    CompetitionSystem::GetTeam1CompetitionData(f.clubs(), MatchFixture::kSlot, f.homeIndex(), 0);
    CompetitionSystem::GetTeam1CompetitionData(f.clubs(), MatchFixture::kSlot, f.homeIndex(), 1);
    const Member& d = MatchFixture::HomeMember(0);
    // Exactly 2 in every round shows that the trait shots come on top of what the position allows,
    // and that they count as on target too.
    EXPECT_EQ(d.numberOfBreakthroughShoot, 2);
    EXPECT_EQ(d.numberOfBreakthroughShootsOnTarget, 2);
    EXPECT_LE(d.numberOfSnatchShoot, 2);
    const Member& g = MatchFixture::HomeMember(1);
    // A keeper draws long shots only, so his one snatch shot has to come from the traits.
    EXPECT_EQ(g.numberOfSnatchShoot, 1);
    EXPECT_EQ(g.numberOfSnatchShootsOnTarget, 1);
    EXPECT_EQ(g.numberOfBreakthroughShoot, 0);
    EXPECT_GE(g.numberOfLongRangeShoot, 2);
    EXPECT_LE(g.numberOfLongRangeShoot, 4);
    EXPECT_GE(g.numberOfLongRangeShootsOnTarget, 2);
    EXPECT_EQ(g.crossCount + g.tackleCount, 0);
  }
}

TEST(MatchStatistics, EveryLineIsConsistentAlsoForAFormLetterTheTablesDoNotKnow) {
  MatchFixture f;
  ComputeForm(f);
  MatchFixture::Match().team1_BallControlRate = 0.7;
  // Written as a subtraction because 1 - 0.7 is not the same double as 0.3, so the line is tested
  // with an inexact share.
  MatchFixture::Match().team2_BallControlRate = 1 - 0.7;
  const char* codes[13] = {"ST(中锋)",   "CF(影锋)",   "RW(右边锋)",   "LW(左边锋)",   "AM(前腰)",
                           "CM(中卫)",   "RM(右前卫)", "LM(左前卫)",   "DM(后腰)",     "CD(中后卫)",
                           "RB(右边后卫)", "LB(左边后卫)", "GK(门将)"};
  for (Team* club : {&f.home(), &f.away()})
    for (size_t j = 0; j < club->characters.size(); ++j) {
      MatchFixture::PlayAt(*club, static_cast<int>(j), codes[j % 13]);
      // Traits 28 to 32 repeat every five members and positions every thirteen, so traits and
      // positions meet in changing pairs.
      club->characters[j]->trait.traitIsTrue[28 + j % 5] = 1;
      if (j % 4 == 0) club->cloneCharacter[j]->state = "";
    }
  for (int j = 0; j < static_cast<int>(f.home().characters.size()); ++j)
    CompetitionSystem::GetTeam1CompetitionData(f.clubs(), MatchFixture::kSlot, f.homeIndex(), j);
  for (int j = 0; j < static_cast<int>(f.away().characters.size()); ++j)
    CompetitionSystem::GetTeam2CompetitionData(f.clubs(), MatchFixture::kSlot, f.awayIndex(), j);
  for (const auto* members : {&MatchFixture::Match().team1Members, &MatchFixture::Match().team2Members}) {
    for (const Member& m : *members) {
      // The generators return -1 for a form they do not know; that value must not reach a member's
      // line.
      for (int v : LineOf(m)) EXPECT_GE(v, 0);
      // The trait shots are added after the draws, so they must raise both counts or the shots on
      // target could exceed the shots.
      EXPECT_LE(m.numberOfSnatchShootsOnTarget, m.numberOfSnatchShoot);
      EXPECT_LE(m.numberOfBreakthroughShootsOnTarget, m.numberOfBreakthroughShoot);
      EXPECT_LE(m.numberOfLongRangeShootsOnTarget, m.numberOfLongRangeShoot);
      EXPECT_LE(m.numberOfSnatchGoals, m.numberOfSnatchShootsOnTarget);
      EXPECT_LE(m.numberOfBreakthroughGoals, m.numberOfBreakthroughShootsOnTarget);
      EXPECT_LE(m.numberOfLongRangeGoals, m.numberOfLongRangeShootsOnTarget);
      // A second yellow sets the red at its own minute, and this is checked for lines from free
      // draws too.
      if (m.yellowCard == 2) {
        EXPECT_EQ(m.redCardTime, m.yellowCardTime2);
        EXPECT_LE(m.yellowCardTime1, m.yellowCardTime2);
      }
    }
  }
}

TEST(MatchStatistics, AwayRoutineMirrorsTheHomeRoutineWithTheSidesSwapped) {
  MatchFixture f;
  ComputeForm(f);
  auto& match = MatchFixture::Match();
  match.team1_BallControlRate = 0.62;
  match.team2_BallControlRate = 1 - 0.62;
  match.team1BackCourtCombatPowerScore = 5.0;
  match.team2BackCourtCombatPowerScore = 7.0;
  CompetitionSystem::weather[MatchFixture::kSlot] = "大雨";
  // Taken after ComputeForm and before the first run, so the second run starts with the same props
  // and empty counts.
  const auto fresh = match.team2Members;
  const int count = static_cast<int>(f.away().characters.size());

  fc::RandomSource::Seed(4242);
  for (int j = 0; j < count; ++j)
    CompetitionSystem::GetTeam2CompetitionData(f.clubs(), MatchFixture::kSlot, f.awayIndex(), j);
  // A copy, kept apart from the record while the second run is made.
  const auto away = match.team2Members;

  // The away club's members now stand in the home side's place, and f.awayIndex() is passed to the
  // home routine below, so both routines work on the same footballers.
  match.team1Members = fresh;
  // Possession and back-court scores belong to a side, so they have to change places with the
  // members; otherwise the factors would differ and the lines with them.
  std::swap(match.team1_BallControlRate, match.team2_BallControlRate);
  std::swap(match.team1BackCourtCombatPowerScore, match.team2BackCourtCombatPowerScore);
  // Seeding again gives the second run the same draws, so a difference means that the routines ask
  // or use them differently.
  fc::RandomSource::Seed(4242);
  for (int j = 0; j < count; ++j)
    CompetitionSystem::GetTeam1CompetitionData(f.clubs(), MatchFixture::kSlot, f.awayIndex(), j);
  for (int j = 0; j < count; ++j) EXPECT_EQ(LineOf(match.team1Members[j]), LineOf(away[j])) << j;
}

// Lines worked out from one seed with the draws watched (recorded) and
// quiet, the quiet generators' seeds and first draws worked out ahead on the
// vector unit and without it, one member at a time and a whole side in one
// call: every count, minute and the seed source's next seed must come out as
// watched lines leave them. Positions, form letters, traits, bodies,
// props, possession and weather vary, texts the tables do not know included.
TEST(MatchStatistics, QuietLinesEqualWatchedLines) {
  MatchFixture f;
  // The inputs come from a separate generator with a fixed seed, so the cases repeat from run to
  // run and choosing them uses none of the draws under test.
  std::mt19937 pick(20);
  auto below = [&pick](int n) { return static_cast<int>(pick() % static_cast<unsigned>(n)); };
  const std::vector<std::string> positions = {
      "ST(中锋)", "CF(影锋)", "RW(右边锋)", "LW(左边锋)", "AM(前腰)", "CM(中卫)", "RM(右前卫)", "LM(左前卫)",
      "DM(后腰)", "CD(中后卫)", "RB(右边后卫)", "LB(左边后卫)", "GK(门将)", "GK", "xDMx", "", "ST(中锋) ", "RB(左边后卫)"};
  const std::vector<std::string> forms = {"S", "A", "B", "C", "D", "E", "", "SS", "x"};
  const std::vector<std::string> weathers = {"晴朗", "阴天", "小雨", "大雨", "小雪", "大雪", ""};
  auto& match = MatchFixture::Match();
  for (int round = 0; round < 40; ++round) {
    // Sides alternate, which gives both routines twenty rounds.
    const int side = 1 + round % 2;
    Team& club = side == 1 ? f.home() : f.away();
    auto& members = side == 1 ? match.team1Members : match.team2Members;
    for (size_t j = 0; j < club.characters.size(); ++j) {
      Character& copy = *club.cloneCharacter[j];
      Character& footballer = *club.characters[j];
      copy.position.position1 = positions[static_cast<size_t>(below(static_cast<int>(positions.size())))];
      copy.state = forms[static_cast<size_t>(below(static_cast<int>(forms.size())))];
      Skeleton& body = copy.characterSkeleton;
      // The range -2 to 19 reaches below the lowest grade as well as over the normal ones.
      body.limitingVelocity = below(22) - 2;
      body.flexible = below(22) - 2;
      body.strong = below(22);
      body.balence = below(22);
      copy.mentality.pass = below(22) - 2;
      // About one trait in four is set, with a value of 1 to 3; the others are 0 or -1. This
      // covers how the code treats trait values other than plain 0 and 1.
      for (int t = 27; t <= 43; ++t) footballer.trait.traitIsTrue[t] = below(4) == 0 ? 1 + below(3) : -below(2);
      footballer.injury.injuryGrade = below(3);
      footballer.characterSkeleton.stamina = below(18) - 1;
      Member& m = members[j];
      for (int& p : m.reactionProp.skillReactionProp) p = below(24) - 3;
      m.reactionProp.defendReactionProp = below(24) - 3;
      for (double& g : m.gradeProp.skillGradeProp) g = below(3700) / 100.0;
      m.gradeProp.offendGradeProp = below(3700) / 100.0;
      m.gradeProp.bounceGradeProp = below(3700) / 100.0;
      m.gradeProp.explosivenessGradeProp = below(3700) / 100.0;
      m.gradeProp.legStrengthGradeProp = below(3700) / 100.0;
    }
    match.team1_BallControlRate = below(101) / 100.0;
    // In about one round of four the shares are independent and need not add up to 1, so neither
    // may be derived from the other.
    match.team2_BallControlRate = below(4) == 0 ? below(101) / 100.0 : 1 - match.team1_BallControlRate;
    match.team1BackCourtCombatPowerScore = below(2000) / 100.0;
    match.team2BackCourtCombatPowerScore = below(2000) / 100.0;
    CompetitionSystem::weather[MatchFixture::kSlot] = weathers[static_cast<size_t>(below(7))];

    // The starting point for every variant of this round; without it a later run would begin with
    // the counts of the one before.
    const auto records = members;
    // One member at a time through the side's routine, or every member in
    // one call of the side's lines (one quiet counter over all of them).
    auto play = [&](bool watched, bool vectors, bool together) {
      members = records;
      fc::RandomSource::Reset();
      // The same seed for all variants of a round, as they can be equal only if they start from
      // the same place in the sequence.
      fc::RandomSource::Seed(9000 + static_cast<uint64_t>(round));
      fc::Random::SetVectors(vectors);
      // Watched runs keep recording as Reset left it; the quiet path is taken once recording is
      // off.
      if (!watched) fc::RandomSource::StopRecording();
      const int count = static_cast<int>(club.characters.size());
      const int clubIndex = side == 1 ? f.homeIndex() : f.awayIndex();
      if (together) {
        std::vector<int> all(static_cast<size_t>(count));
        for (int j = 0; j < count; ++j) all[static_cast<size_t>(j)] = j;
        CompetitionSystem::GetSideLines(f.clubs(), MatchFixture::kSlot, clubIndex, side, all.data(), count);
      }
      for (int j = 0; j < count && !together; ++j) {
        if (side == 1)
          CompetitionSystem::GetTeam1CompetitionData(f.clubs(), MatchFixture::kSlot, clubIndex, j);
        else
          CompetitionSystem::GetTeam2CompetitionData(f.clubs(), MatchFixture::kSlot, clubIndex, j);
      }
      std::vector<std::vector<int>> lines;
      for (const Member& m : members) lines.push_back(LineOf(m));
      // One more draw from a new generator joins the result. If a variant had taken a different
      // number of seeds, this value would differ even where all the lines agree.
      lines.push_back({fc::Random().Next(0, 1 << 30)});
      return lines;
    };
    // The watched, one-by-one run is the reference. Four quiet variants and the watched whole-side
    // call must all equal it.
    const auto watched = play(true, true, false);
    for (bool vectors : {true, false})
      for (bool together : {false, true}) EXPECT_EQ(play(false, vectors, together), watched) << round << vectors;
    EXPECT_EQ(play(true, true, true), watched) << round;
  }
  // Clears the seed and the stopped recording, so tests run afterwards do not inherit them.
  fc::RandomSource::Reset();
}
