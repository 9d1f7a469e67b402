#pragma once
// The one clock of a career: today's date, weekday and time slot, and where
// today lies in the 364-day game year (1 August, always a Monday, to 30 July).
#include <string>

class GameDate {
 public:
  static inline int year = 0;
  static inline int month = 8;
  static inline int day = 1;
  static inline int weekNumber = 1;  // 1 = Monday .. 7 = Sunday
  static inline std::string week = "周一";
  static inline int currentTime = 0;  // slot 0, 1, 2: "白天", "夜晚", "深夜"
  static inline int dayOfYearIndex = 0;    // 0..363, 0 = 1 August
  static inline int weekOfYearIndex = 0;   // 0..51
  static inline int monthOfYearIndex = 1;  // 1 = August .. 12 = July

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
