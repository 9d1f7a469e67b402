// After the substitutions: whole-match counts scaled to the minutes played
// (cards then booked as fouls), and each side's corners from its shots and
// clearances.
#include <cstddef>

#include "club/Team.h"
#include "match/CompetitionSystem.h"
#include "match/PlayedMembers.h"
#include "match/LineDraws.h"
#include "platform/Random.h"
#include "platform/Rounding.h"
#include "platform/SplitMixLanes.h"

namespace {

using Member = CompetitionSystem::TeamMemberInformation;

// The counts that follow the minutes played, in record order; a count of 0
// stays 0 (most are), without the rounding.
void ScaleMember(Member& m) {
  // Members without minutes are left untouched. Without this exit, zero minutes would give a
  // factor of 0.1 and still shrink their counts and book their cards.
  if (m.playingTime <= 0) return;
  // Every minute away from 90 moves the factor by one hundredth, so it is not a share of 90: 90
  // minutes give 1.0, 60 give 0.7 and 120 give 1.3. Ten short passes in 60 minutes become 7.
  const double factor = static_cast<double>(m.playingTime - 90) * 0.01 + 1.0;
  auto scale = [factor](int& count) {
    if (count != 0) count = linedraws::Rounded(factor * count);
  };
  scale(m.numberOfSnatchShoot);
  scale(m.numberOfBreakthroughShoot);
  scale(m.numberOfLongRangeShoot);
  scale(m.numberOfSnatchShootsOnTarget);
  scale(m.numberOfBreakthroughShootsOnTarget);
  scale(m.numberOfLongRangeShootsOnTarget);
  scale(m.numberOfSnatchGoals);
  scale(m.numberOfBreakthroughGoals);
  scale(m.numberOfLongRangeGoals);
  scale(m.shortPassCount);
  scale(m.killerPassCount);
  scale(m.crossCount);
  scale(m.possessionLost);
  scale(m.interceptionCount);
  scale(m.clearanceKickCount);
  scale(m.saveCount);
  scale(m.foulCount);
  scale(m.offsideCount);
  scale(m.tackleCount);
  // Cards are added after the scaling so that each counts as one whole foul: 4 fouls in 60 minutes
  // scale to 2.8, round to 3, and one yellow card makes 4. A second run on the same member would
  // scale again and add the cards again.
  m.foulCount += m.yellowCard + m.redCard;
}

#ifdef FC_SPLITMIX_LANES
// ScaleMember four counts at a time: the record's first twenty counts run
// from numberOfSnatchShoot to penaltyGoalsCount, of which the last two stay
// as they are; the tackles are the one count after them.
using Tally = CompetitionSystem::MatchTally;
// The vector path reaches the counts by offset from numberOfSnatchShoot, so a field inserted among
// them must stop the build. Order among the first eighteen is free, as they are all scaled alike.
static_assert(offsetof(Tally, offsideCount) == offsetof(Tally, numberOfSnatchShoot) + 17 * sizeof(int) &&
              offsetof(Tally, creatingPenaltyCount) == offsetof(Tally, numberOfSnatchShoot) + 18 * sizeof(int) &&
              offsetof(Tally, penaltyGoalsCount) == offsetof(Tally, numberOfSnatchShoot) + 19 * sizeof(int) &&
              offsetof(Tally, tackleCount) == offsetof(Tally, numberOfSnatchShoot) + 20 * sizeof(int));

// linedraws::Rounded(factor x count) of four counts, and whether every
// product lay within the span that rounding takes without the library.
FC_AVX2_LANE __m128i ScaleFour(__m128i counts, __m256d factor, __m256d& outside) {
  const __m256d x = _mm256_mul_pd(_mm256_cvtepi32_pd(counts), factor);
  const __m256d sign = _mm256_and_pd(x, _mm256_set1_pd(-0.0));
  // The addend is the largest double below one half, carrying the sign of the product. A plain 0.5
  // would lift 0.49999999999999994 to 1, while this one still takes 2.5 to 3. A count of 0 stays
  // 0.
  const __m256d half = _mm256_or_pd(sign, _mm256_set1_pd(0.49999999999999994));
  // Clearing the sign bit gives the magnitude, and the unordered not-less-than test also flags
  // NaN. The result is merged into the caller's mask, so one check covers several calls.
  outside = _mm256_or_pd(outside, _mm256_cmp_pd(_mm256_andnot_pd(_mm256_set1_pd(-0.0), x), _mm256_set1_pd(0x1p30),
                                                _CMP_NLT_UQ));
  return _mm256_cvttpd_epi32(_mm256_add_pd(x, half));
}

// Must give the same counts as ScaleMember, so a change to the factor, the scaled fields or the
// card rule belongs in both.
FC_AVX2 void ScaleToMinutesAvx2(std::vector<Member>& members, aftermatch::Played played) {
  for (int i : played) {
    Member& m = members[static_cast<size_t>(i)];
    if (m.playingTime <= 0) continue;
    const double by = static_cast<double>(m.playingTime - 90) * 0.01 + 1.0;
    const __m256d factor = _mm256_set1_pd(by);
    auto* counts = reinterpret_cast<__m128i*>(&m.numberOfSnatchShoot);
    __m256d outside = _mm256_setzero_pd();
    __m128i scaled[5];
    for (int k = 0; k < 5; ++k) scaled[k] = ScaleFour(_mm_loadu_si128(counts + k), factor, outside);
    // Nothing has been stored yet, so ScaleMember starts from the original counts. Storing before
    // this check would scale them twice.
    if (_mm256_movemask_pd(outside) != 0) [[unlikely]] {
      ScaleMember(m);
      continue;
    }
    // The penalties won and scored kept.
    scaled[4] = _mm_blend_epi32(scaled[4], _mm_loadu_si128(counts + 4), 0xC);
    // Blend mask 0xC took lanes 2 and 3 of the last block, counts 18 and 19, from the record, so
    // this store writes those two back unchanged.
    for (int k = 0; k < 5; ++k) _mm_storeu_si128(counts + k, scaled[k]);
    if (m.tackleCount != 0) m.tackleCount = linedraws::Rounded(by * m.tackleCount);
    // Has to follow the stores, which overwrite foulCount with its scaled value.
    m.foulCount += m.yellowCard + m.redCard;
  }
}
#endif

}  // namespace

