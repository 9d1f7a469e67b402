// One footballer's line of a whole match: grades from his form props, one
// generator per count, possession factors, position caps, traits, cards and
// injury. The home and away routines are one routine run for side 1 or 2.
#include <algorithm>
#include <array>
#include <limits>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "club/Team.h"
#include "footballer/Character.h"
#include "match/CompetitionSystem.h"
#include "match/LineDraws.h"
#include "match/MatchTables.h"
#include "match/PositionText.h"
#include "platform/Random.h"
#include "platform/Rounding.h"
#include "platform/SplitMixLanes.h"

namespace {

using Member = CompetitionSystem::TeamMemberInformation;

// fc::RoundAwayToInt(x).
FC_LINE_STEP int R(double x) { return linedraws::Rounded(x); }
// The grades R(n / 2.0) and R(n / 3.0) of a sum of props.
FC_LINE_STEP linedraws::HalfOf H(int n) { return {n}; }
FC_LINE_STEP linedraws::ThirdOf T(int n) { return {n}; }
// R(factor x count) of a count the tables give (at or above 0 and small):
// with the side's factors at or above 0 and below 2^20 (kPlainFactors) the
// product is too, and rounds as a count.
template <bool kPlainFactors>
FC_LINE_STEP int Scaled(double factor, int count) {
  if constexpr (kPlainFactors) return linedraws::RoundedCount(factor * count);
  return linedraws::Rounded(factor * count);
}

// How the position played caps the snatch, breakthrough and long-range shots.
enum class ShotCap { kNone, kDM, kCD, kFullBack, kGK };

ShotCap ShotCapOf(const std::string& position) {
  if (PositionText::Contains(position, "DM")) return ShotCap::kDM;
  if (PositionText::Contains(position, "CD")) return ShotCap::kCD;
  if (PositionText::Contains(position, "RB") || PositionText::Contains(position, "LB")) return ShotCap::kFullBack;
  if (PositionText::Contains(position, "GK")) return ShotCap::kGK;
  return ShotCap::kNone;
}

FC_LINE_STEP void CapShotsByPosition(ShotCap cap, Member& m) {
  auto atMost = [](int& count, int cap) { count = std::min(count, cap); };
  switch (cap) {
    case ShotCap::kDM:
      atMost(m.numberOfSnatchShoot, 2);
      m.numberOfBreakthroughShoot = 0;
      break;
    case ShotCap::kCD:
      atMost(m.numberOfSnatchShoot, 2);
      m.numberOfBreakthroughShoot = 0;
      atMost(m.numberOfLongRangeShoot, 1);
      break;
    case ShotCap::kFullBack:
      m.numberOfSnatchShoot = 0;
      atMost(m.numberOfBreakthroughShoot, 2);
      atMost(m.numberOfLongRangeShoot, 1);
      break;
    case ShotCap::kGK:
      m.numberOfSnatchShoot = 0;
      m.numberOfBreakthroughShoot = 0;
      atMost(m.numberOfLongRangeShoot, 2);
      break;
    case ShotCap::kNone:
      break;
  }
}

// The possession factors of a side, own and opponent's: every line of a
// match asks for the same two rates, so the last two answers are kept.
struct PossessionFactors {
  double ownRate, opponentRate;
  double own, opponent;
};

PossessionFactors PossessionFactorsOf(double ownRate, double opponentRate) {
  // Not-a-number rates equal no rate, so the empty entries never answer.
  constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
  static PossessionFactors kept[2] = {{kNone, kNone, 0, 0}, {kNone, kNone, 0, 0}};
  for (const PossessionFactors& f : kept)
    if (f.ownRate == ownRate && f.opponentRate == opponentRate) return f;
  const PossessionFactors fresh{ownRate, opponentRate, fc::RoundAway(1 + 2 * ownRate - 2 * opponentRate, 2),
                                fc::RoundAway(1 - 2 * ownRate + 2 * opponentRate, 2)};
  kept[1] = kept[0];
  kept[0] = fresh;
  return fresh;
}

// The quiet source of a line's generators (only while nobody watches the
// draws): the seed source held in FreshGenerators for all the lines of a
// side, and the seeds of the generators ahead with their first draws' bits
// worked out in blocks of eight (with AVX2 eight at a time). A generator
// takes the seeds in order, as `fc::Random` made one after another would,
// so every value and the source's end stay as they are; working out more
// than are made changes nothing.
constexpr int kBlock = 8;
constexpr uint64_t kStep = fc::kSplitMixStep;
// The most generators one line makes (an outfield player's line with every
// count drawn), and the seeds held at a time.
constexpr int kMostPerLine = 23;
constexpr int kHeld = 256;

// Seeds of the kBlock x `blocks` generators after `counter`, and the high
// halves of their first draws' bits (what a draw's pick reads).
void PeekPlain(uint64_t counter, int blocks, uint64_t* seeds, uint32_t* first) {
  for (int k = 0; k < kBlock * blocks; ++k) {
    seeds[k] = fc::SplitMix(counter += kStep);
    first[k] = static_cast<uint32_t>(fc::SplitMix(seeds[k] + kStep) >> 32);
  }
}

#ifdef FC_SPLITMIX_LANES
FC_AVX2 void PeekAvx2(uint64_t counter, int blocks, uint64_t* seeds, uint32_t* first) {
  namespace lanes = fc::lanes;
  lanes::Block b = lanes::BlockAt(counter);
  const __m256i step = _mm256_set1_epi64x(static_cast<long long>(kStep));
  for (int k = 0; k < kBlock * blocks; k += kBlock) {
    // Generators k, k + 2, .. in `even`, k + 1, k + 3, .. in `odd`.
    const __m256i even = lanes::Mix4(b.even);
    const __m256i odd = lanes::Mix4(b.odd);
    const __m256i low = _mm256_unpacklo_epi64(even, odd);   // k, k + 1 | k + 4, k + 5
    const __m256i high = _mm256_unpackhi_epi64(even, odd);  // k + 2, k + 3 | k + 6, k + 7
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(seeds + k), _mm256_permute2x128_si256(low, high, 0x20));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(seeds + k + 4), _mm256_permute2x128_si256(low, high, 0x31));
    // The first draws' top halves, low in each lane: the odd ones moved up.
    const __m256i evenTop = lanes::MixTop4(_mm256_add_epi64(even, step));
    const __m256i oddTop = lanes::MixTop4(_mm256_add_epi64(odd, step));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(first + k),
                        _mm256_blend_epi32(evenTop, _mm256_slli_epi64(oddTop, 32), 0xAA));
    lanes::Advance(b);
  }
}
#endif

