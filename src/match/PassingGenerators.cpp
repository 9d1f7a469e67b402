// Short passes (base draw times form and position factors), killer passes
// (one draw by grade) and crosses (table draw plus a position term); the
// draws are in LineDraws.h.
#include "match/CompetitionSystem.h"
#include "match/LineDraws.h"
#include "match/MatchTables.h"

// Each table is searched on its own, and a position missing from one leaves that term at the
// default PositionTerms gives it, without affecting the others.
linedraws::PositionTerms linedraws::TermsOf(const std::string& position) {
  PositionTerms terms;
  if (const auto* entry = MatchTables::ForPosition(MatchTables::kShortPassPosition, position))
    terms.shortPassFactor = entry->factor;
  if (const auto* entry = MatchTables::ForPosition(MatchTables::kCrossPosition, position)) terms.cross = entry->range;
  if (const auto* entry = MatchTables::ForPosition(MatchTables::kPossessionLostPosition, position))
    terms.possessionLost = entry->range;
  if (const auto* entry = MatchTables::ForPosition(MatchTables::kFoulPosition, position)) terms.foul = entry->range;
  if (const auto* entry = MatchTables::ForPosition(MatchTables::kOffsides, position)) terms.offside = entry->range;
  return terms;
}

// The state is turned into a form index, while the position contributes just its short pass
// factor; the other terms TermsOf looks up go unused here.
int CompetitionSystem::GetShortPassCount(int shortPassGrade, const std::string& state, const std::string& position) {
  return linedraws::ShortPassCount(linedraws::WatchedGenerators{}, shortPassGrade, MatchTables::FormIndex(state),
                                   linedraws::TermsOf(position).shortPassFactor);
}

// Depends on the grade alone, so neither form nor position changes the result.
int CompetitionSystem::GetKillerPassCount(int killerPassGrade) {
  return linedraws::KillerPassCount(linedraws::WatchedGenerators{}, killerPassGrade);
}

// The position's cross range is passed on with the grade; a position absent from the cross table
// passes the default range instead.
int CompetitionSystem::GetCrossCount(int crossGrade, const std::string& position) {
  return linedraws::CrossCount(linedraws::WatchedGenerators{}, crossGrade, linedraws::TermsOf(position).cross);
}
