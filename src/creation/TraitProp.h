#pragma once
// The summary page: the footballer's name, body, positions, traits with
// their captions, social status, stamina bar, rating and portrait.
#include <array>
#include <string>
#include <vector>

#include "platform/Component.h"

class Character;
namespace fc {
class Text;
class Image;
class Button;
}  // namespace fc

class TraitProp : public fc::Component {
 public:
  Character* character = nullptr;
  fc::Text* nameText = nullptr;
  fc::Text* heightText = nullptr;
  fc::Text* weightText = nullptr;
  std::array<fc::Text*, 3> positionsText{};
  std::vector<fc::Text*> traitsText;  // each on a button of its own
  fc::Text* brawnText = nullptr;
  fc::Text* gradeText = nullptr;
  fc::Text* traitcaptionText = nullptr;
  fc::Text* socialStatus = nullptr;
  std::array<int, 8> indexNumber{};
  fc::Image* characterImage = nullptr;
  std::vector<std::string> allcharacterImahes;

  void OnShow() override;
  void OnHide() override;
  void OpenTraitcaptionText(int value);
  void RandomCharacterImageBtn();

 private:
  void ShowTraits();
  void ClearTraits();
};
