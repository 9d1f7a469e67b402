#include "saves/SaveLwzPlot.h"

#include "career/Manager_officeInterface.h"
#include "career/MapInterface.h"
#include "platform/SaveFile.h"
#include "saves/LoadingInformation.h"
#include "saves/SaveSlot.h"

namespace {
std::string PlotFile() { return SaveSlot::File(LoadingInformation::index, "lwzPlot.txt"); }
}  // namespace

void SaveLwzPlot::SaveLwzPlotInformation() {
  isLwzPlot1 = MapInterface::isLwzPlot1;
  isLwzPlot2 = Manager_officeInterface::isLwzPlot2;
  isLwzPlot3 = Manager_officeInterface::isLwzPlot3;
  startPlot2Year = MapInterface::startPlot2Year;
  startPlot2Month = MapInterface::startPlot2Month;
  startPlot2Day = MapInterface::startPlot2Day;
  endPlot2Year = MapInterface::endPlot2Year;
  endPlot2Month = MapInterface::endPlot2Month;
  endPlot2Day = MapInterface::endPlot2Day;
  fc::SaveFile::Write(PlotFile(), [&](fc::RecordWriter& w) { w.Write(*this); });
}

void SaveLwzPlot::LoadLwzPlotInformation() {
  bool found = fc::SaveFile::Read(PlotFile(), [&](fc::RecordReader& r) { r.Read(*this); });
  if (!found) *this = SaveLwzPlot{};
  MapInterface::isLwzPlot1 = isLwzPlot1;
  Manager_officeInterface::isLwzPlot2 = isLwzPlot2;
  Manager_officeInterface::isLwzPlot3 = isLwzPlot3;
  MapInterface::startPlot2Year = startPlot2Year;
  MapInterface::startPlot2Month = startPlot2Month;
  MapInterface::startPlot2Day = startPlot2Day;
  MapInterface::endPlot2Year = endPlot2Year;
  MapInterface::endPlot2Month = endPlot2Month;
  MapInterface::endPlot2Day = endPlot2Day;
}
