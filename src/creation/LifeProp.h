#pragma once
// The questionnaire page's help panel.
#include "platform/Component.h"

namespace fc {
class Node;
class Text;
}

class LifeProp : public fc::Component {
 public:
  fc::Node* captionPanel = nullptr;
  fc::Text* captionText = nullptr;

  void OpenHelpPanel();
};
