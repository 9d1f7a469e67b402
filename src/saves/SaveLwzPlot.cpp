/*
 * Passes the plot flags and dates through this record between StoryState and the slot's file; one
 * macro list drives both copies, so the two directions cover the same fields.
 */
#include "saves/SaveLwzPlot.h"

#include "platform/SaveFile.h"
#include "saves/SaveSlot.h"
#include "saves/SlotState.h"

namespace {
std::string PlotFile() { return SaveSlot::File(SlotState::Running().index, "lwzPlot.txt"); }
}  // namespace

void SaveLwzPlot::SaveLwzPlotInformation(const StoryState& from) {
#define FC_LWZ_PLOT_TAKE(type, name) name = from.name;
  FC_LWZ_PLOT_FIELDS(FC_LWZ_PLOT_TAKE)
#undef FC_LWZ_PLOT_TAKE
  fc::SaveFile::Write(PlotFile(), [&](fc::RecordWriter& w) { w.Write(*this); });
}

void SaveLwzPlot::LoadLwzPlotInformation(StoryState& into) {
  bool found = fc::SaveFile::Read(PlotFile(), [&](fc::RecordReader& r) { r.Read(*this); });
  // Defaults replace whatever an earlier use left in the record, before it is copied out.
  if (!found) *this = SaveLwzPlot{};
#define FC_LWZ_PLOT_GIVE(type, name) into.name = name;
  FC_LWZ_PLOT_FIELDS(FC_LWZ_PLOT_GIVE)
#undef FC_LWZ_PLOT_GIVE
}
