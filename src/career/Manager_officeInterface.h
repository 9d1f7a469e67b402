#pragma once
// The manager's office: whether the second story plot has been played. The
// screen itself comes later.
class Manager_officeInterface {
 public:
  static inline bool isLwzPlot2 = false;

  static void Reset() { isLwzPlot2 = false; }
};
