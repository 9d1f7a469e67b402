#pragma once
// The 29 technical skills of a footballer with their potentials and EXP, and
// the three skill groups of his main position that the rating reads.
#include <array>
#include <string>
#include <vector>

#include "footballer/AttributeGrowth.h"
#include "platform/FieldList.h"
#include "platform/SharedTexts.h"

class Character;

class Skill {
 public:
  static constexpr int kCount = 29;
  static_assert(kCount == AttributeGrowth::kEachCount);
  // The skill names in index order.
  static const std::array<std::string, kCount>& Names();

  // The numbers first and the names last: the daily loop reads the numbers
  // of every footballer, so they sit together (the saved order is the field
  // list's).
  std::array<int, kCount> skillProp{};
  std::array<int, kCount> maxSkillProp{};
  std::vector<int> skillProp1;
  std::vector<int> skillProp2;
  std::vector<int> skillProp3;
  std::array<int, kCount> skillPropEXP{};
  std::array<int, kCount> max_SkillPropEXP{};
  // Every footballer's are the same table until a load gives his own.
  fc::SharedTexts<std::array<std::string, kCount>> skillStr;

  Skill();

  // Inlined: the trainings and the daily decay call these millions of times a
  // season.
  void AddSkillPropEXP(double EXP, int skillIndex) {
    if (!ValidIndex(skillIndex)) return;
    AttributeGrowth::Grow(skillPropEXP[skillIndex], skillProp[skillIndex], maxSkillProp[skillIndex], EXP);
  }
  void AddSkillPropEXP(int EXP, int skillIndex) {
    if (!ValidIndex(skillIndex)) return;
    AttributeGrowth::Grow(skillPropEXP[skillIndex], skillProp[skillIndex], maxSkillProp[skillIndex], EXP);
  }
  void SubSkillPropEXP(double EXP, int skillIndex) {
    if (!ValidIndex(skillIndex)) return;
    AttributeGrowth::Shrink(skillPropEXP[skillIndex], skillProp[skillIndex], EXP);
  }
  void SetSkillTrait12();
  // Writes the three skill groups of character.position.position1.
  void GetSkillProp(const Character& character);
  // The three groups GetSkillProp writes for the code of index `code` (0..12).
  static std::array<const std::vector<int>*, 3> GroupsOf(int code);

  SAVE_FIELDS(Skill, skillStr, skillProp, maxSkillProp, skillProp1, skillProp2, skillProp3, skillPropEXP,
              max_SkillPropEXP)

 private:
  static bool ValidIndex(int skillIndex) {
    if (skillIndex >= 0 && skillIndex < kCount) return true;
    RefuseIndex(skillIndex);
    return false;
  }
  // Logs a skill index outside 0..28.
  static void RefuseIndex(int skillIndex);
};
