#pragma once
// The year plan of a slot ("schedule.txt"): a snapshot of the 364 days of
// GameSchedule::scheduleDates.
#include <memory>
#include <vector>

#include "calendar/GameSchedule.h"
#include "platform/FieldList.h"

class SaveSchedule {
 public:
  // Made as a snapshot of the current plan.
  SaveSchedule();

  std::vector<GameSchedule::ScheduleDate> scheduleDates;
  SAVE_FIELDS(SaveSchedule, scheduleDates)

  // Writes a snapshot of the plan into slot LoadingInformation::index.
  static void SaveGameSchedule();
  // The stored plan of slot LoadingInformation::index, or none when the slot
  // has no plan file.
  static std::unique_ptr<SaveSchedule> LoadGameSchedule();
};
