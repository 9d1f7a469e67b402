// Fouls, offsides, penalties won and cards of one footballer in one match.
#include "match/CompetitionSystem.h"
#include "match/LineDraws.h"
#include "match/MatchTables.h"

int CompetitionSystem::GetFoul(int foulGrade, const std::string& position) {
  return linedraws::Foul(foulGrade, linedraws::TermsOf(position).foul);
}

int linedraws::Foul(int foulGrade, MatchTables::Range positionTerm) {
  fc::Random rng;
  const int base = MatchTables::DrawCount(rng, MatchTables::kFouls.ForGrade(foulGrade));
  return base + MatchTables::DrawTerm(rng, positionTerm);
}

int CompetitionSystem::GetOffside(const std::string& position) {
  return linedraws::Offside(linedraws::TermsOf(position).offside);
}

int linedraws::Offside(MatchTables::Range positionTerm) {
  fc::Random rng;  // made even when the position adds nothing
  return MatchTables::DrawTerm(rng, positionTerm);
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
