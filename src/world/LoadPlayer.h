#pragma once
// Publishes the user's footballer to every subsystem. The user is told apart
// from the other footballers by identity with this pointer, never by a field.
class Character;

class LoadPlayer {
 public:
  static inline Character* playerCharacter = nullptr;

  static void Reset() { playerCharacter = nullptr; }
};
