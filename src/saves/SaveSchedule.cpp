/*
 * Stores the year plan as a snapshot and gives a stored one back as a separate record; loading
 * leaves GameSchedule itself unchanged.
 */
#include "saves/SaveSchedule.h"

#include "platform/SaveFile.h"
#include "saves/SaveSlot.h"
#include "saves/SlotState.h"

namespace {
std::string ScheduleFile() { return SaveSlot::File(SlotState::Running().index, "schedule.txt"); }
}  // namespace

SaveSchedule::SaveSchedule()
    : scheduleDates(GameSchedule::scheduleDates.begin(), GameSchedule::scheduleDates.end()) {}

void SaveSchedule::SaveGameSchedule() {
  SaveSchedule record;
  fc::SaveFile::Write(ScheduleFile(), [&](fc::RecordWriter& w) { w.Write(record); });
}

std::unique_ptr<SaveSchedule> SaveSchedule::LoadGameSchedule() {
  // The constructor fills the record with the current plan. When there is no file, null is
  // returned instead, so that this plan is not taken for a stored one.
  auto record = std::make_unique<SaveSchedule>();
  bool found = fc::SaveFile::Read(ScheduleFile(), [&](fc::RecordReader& r) { r.Read(*record); });
  if (!found) return nullptr;
  return record;
}
