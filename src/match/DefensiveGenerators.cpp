// Tackles, interceptions, clearances, saves and balls lost: one table draw
// by grade, then the factor and the position and form terms of each count.
#include "club/Team.h"
#include "footballer/Character.h"
#include "match/CompetitionSystem.h"
#include "match/LineDraws.h"
#include "match/MatchTables.h"
#include "match/PositionText.h"
#include "platform/Rounding.h"

namespace {

int FormTerm(fc::Random& rng, const std::array<MatchTables::Range, 6>& terms, int form) {
  return form >= 0 ? MatchTables::DrawTerm(rng, terms[form]) : 0;
}

// Base x aggressiveness factor, plus the form term, rounded half away from zero.
int ScaledAction(int grade, int aggressiveness, int form, const std::array<MatchTables::Range, 6>& formTerms) {
  fc::Random rng;
  const int base = MatchTables::DrawCount(rng, MatchTables::kDefensiveActions.ForGrade(grade));
  const double x = base * MatchTables::kAggressiveness.ForGrade(aggressiveness);
  return fc::RoundAwayToInt(x + FormTerm(rng, formTerms, form));
}

}  // namespace

int CompetitionSystem::GetTackle(int tackleGrade, int aggressiveness, const std::string& state) {
  return linedraws::Tackle(tackleGrade, aggressiveness, MatchTables::FormIndex(state));
}

int CompetitionSystem::GetInterception(int interceptionGrade, int aggressiveness, const std::string& state) {
  return linedraws::Interception(interceptionGrade, aggressiveness, MatchTables::FormIndex(state));
}

int linedraws::Tackle(int grade, int aggressiveness, int form) {
  return ScaledAction(grade, aggressiveness, form, MatchTables::kTackleForm);
}

int linedraws::Interception(int grade, int aggressiveness, int form) {
  return ScaledAction(grade, aggressiveness, form, MatchTables::kInterceptionForm);
}

int CompetitionSystem::GetClearanceKick(int clearanceKickGrade) {
  fc::Random rng;
  return MatchTables::DrawCount(rng, MatchTables::kDefensiveActions.ForGrade(clearanceKickGrade));
}

int CompetitionSystem::GetSave(const std::vector<Team*>& teams, int teamIndex, int characterIndex, int saveGrade) {
  const Character& copy = *teams.at(teamIndex)->cloneCharacter.at(characterIndex);
  if (!PositionText::Contains(copy.position.position1, "GK")) return 0;
  return linedraws::Save(true, MatchTables::FormIndex(copy.state), saveGrade);
}

int linedraws::Save(bool keeper, int form, int saveGrade) {
  if (!keeper) return 0;
  fc::Random rng;
  const int base = MatchTables::DrawCount(rng, MatchTables::kSaves.ForGrade(saveGrade));
  return base + FormTerm(rng, MatchTables::kSaveForm, form);
}

int CompetitionSystem::GetPossessionLost(int possessionLostGrade, const std::string& state,
                                         const std::string& positiion) {
  return linedraws::PossessionLost(possessionLostGrade, MatchTables::FormIndex(state),
                                   linedraws::TermsOf(positiion).possessionLost);
}

int linedraws::PossessionLost(int possessionLostGrade, int form, MatchTables::Range positionTerm) {
  fc::Random rng;
  const int base = MatchTables::DrawCount(rng, MatchTables::kPossessionLost.ForGrade(possessionLostGrade));
  const int term = MatchTables::DrawTerm(rng, positionTerm);
  return base + term + FormTerm(rng, MatchTables::kPossessionLostForm, form);
}
