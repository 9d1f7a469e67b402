// Tackles, interceptions, clearances, saves and balls lost: one table draw
// by grade, then the factor and the position and form terms of each count.
#include "club/Team.h"
#include "footballer/Character.h"
#include "match/CompetitionSystem.h"
#include "match/MatchTables.h"
#include "match/PositionText.h"
#include "platform/Rounding.h"

namespace {

int FormTerm(fc::Random& rng, const std::array<MatchTables::Range, 6>& terms, const std::string& state) {
  const int form = MatchTables::FormIndex(state);
  return form >= 0 ? MatchTables::DrawTerm(rng, terms[form]) : 0;
}

// Base x aggressiveness factor, plus the form term, rounded half away from zero.
int ScaledAction(int grade, int aggressiveness, const std::string& state,
                 const std::array<MatchTables::Range, 6>& formTerms) {
  fc::Random rng;
  const int base = MatchTables::DrawCount(rng, MatchTables::kDefensiveActions.ForGrade(grade));
  const double x = base * MatchTables::kAggressiveness.ForGrade(aggressiveness);
  return fc::RoundAwayToInt(x + FormTerm(rng, formTerms, state));
}

}  // namespace

int CompetitionSystem::GetTackle(int tackleGrade, int aggressiveness, const std::string& state) {
  return ScaledAction(tackleGrade, aggressiveness, state, MatchTables::kTackleForm);
}

int CompetitionSystem::GetInterception(int interceptionGrade, int aggressiveness, const std::string& state) {
  return ScaledAction(interceptionGrade, aggressiveness, state, MatchTables::kInterceptionForm);
}

int CompetitionSystem::GetClearanceKick(int clearanceKickGrade) {
  fc::Random rng;
  return MatchTables::DrawCount(rng, MatchTables::kDefensiveActions.ForGrade(clearanceKickGrade));
}

int CompetitionSystem::GetSave(const std::vector<Team*>& teams, int teamIndex, int characterIndex, int saveGrade) {
  const Character& copy = *teams.at(teamIndex)->cloneCharacter.at(characterIndex);
  if (!PositionText::Contains(copy.position.position1, "GK")) return 0;
  fc::Random rng;
  const int base = MatchTables::DrawCount(rng, MatchTables::kSaves.ForGrade(saveGrade));
  return base + FormTerm(rng, MatchTables::kSaveForm, copy.state);
}

int CompetitionSystem::GetPossessionLost(int possessionLostGrade, const std::string& state,
                                         const std::string& positiion) {
  fc::Random rng;
  const int base = MatchTables::DrawCount(rng, MatchTables::kPossessionLost.ForGrade(possessionLostGrade));
  const auto* entry = MatchTables::ForPosition(MatchTables::kPossessionLostPosition, positiion);
  const int positionTerm = entry != nullptr ? MatchTables::DrawTerm(rng, entry->range) : 0;
  return base + positionTerm + FormTerm(rng, MatchTables::kPossessionLostForm, state);
}
