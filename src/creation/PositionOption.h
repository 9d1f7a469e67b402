#pragma once
// The three position pickers of the basic information page: a choice clears
// an equal choice of another slot and describes the main position.
#include <array>
#include <string>

#include "platform/Component.h"
#include "world/ScreenChoices.h"

namespace fc {
class Node;
class Text;
}  // namespace fc

class PositionOption : public fc::Component {
 public:
  static inline int& position1 = ScreenChoices::Running().position1;
  static inline int& position2 = ScreenChoices::Running().position2;
  static inline int& position3 = ScreenChoices::Running().position3;

  fc::Text* captionText = nullptr;
  fc::Text* text1 = nullptr;
  fc::Text* text2 = nullptr;
  fc::Text* text3 = nullptr;
  fc::Node* position1Panel = nullptr;
  fc::Node* position2Panel = nullptr;
  fc::Node* position3Panel = nullptr;
  fc::Node* panel = nullptr;
  fc::Text* panelText = nullptr;

  static const std::array<std::string, 10>& captionStr();

  void SelectPosition1(int index);
  void SelectPosition2(int index);
  void SelectPosition3(int index);
  void OpenPanel(const std::string& s);

  static void Reset() {
    position1 = -1;
    position2 = -2;
    position3 = -3;
  }

 private:
  void Describe(int position);
  void ClearSecond();
  void ClearThird(const char* message);
};
