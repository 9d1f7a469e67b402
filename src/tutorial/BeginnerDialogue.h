#pragma once
// One dialogue panel of the tutorial: reads a script line by line, shows who
// speaks, and offers choice buttons where the script branches.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/NodeTemplate.h"

namespace fc {
class Node;
class Text;
class ScrollView;
}  // namespace fc

class BeginnerDialogue : public fc::Component {
 public:
  std::string textAsset;  // the script's text
  fc::Text* conTextText = nullptr;
  fc::Node* playerImage = nullptr;
  fc::Text* playNameText = nullptr;
  fc::Text* CoachNameText = nullptr;
  fc::Node* coachImage = nullptr;
  fc::Node* closePanel = nullptr;
  fc::Node* gameMainInterfacePanel = nullptr;
  fc::ScrollView* scrollView = nullptr;
  fc::Node* continueBtn = nullptr;
  fc::Node* choosePanel = nullptr;
  fc::NodeTemplate chooseBtnTemplate;  // a button with a label
  int textIndex = 0;
  std::vector<std::string> textStr;
  std::vector<std::string> contextStr;
  std::vector<std::string> allCharacterImages;

  void OnShow() override;
  void GetTextContext(int index);
  void GetText() { GetTextContext(textIndex); }
  void GetChooseBtn(int index);
  void ClosePanel();

  // Splits at every `separator`, keeping empty pieces.
  static std::vector<std::string> Split(const std::string& text, char separator);

 private:
  void ShowSpoken();
};
