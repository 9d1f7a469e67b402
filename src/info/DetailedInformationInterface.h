#pragma once
// A close-only component for member detail panels whose own screen has no
// handler that hides them.
#include "platform/Component.h"
#include "platform/Node.h"

class DetailedInformationInterface : public fc::Component {
 public:
  fc::Node* closePanel = nullptr;

  void ClosePanel() {
    if (closePanel) closePanel->SetActive(false);
  }
};
