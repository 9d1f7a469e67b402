/*
 * Reads and counts down a non-empty list: entries at 0 are erased before summing, and negative
 * durations never change.
 */
#include "footballer/TemporaryAttitude.h"

#include <algorithm>

int TemporaryAttitude::ReadList() {
  std::erase_if(temporaryAttitude, [](const Attitude& a) { return a.durationDays == 0; });
  int sum = 0;
  for (const Attitude& a : temporaryAttitude) sum += a.attitudeValue;
  return sum;
}

void TemporaryAttitude::CountDownList() {
  for (Attitude& a : temporaryAttitude)
    if (a.durationDays >= 1) --a.durationDays;
}
