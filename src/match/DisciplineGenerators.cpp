// Fouls, offsides, penalties won and cards of one footballer in one match.
#include "match/CompetitionSystem.h"
#include "match/MatchTables.h"

namespace {

int PositionTerm(fc::Random& rng, const std::array<MatchTables::PositionRange, 12>& table,
                 const std::string& position) {
  const auto* entry = MatchTables::ForPosition(table, position);
  return entry != nullptr ? MatchTables::DrawTerm(rng, entry->range) : 0;
}

}  // namespace

int CompetitionSystem::GetFoul(int foulGrade, const std::string& position) {
  fc::Random rng;
  const int base = MatchTables::DrawCount(rng, MatchTables::kFouls.ForGrade(foulGrade));
  return base + PositionTerm(rng, MatchTables::kFoulPosition, position);
}

int CompetitionSystem::GetOffside(const std::string& position) {
  fc::Random rng;
  const auto* entry = MatchTables::ForPosition(MatchTables::kOffsides, position);
  return entry != nullptr ? MatchTables::DrawTerm(rng, entry->range) : 0;
}

int CompetitionSystem::GetCreatingPenalty(int creatingPenaltyGrade) {
  fc::Random rng;
  return MatchTables::DrawCount(rng, MatchTables::kPenaltiesWon.ForGrade(creatingPenaltyGrade));
}

int CompetitionSystem::GetYellowCardCount(int yellowCardGrade) {
  fc::Random rng;
  return MatchTables::DrawCount(rng, MatchTables::kYellowCards.ForGrade(yellowCardGrade));
}

int CompetitionSystem::GetRedCardCount(int redCardGrade, int yellowCardCount) {
  if (yellowCardCount == 2) return 1;
  fc::Random rng;
  return MatchTables::DrawCount(rng, MatchTables::kRedCards.ForGrade(redCardGrade));
}
