// Fouls, offsides, penalties won and cards of one footballer in one match
// (the draws are in LineDraws.h).
#include "match/CompetitionSystem.h"
#include "match/LineDraws.h"
#include "match/MatchTables.h"

// Position acts only through its foul term; the footballer's form has no part in this count.
int CompetitionSystem::GetFoul(int foulGrade, const std::string& position) {
  return linedraws::Foul(linedraws::WatchedGenerators{}, foulGrade, linedraws::TermsOf(position).foul);
}

// No grade is taken: position is the only input that tells one footballer's offsides from
// another's.
int CompetitionSystem::GetOffside(const std::string& position) {
  return linedraws::Offside(linedraws::WatchedGenerators{}, linedraws::TermsOf(position).offside);
}

int CompetitionSystem::GetCreatingPenalty(int creatingPenaltyGrade) {
  return linedraws::PenaltiesWon(linedraws::WatchedGenerators{}, creatingPenaltyGrade);
}

int CompetitionSystem::GetYellowCardCount(int yellowCardGrade) {
  return linedraws::YellowCards(linedraws::WatchedGenerators{}, yellowCardGrade);
}

// Takes the yellow cards as an input, so the caller must have that footballer's yellow count
// before asking for his reds.
int CompetitionSystem::GetRedCardCount(int redCardGrade, int yellowCardCount) {
  return linedraws::RedCards(linedraws::WatchedGenerators{}, redCardGrade, yellowCardCount);
}
