#pragma once
// Where a save slot's files live: "Loading{k}/<file>" under the save folder,
// and the slot tests that the slot screen and the savers share.
#include <string>
#include <string_view>

class SaveSlot {
 public:
  // "Loading{slot}/{file}", relative to <data dir>/game_SaveData.
  static std::string File(int slot, std::string_view file);
  // "Loading{slot}".
  static std::string Folder(int slot);
  // A slot is in use when its "player.txt" exists.
  static bool IsOccupied(int slot);
};
