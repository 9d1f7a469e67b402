#pragma once
// The tutorial's button that leaves the first dialogue for the club panel.
#include "platform/Component.h"
#include "platform/Node.h"

class OpenTeams : public fc::Component {
 public:
  fc::Node* dialogPanel = nullptr;
  fc::Node* teamPanel = nullptr;

  void OpenTeamsPanle() {
    if (dialogPanel != nullptr) dialogPanel->Hide();
    if (teamPanel != nullptr) teamPanel->Show();
  }
};
