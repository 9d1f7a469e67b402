#pragma once
// The map screen's story state: whether the first story plot has been played
// and the end date of the second plot's window. The screen itself comes later.
class MapInterface {
 public:
  static inline bool isLwzPlot1 = false;
  static inline int endPlot2Year = 0;
  static inline int endPlot2Month = 0;
  static inline int endPlot2Day = 0;

  static void Reset() {
    isLwzPlot1 = false;
    endPlot2Year = endPlot2Month = endPlot2Day = 0;
  }
};
