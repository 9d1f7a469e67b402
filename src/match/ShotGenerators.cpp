// Shots, shots on target and goals of one kind of shot, each from one draw
// of 0..99 against the row of its grade.
#include "match/CompetitionSystem.h"
#include "match/LineDraws.h"
#include "match/MatchTables.h"

int CompetitionSystem::GetNumberOfShoots(int ShootGrade) {
  fc::Random rng;
  return MatchTables::DrawCount(rng, MatchTables::kShots.ForGrade(ShootGrade));
}

int CompetitionSystem::GetNumberOfShootsOnTarget(int numberOfShoot, const std::string& state,
                                                 int ShootOnTargetGrade) {
  return linedraws::ShotsOnTarget(numberOfShoot, MatchTables::FormIndex(state), ShootOnTargetGrade);
}

int linedraws::ShotsOnTarget(int numberOfShoot, int form, int ShootOnTargetGrade) {
  if (numberOfShoot < 0) return -1;
  if (numberOfShoot == 0) return 0;
  if (form < 0) return -1;
  fc::Random rng;
  const int g = ShootOnTargetGrade;
  switch (numberOfShoot) {
    case 1: return MatchTables::DrawCount(rng, MatchTables::kOnTarget1.ForGrade(g)[form]);
    case 2: return MatchTables::DrawCount(rng, MatchTables::kOnTarget2.ForGrade(g)[form]);
    case 3: return MatchTables::DrawCount(rng, MatchTables::kOnTarget3.ForGrade(g)[form]);
    default: return MatchTables::DrawCount(rng, MatchTables::kOnTarget4.ForGrade(g)[form]);
  }
}

int CompetitionSystem::GetNumberOfGoals(int numberOfShootOnTarget, const std::string& state, int GoalsGrade) {
  return linedraws::Goals(numberOfShootOnTarget, MatchTables::FormIndex(state), GoalsGrade);
}

int linedraws::Goals(int numberOfShootOnTarget, int form, int GoalsGrade) {
  if (numberOfShootOnTarget < 0) return -1;
  if (numberOfShootOnTarget == 0) return 0;
  if (form < 0) return -1;
  fc::Random rng;
  switch (numberOfShootOnTarget) {
    case 1: return MatchTables::DrawCount(rng, MatchTables::kGoals1.ForGrade(GoalsGrade)[form]);
    case 2: return MatchTables::DrawCount(rng, MatchTables::kGoals2.ForGrade(GoalsGrade)[form]);
    default: return MatchTables::DrawCount(rng, MatchTables::kGoals3.ForGrade(GoalsGrade)[form]);
  }
}
