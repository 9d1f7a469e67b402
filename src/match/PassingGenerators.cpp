// Short passes (base draw times form and position factors), killer passes
// (one draw by grade) and crosses (table draw plus a position term).
#include "match/CompetitionSystem.h"
#include "match/LineDraws.h"
#include "match/MatchTables.h"
#include "platform/Rounding.h"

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

int CompetitionSystem::GetShortPassCount(int shortPassGrade, const std::string& state, const std::string& position) {
  return linedraws::ShortPassCount(shortPassGrade, MatchTables::FormIndex(state),
                                   linedraws::TermsOf(position).shortPassFactor);
}

int linedraws::ShortPassCount(int shortPassGrade, int form, double c) {
  fc::Random rng;
  const MatchTables::Range baseRange = MatchTables::kShortPassBase.ForGrade(shortPassGrade);
  const int base = rng.Next(baseRange.lo, baseRange.hi);
  double f = 1.0;
  if (form >= 0) {
    const MatchTables::Range p = MatchTables::kShortPassForm[form];
    f = rng.Next(p.lo, p.hi) * 0.01 + 1.0;
  }
  const double x = (f * base) * c;
  return fc::RoundAwayToInt(x);
}

int CompetitionSystem::GetKillerPassCount(int killerPassGrade) {
  fc::Random rng;
  const MatchTables::Range r = MatchTables::kKillerPasses.ForGrade(killerPassGrade);
  return rng.Next(r.lo, r.hi);
}

int CompetitionSystem::GetCrossCount(int crossGrade, const std::string& position) {
  return linedraws::CrossCount(crossGrade, linedraws::TermsOf(position).cross);
}

int linedraws::CrossCount(int crossGrade, MatchTables::Range positionTerm) {
  fc::Random rng;
  const int base = MatchTables::DrawCount(rng, MatchTables::kCrosses.ForGrade(crossGrade));
  return base + MatchTables::DrawTerm(rng, positionTerm);
}
