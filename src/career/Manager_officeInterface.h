#pragma once
// The manager's office: whether the second and third story plots have been
// played. The screen itself comes later.
class Manager_officeInterface {
 public:
  static inline bool isLwzPlot2 = false;
  static inline bool isLwzPlot3 = false;

  static void Reset() { isLwzPlot2 = isLwzPlot3 = false; }
};
