#pragma once
// Small helpers for footballer tests: put the clock on a date, give a record
// a birth date.
#include <string>

#include "calendar/GameDate.h"
#include "footballer/Character.h"

inline void SetClockDate(int year, int month, int day) {
  GameDate::year = year;
  GameDate::month = month;
  GameDate::day = day;
}

inline void SetBirth(Character& c, int year, int month, int day) {
  c.year = std::to_string(year);
  c.month = std::to_string(month);
  c.day = std::to_string(day);
}