// A generator of the quiet source: its first draw read from the block,
// later ones from its seed, quiet draws all (an empty range returns lo
// without a draw, as Next does).
class BlockRandom {
 public:
  static constexpr bool kDrawsInRange = true;
  BlockRandom(uint64_t seed, uint32_t first) : seed_(seed), first_(first) {}
  [[gnu::always_inline]] int Next(int lo, int hi) {
    if (hi <= lo) return lo;
    const uint64_t bits = drawn_ == 0 ? first_ : fc::SplitMix(seed_ + (drawn_ + 1) * kStep) >> 32;
    ++drawn_;
    const uint64_t range = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo);
    return static_cast<int>(static_cast<int64_t>(lo) + static_cast<int64_t>((bits * range) >> 32));
  }
  [[gnu::always_inline]] int Next(int hi) { return Next(0, hi); }

 private:
  uint64_t seed_;
  uint64_t first_;
  uint64_t drawn_ = 0;
};

// The generators of one line: the next seeds held, taken one after another
// with no check (the source holds enough for a whole line before it starts).
struct LineGenerators {
  const uint64_t* seeds;
  const uint32_t* first;
  int made = 0;
  [[gnu::always_inline]] BlockRandom Make() {
    const int k = made++;
    return BlockRandom(seeds[k], first[k]);
  }
};

class BlockGenerators {
 public:
  BlockGenerators() = default;
  ~BlockGenerators() { fresh_.Skip(before_ + next_); }
  BlockGenerators(const BlockGenerators&) = delete;
  BlockGenerators& operator=(const BlockGenerators&) = delete;
  // The generators of the next line, with the seeds of a whole line ahead
  // (of up to four of the `lines` still to come when more are worked out).
  [[gnu::always_inline]] LineGenerators NextLine(int lines) {
    if (held_ - next_ < kMostPerLine) [[unlikely]] HoldMore(std::min(lines, 4));
    return {seeds_ + next_, first_ + next_};
  }
  // The line made `made` generators.
  [[gnu::always_inline]] void Made(int made) { next_ += made; }

