#pragma once
// The tutorial flag of a slot ("beginner.txt"): true once the tutorial and the
// club choice of the career are done.
#include "platform/FieldList.h"

class SaveBeginnerPanel {
 public:
  bool isBeginner = false;
  SAVE_FIELDS(SaveBeginnerPanel, isBeginner)

  // Sets the flag and writes it into slot LoadingInformation::index.
  void SavePanel();
  // Overwrites the flag from the slot; a missing file leaves it as it is.
  void LoadPanel();
};
