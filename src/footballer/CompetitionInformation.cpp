// The match history operations: appending a match line, the season's totals
// and closing a season into its summary.
#include "footballer/CompetitionInformation.h"

#include <cstddef>
#include <cstring>
#include <string>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "calendar/GameDate.h"
#include "platform/Rounding.h"

namespace {

using Line = CompetitionSystem::TeamMemberInformation;
using Information = CompetitionInformation::Information;

// The 22 counts from the shots to the assists lie in the same order in a
// match line and in a history record: they are copied as one run.
static_assert(std::is_standard_layout_v<Information> && std::is_standard_layout_v<CompetitionSystem::MatchTally>);
// Compares distances from numberOfSnatchShoot, not absolute offsets, so the run may start at a
// different place in each struct. Two names are taken because a count can be spelled differently
// on the two sides, as with penaltygoalsCount and penaltyGoalsCount.
#define FC_SAME_PLACE(record, line)                                                                   \
  static_assert(offsetof(Information, record) - offsetof(Information, numberOfSnatchShoot) ==          \
                offsetof(CompetitionSystem::MatchTally, line) -                                        \
                    offsetof(CompetitionSystem::MatchTally, numberOfSnatchShoot))
FC_SAME_PLACE(numberOfBreakthroughShoot, numberOfBreakthroughShoot);
FC_SAME_PLACE(numberOfLongRangeShoot, numberOfLongRangeShoot);
FC_SAME_PLACE(numberOfSnatchShootsOnTarget, numberOfSnatchShootsOnTarget);
FC_SAME_PLACE(numberOfBreakthroughShootsOnTarget, numberOfBreakthroughShootsOnTarget);
FC_SAME_PLACE(numberOfLongRangeShootsOnTarget, numberOfLongRangeShootsOnTarget);
FC_SAME_PLACE(numberOfSnatchGoals, numberOfSnatchGoals);
FC_SAME_PLACE(numberOfBreakthroughGoals, numberOfBreakthroughGoals);
FC_SAME_PLACE(numberOfLongRangeGoals, numberOfLongRangeGoals);
FC_SAME_PLACE(shortPassCount, shortPassCount);
FC_SAME_PLACE(killerPassCount, killerPassCount);
FC_SAME_PLACE(crossCount, crossCount);
FC_SAME_PLACE(possessionLost, possessionLost);
FC_SAME_PLACE(interceptionCount, interceptionCount);
FC_SAME_PLACE(clearanceKickCount, clearanceKickCount);
FC_SAME_PLACE(saveCount, saveCount);
FC_SAME_PLACE(foulCount, foulCount);
FC_SAME_PLACE(offsideCount, offsideCount);
FC_SAME_PLACE(creatingPenaltyCount, creatingPenaltyCount);
FC_SAME_PLACE(penaltygoalsCount, penaltyGoalsCount);
FC_SAME_PLACE(tackleCount, tackleCount);
FC_SAME_PLACE(assistCount, assistCount);
#undef FC_SAME_PLACE
// The last count starts 21 ints after the first, so the run is 22 ints with no gap. This ties the
// asserts to the length copied in FillFrom: a count added to the run changes both numbers.
static_assert(offsetof(Information, assistCount) - offsetof(Information, numberOfSnatchShoot) == 21 * sizeof(int));

// Expects a fresh record. The counts go over as one block, and the members outside that block are
// assigned one by one.
void FillFrom(Information& info, const Line& line) {
  // The copy starts at the first count and runs on through assistCount, relying on the layout
  // asserts above. Reordering the counts on one side alone would stop the build rather than mix up
  // the numbers.
  std::memcpy(&info.numberOfSnatchShoot, &line.numberOfSnatchShoot, 22 * sizeof(int));
  info.isMVP = line.isMVP;
  info.competitionGrade = line.competitionGrade;
  // The yellows are kept as they are: a line with 2 yellows and a red is stored as 2 and 0, one
  // with 1 yellow and a red as 1 and 1.
  info.yellowCard = line.yellowCard;
  // A second yellow already is the sending-off: the red is not counted twice.
  info.redCard = line.yellowCard == 2 ? 0 : line.redCard;
  info.freeGoals = line.freeGoals;
}

// Penalties and free goals are counted apart from the three kinds of shot, so all five are added.
// The running totals and the season summary both use this sum and so agree on what a goal is.
int AllGoals(const Information& i) {
  return i.numberOfSnatchGoals + i.numberOfBreakthroughGoals + i.numberOfLongRangeGoals + i.penaltygoalsCount +
         i.freeGoals;
}

// One decimal is kept: 10 goals in 3 matches give 3.3. The divisor must not be 0, which both users
// check before they get here.
double PerMatch(double total, double n) { return fc::RoundAway(total / n, 1); }

// PerMatch of eight totals, two at a time: each lane makes PerMatch's
// operations (divide, scale by 10, round half away from zero, unscale), so
// each result is PerMatch's bit for bit. When a scaled value is 2^31 or more
// (far past any season) every total takes PerMatch itself.
[[gnu::always_inline]] inline void PerMatch8(const double (&total)[8], double n, double (&out)[8]) {
#if defined(__SSE2__)
  const __m128d by = _mm_set1_pd(n);
  const __m128d ten = _mm_set1_pd(10.0);
  // Negative zero has only its sign bit set, so this mask can clear a sign (for the absolute
  // value) or pick it out.
  const __m128d sign = _mm_set1_pd(-0.0);
  // The conversion below goes through 32-bit integers, which can't hold 2^31 or more.
  const __m128d limit = _mm_set1_pd(0x1p31);
  __m128d y[4];
  // One bit per lane. It stays 3 only if both lanes of all four pairs pass the test; a NaN
  // compares false and so also leads to the scalar path.
  int inRange = 3;
  for (int p = 0; p < 4; ++p) {
    y[p] = _mm_mul_pd(_mm_div_pd(_mm_loadu_pd(total + 2 * p), by), ten);
    inRange &= _mm_movemask_pd(_mm_cmplt_pd(_mm_andnot_pd(sign, y[p]), limit));
  }
  if (inRange == 3) {
    const __m128d half = _mm_set1_pd(0.5);
    const __m128d minusHalf = _mm_set1_pd(-0.5);
    const __m128d one = _mm_set1_pd(1.0);
    for (int p = 0; p < 4; ++p) {
      // Truncates toward zero, so the fraction keeps the sign of the value. For 5 goals in 4
      // matches the scaled value is 12.5: t is 12, the fraction 0.5, up is 1, and 13 / 10 gives
      // 1.3.
      const __m128d t = _mm_cvtepi32_pd(_mm_cvttpd_epi32(y[p]));
      const __m128d fraction = _mm_sub_pd(y[p], t);
      // The comparison gives an all-ones or all-zeros mask; the AND with 1.0 turns it into 1.0 or
      // 0.0 without a branch.
      const __m128d up = _mm_and_pd(_mm_cmpge_pd(fraction, half), one);
      // The mirror case for negative values: -12.5 truncates to -12 with fraction -0.5 and is
      // taken down to -13.
      const __m128d down = _mm_and_pd(_mm_cmple_pd(fraction, minusHalf), one);
      const __m128d whole = _mm_sub_pd(_mm_add_pd(t, up), down);
      // The trip through an integer loses the sign of a zero, so the sign is taken from the scaled
      // value again: -0.3 becomes -0.0, not 0.0.
      const __m128d withSign = _mm_or_pd(_mm_andnot_pd(sign, whole), _mm_and_pd(sign, y[p]));
      _mm_storeu_pd(out + 2 * p, _mm_div_pd(withSign, ten));
    }
    return;
  }
#endif
  // Reached without SSE2 or when a scaled value is out of range; nothing has been stored in out
  // before this point.
  for (int k = 0; k < 8; ++k) out[k] = PerMatch(total[k], n);
}

}  // namespace

