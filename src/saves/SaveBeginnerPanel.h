#pragma once
// The tutorial flag of a slot ("beginner.txt"): true once the tutorial and the
// club choice of the career are done.
#include "platform/FieldList.h"
#include "world/WorldState.h"

class SaveBeginnerPanel {
 public:
  bool isBeginner = false;
  SAVE_FIELDS(SaveBeginnerPanel, isBeginner)

  // Sets the flag, in the running career too, and writes it into slot
  // LoadingInformation::index.
  void SavePanel();
  // Writes the career's flag as it stands (a slot replaced whole keeps it).
  void SavePanelAsIs(const WorldState& from = WorldState::Running());
  // Overwrites the flag from the slot; a missing file leaves it as it is.
  void LoadPanel();
};
