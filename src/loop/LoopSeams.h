#pragma once
// Where the daily loop meets the league's round driver and the last round's
// match records. Until the round driver exists the round is skipped with a
// log line; the last round's records are CompetitionSystem's unless a test
// puts others in their place.
#include <functional>
#include <vector>

#include "match/CompetitionSystem.h"

class Team;

class LoopSeams {
 public:
  using RoundDriver = std::function<void(const std::vector<Team*>&)>;
  using LastRound = std::function<const std::vector<CompetitionSystem::CompetitionInformation>&()>;

  // Plays the eight matches of the current round (the caller prepared the
  // sheets, combat power and weather, and moves the round counters after).
  static inline RoundDriver youthTrainingCampCompetition;
  // The eight match records of the last round played.
  static inline LastRound lastRound;

  static void PlayRound(const std::vector<Team*>& teams);
  static const std::vector<CompetitionSystem::CompetitionInformation>& LastRoundRecords();

  static void Reset() {
    youthTrainingCampCompetition = nullptr;
    lastRound = nullptr;
  }
};
