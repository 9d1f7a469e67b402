/*
 * Copies the weekly cells into this record for writing and back into the career's plan after
 * reading.
 */
#include "saves/SaveWeekSchedule.h"

#include "platform/SaveFile.h"
#include "saves/SaveSlot.h"
#include "saves/SlotState.h"

namespace {
std::string WeekScheduleFile() { return SaveSlot::File(SlotState::Running().index, "weekSchedule.txt"); }
}  // namespace

void SaveWeekSchedule::SaveWeekScheduleInformation(const WeekPlanState& from) {
  week = from.weekScheDules;
  fc::SaveFile::Write(WeekScheduleFile(), [&](fc::RecordWriter& w) { w.Write(*this); });
}

void SaveWeekSchedule::LoadWeekScheduleInformation(WeekPlanState& into) {
  bool found = fc::SaveFile::Read(WeekScheduleFile(), [&](fc::RecordReader& r) { r.Read(*this); });
  // When no file is found, blank cells go straight to the career and the record's own `week` is
  // left alone.
  into.weekScheDules = found ? week : decltype(week){};
}
