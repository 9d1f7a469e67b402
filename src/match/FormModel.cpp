// Form of the day: every member of both clubs gets stability props drawn
// around his levels, reaction props moved by his reaction level, and weights.
#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "club/Team.h"
#include "footballer/Character.h"
#include "match/CompetitionSystem.h"
#include "platform/Random.h"
#include "platform/SplitMixLanes.h"

namespace {

using Member = CompetitionSystem::TeamMemberInformation;

// The weight of each level 0..15: 0 below level 1, a level above 15 weighs
// as 15.
constexpr double kWeightOf[16] = {0.0,  1.0,  2.2,  3.6,  5.2,  7.0,  9.0,  11.2,
                                  13.6, 16.2, 19.0, 22.0, 25.5, 28.6, 32.2, 36.0};

// A draw from min(determinacy, level) - 2 up to level + 1 (at least four
// values, so the range is never empty).
int StabilityAround(fc::Random& rng, int determinacy, int level) {
  return rng.Next(std::min(determinacy, level) - 2, level + 2);
}

// The member's 32 stability draws, each seen by the watchers.
void DrawStability(fc::Random& source, const Character& copy, CompetitionSystem::StabilityProp& prop) {
  // The generator's state kept in a register for the member's 32 draws.
  fc::Random rng = source;
  const int det = copy.mentality.determinacy;
  for (int k = 0; k < Skill::kCount; ++k)
    prop.skillStabilityProp[k] = StabilityAround(rng, det, copy.characterSkill.skillProp[k]);
  prop.offendStabilityProp = StabilityAround(rng, det, copy.mentality.offend);
  prop.defendStabilityProp = StabilityAround(rng, det, copy.mentality.defend);
  prop.passStabilityProp = StabilityAround(rng, det, copy.mentality.pass);
  source = rng;
  for (int& v : prop.skillStabilityProp) v = std::max(v, 1);
  for (int* v : {&prop.offendStabilityProp, &prop.defendStabilityProp, &prop.passStabilityProp}) *v = std::max(*v, 1);
}

void DrawReaction(int reaction, const CompetitionSystem::StabilityProp& stability,
                  CompetitionSystem::ReactionProp& prop) {
  for (size_t k = 0; k < stability.skillStabilityProp.size(); ++k)
    CompetitionSystem::GetReactionValue(reaction, prop.skillReactionProp[k], stability.skillStabilityProp[k]);
  CompetitionSystem::GetReactionValue(reaction, prop.offendReactionProp, stability.offendStabilityProp);
  CompetitionSystem::GetReactionValue(reaction, prop.defendReactionProp, stability.defendStabilityProp);
  CompetitionSystem::GetReactionValue(reaction, prop.passReactionProp, stability.passStabilityProp);
}

void WeighMember(const Character& copy, const CompetitionSystem::ReactionProp& reaction,
                 CompetitionSystem::GradeProp& prop) {
  for (size_t k = 0; k < reaction.skillReactionProp.size(); ++k)
    CompetitionSystem::GetGrade(reaction.skillReactionProp[k], prop.skillGradeProp[k]);
  CompetitionSystem::GetGrade(reaction.offendReactionProp, prop.offendGradeProp);
  CompetitionSystem::GetGrade(reaction.defendReactionProp, prop.defendGradeProp);
  CompetitionSystem::GetGrade(reaction.passReactionProp, prop.passGradeProp);
  const Skeleton& s = copy.characterSkeleton;
  CompetitionSystem::GetGrade(s.explosiveness, prop.explosivenessGradeProp);
  CompetitionSystem::GetGrade(s.limitingVelocity, prop.limitingVelocityGradeProp);
  CompetitionSystem::GetGrade(s.reaction, prop.reactionGradeProp);
  CompetitionSystem::GetGrade(s.bounce, prop.bounceGradeProp);
  CompetitionSystem::GetGrade(s.flexible, prop.flexibleGradeProp);
  CompetitionSystem::GetGrade(s.strong, prop.strongGradeProp);
  CompetitionSystem::GetGrade(s.balence, prop.balenceGradeProp);
  CompetitionSystem::GetGrade(s.legStrength, prop.legStrengthGradeProp);
  CompetitionSystem::GetGrade(s.stamina, prop.staminaGradeProp);
  CompetitionSystem::GetGrade(s.antipodal, prop.antipodalGradeProp);
  CompetitionSystem::GetGrade(copy.mentality.determinacy, prop.determinacyGradeProp);
  CompetitionSystem::GetGrade(copy.mentality.attitude, prop.attitudeGradeProp);
}

// The level an attribute plays at: reaction and stability (both at least 1)
// with a draw d in [0, 100). The bands below 33 - r, 67 - 2r and 91 - r
// (rising for every r) are counted without branching on the draw: s - 2 ..
// s + 1, and never below 1 (for s 2 the lowest band is 1).
inline int ReactionLevel(int reaction, int stability, int d) {
  const int r = std::min(reaction, 15);
  const int s = std::min(stability, 15);
  const int banded = s - 2 + (d >= 33 - r) + (d >= 67 - 2 * r) + (d >= 91 - r);
  const int lowest = d < 80 - 5 * r ? 1 : 2;
  return s == 1 ? lowest : std::max(banded, 1);
}

// ---- The pass while nobody watches the draws: every form prop of a member
// written in place, the ones the watched steps leave alone as 0.

// The 32 attributes a member's stability and reaction props are drawn for,
// in their draw order: the 29 skills, then offend, defend and pass.
constexpr int kFormDraws = Skill::kCount + 3;

using StabilityProp = CompetitionSystem::StabilityProp;
using ReactionProp = CompetitionSystem::ReactionProp;
using GradeProp = CompetitionSystem::GradeProp;

// The vector pass stores each props record whole: its values one after
// another in draw order (then, for the grades, the body values in the
// footballer record's order, determinacy and attitude), and reads the
// mentality and body values it weighs as they stand.
static_assert(offsetof(StabilityProp, offendStabilityProp) == Skill::kCount * sizeof(int) &&
              offsetof(StabilityProp, defendStabilityProp) == (Skill::kCount + 1) * sizeof(int) &&
              offsetof(StabilityProp, passStabilityProp) == (Skill::kCount + 2) * sizeof(int) &&
              sizeof(StabilityProp) == kFormDraws * sizeof(int));
static_assert(offsetof(ReactionProp, offendReactionProp) == Skill::kCount * sizeof(int) &&
              offsetof(ReactionProp, defendReactionProp) == (Skill::kCount + 1) * sizeof(int) &&
              offsetof(ReactionProp, passReactionProp) == (Skill::kCount + 2) * sizeof(int) &&
              sizeof(ReactionProp) == kFormDraws * sizeof(int));
constexpr size_t GradeAt(int k) { return static_cast<size_t>(k) * sizeof(double); }
static_assert(offsetof(GradeProp, offendGradeProp) == GradeAt(29) && offsetof(GradeProp, defendGradeProp) == GradeAt(30) &&
              offsetof(GradeProp, passGradeProp) == GradeAt(31) &&
              offsetof(GradeProp, explosivenessGradeProp) == GradeAt(32) &&
              offsetof(GradeProp, limitingVelocityGradeProp) == GradeAt(33) &&
              offsetof(GradeProp, reactionGradeProp) == GradeAt(34) && offsetof(GradeProp, bounceGradeProp) == GradeAt(35) &&
              offsetof(GradeProp, flexibleGradeProp) == GradeAt(36) && offsetof(GradeProp, strongGradeProp) == GradeAt(37) &&
              offsetof(GradeProp, balenceGradeProp) == GradeAt(38) &&
              offsetof(GradeProp, legStrengthGradeProp) == GradeAt(39) &&
              offsetof(GradeProp, staminaGradeProp) == GradeAt(40) &&
              offsetof(GradeProp, antipodalGradeProp) == GradeAt(41) &&
              offsetof(GradeProp, determinacyGradeProp) == GradeAt(42) &&
              offsetof(GradeProp, attitudeGradeProp) == GradeAt(43) && sizeof(GradeProp) == GradeAt(44));
constexpr size_t BodyAt(int k) { return offsetof(Skeleton, explosiveness) + static_cast<size_t>(k) * sizeof(int); }
static_assert(offsetof(Skeleton, limitingVelocity) == BodyAt(1) && offsetof(Skeleton, reaction) == BodyAt(2) &&
              offsetof(Skeleton, bounce) == BodyAt(3) && offsetof(Skeleton, flexible) == BodyAt(4) &&
              offsetof(Skeleton, strong) == BodyAt(5) && offsetof(Skeleton, balence) == BodyAt(6) &&
              offsetof(Skeleton, legStrength) == BodyAt(7));
static_assert(offsetof(Mentality, offend) == offsetof(Mentality, determinacy) + sizeof(int) &&
              offsetof(Mentality, defend) == offsetof(Mentality, determinacy) + 2 * sizeof(int) &&
              offsetof(Mentality, pass) == offsetof(Mentality, determinacy) + 3 * sizeof(int));

double Weight(int level) { return kWeightOf[std::clamp(level, 0, 15)]; }

// The next member's records are far apart in memory: fetched ahead while
// this one's draws are made.
inline void FetchNext(const Team& club, size_t j) {
  if (j + 1 >= club.characters.size() || j + 1 >= club.cloneCharacter.size()) return;
  const Character& next = *club.cloneCharacter[j + 1];
  __builtin_prefetch(next.characterSkill.skillProp.data());
  __builtin_prefetch(next.characterSkill.skillProp.data() + Skill::kCount - 1);
  __builtin_prefetch(&next.mentality.determinacy);
  __builtin_prefetch(&next.characterSkeleton.explosiveness);
  __builtin_prefetch(&club.characters[j + 1]->characterSkeleton.reaction);
}

// One member, one value at a time. `reaction` is the footballer record's
// (the copy's is raised for the match day).
void FormOfMemberPlain(fc::Random& rng, fc::FreshGenerators& fresh, const Character& copy, int reaction, Member& m) {
  const Mentality& mind = copy.mentality;
  const auto& skills = copy.characterSkill.skillProp;
  int value[kFormDraws];
  std::copy(skills.begin(), skills.end(), value);
  value[Skill::kCount] = mind.offend;
  value[Skill::kCount + 1] = mind.defend;
  value[Skill::kCount + 2] = mind.pass;
  int stability[kFormDraws];
  for (int k = 0; k < kFormDraws; ++k)
    stability[k] = std::max(rng.NextQuiet(std::min(mind.determinacy, value[k]) - 2, value[k] + 2), 1);
  // Without reaction no level is drawn (each generator is still made).
  int level[kFormDraws] = {};
  if (reaction >= 1) {
    for (int k = 0; k < kFormDraws; ++k) level[k] = ReactionLevel(reaction, stability[k], fresh.Next(0, 100));
  } else {
    fresh.Skip(kFormDraws);
  }
  StabilityProp& sp = m.stabilityProp;
  std::copy(stability, stability + Skill::kCount, sp.skillStabilityProp.begin());
  sp.offendStabilityProp = stability[Skill::kCount];
  sp.defendStabilityProp = stability[Skill::kCount + 1];
  sp.passStabilityProp = stability[Skill::kCount + 2];
  ReactionProp& rp = m.reactionProp;
  std::copy(level, level + Skill::kCount, rp.skillReactionProp.begin());
  rp.offendReactionProp = level[Skill::kCount];
  rp.defendReactionProp = level[Skill::kCount + 1];
  rp.passReactionProp = level[Skill::kCount + 2];
  GradeProp& g = m.gradeProp;
  for (int k = 0; k < Skill::kCount; ++k) g.skillGradeProp[k] = Weight(level[k]);
  g.offendGradeProp = Weight(level[Skill::kCount]);
  g.defendGradeProp = Weight(level[Skill::kCount + 1]);
  g.passGradeProp = Weight(level[Skill::kCount + 2]);
  const Skeleton& s = copy.characterSkeleton;
  g.explosivenessGradeProp = Weight(s.explosiveness);
  g.limitingVelocityGradeProp = Weight(s.limitingVelocity);
  g.reactionGradeProp = Weight(s.reaction);
  g.bounceGradeProp = Weight(s.bounce);
  g.flexibleGradeProp = Weight(s.flexible);
  g.strongGradeProp = Weight(s.strong);
  g.balenceGradeProp = Weight(s.balence);
  g.legStrengthGradeProp = Weight(s.legStrength);
  g.staminaGradeProp = Weight(s.stamina);
  g.antipodalGradeProp = Weight(s.antipodal);
  g.determinacyGradeProp = Weight(mind.determinacy);
  g.attitudeGradeProp = Weight(mind.attitude);
}

void FormOfSidePlain(fc::Random& rng, fc::FreshGenerators& fresh, const Team& club, std::vector<Member>& lines) {
  for (size_t j = 0; j < club.characters.size(); ++j) {
    FetchNext(club, j);
    FormOfMemberPlain(rng, fresh, *club.cloneCharacter.at(j), club.characters[j]->characterSkeleton.reaction,
                      lines.at(j));
  }
}

#ifdef FC_SPLITMIX_LANES
// The weights' high and low 32 bits by level, as four rows of eight lanes:
// high 0..7, high 8..15, low 0..7, low 8..15.
struct WeightHalves {
  uint32_t half[4][8];
};
constexpr WeightHalves kWeightHalves = [] {
  WeightHalves h{};
  for (int level = 0; level < 16; ++level) {
    const uint64_t bits = std::bit_cast<uint64_t>(kWeightOf[level]);
    h.half[level / 8][level % 8] = static_cast<uint32_t>(bits >> 32);
    h.half[2 + level / 8][level % 8] = static_cast<uint32_t>(bits);
  }
  return h;
}();

// The weights of eight levels (each as Weight takes it) from the table's
// rows: levels 0..3 in `low`, 4..7 in `high`. Each half of a weight is
// looked up in its two rows by the level's low three bits; the levels are
// put in the order that the interleave of low and high halves undoes.
struct Weights8 {
  __m256d low;
  __m256d high;
};
// Each lane of `high` where `upper` is set, else of `low`.
FC_AVX2_LANE __m256i PickRow(__m256i low, __m256i high, __m256 upper) {
  return _mm256_castps_si256(_mm256_blendv_ps(_mm256_castsi256_ps(low), _mm256_castsi256_ps(high), upper));
}
// Levels never below 0 (the drawn ones) skip the clamp from below.
FC_AVX2_LANE Weights8 WeighLevels8(__m256i level, const __m256i (&rows)[4], bool fromZero = false) {
  if (!fromZero) level = _mm256_max_epi32(level, _mm256_setzero_si256());
  __m256i index = _mm256_min_epi32(level, _mm256_set1_epi32(15));
  index = _mm256_permutevar8x32_epi32(index, _mm256_setr_epi32(0, 1, 4, 5, 2, 3, 6, 7));
  // Levels 8..15 pick the second row.
  const __m256 upper = _mm256_castsi256_ps(_mm256_cmpgt_epi32(index, _mm256_set1_epi32(7)));
  const __m256i hi =
      PickRow(_mm256_permutevar8x32_epi32(rows[0], index), _mm256_permutevar8x32_epi32(rows[1], index), upper);
  const __m256i lo =
      PickRow(_mm256_permutevar8x32_epi32(rows[2], index), _mm256_permutevar8x32_epi32(rows[3], index), upper);
  return {_mm256_castsi256_pd(_mm256_unpacklo_epi32(lo, hi)), _mm256_castsi256_pd(_mm256_unpackhi_epi32(lo, hi))};
}

FC_AVX2_LANE void StoreInts(void* to, __m256i v) { _mm256_storeu_si256(static_cast<__m256i*>(to), v); }
FC_AVX2_LANE __m256i LoadInts(const void* from) { return _mm256_loadu_si256(static_cast<const __m256i*>(from)); }

// ReactionLevel's band edges as "the draw above t" for each reaction level
// 1..15 (read only with reaction, where levels are drawn): 32 - r, 66 - 2r,
// 90 - r and 79 - 5r.
struct BandEdges {
  int edge[4];
};
constexpr std::array<BandEdges, 16> kBandEdges = [] {
  std::array<BandEdges, 16> edges{};
  for (int r = 1; r < 16; ++r) edges[static_cast<size_t>(r)] = {{32 - r, 66 - 2 * r, 90 - r, 79 - 5 * r}};
  return edges;
}();

// FormOfSidePlain eight values at a time: every member's 32 values, their
// stability and reaction draws, levels and weights held in vector registers.
FC_AVX2 void FormOfSideAvx2(fc::Random& rng, fc::FreshGenerators& fresh, const Team& club, std::vector<Member>& lines) {
  __m256i rows[4];
  for (int r = 0; r < 4; ++r) rows[r] = LoadInts(kWeightHalves.half[r]);
  const __m256i one = _mm256_set1_epi32(1);
  const __m256i two = _mm256_set1_epi32(2);
  const __m256i fifteen = _mm256_set1_epi32(15);
  const __m256i hundred = _mm256_set1_epi32(100);
  // The last five skills (read as skills 21..28) to lanes 0..4.
  const __m256i lastSkills = _mm256_setr_epi32(3, 4, 5, 6, 7, 0, 0, 0);
  // Members below every list's size are read without a check each.
  const size_t fits = std::min({club.characters.size(), club.cloneCharacter.size(), lines.size()});
  for (size_t j = 0; j < fits; ++j) {
    FetchNext(club, j);
    const Character& copy = *club.cloneCharacter[j];
    const int reaction = club.characters[j]->characterSkeleton.reaction;
    Member& m = lines[j];
    const int* skills = copy.characterSkill.skillProp.data();
    const Mentality& mind = copy.mentality;
    // determinacy, offend, defend, pass in lanes 0..3 and again in 4..7.
    const __m256i minds =
        _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(&mind.determinacy)));
    const __m256i value[4] = {
        LoadInts(skills), LoadInts(skills + 8), LoadInts(skills + 16),
        _mm256_blend_epi32(_mm256_permutevar8x32_epi32(LoadInts(skills + 21), lastSkills), minds, 0xE0)};

