#pragma once
// Rebuilds the list of birth days whenever the birth month changes.
#include "platform/Component.h"

namespace fc {
class Dropdown;
class Text;
}  // namespace fc

class MouthOption : public fc::Component {
 public:
  fc::Dropdown* monthOption = nullptr;
  fc::Dropdown* dayOption = nullptr;
  fc::Text* text = nullptr;

  void OptionMonth();
  // Days of a month of the game's calendar (February 28, July 30); 0 for no month.
  static int DaysOf(int month);
};
