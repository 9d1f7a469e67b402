#pragma once
// The squad numbers of the user's club: who wears which shirt, the user's own
// number, and a two-digit picker that tells who wears the number dialled.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/NodeTemplate.h"

namespace fc {
class Image;
class Node;
class Text;
}
class Character;

class UniformNumberInterface : public fc::Component {
 public:
  std::vector<Character*> characters;  // the club's members by shirt number
  int number1 = 0;                     // tens digit of the picker
  int number2 = 0;                     // units digit
  fc::Text* playerNumber = nullptr;
  fc::Node* content = nullptr;
  fc::NodeTemplate memberNumberPrefab;  // a row: number text, name text
  fc::Node* chooseNumberPanel = nullptr;
  fc::Image* number1Image = nullptr;
  fc::Image* number2Image = nullptr;
  std::vector<std::string> numberImages;  // digit d
  fc::Text* nameText = nullptr;
  fc::Node* closePanel = nullptr;

  void Start() override;
  void OnShow() override;
  void OnHide() override;
  void OpenChooseNumberPanel();
  void GetNumber();
  void AddNumber1();
  void SubNumber1();
  void AddNumber2();
  void SubNumber2();
  void ClosePanel();

 private:
  void TakeMembers();
};