    const __m256i det = _mm256_set1_epi32(mind.determinacy);
    // ReactionLevel's band edges as "the draw above t" (read only with
    // reaction, where levels are drawn).
    const bool drawsLevels = reaction >= 1;
    const BandEdges& edges = kBandEdges[static_cast<size_t>(std::clamp(reaction, 1, 15))];
    const __m256i edge1 = _mm256_set1_epi32(edges.edge[0]);
    const __m256i edge2 = _mm256_set1_epi32(edges.edge[1]);
    const __m256i edge3 = _mm256_set1_epi32(edges.edge[2]);
    const __m256i edgeLowest = _mm256_set1_epi32(edges.edge[3]);
    fc::lanes::Block quiet = fc::lanes::BlockAt(rng.QuietState());
    fc::lanes::Block generators = fc::lanes::BlockAt(fresh.Counter());
    rng.SkipQuiet(kFormDraws);
    fresh.Skip(kFormDraws);
    char* stabilityOut = reinterpret_cast<char*>(&m.stabilityProp);
    char* levelOut = reinterpret_cast<char*>(&m.reactionProp);
    double* grades = reinterpret_cast<double*>(&m.gradeProp);
    // Eight values at a time: their stability, level and weight.
#pragma GCC unroll 4
    for (int i = 0; i < 4; ++i) {
      const __m256i lo = _mm256_sub_epi32(_mm256_min_epi32(det, value[i]), two);
      const __m256i range = _mm256_sub_epi32(_mm256_add_epi32(value[i], two), lo);
      const __m256i stability = _mm256_max_epi32(_mm256_add_epi32(lo, fc::lanes::Quiet8(quiet, range)), one);
      __m256i level = _mm256_setzero_si256();
      if (drawsLevels) {
        const __m256i d = fc::lanes::Fresh8(generators, hundred);
        const __m256i s = _mm256_min_epi32(stability, fifteen);
        // A comparison's true lane is -1: subtracting it counts the edge.
        __m256i banded = _mm256_sub_epi32(_mm256_sub_epi32(s, two), _mm256_cmpgt_epi32(d, edge1));
        banded = _mm256_sub_epi32(_mm256_sub_epi32(banded, _mm256_cmpgt_epi32(d, edge2)), _mm256_cmpgt_epi32(d, edge3));
        const __m256i lowest = _mm256_sub_epi32(one, _mm256_cmpgt_epi32(d, edgeLowest));
        level = _mm256_blendv_epi8(_mm256_max_epi32(banded, one), lowest, _mm256_cmpeq_epi32(s, one));
      }
      StoreInts(stabilityOut + 32 * i, stability);
      StoreInts(levelOut + 32 * i, level);
      const Weights8 w = WeighLevels8(level, rows, true);
      _mm256_storeu_pd(grades + 8 * i, w.low);
      _mm256_storeu_pd(grades + 8 * i + 4, w.high);
      fc::lanes::Advance(quiet);
      fc::lanes::Advance(generators);
    }
    const Skeleton& body = copy.characterSkeleton;
    const Weights8 limbs = WeighLevels8(LoadInts(&body.explosiveness), rows);
    _mm256_storeu_pd(grades + 32, limbs.low);
    _mm256_storeu_pd(grades + 36, limbs.high);
    const Weights8 rest =
        WeighLevels8(_mm256_setr_epi32(body.stamina, body.antipodal, mind.determinacy, mind.attitude, 0, 0, 0, 0), rows);
    _mm256_storeu_pd(grades + 40, rest.low);
  }
  // A club longer than its copies or lines: read past their end as the
  // checked reads do (they throw).
  if (fits < club.characters.size()) {
    (void)club.cloneCharacter.at(fits);
    (void)lines.at(fits);
  }
}
#endif

