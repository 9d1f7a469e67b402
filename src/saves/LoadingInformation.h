#pragma once
// The save-slot screen's shared state: the slot chosen on the screen, the slot
// of the running career and whether a new footballer awaits his career.
class LoadingInformation {
 public:
  static inline int index = -1;            // chosen on the screen; -1 each time it is shown
  static inline int loadOrSavaIndex = -1;  // the running career's slot
  static inline bool IsCreate = false;     // from the first save until the career is created

  static void Reset() {
    index = -1;
    loadOrSavaIndex = -1;
    IsCreate = false;
  }
};