 private:
  [[gnu::noinline]] void HoldMore(int lines);

  fc::FreshGenerators fresh_;
  int before_ = 0;  // generators made before seeds_[0]
  int next_ = 0;    // the next generator's seed in seeds_
  int held_ = 0;    // seeds worked out in seeds_
  uint64_t seeds_[kHeld];
  uint32_t first_[kHeld];
};

void BlockGenerators::HoldMore(int lines) {
  const int wanted = kMostPerLine * lines;
  if (held_ + wanted + kBlock > kHeld) {
    // The seeds not yet taken moved to the front.
    std::copy(seeds_ + next_, seeds_ + held_, seeds_);
    std::copy(first_ + next_, first_ + held_, first_);
    before_ += next_;
    held_ -= next_;
    next_ = 0;
  }
  const int blocks = (wanted - (held_ - next_) + kBlock - 1) / kBlock;
  const uint64_t counter = fresh_.Counter() + static_cast<uint64_t>(before_ + held_) * kStep;
#ifdef FC_SPLITMIX_LANES
  if (fc::Random::Vectors())
    PeekAvx2(counter, blocks, seeds_ + held_, first_ + held_);
  else
#endif
    PeekPlain(counter, blocks, seeds_ + held_, first_ + held_);
  held_ += kBlock * blocks;
}

// What the position played tells the line: in goal or not, the shot caps
// and the terms of the position tables.
struct PositionFacts {
  bool keeper = false;
  ShotCap cap = ShotCap::kNone;
  linedraws::PositionTerms terms;
};

PositionFacts FactsOfText(const std::string& position) {
  PositionFacts facts;
  facts.keeper = PositionText::Contains(position, "GK");
  facts.cap = ShotCapOf(position);
  facts.terms = linedraws::TermsOf(position);
  return facts;
}

// The facts of each code, read from its text as any other text is read.
const std::array<PositionFacts, Position::kCount> kFactsOfCode = [] {
  std::array<PositionFacts, Position::kCount> facts{};
  for (int c = 0; c < Position::kCount; ++c) facts[c] = FactsOfText(std::string(Position::kCodeTexts[c]));
  return facts;
}();

// The facts of a code read in place; those of any other text worked out
// into `other`.
FC_LINE_STEP const PositionFacts* FactsOf(const std::string& position, PositionFacts& other) {
  const int code = Position::CodeIndex(position);
  if (code >= 0) [[likely]]
    return &kFactsOfCode[static_cast<size_t>(code)];
  other = FactsOfText(position);
  return &other;
}

// Traits kFirstTrait..kLastTrait held (level above 0) as bits from bit 0.
constexpr int kFirstTrait = 27;
constexpr int kLastTrait = 43;
static_assert(kLastTrait < Trait::kCount && kLastTrait - kFirstTrait == 16);

FC_LINE_STEP unsigned TraitBits(const std::array<int, Trait::kCount>& levels) {
#if defined(__SSE2__)
  // Four levels to a compare, the sixteen masks narrowed to bytes.
  const __m128i zero = _mm_setzero_si128();
  const int* from = levels.data() + kFirstTrait;
  auto held = [&](int k) {
    return _mm_cmpgt_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(from + k)), zero);
  };
  const __m128i bytes = _mm_packs_epi16(_mm_packs_epi32(held(0), held(4)), _mm_packs_epi32(held(8), held(12)));
  return static_cast<unsigned>(_mm_movemask_epi8(bytes)) | (levels[kLastTrait] > 0 ? 1u << 16 : 0u);
#else
  unsigned bits = 0;
  for (int t = kFirstTrait; t <= kLastTrait; ++t)
    if (levels[static_cast<size_t>(t)] > 0) bits |= 1u << (t - kFirstTrait);
  return bits;
#endif
}

// What the line reads of the copy (position, form, body, pass) and of the
// footballer (traits, injury chance), read once.
struct LineInputs {
  const PositionFacts* position = nullptr;
  int form = -1;
  unsigned traits = 0;  // bit t - kFirstTrait: trait t held
  int limitingVelocity = 0, flexible = 0, strong = 0, balence = 0, pass = 0;
  MatchTables::InjuryRow injuryRow{};
  int injuryModifier = 0;

  bool Has(int trait) const { return (traits >> (trait - kFirstTrait)) & 1u; }
};

