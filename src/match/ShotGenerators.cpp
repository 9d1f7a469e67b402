// Shots, shots on target and goals of one kind of shot, each from one draw
// of 0..99 against the row of its grade (the draws are in LineDraws.h).
#include "match/CompetitionSystem.h"
#include "match/LineDraws.h"
#include "match/MatchTables.h"

int CompetitionSystem::GetNumberOfShoots(int ShootGrade) {
  return linedraws::Shoots(linedraws::WatchedGenerators{}, ShootGrade);
}

int CompetitionSystem::GetNumberOfShootsOnTarget(int numberOfShoot, const std::string& state, int ShootOnTargetGrade) {
  return linedraws::ShotsOnTarget(linedraws::WatchedGenerators{}, numberOfShoot, MatchTables::FormIndex(state),
                                  ShootOnTargetGrade);
}

int CompetitionSystem::GetNumberOfGoals(int numberOfShootOnTarget, const std::string& state, int GoalsGrade) {
  return linedraws::Goals(linedraws::WatchedGenerators{}, numberOfShootOnTarget, MatchTables::FormIndex(state),
                          GoalsGrade);
}
