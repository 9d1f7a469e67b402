#pragma once
// The slot check remembered: a slot's result is kept with the stamps of its
// folder and of every file it can hold, and reused while none of them changed,
// so that showing the slot list again does not read every slot whole again.
#include <chrono>
#include <cstdint>

#include "saves/SlotCheck.h"

namespace slot_check {

// What `Check(slot)` would say (a Slot, or a thrown Damage), from the memo when
// the slot's folder and files are as they were at the remembered check.
Slot Remembered(int slot);

// How long after a file's last change its stamps are trusted. A result read
// while a file was changed more recently than this is not remembered, since a
// further change within the file system's timestamp granularity could leave the
// same stamps. Tests shorten it.
inline std::chrono::nanoseconds settleTime = std::chrono::seconds(2);

// How many whole checks `Remembered` has made (for tests).
std::uint64_t WholeChecks();

}  // namespace slot_check
