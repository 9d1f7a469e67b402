#pragma once
// The one clock of a career: today's date, weekday and time slot, and where
// today lies in the 364-day game year (1 August, always a Monday, to 30 July).
#include <string>

// The clock's part of the career record.
struct ClockState {
  int year = 0;
  int month = 8;
  int day = 1;
  int weekNumber = 1;  // 1 = Monday .. 7 = Sunday
  std::string week = "周一";
  int currentTime = 0;       // slot 0, 1, 2: "白天", "夜晚", "深夜"
  int dayOfYearIndex = 0;    // 0..363, 0 = 1 August
  int weekOfYearIndex = 0;   // 0..51
  int monthOfYearIndex = 1;  // 1 = August .. 12 = July
  static ClockState& Running();
};

class GameDate {
 public:
  static inline int& year = ClockState::Running().year;
  static inline int& month = ClockState::Running().month;
  static inline int& day = ClockState::Running().day;
  static inline int& weekNumber = ClockState::Running().weekNumber;
  static inline std::string& week = ClockState::Running().week;
  static inline int& currentTime = ClockState::Running().currentTime;
  static inline int& dayOfYearIndex = ClockState::Running().dayOfYearIndex;
  static inline int& weekOfYearIndex = ClockState::Running().weekOfYearIndex;
  static inline int& monthOfYearIndex = ClockState::Running().monthOfYearIndex;

  // Moves the clock on by one time slot.
  static void ADDCurrentTime();
  // Moves the date on by one day; the slot is untouched.
  static void ADDDay();

  // Days of a calendar month in the game year (February 28, July 30); 0 for a
  // month outside 1..12.
  static int MonthLength(int month);
  // The weekday text of weekNumber 1..7, or "" outside.
  static const char* WeekText(int weekNumber);
  // The program-start values.
  static void Reset();

 private:
  static void GetWeek();
};
