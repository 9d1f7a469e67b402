/*
 * Carries one Character to and from "player.txt" of the slot in SlotState::Running().index, so
 * that index must be set first; SaveSlot::IsOccupied judges a slot by this same file.
 */
#include "saves/Save.h"

#include "footballer/Character.h"
#include "platform/SaveFile.h"
#include "saves/SaveSlot.h"
#include "saves/SlotState.h"

namespace {
std::string PlayerFile() { return SaveSlot::File(SlotState::Running().index, "player.txt"); }
}  // namespace

void Save::SavePlayer(const Character& character) {
  fc::SaveFile::Write(PlayerFile(), [&](fc::RecordWriter& w) { w.Write(character); });
}

void Save::LoadPlayer(Character& character) {
  fc::SaveFile::Read(PlayerFile(), [&](fc::RecordReader& r) { r.Read(character); });
}
