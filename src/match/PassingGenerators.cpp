// Short passes (base draw times form and position factors), killer passes
// (one draw by grade) and crosses (table draw plus a position term).
#include "match/CompetitionSystem.h"
#include "match/MatchTables.h"
#include "platform/Rounding.h"

int CompetitionSystem::GetShortPassCount(int shortPassGrade, const std::string& state, const std::string& position) {
  fc::Random rng;
  const MatchTables::Range baseRange = MatchTables::kShortPassBase.ForGrade(shortPassGrade);
  const int base = rng.Next(baseRange.lo, baseRange.hi);
  double f = 1.0;
  const int form = MatchTables::FormIndex(state);
  if (form >= 0) {
    const MatchTables::Range p = MatchTables::kShortPassForm[form];
    f = rng.Next(p.lo, p.hi) * 0.01 + 1.0;
  }
  const auto* entry = MatchTables::ForPosition(MatchTables::kShortPassPosition, position);
  const double c = entry != nullptr ? entry->factor : 0.0;
  const double x = (f * base) * c;
  return fc::RoundAwayToInt(x);
}

int CompetitionSystem::GetKillerPassCount(int killerPassGrade) {
  fc::Random rng;
  const MatchTables::Range r = MatchTables::kKillerPasses.ForGrade(killerPassGrade);
  return rng.Next(r.lo, r.hi);
}

int CompetitionSystem::GetCrossCount(int crossGrade, const std::string& position) {
  fc::Random rng;
  const int base = MatchTables::DrawCount(rng, MatchTables::kCrosses.ForGrade(crossGrade));
  const auto* entry = MatchTables::ForPosition(MatchTables::kCrossPosition, position);
  return base + (entry != nullptr ? MatchTables::DrawTerm(rng, entry->range) : 0);
}
