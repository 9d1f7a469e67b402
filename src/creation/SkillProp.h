#pragma once
// The skill potentials page: 50 points spread over the 29 skills, each from
// its current level up to a cap that keeps at most three skills at 10 and
// eight at 9 or more.
#include <array>

#include "platform/Component.h"

class Character;
namespace fc {
class Node;
class Text;
}

class SkillProp : public fc::Component {
 public:
  Character* ch = nullptr;
  std::array<fc::Text*, 29> text{};
  fc::Text* grossText = nullptr;
  std::array<int, 29> minNumnber{};
  int maxNumber = 10;
  int number10 = 0;
  int number9 = 0;

  void NewSkillProp();
  fc::Node* captionPanel = nullptr;  // the page's help panel and its label
  fc::Text* captionText = nullptr;

  void ADDProp(int i);
  void SubtractProp(int i);
  void OpenHelpPanel();
};
