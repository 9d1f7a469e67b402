#pragma once
// The member detail panel of the club's member list: an option chosen and
// confirmed shows one of two popups; closing gives the list's names their
// resting colours again.
#include "platform/Component.h"

namespace fc {
class Node;
}

class DetailedInformationPanelInterface : public fc::Component {
 public:
  fc::Node* closePanel = nullptr;
  fc::Node* Popup = nullptr;
  fc::Node* nonePopup = nullptr;
  fc::Node* memberPanel = nullptr;
  int index = -1;

  void OnShow() override { index = -1; }

  void ChooseBtn(int value) { index = value; }
  void OpenPanel();
  void ClosePanel();
};
