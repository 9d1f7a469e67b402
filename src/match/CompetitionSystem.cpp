#include "match/CompetitionSystem.h"

std::array<double, 3> CompetitionSystem::GetCombatPowerScore(const std::vector<Team*>& /*team*/, int /*teamIndex*/) {
  return {0.0, 0.0, 0.0};
}
