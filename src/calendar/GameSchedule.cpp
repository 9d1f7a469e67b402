/*
 * Fills the year plan and hands out parts of it. CreatYearCalendar copies today's clock into entry
 * 0 and derives each later entry from the one before, so it has to run while the clock stands on 1
 * August for positions to agree with dayOfYearIndex. The month and week readers cut copies out by
 * position, and PersonalBroker adds weekly entries without replacing trainings or match days.
 */
#include "calendar/GameSchedule.h"

#include <algorithm>

#include "calendar/CalendarTables.h"
#include "calendar/GameDate.h"

namespace {
const char* const kPersonalActivityWords[] = {"训练场", "健身房", "心理室", "休息"};
}

void GameSchedule::ScheduleDate::ADDDay() {
  int length = GameDate::MonthLength(month);
  if (day < length) {
    day = day + 1;
  } else {
    day = 1;
    month = month + 1;
    if (month > 12) {
      month = 1;
      year = year + 1;
    }
  }
  weekNumber = weekNumber + 1;
  if (weekNumber > 7) weekNumber = 1;
}

void GameSchedule::CreatYearCalendar() {
  scheduleDates[0].year = GameDate::year;
  scheduleDates[0].month = GameDate::month;
  scheduleDates[0].day = GameDate::day;
  scheduleDates[0].weekNumber = GameDate::weekNumber;
  for (int k = 1; k < kDays; ++k) {
    ScheduleDate& entry = scheduleDates[k];
    const ScheduleDate& before = scheduleDates[k - 1];
    entry.year = before.year;
    entry.month = before.month;
    entry.day = before.day;
    entry.weekNumber = before.weekNumber;
    entry.ADDDay();
  }
  // The dates are set by now; this pass drops the old activities and flags. GetTimeOfDay has to
  // come after it, or clearing time3 would erase the rest text.
  for (ScheduleDate& entry : scheduleDates) {
    entry.time1.clear();
    entry.time2.clear();
    entry.time3.clear();
    entry.isYouthTrainingCampPlayer = false;
    entry.isClubPlayer = false;
    entry.isNationalPlayer = false;
    entry.isAbsenteeism = false;
    entry.isLeave = false;
  }
  GetTimeOfDay();
}

void GameSchedule::GetTimeOfDay() {
  for (ScheduleDate& entry : scheduleDates) entry.time3 = "休息";
}

std::vector<GameSchedule::ScheduleDate> GameSchedule::GetMonthCalendar(int monthOfYearIndex) {
  if (monthOfYearIndex < 1 || monthOfYearIndex > 12) return {};
  int first = calendar_tables::FirstDayOfMonthOfYear(monthOfYearIndex);
  int count = calendar_tables::kDaysOfMonthsOfYear[monthOfYearIndex - 1];
  return {scheduleDates.begin() + first, scheduleDates.begin() + first + count};
}

std::vector<GameSchedule::ScheduleDate> GameSchedule::GetWeekCalendar(int weekOfYearIndex) {
  if (weekOfYearIndex < 0 || weekOfYearIndex > 51) return {};
  // Week 51 covers entries 357 to 363; its end, 357 + 7 = 364, is the end of the array.
  return {scheduleDates.begin() + 7 * weekOfYearIndex, scheduleDates.begin() + 7 * weekOfYearIndex + 7};
}

// Matches by substring: "俱乐部训练场" counts as personal, while "俱乐部技巧训练" holds none of the words and
// so is kept by PersonalBroker.
bool GameSchedule::IsPersonalOrEmpty(const std::string& text) {
  if (text.empty()) return true;
  return std::any_of(std::begin(kPersonalActivityWords), std::end(kPersonalActivityWords),
                     [&](const char* word) { return text.find(word) != std::string::npos; });
}

void GameSchedule::PersonalBroker(int weekNumber, int time, const std::string& text) {
  if (time < 0 || time > 2) return;
  for (int i = std::max(GameDate::dayOfYearIndex, 0); i < kDays; ++i) {
    ScheduleDate& entry = scheduleDates[i];
    if (entry.weekNumber != weekNumber) continue;
    if (time == 0 && IsPersonalOrEmpty(entry.time1)) entry.time1 = text;
    if (time == 1 && IsPersonalOrEmpty(entry.time2)) entry.time2 = text;
    // The late slot takes the text only while it is empty, so the "休息" written by GetTimeOfDay
    // stays.
    if (time == 2 && entry.time3.empty()) entry.time3 = text;
  }
}

bool GameSchedule::IsGameDateBeforeOfTime(int year, int month, int day, int time) {
  for (int j = 0; j <= time; ++j) {
    // With day index 10 and time 2 this visits 8, 9 and 10. Positions outside the plan are
    // skipped, and a negative time visits nothing.
    int i = GameDate::dayOfYearIndex - time + j;
    if (i < 0 || i >= kDays) continue;
    const ScheduleDate& entry = scheduleDates[i];
    if (entry.year == year && entry.month == month && entry.day == day) return true;
  }
  return false;
}

void GameSchedule::Reset() { YearPlanState::Running() = YearPlanState{}; }
