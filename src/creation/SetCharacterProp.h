/*
 * Holds the wizard's widgets and the Character that the build steps write into. The front step
 * comes first, then the skill step on a cleared base, then the back step, which ends by calling
 * SetPropEXP. Failures are reported through captionPanel.
 */
#pragma once
// Turns the creation wizard's pages into the user's footballer: identity,
// birth date, body, nationality, positions, parents, body points, the
// questionnaire's skills and traits, the skill potentials and every EXP.
#include <array>
#include <initializer_list>
#include <vector>

#include "platform/Component.h"

class Character;
namespace fc {
class Node;
class Text;
class InputField;
class Toggle;
class Dropdown;
class ToggleGroup;
}  // namespace fc

class SetCharacterProp : public fc::Component {
 public:
  // Must be set before any step runs, since the steps dereference it directly.
  Character* character = nullptr;
  fc::InputField* palyername = nullptr;
  // In the order of the start years 1998, 2006, 2014 and 2022.
  std::array<fc::Toggle*, 4> yearToggles{};
  fc::Dropdown* month = nullptr;
  fc::Dropdown* day = nullptr;
  fc::InputField* heightInput = nullptr;
  fc::InputField* weightInput = nullptr;
  fc::InputField* reachInput = nullptr;
  // Right foot first, then left.
  std::array<fc::Toggle*, 2> perferredFood{};
  fc::Text* position1Text = nullptr;
  fc::Text* position2Text = nullptr;
  fc::Text* position3Text = nullptr;
  fc::InputField* fatherName = nullptr;
  fc::InputField* motherName = nullptr;
  fc::Text* fathercaeer = nullptr;
  fc::Text* fatherHeight = nullptr;
  fc::Text* fatherWeight = nullptr;
  fc::Text* mothercaeer = nullptr;
  fc::Text* motherHeight = nullptr;
  fc::Text* motherWeight = nullptr;
  // In the order head, body, thigh, calf, stamina.
  std::array<fc::Text*, 5> skeletonProp{};
  std::array<fc::ToggleGroup*, 4> problems{};  // problem1 .. problem4
  // One node per skill, placed at that skill's index; the first text below it is read as the
  // potential.
  std::array<fc::Node*, 29> skillProp{};
  fc::Node* captionPanel = nullptr;

  void CreateCharacterFrontProp();
  void GetCharacterCountry();
  void ClearCharacterTrait();
  void ClerCharacterSkillProp();
  void ClearLifeTrait();
  void CreateCharacterSkillProp();
  void ADDProp6(int a1, int a2, int a3, int a4, int a5, int a6);
  void ADDProp7(int a1, int a2, int a3, int a4, int a5, int a6, int a7);
  void ADDProp8(int a1, int a2, int a3, int a4, int a5, int a6, int a7, int a8);
  void CreateCharacterBackProp();
  void SetPropEXP();

 private:
  void Report(const char* message);
  void BirthDate();
  void Parents();
  void BodyPotentials();
  void BodyPoints();
  void AddNamedSkills(std::initializer_list<int> named);
  void AddFixedTwo(std::initializer_list<int> named);
  int Answer(int question) const;
  void Questionnaire();
  void MainPositionBonus();
};