FC_LINE_STEP LineInputs ReadLine(const Character& C, const Character& F, int weatherInjuryTerm,
                                  PositionFacts& otherPosition) {
  LineInputs in;
  in.position = FactsOf(C.position.position1, otherPosition);
  in.form = MatchTables::FormIndex(C.state);
  in.traits = TraitBits(F.trait.traitIsTrue);
  const Skeleton& body = C.characterSkeleton;
  in.limitingVelocity = body.limitingVelocity;
  in.flexible = body.flexible;
  in.strong = body.strong;
  in.balence = body.balence;
  in.pass = C.mentality.pass;
  in.injuryRow = MatchTables::kInjury.ForGrade(F.characterSkeleton.stamina);
  in.injuryModifier =
      linedraws::InjuryModifierOf(weatherInjuryTerm, F.injury.injuryGrade == 1,
                                  in.Has(linedraws::kGlassTrait), in.Has(linedraws::kWeakTrait),
                                  in.Has(linedraws::kToughTrait));
  return in;
}

// Shots on target of one kind: the generator's count (a negative answer,
// from a form letter it does not know, counts as none), one more shot and
// one more on target for each of the kind's two traits, and never more on
// target than shots.
template <typename Gens, typename Grade>
FC_LINE_STEP void ShotsOnTarget(Gens& gens, const LineInputs& in, Grade grade, int traitA, int traitB, int& shots, int& onTarget) {
  onTarget = std::max(linedraws::ShotsOnTarget(gens, shots, in.form, grade), 0);
  for (int trait : {traitA, traitB}) {
    if (in.Has(trait)) {
      ++shots;
      ++onTarget;
    }
  }
  onTarget = std::min(onTarget, shots);
}

template <typename Gens, typename Grade>
FC_LINE_STEP int Goals(Gens& gens, int onTarget, int form, Grade grade) {
  return std::max(linedraws::Goals(gens, onTarget, form, grade), 0);
}

constexpr int kCardMinuteFrom = 10;
constexpr int kCardMinuteTo = 91;  // excluded

template <typename Gens, typename Rng>
FC_LINE_STEP void DrawCards(Gens& gens, Rng& rng, int cardGrade, Member& m) {
  m.yellowCard = linedraws::YellowCards(gens, cardGrade);
  if (m.yellowCard == 2) {
    const int first = rng.Next(kCardMinuteFrom, kCardMinuteTo);
    const int second = rng.Next(kCardMinuteFrom, kCardMinuteTo);
    m.yellowCardTime1 = std::min(first, second);
    m.yellowCardTime2 = std::max(first, second);
  } else if (m.yellowCard == 1) {
    m.yellowCardTime1 = rng.Next(kCardMinuteFrom, kCardMinuteTo);
  }
  m.redCard = linedraws::RedCards(gens, cardGrade, m.yellowCard);
  if (m.redCard != 1) return;
  if (m.yellowCard == 2) {
    m.redCardTime = m.yellowCardTime2;
    return;
  }
  m.redCardTime = rng.Next(kCardMinuteFrom, kCardMinuteTo);
  // A yellow card shown at or after the straight red is taken back.
  if (m.yellowCard == 1 && m.yellowCardTime1 >= m.redCardTime) m.yellowCard = 0;
}

// What the line reads of its match: the side's possession factors and the
// opponent's back-court combat power.
struct SideTerms {
  double own, opponent, opponentBackCourt;
  // Both factors at or above 0 and below 2^20 (false for not-a-number).
  bool PlainFactors() const { return own >= 0 && own < 0x1p20 && opponent >= 0 && opponent < 0x1p20; }
};