void aftermatch::ScaleToMinutes(std::vector<Member>& members, Played played) {
#ifdef FC_SPLITMIX_LANES
  // The macro decides whether the vector path is built, and Vectors() whether it is taken at run
  // time.
  if (fc::Random::Vectors()) return ScaleToMinutesAvx2(members, played);
#endif
  for (int i : played) ScaleMember(members[static_cast<size_t>(i)]);
}

int aftermatch::Corners(fc::Random& rng, const std::vector<Member>& members, Played played) {
  int shots = 0;
  int clearances = 0;
  for (int i : played) {
    const Member& m = members[static_cast<size_t>(i)];
    shots += m.numberOfSnatchShoot + m.numberOfBreakthroughShoot + m.numberOfLongRangeShoot;
    clearances += m.clearanceKickCount;
  }
  // The upper bound is exclusive, so each share is 20 to 50 percent. With p 30, q 40, 12 shots and
  // 20 clearances, 3.6 + 8 = 11.6 gives 12 corners. Both draws happen even when the totals are
  // zero.
  const int p = rng.Next(20, 51);
  const int q = rng.Next(20, 51);
  return fc::RoundAwayToInt((p * 0.01) * shots + (q * 0.01) * clearances);
}

void CompetitionSystem::GetRealData(int competitionInformationIndex) {
  CompetitionInformation& match = competitionInformation.at(competitionInformationIndex);
  for (auto* members : {&match.team1Members, &match.team2Members})
    aftermatch::ScaleToMinutes(*members, PlayedMembers(*members).List());
}

void CompetitionSystem::GetCornerCount(int competitionInformationIndex) {
  CompetitionInformation& match = competitionInformation.at(competitionInformationIndex);
  // One generator serves both sides, so team 1's two draws come before team 2's.
  fc::Random rng;
  match.team1Corner = aftermatch::Corners(rng, match.team1Members, PlayedMembers(match.team1Members).List());
  match.team2Corner = aftermatch::Corners(rng, match.team2Members, PlayedMembers(match.team2Members).List());
}

void CompetitionSystem::SettleMatch(const std::vector<Team*>& teams, int competitionInformationIndex, int team1Index,
                                    int team2Index) {
  CompetitionInformation& match = competitionInformation.at(competitionInformationIndex);
  const Team& club1 = *teams.at(team1Index);
  const Team& club2 = *teams.at(team2Index);
  std::vector<Member>& members1 = match.team1Members;
  std::vector<Member>& members2 = match.team2Members;
  // Lines as long as their clubs (as the round makes them): the steps read
  // the same members whether bounded by the club or by its lines.
  if (members1.size() != club1.characters.size() || members2.size() != club2.characters.size()) {
    // Here each step is called through its member function, in the same order as below; scaling
    // stays first because the corners read scaled shots and clearances.
    GetRealData(competitionInformationIndex);
    GetAssisting(teams, team1Index, team2Index, competitionInformationIndex);
    GetPenaltyGoals(teams, team1Index, team2Index, competitionInformationIndex);
    GetFreeGoals(teams, competitionInformationIndex, team1Index, team2Index);
    GetCornerCount(competitionInformationIndex);
    return;
  }
  // Named objects rather than temporaries, so they outlive the lists taken from them, which all
  // later steps share.
  const PlayedMembers played1(members1);
  const PlayedMembers played2(members2);
  const aftermatch::Played p1 = played1.List();
  const aftermatch::Played p2 = played2.List();
  aftermatch::ScaleToMinutes(members1, p1);
  aftermatch::ScaleToMinutes(members2, p2);
  {
    // Each drawing step has its own generator, shared by both sides with team 1 first, as in
    // GetPenaltyGoals and GetCornerCount.
    fc::Random rng;
    aftermatch::GiveAssists(club1, members1, p1, rng);
    aftermatch::GiveAssists(club2, members2, p2, rng);
  }
  {
    fc::Random rng;
    aftermatch::SettlePenalties(club1, members1, p1, rng);
    aftermatch::SettlePenalties(club2, members2, p2, rng);
  }
  {
    fc::Random rng;
    // Sides are crossed: a team's free kicks come from a fifth of its opponents' fouls, so 13
    // fouls give 2.6, rounded to 3.
    const int freeKicks1 = fc::RoundAwayToInt(0.2 * aftermatch::Fouls(members2, p2));
    const int freeKicks2 = fc::RoundAwayToInt(0.2 * aftermatch::Fouls(members1, p1));
    aftermatch::TakeFreeKicks(club1, freeKicks1, members1, p1, rng);
    aftermatch::TakeFreeKicks(club2, freeKicks2, members2, p2, rng);
  }
  fc::Random rng;
  match.team1Corner = aftermatch::Corners(rng, members1, p1);
  match.team2Corner = aftermatch::Corners(rng, members2, p2);
}
