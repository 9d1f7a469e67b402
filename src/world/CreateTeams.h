#pragma once
// The clubs of the youth league: the club with teamNumber k is entry k - 1.
#include <vector>

class Team;

class CreateTeams {
 public:
  static inline std::vector<Team*> playerteams;

  static void Reset() { playerteams.clear(); }
};
