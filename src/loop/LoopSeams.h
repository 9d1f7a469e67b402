#pragma once
// Where the daily loop meets the league's round driver and the last round's
// match records: CompetitionSystem's round driver and records, unless a test
// puts others in their place.
#include <functional>
#include <vector>

#include "loop/LoopState.h"
#include "match/CompetitionSystem.h"

class Team;

class LoopSeams {
 public:
  using RoundDriver = LoopState::RoundDriver;
  using LastRound = LoopState::LastRound;

  // Plays the eight matches of the current round (the caller prepared the
  // sheets, combat power and weather, and moves the round counters after).
  static inline RoundDriver& youthTrainingCampCompetition = LoopState::Running().youthTrainingCampCompetition;
  // The eight match records of the last round played.
  static inline LastRound& lastRound = LoopState::Running().lastRound;

  static void PlayRound(const std::vector<Team*>& teams);
  static const std::vector<CompetitionSystem::CompetitionInformation>& LastRoundRecords();

  static void Reset() {
    youthTrainingCampCompetition = nullptr;
    lastRound = nullptr;
  }
};
