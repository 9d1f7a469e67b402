#pragma once
// The story's part of the career record: which of the three plots with
// 林晚舟 have been played, the window in which the second can start, and the
// next line of each dialogue panel.
struct StoryState {
  bool isLwzPlot1 = false;
  bool isLwzPlot2 = false;
  bool isLwzPlot3 = false;
  int startPlot2Year = 0;
  int startPlot2Month = 0;
  int startPlot2Day = 0;
  int endPlot2Year = 0;
  int endPlot2Month = 0;
  int endPlot2Day = 0;
  // The id of the next line of the story dialogue panel and of the main screen's.
  int characterDialogueTextIndex = 0;
  int mainDialogueTextIndex = 0;
  static StoryState& Running();
};
