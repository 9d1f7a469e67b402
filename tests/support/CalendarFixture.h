#pragma once
// Puts the game clock on a day of a game year that began on 1 August of
// `seasonYear`, aligned (1 August is Monday, index 0), at the given slot.
#include "calendar/GameDate.h"

inline void SetClockToDayOfYear(int seasonYear, int dayOfYearIndex, int slot = 0) {
  GameDate::year = seasonYear;
  GameDate::month = 8;
  GameDate::day = 1;
  GameDate::weekNumber = 1;
  GameDate::week = "周一";
  GameDate::currentTime = 0;
  GameDate::dayOfYearIndex = 0;
  GameDate::weekOfYearIndex = 0;
  GameDate::monthOfYearIndex = 1;
  for (int i = 0; i < dayOfYearIndex; ++i) GameDate::ADDDay();
  GameDate::currentTime = slot;
}
