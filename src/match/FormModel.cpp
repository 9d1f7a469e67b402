// Form of the day: every member of both clubs gets stability props drawn
// around his levels, reaction props moved by his reaction level, and weights.
#include <algorithm>

#include "club/Team.h"
#include "footballer/Character.h"
#include "match/CompetitionSystem.h"
#include "platform/Random.h"

namespace {

constexpr double kWeights[15] = {1.0, 2.2, 3.6, 5.2, 7.0, 9.0, 11.2, 13.6, 16.2, 19.0, 22.0, 25.5, 28.6, 32.2, 36.0};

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
// Written without branches so that ReactionLevels runs it as vector code.
inline int ReactionLevel(int reaction, int stability, int d) {
  const int r = std::min(reaction, 15);
  const int s = std::min(stability, 15);
  const int banded = s - 2 + (d >= 33 - r) + (d >= 67 - 2 * r) + (d >= 91 - r);
  const int lowest = d < 80 - 5 * r ? 1 : 2;
  return s == 1 ? lowest : std::max(banded, 1);
}

// The 32 attributes a member's stability and reaction props are drawn for,
// in their draw order: the 29 skills, then offend, defend and pass.
constexpr int kFormDraws = Skill::kCount + 3;

// DrawStability's draws while nobody watches, made as one block; `stability`
// gets the member's 32 props in draw order.
void DrawStabilityBlock(fc::Random& rng, const Character& copy, CompetitionSystem::StabilityProp& prop,
                        int (&stability)[kFormDraws]) {
  int lo[kFormDraws];
  int hi[kFormDraws];
  const int det = copy.mentality.determinacy;
  const auto& skills = copy.characterSkill.skillProp;
  const Mentality& m = copy.mentality;
  for (int k = 0; k < Skill::kCount; ++k) {
    lo[k] = std::min(det, skills[k]) - 2;
    hi[k] = skills[k] + 2;
  }
  const int others[3] = {m.offend, m.defend, m.pass};
  for (int k = 0; k < 3; ++k) {
    lo[Skill::kCount + k] = std::min(det, others[k]) - 2;
    hi[Skill::kCount + k] = others[k] + 2;
  }
  rng.NextQuiet(lo, hi, stability, kFormDraws);
  for (int& v : stability) v = std::max(v, 1);
  std::copy(stability, stability + Skill::kCount, prop.skillStabilityProp.begin());
  prop.offendStabilityProp = stability[Skill::kCount];
  prop.defendStabilityProp = stability[Skill::kCount + 1];
  prop.passStabilityProp = stability[Skill::kCount + 2];
}

#if defined(__x86_64__) && defined(__GNUC__)
// Eight levels at a time where the processor has the wider vectors.
__attribute__((target_clones("avx2", "default")))
#endif
// ReactionLevel for each of the member's 32 props, as vector code; a level
// stays where its stability is below 1.
void ReactionLevels(int reaction, const int* stability, const int* drawn, int* level) {
  for (int k = 0; k < kFormDraws; ++k) {
    const int v = ReactionLevel(reaction, stability[k], drawn[k]);
    level[k] = stability[k] >= 1 ? v : level[k];
  }
}

// The member's reaction draws while nobody watches, as GetReactionValue
// makes them (a generator for each, made even when a level is below 1 and
// nothing is drawn), as one block: a generator left without a draw moves the
// seed source as far as one asked once, so every generator is asked and the
// values of those left out are dropped.
void DrawReactionBlock(fc::FreshGenerators& fresh, int reaction, const int (&stability)[kFormDraws],
                       CompetitionSystem::ReactionProp& prop) {
  if (reaction < 1) {
    fresh.Skip(kFormDraws);
    return;
  }
  int drawn[kFormDraws];
  fresh.Next(0, 100, drawn, kFormDraws);
  int level[kFormDraws];
  std::copy(prop.skillReactionProp.begin(), prop.skillReactionProp.end(), level);
  level[Skill::kCount] = prop.offendReactionProp;
  level[Skill::kCount + 1] = prop.defendReactionProp;
  level[Skill::kCount + 2] = prop.passReactionProp;
  ReactionLevels(reaction, stability, drawn, level);
  std::copy(level, level + Skill::kCount, prop.skillReactionProp.begin());
  prop.offendReactionProp = level[Skill::kCount];
  prop.defendReactionProp = level[Skill::kCount + 1];
  prop.passReactionProp = level[Skill::kCount + 2];
}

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

double CompetitionSystem::GradeWeight(int level) {
  if (level < 1) return 0.0;
  return kWeights[std::min(level, 15) - 1];
}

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
    GetStabilityProp(team, matchesCount, team1Index, team2Index);
    GetReactionProps(team, matchesCount, team1Index, team2Index);
    GetGradeProp(team, matchesCount, team1Index, team2Index);
    return;
  }
  fc::Random rng;  // the stability generator takes its seed before any reaction draw
  fc::FreshGenerators fresh;
  ForBothSides(team, matchesCount, team1Index, team2Index, [&](size_t j, const Team& club, TeamMemberInformation& m) {
    // The next member's records are far apart in memory: fetched ahead
    // while this one's draws are made.
    if (j + 1 < club.characters.size() && j + 1 < club.cloneCharacter.size()) {
      const Character& next = *club.cloneCharacter[j + 1];
      __builtin_prefetch(next.characterSkill.skillProp.data());
      __builtin_prefetch(next.characterSkill.skillProp.data() + Skill::kCount - 1);
      __builtin_prefetch(&next.mentality.determinacy);
      __builtin_prefetch(&next.characterSkeleton.explosiveness);
      __builtin_prefetch(&club.characters[j + 1]->characterSkeleton.reaction);
    }
    const Character& copy = *club.cloneCharacter.at(j);
    int stability[kFormDraws];
    DrawStabilityBlock(rng, copy, m.stabilityProp, stability);
    DrawReactionBlock(fresh, club.characters[j]->characterSkeleton.reaction, stability, m.reactionProp);
    WeighMember(copy, m.reactionProp, m.gradeProp);
  });
}
