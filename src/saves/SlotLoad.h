#pragma once
// A load reads a slot whole into a new career record beside the running one,
// and the running career takes it only when all of it was read: a slot that
// cannot be read leaves the running career as it was.
#include <memory>
#include <string>
#include <vector>

struct Career;

namespace slot_load {

// Checks slot `slot` whole and reads it into a new record: the clock, the
// year plan, the tutorial flag and every side file of the career. Throws
// slot_check::Damage (or a SaveError) naming the file; nothing of the running
// career changes. An empty slot gives no record.
std::shared_ptr<Career> Read(int slot);

// The career screens open on the running slot: a new career starts from a
// fresh record, a load takes the record read for it. When none waits, the
// slot is read part by part and what cannot be read is left at its start
// value and named in the list returned. What the screens set before (the
// footballer loaded from the slot, the loop's panels) and the test seams of
// the loop carry over.
std::vector<std::string> Take();

}  // namespace slot_load
