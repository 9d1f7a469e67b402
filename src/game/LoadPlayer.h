#pragma once
// Reads the user's footballer from the chosen slot when the career screens
// open, and publishes him to every subsystem. The user is told apart from the
// other footballers by identity with this pointer, never by a field.
#include "platform/Component.h"
#include "world/WorldState.h"

class Character;
namespace fc {
class Node;
}

class LoadPlayer : public fc::Component {
 public:
  static inline Character*& playerCharacter = WorldState::Running().playerCharacter;

  Character* character = nullptr;  // the record on the screen set's footballer node
  fc::Node* errorPanel = nullptr;

  // Overwrites `character` from the slot's footballer file and publishes it.
  void Awake() override;
  // The footballer goes with this screen set: nothing may point at him after.
  ~LoadPlayer() override;

};
