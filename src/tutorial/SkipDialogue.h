#pragma once
// The tutorial's skip button: closes the tutorial and opens the main screen.
#include "platform/Component.h"
#include "platform/Node.h"

class SkipDialogue : public fc::Component {
 public:
  fc::Node* closePanel = nullptr;
  fc::Node* gameMainInterfacePanel = nullptr;

  void ClosePanel() {
    if (closePanel != nullptr) closePanel->Hide();
    if (gameMainInterfacePanel != nullptr) gameMainInterfacePanel->Show();
  }
};
