#pragma once
// Every write of a save slot goes through here: each road is one transaction
// of the slot's folder (SaveTransaction), so a slot holds either the whole old
// save or the whole new one, and every failure comes back as a SaveError for
// the screen to tell the player.
#include <exception>
#include <string>

class Character;

namespace slot_save {

// The two roads that write the whole running career; they differ only in the
// tutorial flag, which the save from the slot screen writes and the weekly
// save leaves as it is.
enum class Road { WeeklySave, SlotScreen };

// Writes the running career into slot LoadingInformation::index, the files in
// their fixed order. Throws SaveError; the slot then keeps its old save.
void SaveCareer(Road road, const Character& player);

// The first store of a newly created footballer into slot
// LoadingInformation::index: the career's start date and the footballer, and
// nothing of what the slot held before. Throws SaveError.
void StoreNewFootballer(const Character& player);

// Deletes the files of a slot in one step. Throws SaveError.
void DeleteSlot(int slot);

// Finishes or cleans up the interrupted saves of every slot (at start-up).
void RecoverSlots(int slots);

// The player's words for the slot and for what went wrong.
std::string SlotName(int slot);
std::string WriteCause(const std::exception& e);
std::string SaveFailed(int slot, const std::exception& e);
std::string Saved(int slot);
std::string DeleteFailed(int slot, const std::exception& e);

}  // namespace slot_save
