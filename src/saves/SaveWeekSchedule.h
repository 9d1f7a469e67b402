#pragma once
// The weekly personal schedule of a slot ("weekSchedule.txt"): the 14 cells
// of the career's weekly schedule.
#include <array>

#include "calendar/WeekPlan.h"
#include "platform/FieldList.h"

class SaveWeekSchedule {
 public:
  std::array<WeekScheDule, WeekPlanState::kCells> week{};
  SAVE_FIELDS(SaveWeekSchedule, week)

  void SaveWeekScheduleInformation(const WeekPlanState& from = WeekPlanState::Running());
  // The slot's cells become the schedule; fourteen empty cells when the file is missing.
  void LoadWeekScheduleInformation(WeekPlanState& into = WeekPlanState::Running());
};