// The line's draws, every generator made from `gens` in the order the
// counts are worked out; the line's own generator first.
template <bool kPlainFactors, typename Gens>
FC_LINE_STEP void DrawLine(Gens&& gens, const LineInputs& in, const SideTerms& side, Member& m) {
  auto rng = gens.Make();

  const auto& P = m.reactionProp.skillReactionProp;
  const int Pdefend = m.reactionProp.defendReactionProp;
  const CompetitionSystem::GradeProp& G = m.gradeProp;
  const int form = in.form;
  const linedraws::PositionTerms& terms = in.position->terms;
  const double own = side.own;
  const double opponent = side.opponent;
  const double opponentBackCourt = side.opponentBackCourt;

  if (in.position->keeper) {
    m.numberOfSnatchShoot = 0;
    m.numberOfBreakthroughShoot = 0;
    m.crossCount = 0;
    m.tackleCount = 0;
  } else {
    m.numberOfSnatchShoot = Scaled<kPlainFactors>(
        own, linedraws::Shoots(
                 gens, R((G.bounceGradeProp + G.offendGradeProp + G.skillGradeProp[12]) / 3 - opponentBackCourt)));
    m.numberOfBreakthroughShoot = Scaled<kPlainFactors>(
        own, linedraws::Shoots(gens, R((G.explosivenessGradeProp + G.offendGradeProp + G.skillGradeProp[1]) / 3 -
                                       opponentBackCourt)));
    m.crossCount = linedraws::CrossCount(gens, H(P[15] + P[28]), terms.cross);
    if (in.Has(35)) m.crossCount += rng.Next(1, 3);
    m.tackleCount = Scaled<kPlainFactors>(own, linedraws::Tackle(gens, T(Pdefend + P[20] + P[21]), P[22], form));
    if (in.Has(37)) m.tackleCount += rng.Next(1, 4);
  }
  m.numberOfLongRangeShoot = Scaled<kPlainFactors>(
      own, linedraws::Shoots(
               gens, R((G.legStrengthGradeProp + G.offendGradeProp + G.skillGradeProp[10]) / 3 - opponentBackCourt)));
  CapShotsByPosition(in.position->cap, m);

  ShotsOnTarget(gens, in, H(P[6] + P[8]), 28, 30, m.numberOfSnatchShoot, m.numberOfSnatchShootsOnTarget);
  ShotsOnTarget(gens, in, H(in.limitingVelocity + P[2]), 27, 31, m.numberOfBreakthroughShoot,
                m.numberOfBreakthroughShootsOnTarget);
  ShotsOnTarget(gens, in, H(P[7] + P[9]), 29, 32, m.numberOfLongRangeShoot, m.numberOfLongRangeShootsOnTarget);

  m.numberOfSnatchGoals = Goals(gens, m.numberOfSnatchShootsOnTarget, form, H(in.flexible + P[7]));
  m.numberOfBreakthroughGoals = Goals(gens, m.numberOfBreakthroughShootsOnTarget, form, H(P[0] + P[3]));
  m.numberOfLongRangeGoals = Goals(gens, m.numberOfLongRangeShootsOnTarget, form, H(P[7] + P[11]));

  m.shortPassCount =
      Scaled<kPlainFactors>(own, linedraws::ShortPassCount(gens, T(in.pass + P[13] + P[16]), form, terms.shortPassFactor));
  if (in.Has(33)) m.shortPassCount += rng.Next(10, 21);
  m.killerPassCount = linedraws::KillerPassCount(gens, H(P[14] + P[16]));
  if (in.Has(34)) m.killerPassCount += rng.Next(1, 4);
  m.possessionLost = Scaled<kPlainFactors>(opponent, linedraws::PossessionLost(gens, H(P[4] + P[5]), form, terms.possessionLost));
  if (in.Has(39)) m.possessionLost += rng.Next(1, 4);
  m.interceptionCount = Scaled<kPlainFactors>(own, linedraws::Interception(gens, T(Pdefend + P[18] + P[19]), P[22], form));
  if (in.Has(36)) m.interceptionCount += rng.Next(1, 4);
  m.clearanceKickCount = Scaled<kPlainFactors>(own, linedraws::ClearanceKick(gens, T(Pdefend + P[11] + P[17])));
  if (in.Has(38)) m.clearanceKickCount += rng.Next(1, 4);
  m.saveCount = Scaled<kPlainFactors>(own, linedraws::Save(gens, in.position->keeper, form, H(P[24] + P[25])));

  m.foulCount = Scaled<kPlainFactors>(opponent, linedraws::Foul(gens, linedraws::LessThirdRounded(P[22], in.flexible + in.strong + in.balence),
                                                 terms.foul));
  if (in.Has(43)) m.foulCount += rng.Next(0, 3);
  if (in.Has(40)) m.foulCount += rng.Next(0, 3);
  m.offsideCount = linedraws::Offside(gens, terms.offside);
  m.creatingPenaltyCount = linedraws::PenaltiesWon(gens, T(P[1] + P[3] + P[27]));

  DrawCards(gens, rng, P[22] - Pdefend, m);
  auto injuryRng = gens.Make();
  m.isInjury = linedraws::Injured(injuryRng, in.injuryRow, in.injuryModifier);
  if (m.isInjury) m.injuryTime = rng.Next(kCardMinuteFrom, kCardMinuteTo);
}

