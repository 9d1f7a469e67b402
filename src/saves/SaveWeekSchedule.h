#pragma once
// The weekly personal schedule of a slot ("weekSchedule.txt"): the 14 cells
// of SetSchedulePanel::weekScheDules.
#include <array>

#include "calendar/SetSchedulePanel.h"
#include "platform/FieldList.h"

class SaveWeekSchedule {
 public:
  std::array<SetSchedulePanel::WeekScheDule, SetSchedulePanel::kCells> week{};
  SAVE_FIELDS(SaveWeekSchedule, week)

  void SaveWeekScheduleInformation();
  // The slot's cells become the schedule; fourteen empty cells when the file is missing.
  void LoadWeekScheduleInformation();
};
