/*
 * Moves the running clock forward: the third slot rolls over into the next day, and the day step
 * carries month, year, weekday and the year indexes along. The month lengths add up to 364 days,
 * exactly 52 weeks, so the step after 30 July takes day index 363 and week index 51 back to 0
 * together.
 */
#include "calendar/GameDate.h"

namespace {
const char* const kWeekTexts[] = {"周一", "周二", "周三", "周四", "周五", "周六", "周日"};
}

int GameDate::MonthLength(int m) {
  switch (m) {
    case 1: case 3: case 5: case 8: case 10: case 12: return 31;
    case 4: case 6: case 7: case 9: case 11: return 30;
    case 2: return 28;
    default: return 0;
  }
}

const char* GameDate::WeekText(int n) { return n >= 1 && n <= 7 ? kWeekTexts[n - 1] : ""; }

void GameDate::ADDCurrentTime() {
  currentTime = currentTime + 1;
  if (currentTime > 2) {
    ADDDay();
    currentTime = 0;
  }
}

void GameDate::ADDDay() {
  int length = MonthLength(month);
  if (length > 0) {  // a damaged month keeps the date as it is
    if (day < length) {
      day = day + 1;
    } else {
      month = month + 1;
      day = 1;
      monthOfYearIndex = monthOfYearIndex + 1;
    }
  }
  dayOfYearIndex = dayOfYearIndex + 1;
  if (dayOfYearIndex > 363) dayOfYearIndex = 0;
  if (month > 12) {
    year = year + 1;
    month = 1;
  }
  if (monthOfYearIndex > 12) monthOfYearIndex = 1;
  weekNumber = weekNumber + 1;
  if (weekNumber > 7) {
    weekNumber = 1;
    weekOfYearIndex = weekOfYearIndex + 1;
  }
  if (weekOfYearIndex > 51) weekOfYearIndex = 0;
  GetWeek();
}

void GameDate::GetWeek() {
  if (weekNumber >= 1 && weekNumber <= 7) week = kWeekTexts[weekNumber - 1];
}

// Assigns into the existing record, because the GameDate members are references to its fields.
void GameDate::Reset() { ClockState::Running() = ClockState{}; }
