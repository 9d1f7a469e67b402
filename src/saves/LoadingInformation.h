#pragma once
// The save slots in use: the slot chosen in the slot screen and the slot of
// the running game (the weekly snapshot file lives in the latter).
class LoadingInformation {
 public:
  static inline int index = 0;
  static inline int loadOrSavaIndex = 0;

  static void Reset() { index = loadOrSavaIndex = 0; }
};
