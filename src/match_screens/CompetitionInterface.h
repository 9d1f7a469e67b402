#pragma once
// The pre-match screen's statics that carry the user's fixture and his wish
// for a quick simulation to the live match panel.
class CompetitionInterface {
 public:
  static inline int team1Index = 0;  // index of the home club in CreateTeams::playerteams
  static inline int team2Index = 0;  // index of the away club
  static inline bool isQuickSimulation = false;

  static void Reset() {
    team1Index = 0;
    team2Index = 0;
    isQuickSimulation = false;
  }
};
