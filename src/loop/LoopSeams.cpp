// The league services the loop calls.
#include "loop/LoopSeams.h"

void LoopSeams::PlayRound(const std::vector<Team*>& teams) {
  // An empty std::function tests as false, so the league's own driver runs unless another was set,
  // which then replaces it entirely.
  if (youthTrainingCampCompetition) {
    youthTrainingCampCompetition(teams);
    return;
  }
  CompetitionSystem::YouthTrainingCampCompetition(teams);
}

const std::vector<CompetitionSystem::CompetitionInformation>& LoopSeams::LastRoundRecords() {
  return lastRound ? lastRound() : CompetitionSystem::competitionInformation;
}
