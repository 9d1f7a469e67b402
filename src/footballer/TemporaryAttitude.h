#pragma once
// Timed changes to a footballer's attitude level, added to it by the daily
// form draw; each entry counts down once a day (0 expired, -1 permanent,
// -2 until the next 1 August).
#include <vector>

#include "platform/FieldList.h"

class TemporaryAttitude {
 public:
  struct Attitude {
    int attitudeValue = 0;
    int durationDays = 0;
    SAVE_FIELDS(Attitude, attitudeValue, durationDays)
  };

  std::vector<Attitude> temporaryAttitude;

  // Drops expired entries, then sums the rest. Most lists are empty: that
  // case is inlined (every footballer's day reads it).
  int GetTemporaryAttitude() { return temporaryAttitude.empty() ? 0 : ReadList(); }
  void SubTemporaryAttitudeDurationDays() {
    if (!temporaryAttitude.empty()) CountDownList();
  }

  SAVE_FIELDS(TemporaryAttitude, temporaryAttitude)

 private:
  int ReadList();
  void CountDownList();
};
