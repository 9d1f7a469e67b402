#pragma once
// The save slots' part of the career record: the slot that the slot screen
// chose (and that every file of a save or load is read from or written to),
// the slot the running career came from, and whether a footballer stored
// without his career awaits it.
#include <memory>

struct Career;

struct SlotState {
  int index = -1;            // chosen on the slot screen; -1 each time it is shown
  int loadOrSavaIndex = -1;  // the running career's slot
  bool IsCreate = false;     // from the first save until the career is created
  // A slot read and checked whole, waiting for the career screens to take it.
  std::shared_ptr<Career> loaded;
  static SlotState& Running();
};
