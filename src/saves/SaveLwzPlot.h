#pragma once
// The story-plot flags of a slot ("lwzPlot.txt"): plots 1 to 3 played and the
// window of plot 2.
#include "career/StoryState.h"
#include "platform/FieldList.h"

class SaveLwzPlot {
 public:
  bool isLwzPlot1 = false;
  bool isLwzPlot2 = false;
  bool isLwzPlot3 = false;
  int startPlot2Year = 0;
  int startPlot2Month = 0;
  int startPlot2Day = 0;
  int endPlot2Year = 0;
  int endPlot2Month = 0;
  int endPlot2Day = 0;
  SAVE_FIELDS(SaveLwzPlot, isLwzPlot1, isLwzPlot2, isLwzPlot3, startPlot2Year, startPlot2Month, startPlot2Day,
              endPlot2Year, endPlot2Month, endPlot2Day)

  // Copies the nine flags and dates and writes slot LoadingInformation::index.
  void SaveLwzPlotInformation(const StoryState& from = StoryState::Running());
  // Copies the slot's values back; false and zeros when the file is missing.
  void LoadLwzPlotInformation(StoryState& into = StoryState::Running());
};
