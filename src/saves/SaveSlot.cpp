/*
 * Builds slot paths, such as "Loading2/player.txt" for slot 2.
 */
#include "saves/SaveSlot.h"

#include "platform/SaveFile.h"

std::string SaveSlot::Folder(int slot) { return "Loading" + std::to_string(slot); }

std::string SaveSlot::File(int slot, std::string_view file) {
  return Folder(slot) + "/" + std::string(file);
}

// A negative slot, such as -1 for none chosen, is unoccupied without a file lookup.
bool SaveSlot::IsOccupied(int slot) { return slot >= 0 && fc::SaveFile::Exists(File(slot, "player.txt")); }
