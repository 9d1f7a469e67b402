#pragma once
// The 73 traits a footballer may have: the fixed name and caption tables, and
// for this footballer a level (0 off) and the days left (-1 permanent) of each.
#include <array>
#include <string>

#include "platform/FieldList.h"
#include "platform/SharedTexts.h"

class Character;

class Trait {
 public:
  static constexpr int kCount = 73;
  static const std::array<std::string, kCount>& Names();
  static const std::array<std::string, kCount>& Captions();

  // The levels and days first, read every day for every footballer; the
  // texts last (the saved order is the field list's).
  std::array<int, kCount> traitIsTrue{};
  std::array<int, kCount> traitTime{};
  // Every footballer's are the same tables until a load gives his own.
  fc::SharedTexts<std::array<std::string, kCount>> traitStr;
  fc::SharedTexts<std::array<std::string, kCount>> traitCaption;

  Trait();

  bool TraitIsTrue(int traitIndex) const {
    return traitIndex >= 0 && traitIndex < kCount && traitIsTrue[traitIndex] > 0;
  }
  void InitTraitTime();
  void SubTraitTime();
  // One parent's career: its traits by one draw, then its money.
  void SetParentTrait(const std::string& career, Character& character);
  // The random traits of a generated youth footballer.
  void SetCharacterTrait(Character& character);

  SAVE_FIELDS(Trait, traitStr, traitCaption, traitIsTrue, traitTime)

 private:
  void Add(int index);
  void Set(int index, int days = -1);
};
