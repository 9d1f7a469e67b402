// Tackles, interceptions, clearances, saves and balls lost: one table draw
// by grade, then the factor and the position and form terms of each count
// (the draws are in LineDraws.h).
#include "club/Team.h"
#include "footballer/Character.h"
#include "match/CompetitionSystem.h"
#include "match/LineDraws.h"
#include "match/MatchTables.h"
#include "match/PositionText.h"

// The form text becomes an index here, so the draw itself takes only numbers; grade and
// aggressiveness go in as given.
int CompetitionSystem::GetTackle(int tackleGrade, int aggressiveness, const std::string& state) {
  return linedraws::Tackle(linedraws::WatchedGenerators{}, tackleGrade, aggressiveness, MatchTables::FormIndex(state));
}

int CompetitionSystem::GetInterception(int interceptionGrade, int aggressiveness, const std::string& state) {
  return linedraws::Interception(linedraws::WatchedGenerators{}, interceptionGrade, aggressiveness,
                                 MatchTables::FormIndex(state));
}

// Unlike the other counts here, this one depends on the grade alone: neither form nor position
// enters.
int CompetitionSystem::GetClearanceKick(int clearanceKickGrade) {
  return linedraws::ClearanceKick(linedraws::WatchedGenerators{}, clearanceKickGrade);
}

// Both indexes are bounds-checked, so one outside its list throws std::out_of_range before
// anything is drawn.
int CompetitionSystem::GetSave(const std::vector<Team*>& teams, int teamIndex, int characterIndex, int saveGrade) {
  const Character& copy = *teams.at(teamIndex)->cloneCharacter.at(characterIndex);
  // Only position1 decides who can save. Anyone else leaves with 0 before the draw, whatever his
  // saveGrade.
  if (!PositionText::Contains(copy.position.position1, "GK")) return 0;
  return linedraws::Save(linedraws::WatchedGenerators{}, true, MatchTables::FormIndex(copy.state), saveGrade);
}

// Form goes in as an index and position as the possessionLost term of its TermsOf record, the
// record GetFoul and GetOffside also read.
int CompetitionSystem::GetPossessionLost(int possessionLostGrade, const std::string& state,
                                         const std::string& positiion) {
  return linedraws::PossessionLost(linedraws::WatchedGenerators{}, possessionLostGrade, MatchTables::FormIndex(state),
                                   linedraws::TermsOf(positiion).possessionLost);
}
