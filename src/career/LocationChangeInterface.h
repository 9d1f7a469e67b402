#pragma once
// The position-change request of the head coach's office: another of the
// user's proficient positions becomes his playing position. Its cool-down
// date is saved with the game.
#include <string>
#include <vector>

#include "career/OfficeState.h"
#include "platform/Component.h"

namespace fc {
class Button;
class Node;
}

class LocationChangeInterface : public fc::Component {
 public:
  fc::Node* closePanel = nullptr;
  std::vector<fc::Button*> positionBtns;  // 13, named by their codes "ST" .. "GK"
  std::string selectSprite;
  std::string unSelectSprite;
  fc::Node* Dialogue = nullptr;
  fc::Node* weeklySettlementPanel = nullptr;
  int selectIndex = -1;

  // The date from which the request is open again (-1: open).
  static inline int& year = OfficeState::Running().locationChangeYear;
  static inline int& month = OfficeState::Running().locationChangeMonth;
  static inline int& day = OfficeState::Running().locationChangeDay;

  // The button codes and the playing positions they write, in button order.
  static const std::vector<std::string>& Codes();
  static const std::vector<std::string>& PositionTexts();

  void OnShow() override;
  void GetLocationChange();
  void select(int index);
  void ChangePosition();
  void ClosePanel();

  static void Reset() { year = month = day = -1; }
};
