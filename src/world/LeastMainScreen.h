#pragma once
// The career's main screen in its least form, until the full one exists:
// today's date and slot, the user's footballer and club, continue and save.
#include "platform/Component.h"

namespace fc {
class Node;
class Text;
}  // namespace fc

class LeastMainScreen : public fc::Component {
 public:
  fc::Text* dateText = nullptr;
  fc::Text* playerText = nullptr;
  fc::Node* errorPanel = nullptr;
  fc::Node* loadingFilePanel = nullptr;  // the save-slot screen

  void OnShow() override { Refresh(); }
  // Plays one time slot and shows the new date.
  void ContinueBtn();
  void Refresh();
  void OpenSlots();
};
