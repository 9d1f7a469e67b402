/*
 * Declares the page component whose pointers the screen builder fills with widgets that other
 * components of the wizard hold too, so a value written here is seen there. The class deletes none
 * of them, and its text and input pointers may stay null.
 */
#pragma once
// The basic information page of the creation wizard: the input checks, the
// rolls, the country list, the position pickers and the help captions.
#include <array>
#include <string>

#include "platform/Component.h"
#include "world/ScreenChoices.h"

namespace fc {
class Node;
class Text;
class InputField;
class Dropdown;
}  // namespace fc
class PositionOption;

class BaseInformationPropRule : public fc::Component {
 public:
  // A reference bound once, at static initialization, to the field in ScreenChoices: assigning to
  // it changes that object, and it can't be rebound.
  static inline int& countryIndex = ScreenChoices::Running().countryIndex;

  fc::InputField* nameInput = nullptr;
  fc::InputField* heightInput = nullptr;
  fc::InputField* weightInput = nullptr;
  fc::InputField* reachInput = nullptr;
  fc::Node* selectCountryPanel = nullptr;
  fc::Node* position1Panel = nullptr;
  fc::Node* position2Panel = nullptr;
  fc::Node* position3Panel = nullptr;
  fc::Dropdown* monthDropdown = nullptr;
  fc::Dropdown* dayDropdown = nullptr;
  fc::Text* text1 = nullptr;
  fc::Text* text2 = nullptr;
  fc::Text* text3 = nullptr;
  fc::Node* panel = nullptr;
  fc::Text* text = nullptr;
  fc::Node* captionPanel = nullptr;
  fc::Text* captionContext = nullptr;
  fc::Text* areaText = nullptr;

  static const std::array<std::string, 13>& positionStrs();

  void OpenSelectCountryPanel();
  void SelectCountry(int index);
  void InputName();
  void InputHeight();
  void InputWeight();
  void OpenPanel(const std::string& s);
  void RollName();
  void RollMonth();
  void RollDay();
  void RollHeight();
  void RollWeight();
  void RollCharacter();
  void OpenPosition1Panel();
  void OpenPosition2Panel();
  void OpenPosition3Panel();
  void OpenCaption1();
  void OpenCaption2();
  void OpenCaption3();

  // Index 7 is the last one SelectCountry counts as Asian; the area label is not rewritten here.
  static void Reset() { countryIndex = 7; }

 private:
  void CheckRange(fc::InputField* input, int lo, int hi, const char* outOfRange, const char* notInteger);
};