void CompetitionInformation::SetCompetitionInformation(const Line& teamMemberInformation) {
  // A footballer who did not play gets no record, so the match doesn't count in the divisor of his
  // averages.
  if (teamMemberInformation.playingTime <= 0) return;
  // The new record is filled in place at the end of the vector, which keeps the records in the
  // order they were added.
  FillFrom(competitionInformation.emplace_back(), teamMemberInformation);
  GetCompetitionInformation();
}

// Works from the records alone and not from the previous totals, so calling it again without a new
// record gives the same result.
void CompetitionInformation::GetCompetitionInformation() {
  // The loop below adds straight into these members, so they must start at 0. The averages are
  // cleared too, because an empty season returns before they are computed.
  goals = assist = shoot = shootsOnTarget = pass = defend = possessionLost = foul = 0;
  yellowCard = redCard = mvpCount = 0;
  goalsOfFieldAverage = assistOfFieldAverage = competitionGradeOfAverage = 0;
  shootOfFieldAverage = shootsOnTargetOfFieldAverage = passOfFieldAverage = defendOfFieldAverage = 0;
  foulOfFieldAverage = 0;
  // With no records the divisor would be 0; the zeros set above are the result.
  if (competitionInformation.empty()) return;
  double gradeSum = 0;
  for (const Information& i : competitionInformation) {
    goals += AllGoals(i);
    assist += i.assistCount;
    shoot += i.numberOfSnatchShoot + i.numberOfBreakthroughShoot + i.numberOfLongRangeShoot;
    shootsOnTarget +=
        i.numberOfSnatchShootsOnTarget + i.numberOfBreakthroughShootsOnTarget + i.numberOfLongRangeShootsOnTarget;
    pass += i.shortPassCount + i.killerPassCount + i.crossCount;
    defend += i.interceptionCount + i.clearanceKickCount + i.saveCount + i.tackleCount;
    possessionLost += i.possessionLost;
    foul += i.foulCount;
    yellowCard += i.yellowCard;
    redCard += i.redCard;
    if (i.isMVP) ++mvpCount;
    gradeSum += i.competitionGrade;
  }
  const double n = static_cast<double>(competitionInformation.size());
  // The order here must match the order in which average[] is read back below. Lost possession,
  // cards and MVP awards have totals but no average.
  const double total[8] = {static_cast<double>(goals), static_cast<double>(assist), static_cast<double>(shoot),
                           static_cast<double>(shootsOnTarget), static_cast<double>(pass), static_cast<double>(defend),
                           static_cast<double>(foul), gradeSum};
  double average[8];
  PerMatch8(total, n, average);
  goalsOfFieldAverage = average[0];
  assistOfFieldAverage = average[1];
  shootOfFieldAverage = average[2];
  shootsOnTargetOfFieldAverage = average[3];
  passOfFieldAverage = average[4];
  defendOfFieldAverage = average[5];
  foulOfFieldAverage = average[6];
  competitionGradeOfAverage = average[7];
}

