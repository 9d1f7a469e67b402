// Fouls, offsides, penalties won and cards of one footballer in one match
// (the draws are in LineDraws.h).
#include "match/CompetitionSystem.h"
#include "match/LineDraws.h"
#include "match/MatchTables.h"

int CompetitionSystem::GetFoul(int foulGrade, const std::string& position) {
  return linedraws::Foul(foulGrade, linedraws::TermsOf(position).foul);
}

int CompetitionSystem::GetOffside(const std::string& position) {
  return linedraws::Offside(linedraws::TermsOf(position).offside);
}

int CompetitionSystem::GetCreatingPenalty(int creatingPenaltyGrade) {
  return linedraws::PenaltiesWon(creatingPenaltyGrade);
}

int CompetitionSystem::GetYellowCardCount(int yellowCardGrade) { return linedraws::YellowCards(yellowCardGrade); }

int CompetitionSystem::GetRedCardCount(int redCardGrade, int yellowCardCount) {
  return linedraws::RedCards(redCardGrade, yellowCardCount);
}
