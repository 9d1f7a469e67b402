#pragma once
// The attribute sheets of a footballer (talent, skill, mental, trait, honour),
// drawn from his current values each time a sheet is opened or paged.
#include <string>
#include <vector>

#include "platform/Component.h"

class Character;
namespace fc {
class Node;
class Slider;
class Text;
}  // namespace fc

class PlayerInformationInterface : public fc::Component {
 public:
  using Labels = std::vector<fc::Text*>;
  using Bars = std::vector<fc::Slider*>;

  std::vector<fc::Node*> panels;
  fc::Node* talentPanel = nullptr;
  fc::Node* skillPanel = nullptr;
  fc::Node* mentalPanel = nullptr;
  fc::Node* traitPanel = nullptr;
  fc::Node* honorPanel = nullptr;
  fc::Node* retireFromAFootballTeamPopup = nullptr;
  Labels talentPropName;
  Bars talentPropLevelSlider;
  Labels talentPropLevel, talentPropLevelEXP, talentMAXPropLevel, talentMAXPropLevelEXP;
  fc::Text* proficientInPositionText = nullptr;
  fc::Text* position2PercentageText = nullptr;
  fc::Text* position3PercentageText = nullptr;
  fc::Text* PhysicalStrengthValueText = nullptr;
  fc::Text* AntipodalPercentageText = nullptr;
  Labels skillPropName;
  Bars skillPropLevelSlider;
  Labels skillPropLevel, skillPropLevelEXP, skillMAXPropLevel, skillMAXPropLevelEXP;
  Labels mentalPropName;
  Bars mentalPropLevelSlider;
  Labels mentalPropLevel, mentalPropLevelEXP, mentalMAXPropLevel, mentalMAXPropLevelEXP;
  Labels traitName, traitCaption;
  std::vector<std::string> traitNameList, traitCaptionList;
  Labels honorName, honorTime, honorCount;
  std::vector<std::string> honorList;

  void OnShow() override;

  void OpenTalentPanel();
  void OpenSkillPanel();
  void OpenMentalPanel();
  void OpenTraitPanel();
  void OpenHonorPanel();
  void AddSkillPanel();
  void SubSkillPanel();
  void AddTraitPanel();
  void SubTraitPanel();
  void AddHonorPanel();
  void SubHonorPanel();
  void OpenRetireFromAFootballTeamPopup();
  void GetSkillProp();

  // The progress text of a level: "FULL" from 15 on, else "EXP/next".
  static std::string ProgressText(int level, int exp);
  // The attitude the mental sheet shows: temporary effects and injury in,
  // never below 1 (drops the expired temporary entries).
  static int ShownAttitude(Character& character);
  int SkillPage() const { return skillIndex; }
  int TraitPage() const { return traitIndex; }

 protected:
  // The footballer the sheets show: the user's own.
  virtual Character* Footballer() const;
  // The stamina value before the trait marks.
  virtual int StaminaValue(const Character& character) const;
  // The level the attitude row shows.
  virtual int AttitudeLevel(Character& character) const { return ShownAttitude(character); }

 private:
  int skillIndex = 0;
  int traitIndex = 0;
  int honorIndex = 0;

  void HideSheets();
  void GetTalentProp();
  void GetMentalProp();
  void GetTrait();
  void BuildTraitLists();
};
