/*
 * Carries the tutorial flag between the slot's file, this record and the career's WorldState.
 */
#include "saves/SaveBeginnerPanel.h"

#include "platform/SaveFile.h"
#include "saves/SaveSlot.h"
#include "saves/SlotState.h"

namespace {
std::string BeginnerFile() { return SaveSlot::File(SlotState::Running().index, "beginner.txt"); }
}  // namespace

void SaveBeginnerPanel::SavePanel() {
  isBeginner = true;
  // The career's own flag is set as well, so that a later SavePanelAsIs writes true again.
  WorldState::Running().isBeginner = true;
  fc::SaveFile::Write(BeginnerFile(), [&](fc::RecordWriter& w) { w.Write(*this); });
}

void SaveBeginnerPanel::SavePanelAsIs(const WorldState& from) {
  isBeginner = from.isBeginner;
  fc::SaveFile::Write(BeginnerFile(), [&](fc::RecordWriter& w) { w.Write(*this); });
}

// Fills only this record; WorldState keeps its flag until a caller copies it over.
void SaveBeginnerPanel::LoadPanel() {
  fc::SaveFile::Read(BeginnerFile(), [&](fc::RecordReader& r) { r.Read(*this); });
}
