// The least behaviour of the league services the loop calls.
#include "loop/LoopSeams.h"

#include "platform/Log.h"

void LoopSeams::PlayRound(const std::vector<Team*>& teams) {
  if (youthTrainingCampCompetition) {
    youthTrainingCampCompetition(teams);
    return;
  }
  fc::Log::Write("LoopSeams: no round driver yet; the round's matches are not played");
}

const std::vector<CompetitionSystem::CompetitionInformation>& LoopSeams::LastRoundRecords() {
  return lastRound ? lastRound() : CompetitionSystem::competitionInformation;
}