// Runs `fill(member index, club, member record)` over side 1 and then side 2.
template <typename Fill>
void ForBothSides(const std::vector<Team*>& team, int matchesCount, int team1Index, int team2Index, Fill fill) {
  CompetitionSystem::CompetitionInformation& match = CompetitionSystem::competitionInformation.at(matchesCount);
  const std::pair<int, std::vector<CompetitionSystem::TeamMemberInformation>*> sides[2] = {
      {team1Index, &match.team1Members}, {team2Index, &match.team2Members}};
  for (const auto& [clubIndex, members] : sides) {
    const Team& club = *team.at(clubIndex);
    for (size_t j = 0; j < club.characters.size(); ++j) fill(j, club, members->at(j));
  }
}

}  // namespace

double CompetitionSystem::GradeWeight(int level) { return Weight(level); }

void CompetitionSystem::GetGrade(int reactionPropValue, double& GradeProp) {
  if (reactionPropValue >= 1) GradeProp = GradeWeight(reactionPropValue);
}

void CompetitionSystem::GetReactionValue(int reactionValue, int& reactionProp, int stabilityProp) {
  fc::Random rng;
  if (reactionValue < 1 || stabilityProp < 1) return;
  reactionProp = ReactionLevel(reactionValue, stabilityProp, rng.Next(100));
}

