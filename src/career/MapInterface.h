#pragma once
// The city map: the way to the club and the residence, five places that are
// closed, and the first story plot, which starts at the first visit between
// 1 August and 31 December 2022 and fixes the window of the second.
#include "career/StoryState.h"
#include "platform/Component.h"

namespace fc {
class Node;
}

class MapInterface : public fc::Component {
 public:
  fc::Node* characterDialoguePanel = nullptr;
  fc::Node* mapInterface = nullptr;  // the map's own panel
  fc::Node* gameMainInterface = nullptr;
  fc::Node* gameCenterPanel = nullptr;  // not used by the map
  fc::Node* mapPanel = nullptr;         // not used by the map
  fc::Node* residencePanel = nullptr;
  fc::Node* clubPanel = nullptr;
  fc::Node* temporarilyClosedPanel = nullptr;

  // The story state, saved with the game.
  static inline bool& isLwzPlot1 = StoryState::Running().isLwzPlot1;
  static inline int& startPlot2Year = StoryState::Running().startPlot2Year;
  static inline int& startPlot2Month = StoryState::Running().startPlot2Month;
  static inline int& startPlot2Day = StoryState::Running().startPlot2Day;
  static inline int& endPlot2Year = StoryState::Running().endPlot2Year;
  static inline int& endPlot2Month = StoryState::Running().endPlot2Month;
  static inline int& endPlot2Day = StoryState::Running().endPlot2Day;

  // The show handler: the first plot's trigger.
  void OnShow() override;
  void OpenClub();
  void OpenResidence();
  // The hotel, gym, commercial street, nightclub and going out: closed.
  void OpenHotelBtn() { ShowClosed(); }
  void OpenGym() { ShowClosed(); }
  void OpenCommercialStreet() { ShowClosed(); }
  void OpenNightclub() { ShowClosed(); }
  void OpenGoOut() { ShowClosed(); }
  void BackBtn();

  // Plot 1 is due: not played yet, and today is from 1 August to 31
  // December 2022.
  static bool Plot1Due();
  // Plot 2 can start from 11 to 70 plan days after today (plot 1's day).
  static void FixPlot2Window();

  static void Reset() {
    isLwzPlot1 = false;
    startPlot2Year = startPlot2Month = startPlot2Day = 0;
    endPlot2Year = endPlot2Month = endPlot2Day = 0;
  }

 private:
  void ShowClosed();
  // Leaves the map for `place`; a place not built in this screen set is closed.
  void Open(fc::Node* place);
};
