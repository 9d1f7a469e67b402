#pragma once
// The map screen's story state: whether the first story plot has been played
// and the window of the second plot. The screen itself comes later.
class MapInterface {
 public:
  static inline bool isLwzPlot1 = false;
  static inline int startPlot2Year = 0;
  static inline int startPlot2Month = 0;
  static inline int startPlot2Day = 0;
  static inline int endPlot2Year = 0;
  static inline int endPlot2Month = 0;
  static inline int endPlot2Day = 0;

  static void Reset() {
    isLwzPlot1 = false;
    startPlot2Year = startPlot2Month = startPlot2Day = 0;
    endPlot2Year = endPlot2Month = endPlot2Day = 0;
  }
};
