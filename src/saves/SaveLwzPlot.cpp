#include "saves/SaveLwzPlot.h"

#include "platform/SaveFile.h"
#include "saves/SaveSlot.h"
#include "saves/SlotState.h"

namespace {
std::string PlotFile() { return SaveSlot::File(SlotState::Running().index, "lwzPlot.txt"); }
}  // namespace

void SaveLwzPlot::SaveLwzPlotInformation(const StoryState& from) {
  isLwzPlot1 = from.isLwzPlot1;
  isLwzPlot2 = from.isLwzPlot2;
  isLwzPlot3 = from.isLwzPlot3;
  startPlot2Year = from.startPlot2Year;
  startPlot2Month = from.startPlot2Month;
  startPlot2Day = from.startPlot2Day;
  endPlot2Year = from.endPlot2Year;
  endPlot2Month = from.endPlot2Month;
  endPlot2Day = from.endPlot2Day;
  fc::SaveFile::Write(PlotFile(), [&](fc::RecordWriter& w) { w.Write(*this); });
}

void SaveLwzPlot::LoadLwzPlotInformation(StoryState& into) {
  bool found = fc::SaveFile::Read(PlotFile(), [&](fc::RecordReader& r) { r.Read(*this); });
  if (!found) *this = SaveLwzPlot{};
  into.isLwzPlot1 = isLwzPlot1;
  into.isLwzPlot2 = isLwzPlot2;
  into.isLwzPlot3 = isLwzPlot3;
  into.startPlot2Year = startPlot2Year;
  into.startPlot2Month = startPlot2Month;
  into.startPlot2Day = startPlot2Day;
  into.endPlot2Year = endPlot2Year;
  into.endPlot2Month = endPlot2Month;
  into.endPlot2Day = endPlot2Day;
}
