#pragma once
// The leave request of the head coach's office: a day, a week or a month off
// marked in the year plan, paid for in trust (and for longer leaves in
// reputation, fans and value), with traits for frequent leaves. Its season
// counters and cool-down date are saved with the game.
#include <string>

#include "platform/Component.h"

namespace fc {
class Node;
class Text;
}

class LeaveInterface : public fc::Component {
 public:
  fc::Node* closePanel = nullptr;
  fc::Node* popupPanel = nullptr;
  fc::Text* popupText = nullptr;
  fc::Node* Dialogue = nullptr;
  fc::Node* weeklySettlementPanel = nullptr;
  int index = -1;  // 0 a day, 1 a week, 2 a month

  static inline int year = -1;
  static inline int month = -1;
  static inline int day = -1;
  static inline int leaveWeek1Count = 0;
  static inline int leaveWeek2Count = 0;
  static inline int allLeave1Count = 0;
  static inline int allLeave2Count = 0;
  static inline int leaveMonthCount = 0;

  void OnShow() override { index = -1; }
  void ChooseBtn(int value) { index = value; }
  void LeaveConfirmBtn();
  void ClosePanel();
  // The trait checks of the season's leave counters; each adds its line to
  // the popup text.
  void GetAllLeaveCountTrait();
  void GetLeaveWeekCountTrait();
  void GetLeaveMonthCountTrait();

  // Whether a plan day of this month and day lies in the off-season, where
  // no leave is marked.
  static bool IsOffSeasonDay(int month, int day);

  static void Reset() {
    year = month = day = -1;
    leaveWeek1Count = leaveWeek2Count = allLeave1Count = allLeave2Count = leaveMonthCount = 0;
  }

 private:
  void AwardLazy();
  void AwardIdle();
};
