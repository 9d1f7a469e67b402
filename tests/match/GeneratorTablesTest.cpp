/*
 * Pins the count generators of CompetitionSystem, the tables behind them and the rounding helpers
 * of linedraws. Most tests hand Check a list of cases; each case scripts its draws, runs one
 * generator through RunScripted and compares both the count and how many draws were asked. The
 * table test walks the cut points directly, and the last two tests compare fast rounding with
 * fc::RoundAwayToInt over wide ranges of input. RandomSource is shared state, so a script has to
 * be set before the call and the asked draws read before the next script.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <vector>

#include "MatchFixture.h"
#include "match/LineDraws.h"
#include "match/MatchTables.h"
#include "platform/Random.h"
#include "platform/Rounding.h"

using namespace matchtest;

namespace {

// Runs `call` on scripted draws; returns its result and the draws it asked.
struct Drawn {
  int result;
  std::vector<fc::RandomDraw> asked;
};
// The asked draws are copied out after the call, so a result stays valid when a later case sets a
// new script.
Drawn RunScripted(std::vector<double> draws, const std::function<int()>& call) {
  fc::RandomSource::Script(std::move(draws));
  const int result = call();
  return {result, fc::RandomSource::Asked()};
}

struct Case {
  const char* what;
  std::vector<double> draws;
  std::function<int()> call;
  int expected;
  size_t drawsAsked;
};

// The number of draws matters as much as the result: one draw too many or too few would shift the
// random values of whatever is generated next in a match.
void Check(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    const Drawn d = RunScripted(c.draws, c.call);
    EXPECT_EQ(d.result, c.expected) << c.what;
    EXPECT_EQ(d.asked.size(), c.drawsAsked) << c.what;
  }
}

// Checks that the cuts of a row rise from 0 to at most the draw size. Equal neighbours are allowed
// and give the outcome between them no room: with cuts 40 and 40, no draw reaches the first
// without also passing the second. A cut equal to the draw size is out of reach, since a draw of
// 100 ends at 99.
template <typename Row, size_t N, typename CutsOf>
void ExpectOrderedCuts(const MatchTables::GradeRows<Row, N>& table, CutsOf cutsOf, int draw, const char* name) {
  for (const Row& row : table.rows) {
    for (const auto& cuts : cutsOf(row)) {
      int previous = 0;
      for (int cut : cuts) {
        EXPECT_GE(cut, previous) << name;
        EXPECT_LE(cut, draw) << name;
        previous = cut;
      }
    }
  }
}

using CS = CompetitionSystem;

}  // namespace

TEST(GeneratorTables, CutPointsNeverDecreaseAndStayInTheirDraw) {
  // Both adapters give ExpectOrderedCuts a list of cut arrays: here the row is itself one array,
  // while a forms row holds several cells, each with cuts of its own.
  auto one = [](const auto& cuts) { return std::vector{cuts}; };
  auto forms = [](const auto& cells) { return std::vector(cells.begin(), cells.end()); };
  ExpectOrderedCuts(MatchTables::kShots, one, 100, "shots");
  ExpectOrderedCuts(MatchTables::kOnTarget1, forms, 100, "on target 1");
  ExpectOrderedCuts(MatchTables::kOnTarget2, forms, 100, "on target 2");
  ExpectOrderedCuts(MatchTables::kOnTarget3, forms, 100, "on target 3");
  ExpectOrderedCuts(MatchTables::kOnTarget4, forms, 100, "on target 4");
  ExpectOrderedCuts(MatchTables::kGoals1, forms, 100, "goals 1");
  ExpectOrderedCuts(MatchTables::kGoals2, forms, 100, "goals 2");
  ExpectOrderedCuts(MatchTables::kGoals3, forms, 100, "goals 3");
  ExpectOrderedCuts(MatchTables::kCrosses, one, 100, "crosses");
  ExpectOrderedCuts(MatchTables::kDefensiveActions, one, 100, "defence");
  ExpectOrderedCuts(MatchTables::kPossessionLost, one, 100, "lost");
  ExpectOrderedCuts(MatchTables::kSaves, one, 100, "saves");
  ExpectOrderedCuts(MatchTables::kFouls, one, 100, "fouls");
  ExpectOrderedCuts(MatchTables::kAssists, forms, 100, "assists");
  // These rows carry their own draw size, so the helper with its single size for a whole table
  // does not fit them.
  for (const auto& row : MatchTables::kPenaltiesWon.rows) EXPECT_LE(row.cuts[0], row.cuts[1]);
  for (const auto& row : MatchTables::kYellowCards.rows) EXPECT_LE(row.cuts[0], row.cuts[1]);
  // Per-cent and per-mille rows alternate as the tables give them.
  EXPECT_EQ(MatchTables::kPenaltiesWon.ForGrade(5).draw, 1000);
  EXPECT_EQ(MatchTables::kPenaltiesWon.ForGrade(6).draw, 100);
  EXPECT_EQ(MatchTables::kYellowCards.ForGrade(0).draw, 1000);
  EXPECT_EQ(MatchTables::kRedCards.ForGrade(-1).draw, 1000);
  // The grade table rule: weight = level x (0.9 + 0.1 level), except 25.5 at 12.
  for (int level = 1; level <= 15; ++level)
    if (level != 12) {
      // Level 10 gives 10 x 1.9 = 19. At level 12 the rule would give 25.2, not the table's 25.5,
      // which is why that level is left out.
      EXPECT_NEAR(CS::GradeWeight(level), level * (0.9 + 0.1 * level), 1e-9) << level;
    }
}

// Grades outside the table use its nearest end row, so -40 and 1000 are valid input. Cases come in
// pairs on both sides of a cut: at grade 1000 draw 39 gives one shot and draw 40 gives two.
TEST(ShotGenerators, DrawCountsFromTheRowsOfTheirGrades) {
  // No shots means 0 before the form is looked at, even for an unknown form. A negative count or
  // an unknown form with shots to judge gives -1 and asks no draw; callers must not take that for
  // a count. Form letters are case-sensitive. The tables cover one to four shots and one to three
  // on target, so the cases with 7 and 4 probe counts past the last table.
  Check({
      {"shots -40, d 95", {95}, [] { return CS::GetNumberOfShoots(-40); }, 0, 1},
      {"shots -40, d 98", {98}, [] { return CS::GetNumberOfShoots(-40); }, 2, 1},
      {"shots -40, d 99", {99}, [] { return CS::GetNumberOfShoots(-40); }, 3, 1},
      {"shots 15, d 0", {0}, [] { return CS::GetNumberOfShoots(15); }, 1, 1},
      {"shots 1000, d 39", {39}, [] { return CS::GetNumberOfShoots(1000); }, 1, 1},
      {"shots 1000, d 40", {40}, [] { return CS::GetNumberOfShoots(1000); }, 2, 1},
      {"shots 6, d 40", {40}, [] { return CS::GetNumberOfShoots(6); }, 1, 1},
      {"0 shots, unknown form", {}, [] { return CS::GetNumberOfShootsOnTarget(0, "x", 9); }, 0, 0},
      {"1 shot, lower case", {}, [] { return CS::GetNumberOfShootsOnTarget(1, "s", 9); }, -1, 0},
      {"negative shots", {}, [] { return CS::GetNumberOfShootsOnTarget(-1, "S", 9); }, -1, 0},
      {"7 shots S 15, d 14", {14}, [] { return CS::GetNumberOfShootsOnTarget(7, "S", 15); }, 2, 1},
      {"4 shots S 15, d 15", {15}, [] { return CS::GetNumberOfShootsOnTarget(4, "S", 15); }, 3, 1},
      {"4 shots S 15, d 70", {70}, [] { return CS::GetNumberOfShootsOnTarget(4, "S", 15); }, 4, 1},
      {"2 shots A 4, d 99", {99}, [] { return CS::GetNumberOfShootsOnTarget(2, "A", -3); }, 1, 1},
      {"1 shot D 8, d 78", {78}, [] { return CS::GetNumberOfShootsOnTarget(1, "D", 8); }, 0, 1},
      {"1 shot D 8, d 79", {79}, [] { return CS::GetNumberOfShootsOnTarget(1, "D", 8); }, 1, 1},
      {"2 shots S 11, d 69", {69}, [] { return CS::GetNumberOfShootsOnTarget(2, "S", 11); }, 1, 1},
      {"2 shots S 11, d 70", {70}, [] { return CS::GetNumberOfShootsOnTarget(2, "S", 11); }, 2, 1},
      {"2 shots B 7, d 95", {95}, [] { return CS::GetNumberOfShootsOnTarget(2, "B", 7); }, 2, 1},
      {"2 shots A 7, d 99", {99}, [] { return CS::GetNumberOfShootsOnTarget(2, "A", 7); }, 1, 1},
      {"3 shots D 9, d 99", {99}, [] { return CS::GetNumberOfShootsOnTarget(3, "D", 9); }, 2, 1},
      {"3 shots D 8, d 95", {95}, [] { return CS::GetNumberOfShootsOnTarget(3, "D", 8); }, 3, 1},
      {"4 on target S 3, d 99", {99}, [] { return CS::GetNumberOfGoals(4, "S", 3); }, 1, 1},
      {"3 on target S 4, d 95", {95}, [] { return CS::GetNumberOfGoals(3, "S", 4); }, 2, 1},
      {"1 on target E 4, d 89", {89}, [] { return CS::GetNumberOfGoals(1, "E", 4); }, 0, 1},
      {"1 on target E 4, d 90", {90}, [] { return CS::GetNumberOfGoals(1, "E", 4); }, 1, 1},
      {"1 on target S 15, d 25", {25}, [] { return CS::GetNumberOfGoals(1, "S", 15); }, 1, 1},
      {"2 on target S 10, d 0", {0}, [] { return CS::GetNumberOfGoals(2, "S", 10); }, 1, 1},
      {"negative on target", {}, [] { return CS::GetNumberOfGoals(-2, "S", 10); }, -1, 0},
      {"goals, unknown form", {}, [] { return CS::GetNumberOfGoals(1, "", 10); }, -1, 0},
  });
}

// A pass count is the base draw, raised or lowered by a form percentage and multiplied by a
// position factor. Rounding comes once, at the end, with halves going away from zero.
TEST(PassingGenerators, ShortPassesMultiplyInDoublePrecisionThenRound) {
  // The highest case is 102 x 1.25 = 127.5, times 1.2 = 153. On paper 50 x 1.15 is 57.5, but the
  // double product lies just below and must round to 57; decimal or single-precision arithmetic
  // could give 58. An unknown form skips the percentage draw, while an unknown position still asks
  // both draws and then yields 0. The negative base shows the direction of rounding: -5 x 1.5 =
  // -7.5 becomes -8.
  Check({
      {"highest", {102, 25}, [] { return CS::GetShortPassCount(15, "S", "AM(前腰)"); }, 153, 2},
      {"lowest", {25, -10}, [] { return CS::GetShortPassCount(7, "E", "GK(门将)"); }, 9, 2},
      {"lower-case form", {40}, [] { return CS::GetShortPassCount(10, "c", "CM(中卫)"); }, 44, 1},
      {"unknown position", {60, 5}, [] { return CS::GetShortPassCount(14, "B", "XX"); }, 0, 2},
      {"57.4999..", {50, 15}, [] { return CS::GetShortPassCount(12, "S", "LM(左前卫)"); }, 57, 2},
      {"31.4999..", {45, 0}, [] { return CS::GetShortPassCount(11, "C", "LB(左边后卫)"); }, 31, 2},
      {"too short a code", {45, 0}, [] { return CS::GetShortPassCount(11, "C", "L"); }, 0, 2},
      {"a scripted base below 0, -7.5", {-5, 50}, [] { return CS::GetShortPassCount(11, "C", "LM(左前卫)"); }, -8, 2},
  });
  // Here the bounds are under test, not the count. The upper bound is exclusive, so form D moves
  // the base by -5 to +5 per cent.
  fc::RandomSource::Script({});
  CS::GetShortPassCount(9, "D", "ST(中锋)");
  ASSERT_EQ(fc::RandomSource::Asked().size(), 2u);
  EXPECT_EQ(fc::RandomSource::Asked()[0].lo, 35);
  EXPECT_EQ(fc::RandomSource::Asked()[0].hi, 50);
  EXPECT_EQ(fc::RandomSource::Asked()[1].lo, -5);
  EXPECT_EQ(fc::RandomSource::Asked()[1].hi, 6);
}

TEST(PassingGenerators, KillerPassesAndCrosses) {
  struct Range {
    int grade, lo, hi;
  };
  for (const Range r : {Range{-4, 0, 2}, Range{0, 0, 2}, Range{6, 0, 3}, Range{8, 1, 4}, Range{13, 4, 6},
                        Range{100, 5, 7}}) {
    // The scripted value is the expected lower bound, which keeps it inside the range; the checks
    // look at the bounds asked.
    const Drawn d = RunScripted({static_cast<double>(r.lo)}, [&] { return CS::GetKillerPassCount(r.grade); });
    ASSERT_EQ(d.asked.size(), 1u);
    EXPECT_EQ(d.asked[0].lo, r.lo) << r.grade;
    EXPECT_EQ(d.asked[0].hi, r.hi) << r.grade;
  }
  // Wide players add a second draw to the table's count: at grade 15 draw 0 gives 3, so LM with 1
  // more makes 4, and draw 99 gives 5, so LM with 2 more makes 7. GK, ST and CM ask one draw only.
  // From grade 11 the lowest row entry is 1, from grade 12 it is 2.
  Check({
      {"15 LM lowest", {0, 1}, [] { return CS::GetCrossCount(15, "LM(左前卫)"); }, 4, 2},
      {"15 LM highest", {99, 2}, [] { return CS::GetCrossCount(15, "LM(左前卫)"); }, 7, 2},
      {"15 GK", {70}, [] { return CS::GetCrossCount(15, "GK(门将)"); }, 5, 1},
      {"15 ST", {0}, [] { return CS::GetCrossCount(15, "ST(中锋)"); }, 3, 1},
      {"5 RB", {99, 1}, [] { return CS::GetCrossCount(-2, "RB(右边后卫)"); }, 2, 2},
      {"11 never 0", {0}, [] { return CS::GetCrossCount(11, "CM(中卫)"); }, 1, 1},
      {"12 never below 2", {0}, [] { return CS::GetCrossCount(12, "CM(中卫)"); }, 2, 1},
      {"10 top", {99}, [] { return CS::GetCrossCount(10, "CM(中卫)"); }, 5, 1},
  });
}

TEST(DefensiveGenerators, FactorsFormTermsAndRounding) {
  // The factor stops falling at grade 4 and stays 0.4 below it.
  for (int a : {4, 0, -3}) EXPECT_EQ(MatchTables::kAggressiveness.ForGrade(a), 0.4);
  EXPECT_EQ(MatchTables::kAggressiveness.ForGrade(9), 0.9);
  EXPECT_EQ(MatchTables::kAggressiveness.ForGrade(10), 1.0);
  EXPECT_EQ(MatchTables::kAggressiveness.ForGrade(20), 1.5);
  // The table's base is multiplied by the aggressiveness factor and rounded, and the form term is
  // added unscaled: 1 x 0.4 rounds to 0, plus 2 is 2, whereas (1 + 2) x 0.4 would give 1. The 2.5
  // case must give 3, which tells rounding away from zero from rounding to even. Form B adds a
  // term to interceptions but not to tackles. Balls lost add a position draw and then a form draw,
  // and form S leaves out the latter, hence two draws instead of three.
  Check({
      // Grade 4 or less: base 1 for d 50..74.
      {"base 1 x 0.4, form C", {60}, [] { return CS::GetTackle(-5, 4, "C"); }, 0, 1},
      {"base 1 x 0.4, form S +1", {60, 1}, [] { return CS::GetTackle(0, 4, "S"); }, 1, 2},
      {"base 1 x 0.4, form S +2", {60, 2}, [] { return CS::GetTackle(4, 4, "S"); }, 2, 2},
      // Grade 15 or more: base 5 for d 86..93.
      {"5 x 0.5 = 2.5", {90}, [] { return CS::GetTackle(15, 5, "B"); }, 3, 1},
      {"5 x 0.7 = 3.5", {90}, [] { return CS::GetInterception(30, 7, "C"); }, 4, 1},
      {"6 x 1.5 = 9", {99, 2}, [] { return CS::GetInterception(15, 20, "A"); }, 11, 2},
      {"interception B", {0, 1}, [] { return CS::GetInterception(4, 10, "B"); }, 1, 2},
      {"clearance 10, d 99", {99}, [] { return CS::GetClearanceKick(10); }, 6, 1},
      {"clearance 13 never 0", {0}, [] { return CS::GetClearanceKick(13); }, 1, 1},
      {"lost GK E 15 lowest", {0, 1, 2}, [] { return CS::GetPossessionLost(15, "E", "GK(门将)"); }, 3, 3},
      {"lost GK E 15 highest", {0, 3, 4}, [] { return CS::GetPossessionLost(15, "E", "GK(门将)"); }, 7, 3},
      {"lost S adds nothing", {99, 4}, [] { return CS::GetPossessionLost(4, "S", "ST(中锋)"); }, 10, 2},
      {"lost CF", {12, 5, 1}, [] { return CS::GetPossessionLost(13, "C", "CF(影锋)"); }, 7, 3},
  });
}

// Position and form are both read from the match-day copy, which is what PlayAt and the state
// lines here change.
TEST(DefensiveGenerators, SavesOnlyForAGoalkeeperCopy) {
  MatchFixture f;
  MatchFixture::PlayAt(f.home(), 0, "CD(中后卫)");
  MatchFixture::PlayAt(f.home(), 1, "GK(门将)");
  f.home().cloneCharacter[1]->state = "S";
  // For form S the keeper's table count gains a second draw: 4 + 3 = 7. An outfield player gets 0
  // without asking a draw.
  Check({
      {"outfield", {}, [&] { return CS::GetSave(f.clubs(), f.homeIndex(), 0, 15); }, 0, 0},
      {"keeper S", {89, 3}, [&] { return CS::GetSave(f.clubs(), f.homeIndex(), 1, 15); }, 7, 2},
      {"keeper 11, d 0", {0, 1}, [&] { return CS::GetSave(f.clubs(), f.homeIndex(), 1, 11); }, 1, 2},
  });
  // Form D adds nothing, so the same keeper now asks one draw.
  f.home().cloneCharacter[1]->state = "D";
  Check({{"keeper D", {40}, [&] { return CS::GetSave(f.clubs(), f.homeIndex(), 1, 11); }, 2, 1}});
}

TEST(DisciplineGenerators, FoulsOffsidesPenaltiesAndCards) {
  // Fouls add a position draw for outfield players: the defender's 0 + 3 and the forward's 1 + 1.
  // The offside draw is itself the count, and GK, DM and RB ask none. Penalty and card rows differ
  // in draw size, so 99 is the top of one row and a low value in another. A second yellow makes
  // the red certain, so no draw is spent on it.
  Check({
      {"keeper foul: table only", {99}, [] { return CS::GetFoul(9, "GK(门将)"); }, 4, 1},
      {"defender foul", {0, 3}, [] { return CS::GetFoul(-1, "CD(中后卫)"); }, 3, 2},
      {"forward foul", {4, 1}, [] { return CS::GetFoul(5, "ST(中锋)"); }, 2, 2},
      {"offside ST", {4}, [] { return CS::GetOffside("ST(中锋)"); }, 4, 1},
      {"offside GK", {}, [] { return CS::GetOffside("GK(门将)"); }, 0, 0},
      {"offside DM", {}, [] { return CS::GetOffside("DM(后腰)"); }, 0, 0},
      {"offside RB", {}, [] { return CS::GetOffside("RB(右边后卫)"); }, 0, 0},
      {"penalty 4, d 99", {99}, [] { return CS::GetCreatingPenalty(4); }, 1, 1},
      {"penalty -5, d 98", {98}, [] { return CS::GetCreatingPenalty(-5); }, 0, 1},
      {"penalty 5, d 979", {979}, [] { return CS::GetCreatingPenalty(5); }, 0, 1},
      {"penalty 5, d 980", {980}, [] { return CS::GetCreatingPenalty(5); }, 1, 1},
      {"penalty 5, d 995", {995}, [] { return CS::GetCreatingPenalty(5); }, 2, 1},
      {"penalty 40, d 945", {945}, [] { return CS::GetCreatingPenalty(40); }, 2, 1},
      {"yellow -9, d 99", {99}, [] { return CS::GetYellowCardCount(-9); }, 1, 1},
      {"yellow -1, d 99", {99}, [] { return CS::GetYellowCardCount(-1); }, 2, 1},
      {"yellow 0, d 984", {984}, [] { return CS::GetYellowCardCount(0); }, 1, 1},
      {"yellow 0, d 985", {985}, [] { return CS::GetYellowCardCount(0); }, 2, 1},
      {"red after two yellows", {}, [] { return CS::GetRedCardCount(-9, 2); }, 1, 0},
      {"red 5, d 954", {954}, [] { return CS::GetRedCardCount(5, 1); }, 0, 1},
      {"red 5, d 955", {955}, [] { return CS::GetRedCardCount(9, 0); }, 1, 1},
      {"red -2, d 99", {99}, [] { return CS::GetRedCardCount(-2, 0); }, 1, 1},
  });
  // The result alone would not reveal the draw size, since 0 is a valid draw in both; at(0) also
  // throws if no draw was asked.
  const Drawn thousand = RunScripted({0}, [] { return CS::GetCreatingPenalty(15); });
  EXPECT_EQ(thousand.asked.at(0).hi, 1000);
  const Drawn hundred = RunScripted({0}, [] { return CS::GetCreatingPenalty(0); });
  EXPECT_EQ(hundred.asked.at(0).hi, 100);
}

TEST(InjuryChance, StaminaWeatherLightInjuryAndTraitsOfTheRecord) {
  MatchFixture f;
  // Stamina, traits and injury are read from the club's own record, so the two are kept apart to
  // show which one counts.
  Character& record = *f.home().characters[0];
  Character& copy = *f.home().cloneCharacter[0];
  auto injured = [&](std::vector<double> draws) {
    return RunScripted(std::move(draws), [&] { return CS::GetInjury(f.clubs(), f.homeIndex(), 0, MatchFixture::kSlot) ? 1 : 0; });
  };
  // Stamina 15, sunny, tough: threshold 107, never.
  record.characterSkeleton.stamina = 15;
  record.trait.traitIsTrue[43] = 1;
  CompetitionSystem::weather[MatchFixture::kSlot] = "晴朗";
  // 99 is the highest draw of a hundred, so a threshold of 107 cannot be reached.
  EXPECT_EQ(injured({99}).result, 0);
  // Stamina 1, heavy snow, grade-1 injury, glass and weak: a = 26, threshold 64.
  record.characterSkeleton.stamina = 0;
  copy.characterSkeleton.stamina = 20;  // the raised copy does not count
  record.trait.traitIsTrue[43] = 0;
  record.trait.traitIsTrue[41] = record.trait.traitIsTrue[42] = 1;
  record.injury.injuryGrade = 1;
  CompetitionSystem::weather[MatchFixture::kSlot] = "大雪";
  EXPECT_EQ(injured({63}).result, 0);
  EXPECT_EQ(injured({64}).result, 1);
  // A heavier injury adds nothing: threshold 71.
  record.injury.injuryGrade = 3;
  // Losing the light injury's 7 points moves the threshold from 64 up to 71.
  EXPECT_EQ(injured({70}).result, 0);
  EXPECT_EQ(injured({71}).result, 1);
  // Stamina 2, a = 0 (unknown weather): per mille from 905.
  record.characterSkeleton.stamina = 2;
  record.trait.traitIsTrue[41] = record.trait.traitIsTrue[42] = 0;
  CompetitionSystem::weather[MatchFixture::kSlot] = "";
  // The full record is kept because the draw size shows that this stamina uses a per-mille row.
  const Drawn below = injured({904});
  EXPECT_EQ(below.result, 0);
  EXPECT_EQ(below.asked.at(0).hi, 1000);
  EXPECT_EQ(injured({905}).result, 1);
  // Light rain +1 at stamina 14: 965 - 10 = 955.
  record.characterSkeleton.stamina = 14;
  // The sum a is in per cent, so in a per-mille row it counts tenfold: +1 takes off 10.
  CompetitionSystem::weather[MatchFixture::kSlot] = "小雨";
  EXPECT_EQ(injured({954}).result, 0);
  EXPECT_EQ(injured({955}).result, 1);
}

// A line rounds its grades of whole sums as whole numbers: the same as
// rounding the sum's half or third in double, over small, negative and
// extreme sums.
TEST(LineGrades, WholeNumberRoundingEqualsTheDoubleRounding) {
  std::vector<int> sums;
  for (int n = -3000; n <= 3000; ++n) sums.push_back(n);
  // Near the ends of int, adding before dividing or negating INT_MIN would overflow, so these sums
  // test the helpers' arithmetic where small ones cannot.
  for (int n : {INT_MIN, INT_MIN + 1, INT_MIN + 2, INT_MIN + 3, INT_MAX, INT_MAX - 1, INT_MAX - 2, INT_MAX - 3,
                1 << 30, -(1 << 30), (1 << 30) + 1, 99999997, -99999998})
    sums.push_back(n);
  for (int n : sums) {
    SCOPED_TRACE(n);
    // Integer division cuts towards zero, so -3 / 2 gives -1, while -1.5 has to round to -2.
    EXPECT_EQ(linedraws::HalfRounded(n), fc::RoundAwayToInt(n / 2.0));
    // A third of a whole number never falls on a half, so no tie arises here: 5 / 3.0 is 1.67 and
    // gives 2.
    EXPECT_EQ(linedraws::ThirdRounded(n), fc::RoundAwayToInt(n / 3.0));
    // Some pairs leave the range of int, such as INT_MIN less a third of INT_MAX; both sides must
    // still agree there.
    for (int a : {0, 7, -7, INT_MAX, INT_MIN, 1 << 30})
      EXPECT_EQ(linedraws::LessThirdRounded(a, n), fc::RoundAwayToInt(a - n / 3.0)) << a;
  }
}

// The line's quick rounding of small products against the library-free
// rounding it stands for: halves, the doubles either side of them, products
// of two-decimal factors and counts, and values where it hands over.
TEST(LineGrades, QuickRoundingEqualsRoundAwayToInt) {
  // 0.49999999999999994 is the last double below one half. Adding 0.5 to it rounds up to 1.0, so a
  // plain add-and-truncate would return 1 instead of 0.
  std::vector<double> values = {0.0, -0.0, 0.5, -0.5, 1.5, -2.5, 0.49999999999999994, -0.49999999999999994,
                                0x1p30, -0x1p30, 0x1p31, 1e300, -1e300, 0x1p52 + 1};
  for (int n = -4000; n <= 4000; ++n) {
    const double half = n + 0.5;
    for (double v : {static_cast<double>(n), half, std::nextafter(half, 0.0), std::nextafter(half, 1e9),
                     std::nextafter(half, -1e9), n / 3.0, n * 0.01})
      values.push_back(v);
  }
  // The product is formed from left to right, so f * 0.01 is already rounded when count multiplies
  // it. That leaves values just beside a half, where the two roundings could differ.
  for (int f = -300; f <= 300; ++f)
    for (int count = 0; count <= 200; ++count) values.push_back(f * 0.01 * count);
  for (double big : {0x1p30 - 0.5, 0x1p30 - 1.5, 1073741823.5, -1073741823.5, 1073741822.4999999})
    values.push_back(big);
  for (double v : values) EXPECT_EQ(linedraws::Rounded(v), fc::RoundAwayToInt(v)) << v;
  // Both results are ints, so they can be compared even though NaN never equals itself.
  EXPECT_EQ(linedraws::Rounded(std::nan("")), fc::RoundAwayToInt(std::nan("")));
}
