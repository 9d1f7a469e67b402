#pragma once
// The body points page: five values of 1..7 (head, body, thigh, calf,
// stamina) spent from a pool of 20, kept on their labels.
#include <array>

#include "platform/Component.h"

namespace fc {
class Node;
class Text;
}

class SkeletonProp : public fc::Component {
 public:
  std::array<fc::Text*, 5> text{};
  fc::Text* grossText = nullptr;
  int minNumnber = 1;
  int maxNumber = 7;

  fc::Node* captionPanel = nullptr;  // the page's help panel and its label
  fc::Text* captionText = nullptr;

  void ADDProp(int i);
  void SubtractProp(int i);
  void OpenHelpPanel();
};
