#pragma once
// The leave request of the head coach's office: a day, a week or a month off
// marked in the year plan, paid for in trust (and for longer leaves in
// reputation, fans and value), with traits for frequent leaves. Its season
// counters and cool-down date are saved with the game.
#include <string>

#include "career/OfficeState.h"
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

  static inline int& year = OfficeState::Running().leaveYear;
  static inline int& month = OfficeState::Running().leaveMonth;
  static inline int& day = OfficeState::Running().leaveDay;
  static inline int& leaveWeek1Count = OfficeState::Running().leaveLeaveWeek1Count;
  static inline int& leaveWeek2Count = OfficeState::Running().leaveLeaveWeek2Count;
  static inline int& allLeave1Count = OfficeState::Running().leaveAllLeave1Count;
  static inline int& allLeave2Count = OfficeState::Running().leaveAllLeave2Count;
  static inline int& leaveMonthCount = OfficeState::Running().leaveLeaveMonthCount;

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
