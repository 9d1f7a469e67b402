#pragma once
// The parents page: each parent's career, height and weight, drawn once
// before the page is first seen and drawn again one at a time; the name rule
// of the parents' names.
#include <array>
#include <string>

#include "platform/Component.h"

namespace fc {
class Node;
class Text;
class InputField;
}  // namespace fc

class FamilyProp : public fc::Component {
 public:
  fc::Text* fatherCareer = nullptr;
  fc::Text* fatherHeight = nullptr;
  fc::Text* fatherWeight = nullptr;
  fc::Text* motherCareer = nullptr;
  fc::Text* motherHeight = nullptr;
  fc::Text* motherWeight = nullptr;
  fc::Node* captionPanel = nullptr;
  fc::Text* captionText = nullptr;
  // The name inputs and the message popup of the page (its name rule).
  fc::InputField* fatherNameInput = nullptr;
  fc::InputField* motherNameInput = nullptr;
  fc::Node* panel = nullptr;
  fc::Text* text = nullptr;

  static const std::array<std::string, 10>& CareerStr();

  // Draws all six values in order.
  void DrawAll();
  void FatherRollCareer();
  void FatherRollHeight();
  void FatherRollWeight();
  void MotherRollCareer();
  void MotherRollHeight();
  void MotherRollWeight();
  void InputFatherName() { CheckName(fatherNameInput); }
  void InputMotherName() { CheckName(motherNameInput); }
  void RollFatherName();
  void RollMotherName();
  void OpenHelpPanel();

 private:
  void CheckName(fc::InputField* input);
};
