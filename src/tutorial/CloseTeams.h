#pragma once
// The club panel's way back to the first dialogue, and on to the second
// dialogue with its skip button after the join.
#include "platform/Component.h"
#include "platform/Node.h"

class CloseTeams : public fc::Component {
 public:
  fc::Node* dialogPanel = nullptr;
  fc::Node* teamPanel = nullptr;
  fc::Node* dialogPanel2 = nullptr;
  fc::Node* skipBtn = nullptr;

  void CloseTeamsPanle() {
    if (teamPanel != nullptr) teamPanel->Hide();
    if (dialogPanel != nullptr) dialogPanel->Show();
  }
  void ContinueBtn() {
    if (teamPanel != nullptr) teamPanel->Hide();
    if (dialogPanel2 != nullptr) dialogPanel2->Show();
    if (skipBtn != nullptr) skipBtn->Show();
  }
};
