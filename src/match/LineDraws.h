#pragma once
// The statistics generators as one footballer's line calls them, on what the
// line reads of him once: his form letter as its column (-1 for a text the
// tables do not know) and his position's terms from the position tables. A
// code that no row of a table names adds no term and takes no draw there,
// as a {0, 0} range does. Each makes its own generator from `gens`, as the
// named generators of CompetitionSystem do (they read the same from their
// texts and call these with WatchedGenerators). The bodies are inline, so
// that a line's twenty generators sit in the line itself.
#include <array>
#include <climits>
#include <cstdint>
#include <cmath>
#include <string>

#include "match/MatchTables.h"
#include "platform/Random.h"
#include "platform/Rounding.h"

class Character;

// The line's steps are inlined into the line whatever the compiler would
// weigh: the generators' counter then stays in a register for the whole line.
#define FC_LINE_STEP [[gnu::always_inline]] inline
namespace linedraws {

// The terms of a position code (its first two characters) in every table.
struct PositionTerms {
  double shortPassFactor = 0;
  MatchTables::Range cross{0, 0};
  MatchTables::Range possessionLost{0, 0};
  MatchTables::Range foul{0, 0};
  MatchTables::Range offside{0, 0};
};
PositionTerms TermsOf(const std::string& position);

// A line's generators come from a source with Make(), each with Next(lo,
// hi) and Next(hi) as fc::Random has them. Watched draws make each as
// `fc::Random` (the source's next seed) and draw through Next, as tests
// script and record them; MatchStatistics.cpp holds the quiet source.
struct WatchedGenerators {
  [[gnu::always_inline]] static fc::Random Make() { return fc::Random(); }
};

// fc::RoundAwayToInt(x), in a few instructions where |x| < 2^30: adding the
// double just below one half (with x's sign) and truncating rounds halves
// away from zero and nothing else up, as the sum of a value under 2^30 and
// that half is exact to far less than one of its units in the last place.
FC_LINE_STEP int Rounded(double x) {
  if (std::fabs(x) < 0x1p30) [[likely]]
    return static_cast<int>(x + std::copysign(0.49999999999999994, x));
  return fc::RoundAwayToInt(x);
}

// Rounded(x) of an x at or above zero and below 2^30 (a count of the tables
// times factors at or above zero): the double below one half added and the
// sum truncated, as Rounded does it.
FC_LINE_STEP int RoundedCount(double x) { return static_cast<int>(x + 0.49999999999999994); }

// RoundAwayToInt(n / 2.0) and RoundAwayToInt(n / 3.0) in whole numbers: a
// half goes away from zero, and a third never lies half-way (its double is
// far nearer its own value than a half).
constexpr int HalfRounded(int n) { return n / 2 + n % 2; }
constexpr int ThirdRounded(int n) {
  // (n + 1) / 3 at or above zero (the sums of props the line rounds are)
  // and (n - 1) / 3 below it, truncated.
  if (n >= 0) [[likely]]
    return static_cast<int>((static_cast<uint32_t>(n) + 1u) / 3u);
  return static_cast<int>((static_cast<long long>(n) - 1) / 3);
}
// A grade a line works out from a sum of props: HalfRounded(sum) or
// ThirdRounded(sum). The generators below take one of these or a whole
// grade, and read its table's row through RowOf.
struct HalfOf {
  int sum;
};
struct ThirdOf {
  int sum;
};

// The row index ForGrade picks for the grade of each sum 0..kSums-1, by the
// table's first grade and size: one byte read in place of the rounding and
// the clamp (sums outside that span take both).
constexpr int kSums = 64;
template <int kFirst, size_t kRows, int kDivisor>
inline constexpr std::array<uint8_t, kSums> kRowOfSum = [] {
  std::array<uint8_t, kSums> rows{};
  for (int sum = 0; sum < kSums; ++sum) {
    const long index = static_cast<long>(kDivisor == 2 ? HalfRounded(sum) : ThirdRounded(sum)) - kFirst;
    rows[static_cast<size_t>(sum)] =
        static_cast<uint8_t>(index < 0 ? 0 : index >= static_cast<long>(kRows) ? static_cast<long>(kRows) - 1 : index);
  }
  return rows;
}();

// The index of the row a grade picks in `kTable`, as ForGrade picks it.
template <const auto& kTable>
FC_LINE_STEP size_t RowIndexOf(int grade) {
  long index = static_cast<long>(grade) - kTable.firstGrade;
  if (index < 0) index = 0;
  if (index >= static_cast<long>(kTable.rows.size())) index = static_cast<long>(kTable.rows.size()) - 1;
  return static_cast<size_t>(index);
}
template <const auto& kTable, int kDivisor>
FC_LINE_STEP size_t RowIndexOfSum(int sum) {
  if (static_cast<unsigned>(sum) < static_cast<unsigned>(kSums)) [[likely]]
    return kRowOfSum<kTable.firstGrade, kTable.rows.size(), kDivisor>[static_cast<size_t>(sum)];
  return RowIndexOf<kTable>(kDivisor == 2 ? HalfRounded(sum) : ThirdRounded(sum));
}
template <const auto& kTable>
FC_LINE_STEP size_t RowIndexOf(HalfOf grade) {
  return RowIndexOfSum<kTable, 2>(grade.sum);
}
template <const auto& kTable>
FC_LINE_STEP size_t RowIndexOf(ThirdOf grade) {
  return RowIndexOfSum<kTable, 3>(grade.sum);
}
template <const auto& kTable, typename Grade>
FC_LINE_STEP const auto& RowOf(Grade grade) {
  return kTable.rows[RowIndexOf<kTable>(grade)];
}

// The count of every draw 0..99 against each row of a cut table, as
// CountAtOrBelow gives it.
template <const auto& kTable>
inline constexpr auto kCountsOf = [] {
  std::array<std::array<uint8_t, 100>, kTable.rows.size()> counts{};
  for (size_t row = 0; row < counts.size(); ++row)
    for (int d = 0; d < 100; ++d)
      counts[row][static_cast<size_t>(d)] = static_cast<uint8_t>(MatchTables::CountAtOrBelow(kTable.rows[row], d));
  return counts;
}();

// A generator whose draws always lie in their range (a quiet line's) says so
// with kDrawsInRange; a scripted one may answer anything.
template <typename Rng>
concept DrawsInRange = Rng::kDrawsInRange;

// Rounded(x) of a count of the tables times factors at or above 0 (plus a
// term at or above 0): as a count on generators whose draws lie in their
// ranges (they keep x so), with the sign and span tests on any other (a
// scripted draw may be anything).
template <typename Rng>
FC_LINE_STEP int RoundedOfDraws(double x) {
  if constexpr (DrawsInRange<Rng>)
    return RoundedCount(x);
  else
    return Rounded(x);
}

// One draw of Next(100) counted against the row of `grade` in a cut table:
// read from the row's counts where the draw lies in its range, else counted
// against the cut points.
template <const auto& kTable, typename Rng, typename Grade>
FC_LINE_STEP int DrawCountAt(Rng& rng, Grade grade) {
  const size_t row = RowIndexOf<kTable>(grade);
  if constexpr (DrawsInRange<Rng>)
    return kCountsOf<kTable>[row][static_cast<size_t>(rng.Next(100))];
  else
    return MatchTables::DrawCount(rng, kTable.rows[row]);
}

// RoundAwayToInt(a - n / 3.0): a whole number less the third, held in the
// int range as the rounding holds it.
inline int LessThirdRounded(int a, int n) {
  const long long v = static_cast<long long>(a) - ThirdRounded(n);
  return v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : static_cast<int>(v);
}

// The footballer's injury modifier in percentage points: the weather, a
// light injury and the frail and tough traits.
int InjuryModifier(const Character& footballer, const std::string& weather);
// Its weather term, and the modifier from the weather term and what the
// footballer brings (his light injury, the glass, weak and tough traits).
int WeatherInjuryTerm(const std::string& weather);
constexpr int kGlassTrait = 41;
constexpr int kWeakTrait = 42;
constexpr int kToughTrait = 43;
inline int InjuryModifierOf(int weatherTerm, bool lightInjury, bool glass, bool weak, bool tough) {
  return weatherTerm + (lightInjury ? 7 : 0) + (glass ? 10 : 0) + (weak ? 5 : 0) - (tough ? 5 : 0);
}

// ---- Shots: count 0..3; on target and goals from the count before (-1 for
// a negative count or an unknown form column).
template <typename Gens>
FC_LINE_STEP int Shoots(Gens&& gens, int grade) {
  auto rng = gens.Make();
  return DrawCountAt<MatchTables::kShots>(rng, grade);
}

template <typename Gens, typename Grade>
FC_LINE_STEP int ShotsOnTarget(Gens&& gens, int numberOfShoot, int form, Grade grade) {
  if (numberOfShoot < 0) return -1;
  if (numberOfShoot == 0) return 0;
  if (form < 0) return -1;
  auto rng = gens.Make();
  switch (numberOfShoot) {
    case 1: return MatchTables::DrawCount(rng, RowOf<MatchTables::kOnTarget1>(grade)[form]);
    case 2: return MatchTables::DrawCount(rng, RowOf<MatchTables::kOnTarget2>(grade)[form]);
    case 3: return MatchTables::DrawCount(rng, RowOf<MatchTables::kOnTarget3>(grade)[form]);
    default: return MatchTables::DrawCount(rng, RowOf<MatchTables::kOnTarget4>(grade)[form]);
  }
}

template <typename Gens, typename Grade>
FC_LINE_STEP int Goals(Gens&& gens, int numberOfShootOnTarget, int form, Grade grade) {
  if (numberOfShootOnTarget < 0) return -1;
  if (numberOfShootOnTarget == 0) return 0;
  if (form < 0) return -1;
  auto rng = gens.Make();
  switch (numberOfShootOnTarget) {
    case 1: return MatchTables::DrawCount(rng, RowOf<MatchTables::kGoals1>(grade)[form]);
    case 2: return MatchTables::DrawCount(rng, RowOf<MatchTables::kGoals2>(grade)[form]);
    default: return MatchTables::DrawCount(rng, RowOf<MatchTables::kGoals3>(grade)[form]);
  }
}

// ---- Passing.
template <typename Gens, typename Grade>
FC_LINE_STEP int ShortPassCount(Gens&& gens, Grade grade, int form, double positionFactor) {
  auto rng = gens.Make();
  const MatchTables::Range baseRange = RowOf<MatchTables::kShortPassBase>(grade);
  const int base = rng.Next(baseRange.lo, baseRange.hi);
  double f = 1.0;
  if (form >= 0) {
    const MatchTables::Range p = MatchTables::kShortPassForm[form];
    f = rng.Next(p.lo, p.hi) * 0.01 + 1.0;
  }
  return RoundedOfDraws<decltype(rng)>((f * base) * positionFactor);  // f at least 0.9, base and factor at or above 0
}

template <typename Gens, typename Grade>
FC_LINE_STEP int KillerPassCount(Gens&& gens, Grade grade) {
  auto rng = gens.Make();
  const MatchTables::Range r = RowOf<MatchTables::kKillerPasses>(grade);
  return rng.Next(r.lo, r.hi);
}

template <typename Gens, typename Grade>
FC_LINE_STEP int CrossCount(Gens&& gens, Grade grade, MatchTables::Range positionTerm) {
  auto rng = gens.Make();
  const int base = DrawCountAt<MatchTables::kCrosses>(rng, grade);
  return base + MatchTables::DrawTerm(rng, positionTerm);
}

// ---- Defence.
template <typename Rng>
FC_LINE_STEP int FormTerm(Rng& rng, const std::array<MatchTables::Range, 6>& terms, int form) {
  return form >= 0 ? MatchTables::DrawTerm(rng, terms[form]) : 0;
}

// Base x aggressiveness factor, plus the form term, rounded half away from zero.
template <typename Gens, typename Grade>
FC_LINE_STEP int ScaledAction(Gens&& gens, Grade grade, int aggressiveness, int form,
                 const std::array<MatchTables::Range, 6>& formTerms) {
  auto rng = gens.Make();
  const int base = DrawCountAt<MatchTables::kDefensiveActions>(rng, grade);
  const double x = base * MatchTables::kAggressiveness.ForGrade(aggressiveness);
  return RoundedOfDraws<decltype(rng)>(x + FormTerm(rng, formTerms, form));  // a count times a factor, a term at or above 0
}

template <typename Gens, typename Grade>
FC_LINE_STEP int Tackle(Gens&& gens, Grade grade, int aggressiveness, int form) {
  return ScaledAction(gens, grade, aggressiveness, form, MatchTables::kTackleForm);
}

template <typename Gens, typename Grade>
FC_LINE_STEP int Interception(Gens&& gens, Grade grade, int aggressiveness, int form) {
  return ScaledAction(gens, grade, aggressiveness, form, MatchTables::kInterceptionForm);
}

template <typename Gens, typename Grade>
FC_LINE_STEP int ClearanceKick(Gens&& gens, Grade grade) {
  auto rng = gens.Make();
  return DrawCountAt<MatchTables::kDefensiveActions>(rng, grade);
}

template <typename Gens, typename Grade>
FC_LINE_STEP int Save(Gens&& gens, bool keeper, int form, Grade grade) {
  if (!keeper) return 0;
  auto rng = gens.Make();
  const int base = DrawCountAt<MatchTables::kSaves>(rng, grade);
  return base + FormTerm(rng, MatchTables::kSaveForm, form);
}

template <typename Gens, typename Grade>
FC_LINE_STEP int PossessionLost(Gens&& gens, Grade grade, int form, MatchTables::Range positionTerm) {
  auto rng = gens.Make();
  const int base = DrawCountAt<MatchTables::kPossessionLost>(rng, grade);
  const int term = MatchTables::DrawTerm(rng, positionTerm);
  return base + term + FormTerm(rng, MatchTables::kPossessionLostForm, form);
}

// ---- Fouls, offsides, penalties won and cards.
template <typename Gens>
FC_LINE_STEP int Foul(Gens&& gens, int grade, MatchTables::Range positionTerm) {
  auto rng = gens.Make();
  const int base = DrawCountAt<MatchTables::kFouls>(rng, grade);
  return base + MatchTables::DrawTerm(rng, positionTerm);
}

template <typename Gens>
FC_LINE_STEP int Offside(Gens&& gens, MatchTables::Range positionTerm) {
  auto rng = gens.Make();  // made even when the position adds nothing
  return MatchTables::DrawTerm(rng, positionTerm);
}

template <typename Gens, typename Grade>
FC_LINE_STEP int PenaltiesWon(Gens&& gens, Grade grade) {
  auto rng = gens.Make();
  return MatchTables::DrawCount(rng, RowOf<MatchTables::kPenaltiesWon>(grade));
}

template <typename Gens>
FC_LINE_STEP int YellowCards(Gens&& gens, int grade) {
  auto rng = gens.Make();
  return MatchTables::DrawCount(rng, MatchTables::kYellowCards.ForGrade(grade));
}

template <typename Gens>
FC_LINE_STEP int RedCards(Gens&& gens, int grade, int yellowCardCount) {
  if (yellowCardCount == 2) return 1;
  auto rng = gens.Make();
  return MatchTables::DrawCount(rng, MatchTables::kRedCards.ForGrade(grade));
}

// The injury draw against the footballer's threshold on a generator made for it.
template <typename Rng>
FC_LINE_STEP bool Injured(Rng& rng, MatchTables::InjuryRow row, int modifier) {
  const int threshold = row.threshold - (row.draw == 1000 ? 10 * modifier : modifier);
  return rng.Next(row.draw) >= threshold;
}

}  // namespace linedraws
