/*
 * Passes the day's travel flag through this record between LoopState and the slot's file, so that
 * a loaded career goes on from the same point of the day.
 */
#include "saves/SaveTravel.h"

#include "platform/SaveFile.h"
#include "saves/SaveSlot.h"
#include "saves/SlotState.h"

namespace {
std::string TravelFile() { return SaveSlot::File(SlotState::Running().index, "travel.txt"); }
}  // namespace

void SaveTravel::SaveTravelInformation(const LoopState& from) {
  isParticipateInPreompetitionTrainingOrTravelTime = from.isParticipateInPreompetitionTrainingOrTravelTime;
  fc::SaveFile::Write(TravelFile(), [&](fc::RecordWriter& w) { w.Write(*this); });
}

void SaveTravel::LoadTravelInformation(LoopState& into) {
  // A missing file must give false, even if the record held true from an earlier use.
  if (!fc::SaveFile::Read(TravelFile(), [&](fc::RecordReader& r) { r.Read(*this); })) *this = SaveTravel{};
  into.isParticipateInPreompetitionTrainingOrTravelTime = isParticipateInPreompetitionTrainingOrTravelTime;
}
