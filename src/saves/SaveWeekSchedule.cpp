#include "saves/SaveWeekSchedule.h"

#include "platform/SaveFile.h"
#include "saves/LoadingInformation.h"
#include "saves/SaveSlot.h"

namespace {
std::string WeekScheduleFile() { return SaveSlot::File(LoadingInformation::index, "weekSchedule.txt"); }
}  // namespace

void SaveWeekSchedule::SaveWeekScheduleInformation() {
  week = SetSchedulePanel::weekScheDules;
  fc::SaveFile::Write(WeekScheduleFile(), [&](fc::RecordWriter& w) { w.Write(*this); });
}

void SaveWeekSchedule::LoadWeekScheduleInformation() {
  bool found = fc::SaveFile::Read(WeekScheduleFile(), [&](fc::RecordReader& r) { r.Read(*this); });
  SetSchedulePanel::weekScheDules = found ? week : decltype(week){};
}
