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
template <bool kQuiet>
int StabilityAround(fc::Random& rng, int determinacy, int level) {
  const int lo = std::min(determinacy, level) - 2;
  return kQuiet ? rng.NextQuiet(lo, level + 2) : rng.Next(lo, level + 2);
}

// The member's 32 stability draws; quiet ones only while nobody watches.
template <bool kQuiet>
void DrawStability(fc::Random& source, const Character& copy, CompetitionSystem::StabilityProp& prop) {
  // The generator's state kept in a register for the member's 32 draws.
  fc::Random rng = source;
  const int det = copy.mentality.determinacy;
  for (int k = 0; k < Skill::kCount; ++k)
    prop.skillStabilityProp[k] = StabilityAround<kQuiet>(rng, det, copy.characterSkill.skillProp[k]);
  prop.offendStabilityProp = StabilityAround<kQuiet>(rng, det, copy.mentality.offend);
  prop.defendStabilityProp = StabilityAround<kQuiet>(rng, det, copy.mentality.defend);
  prop.passStabilityProp = StabilityAround<kQuiet>(rng, det, copy.mentality.pass);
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
int ReactionLevel(int reaction, int stability, int d) {
  const int r = std::min(reaction, 15);
  const int s = std::min(stability, 15);
  if (s == 1) return d < 80 - 5 * r ? 1 : 2;
  const int level = s - 2 + (d >= 33 - r) + (d >= 67 - 2 * r) + (d >= 91 - r);
  return level < 1 ? 1 : level;
}

// One reaction draw as GetReactionValue makes it, from a generator made for
// it alone (made even when a level is below 1 and nothing is drawn).
void FreshReaction(fc::FreshGenerators& fresh, int reaction, int& prop, int stability) {
  if (reaction < 1 || stability < 1) {
    fresh.Skip();
    return;
  }
  prop = ReactionLevel(reaction, stability, fresh.Next(0, 100));
}

void DrawReactionFresh(fc::FreshGenerators& fresh, int reaction, const CompetitionSystem::StabilityProp& stability,
                       CompetitionSystem::ReactionProp& prop) {
  for (size_t k = 0; k < stability.skillStabilityProp.size(); ++k)
    FreshReaction(fresh, reaction, prop.skillReactionProp[k], stability.skillStabilityProp[k]);
  FreshReaction(fresh, reaction, prop.offendReactionProp, stability.offendStabilityProp);
  FreshReaction(fresh, reaction, prop.defendReactionProp, stability.defendStabilityProp);
  FreshReaction(fresh, reaction, prop.passReactionProp, stability.passStabilityProp);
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
    DrawStability<false>(rng, *club.cloneCharacter.at(j), m.stabilityProp);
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
    DrawStability<true>(rng, copy, m.stabilityProp);
    DrawReactionFresh(fresh, club.characters[j]->characterSkeleton.reaction, m.stabilityProp, m.reactionProp);
    WeighMember(copy, m.reactionProp, m.gradeProp);
  });
}
