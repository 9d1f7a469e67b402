#pragma once
// The year plan as plain text, one line per day, for developers reading a
// career's calendar: date, weekday, the three slot texts and the day's flags.
#include <string>

#include "calendar/GameSchedule.h"

namespace year_plan_text {

// One line of a day entry, e.g.
// "2022-08-13 周六 | 旅程时间 | 青训营比赛日 | 旅程时间 | camp".
std::string DayLine(const GameSchedule::ScheduleDate& entry);
// Every entry of GameSchedule::scheduleDates, index first.
std::string PlanText();

}  // namespace year_plan_text
