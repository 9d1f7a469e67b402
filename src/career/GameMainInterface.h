#pragma once
// The career's main screen, in its least form: today's date and slot, the
// user's footballer and club, and the continue button that plays the next
// time slot.
#include "platform/Component.h"

namespace fc {
class Node;
class Text;
}  // namespace fc

class GameMainInterface : public fc::Component {
 public:
  fc::Text* dateText = nullptr;
  fc::Text* playerText = nullptr;
  fc::Node* errorPanel = nullptr;

  void OnShow() override { Refresh(); }
  // Plays one time slot and shows the new date.
  void ContinueBtn();
  void Refresh();
};
