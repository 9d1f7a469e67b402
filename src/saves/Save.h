#pragma once
// The user's footballer file of a slot ("player.txt" of slot
// LoadingInformation::index): one Character record.
class Character;

class Save {
 public:
  static void SavePlayer(const Character& character);
  // Overwrites the footballer from the file; a missing file leaves him as he is.
  static void LoadPlayer(Character& character);
};
