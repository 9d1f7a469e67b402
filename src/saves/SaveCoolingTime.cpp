/*
 * Passes the cool-down values through this record between OfficeState and the slot's file, copying
 * in before the write and out after the read.
 */
#include "saves/SaveCoolingTime.h"

#include "platform/SaveFile.h"
#include "saves/SaveSlot.h"
#include "saves/SlotState.h"

namespace {
std::string CoolingTimeFile() { return SaveSlot::File(SlotState::Running().index, "coolingTime.txt"); }
}  // namespace

void SaveCoolingTime::SaveCoolingTimeInformation(const OfficeState& from) {
// Only the field name is used; `start` is there because the shared list supplies two arguments.
#define FC_COOLING_TAKE(field, start) field = from.field;
  FC_COOLING_TIME_FIELDS(FC_COOLING_TAKE)
#undef FC_COOLING_TAKE
  fc::SaveFile::Write(CoolingTimeFile(), [&](fc::RecordWriter& w) { w.Write(*this); });
}

void SaveCoolingTime::LoadCoolingTimeInformation(OfficeState& into) {
  bool found = fc::SaveFile::Read(CoolingTimeFile(), [&](fc::RecordReader& r) { r.Read(*this); });
  // A reused record would otherwise give the career its earlier cool-downs.
  if (!found) *this = SaveCoolingTime{};
#define FC_COOLING_GIVE(field, start) into.field = field;
  FC_COOLING_TIME_FIELDS(FC_COOLING_GIVE)
#undef FC_COOLING_GIVE
}
