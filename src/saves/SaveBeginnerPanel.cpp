#include "saves/SaveBeginnerPanel.h"

#include "platform/SaveFile.h"
#include "saves/LoadingInformation.h"
#include "saves/SaveSlot.h"

namespace {
std::string BeginnerFile() { return SaveSlot::File(LoadingInformation::index, "beginner.txt"); }
}  // namespace

void SaveBeginnerPanel::SavePanel() {
  isBeginner = true;
  WorldState::Running().isBeginner = true;
  fc::SaveFile::Write(BeginnerFile(), [&](fc::RecordWriter& w) { w.Write(*this); });
}

void SaveBeginnerPanel::SavePanelAsIs(const WorldState& from) {
  isBeginner = from.isBeginner;
  fc::SaveFile::Write(BeginnerFile(), [&](fc::RecordWriter& w) { w.Write(*this); });
}

void SaveBeginnerPanel::LoadPanel() {
  fc::SaveFile::Read(BeginnerFile(), [&](fc::RecordReader& r) { r.Read(*this); });
}