// What the lines of one side share.
struct LineSide {
  std::vector<Member>& records;
  const Team& club;
  SideTerms terms;
  int weatherInjuryTerm;
};

FC_LINE_STEP LineInputs ReadLine(const LineSide& side, int k, PositionFacts& otherPosition) {
  return ReadLine(*side.club.cloneCharacter.at(static_cast<size_t>(k)),
                  *side.club.characters.at(static_cast<size_t>(k)), side.weatherInjuryTerm, otherPosition);
}

void DrawWatchedLines(const LineSide& side, const int* members, int count) {
  for (int i = 0; i < count; ++i) {
    const int k = members[i];
    Member& m = side.records.at(static_cast<size_t>(k));
    PositionFacts otherPosition;
    DrawLine<false>(linedraws::WatchedGenerators{}, ReadLine(side, k, otherPosition), side.terms, m);
  }
}

template <bool kPlainFactors>
void DrawQuietLines(const LineSide& side, const int* members, int count) {
  BlockGenerators source;
  PositionFacts otherPosition;
  // Members below every list's size are read without a check each; any
  // other takes the checked reads (which throw).
  const size_t fits = std::min({side.records.size(), side.club.cloneCharacter.size(), side.club.characters.size()});
  for (int i = 0; i < count; ++i) {
    const size_t k = static_cast<size_t>(members[i]);
    if (k >= fits) [[unlikely]]
      (void)ReadLine(side, static_cast<int>(k), otherPosition), (void)side.records.at(k);
    Member& m = side.records[k];
    const LineInputs in =
        ReadLine(*side.club.cloneCharacter[k], *side.club.characters[k], side.weatherInjuryTerm, otherPosition);
    LineGenerators gens = source.NextLine(count - i);
    DrawLine<kPlainFactors>(gens, in, side.terms, m);
    source.Made(gens.made);
  }
}

}  // namespace

void CompetitionSystem::GetTeam1CompetitionData(const std::vector<Team*>& team, int competitionInformationIndex,
                                                int team1Index, int characterIndex) {
  GetSideCompetitionData(team, competitionInformationIndex, team1Index, characterIndex, 1);
}

void CompetitionSystem::GetTeam2CompetitionData(const std::vector<Team*>& team, int competitionInformationIndex,
                                                int team2Index, int characterIndex) {
  GetSideCompetitionData(team, competitionInformationIndex, team2Index, characterIndex, 2);
}

void CompetitionSystem::GetSideCompetitionData(const std::vector<Team*>& team, int competitionInformationIndex,
                                               int teamIndex, int characterIndex, int side) {
  GetSideLines(team, competitionInformationIndex, teamIndex, side, &characterIndex, 1);
}

void CompetitionSystem::GetSideLines(const std::vector<Team*>& team, int competitionInformationIndex, int teamIndex,
                                     int side, const int* members, int count) {
  CompetitionInformation& rec = competitionInformation.at(competitionInformationIndex);
  std::vector<Member>& records = MembersOf(rec, side);
  const Team& club = *team.at(teamIndex);
  const double ownRate = side == 1 ? rec.team1_BallControlRate : rec.team2_BallControlRate;
  const double opponentRate = side == 1 ? rec.team2_BallControlRate : rec.team1_BallControlRate;
  const double opponentBackCourt = side == 1 ? rec.team2BackCourtCombatPowerScore : rec.team1BackCourtCombatPowerScore;
  const PossessionFactors factors = PossessionFactorsOf(ownRate, opponentRate);
  const SideTerms terms{factors.own, factors.opponent, opponentBackCourt};
  const int weatherTerm = linedraws::WeatherInjuryTerm(weather.at(competitionInformationIndex));

  const LineSide lines{records, club, terms, weatherTerm};
  if (fc::RandomSource::Watched())
    DrawWatchedLines(lines, members, count);
  else if (terms.PlainFactors())
    DrawQuietLines<true>(lines, members, count);
  else
    DrawQuietLines<false>(lines, members, count);
}
