#pragma once
// The 29 technical skills of a footballer with their potentials and EXP, and
// the three skill groups of his main position that the rating reads.
#include <array>
#include <string>
#include <vector>

#include "footballer/AttributeGrowth.h"
#include "platform/FieldList.h"
#include "platform/ShortCompare.h"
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
  // Those groups of each code (in the codes' index order) one after another:
  // entry 0 of an outfield group selects a mental attribute (0 offend, 1
  // defend, 2 pass), the rest are skill indexes; together a code's groups
  // name every skill once. An outfield code's groups are 10, 8 and 14 long,
  // the goalkeeper's (the last code) 5, 3 and 24.
  static constexpr int kGroupInts = 32;
  static constexpr int kGoalkeeperCode = 12;
  static constexpr std::array<std::array<int, kGroupInts>, 13> kCodeGroups{{
      {0, 4, 5, 6, 7, 8, 9, 10, 12, 27, 2, 0, 1, 2, 3, 11, 13, 16, 1, 14, 15, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 28},
      {0, 0, 1, 2, 3, 4, 5, 7, 10, 27, 2, 8, 9, 11, 12, 13, 14, 16, 1, 6, 15, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 28},
      {0, 0, 1, 2, 3, 7, 8, 9, 15, 27, 2, 4, 5, 6, 10, 11, 12, 13, 1, 14, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 28},
      {0, 0, 1, 2, 3, 7, 8, 9, 15, 27, 2, 4, 5, 6, 10, 11, 12, 13, 1, 14, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 28},
      {2, 0, 3, 7, 9, 10, 13, 14, 16, 26, 0, 1, 2, 4, 5, 8, 11, 15, 1, 6, 12, 17, 18, 19, 20, 21, 22, 23, 24, 25, 27, 28},
      {2, 4, 5, 9, 10, 13, 14, 16, 18, 26, 0, 0, 1, 7, 11, 12, 20, 27, 1, 2, 3, 6, 8, 15, 17, 19, 21, 22, 23, 24, 25, 28},
      {2, 0, 1, 4, 7, 13, 14, 15, 19, 28, 0, 2, 3, 5, 10, 11, 20, 26, 1, 6, 8, 9, 12, 16, 17, 18, 21, 22, 23, 24, 25, 27},
      {2, 0, 1, 4, 7, 13, 14, 15, 19, 28, 0, 2, 3, 5, 10, 11, 20, 26, 1, 6, 8, 9, 12, 16, 17, 18, 21, 22, 23, 24, 25, 27},
      {2, 4, 5, 10, 11, 12, 13, 14, 20, 21, 1, 0, 9, 16, 17, 18, 19, 22, 0, 1, 2, 3, 6, 7, 8, 15, 23, 24, 25, 26, 27, 28},
      {1, 4, 12, 17, 18, 19, 20, 21, 22, 23, 2, 0, 3, 5, 11, 13, 14, 16, 0, 1, 2, 6, 7, 8, 9, 10, 15, 24, 25, 26, 27, 28},
      {1, 1, 2, 4, 15, 17, 18, 20, 21, 23, 0, 0, 3, 11, 13, 14, 19, 22, 2, 5, 6, 7, 8, 9, 10, 12, 16, 24, 25, 26, 27, 28},
      {1, 1, 2, 4, 15, 17, 18, 20, 21, 23, 0, 0, 3, 11, 13, 14, 19, 22, 2, 5, 6, 7, 8, 9, 10, 12, 16, 24, 25, 26, 27, 28},
      {2, 24, 25, 26, 28, 13, 14, 22, 0, 1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 15, 16, 17, 18, 19, 20, 21, 23, 27},
  }};
  static constexpr std::array<int, 3> kOutfieldGroupSizes{10, 8, 14};
  static constexpr std::array<int, 3> kGoalkeeperGroupSizes{5, 3, 24};
  // Whether the three groups are those of the code of index `code` (0..12),
  // compared inline (the team sheet asks it of every member and copy). With
  // `vectors` (fc::Random::Vectors(), read by the caller) an outfield code's
  // groups are compared on the vector unit, eight at a time.
  bool HoldsGroupsOf(int code, bool vectors = false) const {
    const int* row = kCodeGroups[code].data();
    if (code == kGoalkeeperCode) return Holds<5, 3, 24>(row);
    if (vectors) {
      return skillProp1.size() == 10 && skillProp2.size() == 8 && skillProp3.size() == 14 &&
             OutfieldGroupsAre(skillProp1.data(), skillProp2.data(), skillProp3.data(), row);
    }
    return Holds<10, 8, 14>(row);
  }

  SAVE_FIELDS(Skill, skillStr, skillProp, maxSkillProp, skillProp1, skillProp2, skillProp3, skillPropEXP,
              max_SkillPropEXP)

 private:
  // An outfield code's groups (10, 8 and 14 ints) compared with AVX2.
  static bool OutfieldGroupsAre(const int* primary, const int* secondary, const int* other, const int* row);
  template <size_t A, size_t B, size_t C>
  bool Holds(const int* row) const {
    static_assert(A + B + C == kGroupInts);
    return skillProp1.size() == A && skillProp2.size() == B && skillProp3.size() == C &&
           fc::SameIntsOf<A>(skillProp1.data(), row) && fc::SameIntsOf<B>(skillProp2.data(), row + A) &&
           fc::SameIntsOf<C>(skillProp3.data(), row + A + B);
  }
  static bool ValidIndex(int skillIndex) {
    if (skillIndex >= 0 && skillIndex < kCount) return true;
    RefuseIndex(skillIndex);
    return false;
  }
  // Logs a skill index outside 0..28.
  static void RefuseIndex(int skillIndex);
};
