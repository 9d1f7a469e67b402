#pragma once
// Builds the club world of a new career directly, for tests and benchmarks:
// the 16 clubs under a league node, each with its formation and 33 members
// with shirt numbers, published in CreateTeams::playerteams.
#include <memory>
#include <vector>

#include "platform/Node.h"

class Character;
class Team;

class WorldFixture {
 public:
  // Clubs 1..16 under a new league node: club k plays formation k-1, every
  // grade is "A", and every member has a shirt number.
  WorldFixture();
  // Unpublishes the clubs and the user before the nodes go.
  ~WorldFixture();
  WorldFixture(const WorldFixture&) = delete;
  WorldFixture& operator=(const WorldFixture&) = delete;

  fc::Node& league() { return *root_; }
  Team& club(int teamNumber) const;
  const std::vector<Team*>& clubs() const;

  // Makes a user footballer at position index `positionIndex` (0 ST .. 12
  // GK), joins him to club `teamNumber` and publishes him in
  // LoadPlayer::playerCharacter.
  Character& AddUser(int teamNumber, int positionIndex = 0);

  // Fills a fresh footballer record deterministically from `seed`: position,
  // birth date, levels, potentials, skill groups and a full stamina bar.
  static void FillMember(Character& member, int positionIndex, int seed);

 private:
  std::unique_ptr<fc::Node> root_;
};
