/*
 * Formats plan entries as text lines: DayLine joins date, weekday, slots and flags, and PlanText
 * puts each entry's index before its line.
 */
#include "calendar/YearPlanText.h"

#include <cstdio>

#include "calendar/GameDate.h"

namespace year_plan_text {

std::string DayLine(const GameSchedule::ScheduleDate& entry) {
  char date[32];
  std::snprintf(date, sizeof date, "%04d-%02d-%02d", entry.year, entry.month, entry.day);
  std::string line = std::string(date) + " " + GameDate::WeekText(entry.weekNumber);
  for (const std::string* slot : {&entry.time1, &entry.time2, &entry.time3}) line += " | " + *slot;
  std::string flags;
  // Writes a comma only before a second or later flag, so camp and leave give "camp,leave" and a
  // day without flags ends in an empty field.
  auto flag = [&](bool on, const char* text) {
    if (!on) return;
    if (!flags.empty()) flags += ",";
    flags += text;
  };
  flag(entry.isYouthTrainingCampPlayer, "camp");
  flag(entry.isClubPlayer, "club");
  flag(entry.isNationalPlayer, "national");
  flag(entry.isAbsenteeism, "absent");
  flag(entry.isLeave, "leave");
  return line + " | " + flags;
}

std::string PlanText() {
  std::string out;
  for (int i = 0; i < GameSchedule::kDays; ++i) {
    // Indexes up to 363 take three characters, a space and the terminator, 5 of the 8 bytes.
    char index[8];
    std::snprintf(index, sizeof index, "%3d ", i);
    out += index + DayLine(GameSchedule::scheduleDates[i]) + "\n";
  }
  return out;
}

}  // namespace year_plan_text
