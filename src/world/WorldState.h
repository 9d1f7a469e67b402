#pragma once
// The world's part of the career record: the clubs of the youth league and the
// user's footballer. The clubs and the footballers are records on nodes; the
// record holds where they are and the nodes of a world built directly.
#include <memory>
#include <vector>

class Character;
class Team;
namespace fc {
class Node;
}

struct WorldState {
  // The club with teamNumber k is entry k - 1.
  std::vector<Team*> playerteams;
  // The user's footballer.
  Character* playerCharacter = nullptr;
  // The tutorial and the club choice are done ("beginner.txt").
  bool isBeginner = false;
  // The component whose nodes hold the clubs; it empties the list when it goes.
  const void* clubsOwner = nullptr;
  // The nodes of a world built directly (developer aids, tests, benchmarks).
  std::shared_ptr<fc::Node> builtWorld;
  static WorldState& Running();
};

namespace world {

// The running career's user and club list, by the names the game gives them
// (LoadPlayer::playerCharacter and CreateTeams::playerteams on the screens).
inline Character*& playerCharacter = WorldState::Running().playerCharacter;
inline std::vector<Team*>& playerteams = WorldState::Running().playerteams;

}  // namespace world
