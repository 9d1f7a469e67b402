#pragma once
// The creation wizard's six pages under their tabs: moves between them,
// refuses to leave a page that is not complete, and runs the build steps of
// the footballer as the user moves forward.
#include <array>
#include <functional>
#include <string>

#include "platform/Component.h"

namespace fc {
class Node;
class Text;
class Image;
class InputField;
class Dropdown;
}  // namespace fc

class InterfaceOption : public fc::Component {
 public:
  static constexpr int kPages = 6;
  std::array<std::string, kPages> backGround;
  std::array<std::string, kPages> selectbackGround;
  std::array<fc::Image*, kPages> interfaceOptions{};
  std::array<fc::Node*, kPages> options{};
  int currentInterface = 0;
  fc::Node* panel = nullptr;
  fc::Text* text = nullptr;
  fc::InputField* palyername = nullptr;
  fc::InputField* reach = nullptr;
  fc::InputField* palyerHeight = nullptr;
  fc::InputField* palyerWeight = nullptr;
  fc::Text* areaText = nullptr;
  fc::Dropdown* day = nullptr;
  fc::Text* position1 = nullptr;
  fc::Text* position2 = nullptr;
  fc::Text* position3 = nullptr;
  fc::InputField* fatherName = nullptr;
  fc::InputField* motherName = nullptr;
  fc::Text* skeletonProp = nullptr;  // the body points' pool
  fc::Text* skillProp = nullptr;     // the skill points' pool
  // The build steps run on leaving pages 3, 4 and 5 (0-based 2, 3, 4).
  std::array<std::function<void()>, kPages> onLeave;

  void Awake() override;
  // Continue on page `page` (0-based): checks it, then the next page.
  void ContinueBtn(int page);
  void BackBtn(int page);

 private:
  bool PageComplete(int page, std::string& message) const;
  void Switch(int to);
};