void CompetitionSystem::GetStabilityProp(const std::vector<Team*>& team, int matchesCount, int team1Index,
                                         int team2Index) {
  fc::Random rng;
  ForBothSides(team, matchesCount, team1Index, team2Index, [&](size_t j, const Team& club, TeamMemberInformation& m) {
    DrawStability(rng, *club.cloneCharacter.at(j), m.stabilityProp);
  });
}

void CompetitionSystem::GetReactionProps(const std::vector<Team*>& team, int matchesCount, int team1Index,
                                         int team2Index) {
  ForBothSides(team, matchesCount, team1Index, team2Index, [](size_t j, const Team& club, TeamMemberInformation& m) {
    DrawReaction(club.characters[j]->characterSkeleton.reaction, m.stabilityProp, m.reactionProp);
  });
}

void CompetitionSystem::GetGradeProp(const std::vector<Team*>& team, int matchesCount, int team1Index,
                                     int team2Index) {
  ForBothSides(team, matchesCount, team1Index, team2Index, [](size_t j, const Team& club, TeamMemberInformation& m) {
    WeighMember(*club.cloneCharacter.at(j), m.reactionProp, m.gradeProp);
  });
}

void CompetitionSystem::GetFormProps(const std::vector<Team*>& team, int matchesCount, int team1Index,
                                     int team2Index) {
  if (fc::RandomSource::Watched()) {
    // The steps leave a reaction prop alone without reaction, and a grade
    // below level 1: those are 0 in every line, as the quiet pass writes them.
    ForBothSides(team, matchesCount, team1Index, team2Index, [](size_t, const Team&, TeamMemberInformation& m) {
      m.reactionProp = {};
      m.gradeProp = {};
    });
    GetStabilityProp(team, matchesCount, team1Index, team2Index);
    GetReactionProps(team, matchesCount, team1Index, team2Index);
    GetGradeProp(team, matchesCount, team1Index, team2Index);
    return;
  }
  fc::Random rng;  // the stability generator takes its seed before any reaction draw
  fc::FreshGenerators fresh;
  CompetitionInformation& match = competitionInformation.at(matchesCount);
  const std::pair<int, std::vector<TeamMemberInformation>*> sides[2] = {{team1Index, &match.team1Members},
                                                                        {team2Index, &match.team2Members}};
  for (const auto& [clubIndex, members] : sides) {
    const Team& club = *team.at(clubIndex);
#ifdef FC_SPLITMIX_LANES
    if (fc::Random::Vectors()) {
      FormOfSideAvx2(rng, fresh, club, *members);
      continue;
    }
#endif
    FormOfSidePlain(rng, fresh, club, *members);
  }
}