// Sums the records directly instead of using the running totals, since the summary keeps each kind
// of shot, pass and defensive action apart.
void CompetitionInformation::SetYouthTrainingCampCompetitionSeason() {
  CompetitionSeason s;
  // The clock's year is taken as the one the season ends in: with year 2025 the label starts with
  // 2024-2025.
  s.seasonTime = std::to_string(GameDate::year - 1) + "-" + std::to_string(GameDate::year) + "赛季";
  s.competitionCount = static_cast<int>(competitionInformation.size());
  double gradeSum = 0;
  for (const Information& i : competitionInformation) {
    s.allGoals += AllGoals(i);
    s.allAssist += i.assistCount;
    s.allNumberOfSnatchShoot += i.numberOfSnatchShoot;
    s.allNumberOfBreakthroughShoot += i.numberOfBreakthroughShoot;
    s.allNumberOfLongRangeShoot += i.numberOfLongRangeShoot;
    s.allNumberOfSnatchShootsOnTarget += i.numberOfSnatchShootsOnTarget;
    s.allNumberOfBreakthroughShootsOnTarget += i.numberOfBreakthroughShootsOnTarget;
    s.allNumberOfLongRangeShootsOnTarget += i.numberOfLongRangeShootsOnTarget;
    s.allNumberOfSnatchGoals += i.numberOfSnatchGoals;
    s.allNumberOfBreakthroughGoals += i.numberOfBreakthroughGoals;
    s.allNumberOfLongRangeGoals += i.numberOfLongRangeGoals;
    s.allShortPassCount += i.shortPassCount;
    s.allKillerPassCount += i.killerPassCount;
    s.allCrossCount += i.crossCount;
    s.allPossessionLost += i.possessionLost;
    s.allInterceptionCount += i.interceptionCount;
    s.allClearanceKickCount += i.clearanceKickCount;
    s.allSaveCount += i.saveCount;
    s.allFoulCount += i.foulCount;
    s.allOffsideCount += i.offsideCount;
    s.allCreatingPenaltyCount += i.creatingPenaltyCount;
    s.allPenaltygoalsCount += i.penaltygoalsCount;
    s.allTackleCount += i.tackleCount;
    if (i.isMVP) ++s.mVPCount;
    s.yellowCard += i.yellowCard;
    s.redCard += i.redCard;
    s.freeGoals += i.freeGoals;
    gradeSum += i.competitionGrade;
  }
  // A season without matches is still added to the list, with a grade average of 0.
  if (s.competitionCount > 0) s.competitionGradeOfaverage = PerMatch(gradeSum, s.competitionCount);
  competitionSeasons.push_back(s);
  // The records must be emptied before the recomputation, which then sets every total and average
  // of the new season to 0.
  competitionInformation.clear();
  GetCompetitionInformation();
}
