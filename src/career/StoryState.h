#pragma once
// The story's part of the career record: which of the three plots with
// 林晚舟 have been played, the window in which the second can start, and the
// next line of each dialogue panel.

// The saved values in saved order ("lwzPlot.txt"): X(type, name).
#define FC_LWZ_PLOT_FIELDS(X)                                                             \
  X(bool, isLwzPlot1) X(bool, isLwzPlot2) X(bool, isLwzPlot3) X(int, startPlot2Year)      \
  X(int, startPlot2Month) X(int, startPlot2Day) X(int, endPlot2Year) X(int, endPlot2Month) \
  X(int, endPlot2Day)

struct StoryState {
#define FC_STORY_STATE_FIELD(type, name) type name{};
  FC_LWZ_PLOT_FIELDS(FC_STORY_STATE_FIELD)
#undef FC_STORY_STATE_FIELD
  // The id of the next line of the story dialogue panel and of the main screen's.
  int characterDialogueTextIndex = 0;
  int mainDialogueTextIndex = 0;
  static StoryState& Running();
};
