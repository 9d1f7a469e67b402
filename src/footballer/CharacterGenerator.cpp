// The youth player generator of Character: one computer-controlled footballer
// for a position, with his birth date, body, levels, potentials and traits.
#include <string>

#include "calendar/GameDate.h"
#include "footballer/Character.h"
#include "footballer/EXPSystem.h"
#include "footballer/RandomName.h"
#include "footballer/YouthPlayerTables.h"
#include "platform/Log.h"
#include "platform/Random.h"

namespace {

using Tables = YouthPlayerTables;

// Next leaves out its upper end, so the + 1 lets range.hi itself be drawn.
int DrawIn(fc::Random& rng, const Tables::Range& range) { return rng.Next(range.lo, range.hi + 1); }

// One percent draw, 0..99, chooses the band. The result refers into `ranges`, so that table must
// outlive its use.
const Tables::Range& BandOf(fc::Random& rng, const Tables::BandRanges& ranges) {
  return ranges[static_cast<std::size_t>(Tables::Band(rng.Next(0, 100)))];
}

// Draws an outfield index 0..11 whose flag is not set and that is not `other`.
int DrawFreeOutfieldIndex(fc::Random& rng, const Position& position, int other = -1) {
  // Draws again until an index is free, so it ends only while one is left. For a fresh record at
  // most two flags and `other` are barred, which leaves at least nine of the twelve.
  for (;;) {
    int index = rng.Next(0, 12);
    if (position.position[index] != 1 && index != other) return index;
  }
}

// Sets the levels (or potentials) of a skill list walked from `start`, with
// one band drawn for the whole list.
void DrawSkillList(fc::Random& rng, const std::vector<int>& list, std::size_t start, const Tables::BandRanges& ranges,
                   std::array<int, Skill::kCount>& values, std::array<int, Skill::kCount>& exps) {
  const Tables::Range& range = BandOf(rng, ranges);
  for (std::size_t i = start; i < list.size(); ++i) {
    int k = list[i];
    // The value arrays have kCount slots, so an entry that is no skill index must be skipped
    // before it is used to write.
    if (k < 0 || k >= Skill::kCount) continue;
    values[k] = DrawIn(rng, range);
    exps[k] = EXPSystem::GetEXP(values[k]);
  }
}

}  // namespace

// The order of steps matters: position1 must stand before the skill groups and the height are
// worked out from it, and the groups before any skill is drawn. Flags are only set here, never
// cleared, so the record must be fresh. A bad index leaves it untouched.
void Character::CreatCharacter(int positionIndex) {
  if (positionIndex < 0 || positionIndex >= Position::kCount) {
    fc::Log::Write("Character.CreatCharacter: no position at index " + std::to_string(positionIndex));
    return;
  }
  fc::Random rng;
  characterImageIndex = rng.Next(0, 20);
  characterName = RandomName::GetBoyName();
  country = "中国";
  area = "亚洲";
  socialStatus = "新秀";
  father.parentName = RandomName::GetBoyName();
  mother.parentName = RandomName::GetGirlName();

  position.position1 = position.positionStrs[positionIndex];
  position.position[positionIndex] = 1;
  // Draws 0 to 9 pass, ten in a hundred: such a footballer gets a second flagged position, which
  // the two draws below then avoid.
  if (rng.Next(0, 100) <= 9) position.position[DrawFreeOutfieldIndex(rng, position)] = 1;
  // The second position is named but not flagged, so the draw of the third must be told to avoid
  // it.
  int second = DrawFreeOutfieldIndex(rng, position);
  position.position2 = position.positionStrs[second];
  position.position2Level = 10;
  position.position2EXP = EXPSystem::GetEXP(10);
  int third = DrawFreeOutfieldIndex(rng, position, second);
  position.position3 = position.positionStrs[third];
  position.position3Level = 5;
  position.position3EXP = EXPSystem::GetEXP(5);

  Skill& skill = characterSkill;
  skill.GetSkillProp(*this);
  bool goalkeeper = position.position1.find("GK") != std::string::npos;
  // Where the skills begin in each list. An outfield list opens with a selector of a mental
  // attribute; a goalkeeper's lists have one, none and two such leading entries, the same offsets
  // the goalkeeper ratings use.
  const std::size_t starts[3] = {1, goalkeeper ? 0u : 1u, goalkeeper ? 2u : 1u};
  const std::vector<int>* lists[3] = {&skill.skillProp1, &skill.skillProp2, &skill.skillProp3};
  const Tables::BandRanges* levelRanges[3] = {&Tables::kPrimarySkillLevels, &Tables::kSecondarySkillLevels,
                                              &Tables::kOtherSkillLevels};
  const Tables::BandRanges* potentialRanges[3] = {&Tables::kPrimarySkillPotentials, &Tables::kSecondarySkillPotentials,
                                                  &Tables::kOtherSkillPotentials};
  for (int g = 0; g < 3; ++g)
    DrawSkillList(rng, *lists[g], starts[g], *levelRanges[g], skill.skillProp, skill.skillPropEXP);

  // A single band serves all fifteen draws, ten for the body and five for the mind, so these
  // levels all come from one range.
  const Tables::Range& body = BandOf(rng, Tables::kBodyAndMindLevels);
  int levels[15];
  for (int& level : levels) level = DrawIn(rng, body);
  characterSkeleton.PropLevel(levels[0], levels[1], levels[2], levels[3], levels[4], levels[5], levels[6], levels[7],
                              levels[8], levels[9]);
  mentality.PropLevel(levels[10], levels[11], levels[12], levels[13], levels[14]);
  characterSkeleton.SetEXP();
  mentality.SetEXP();

  // Potentials go to the same skills as the levels, but each list draws a new band, independent of
  // its level band.
  for (int g = 0; g < 3; ++g)
    DrawSkillList(rng, *lists[g], starts[g], *potentialRanges[g], skill.maxSkillProp, skill.max_SkillPropEXP);

  const Tables::Range& potential = BandOf(rng, Tables::kBodyAndMindPotentials);
  int potentials[10];
  for (int& p : potentials) p = DrawIn(rng, potential);
  characterSkeleton.PropMaxLevel(potentials[0], potentials[1], potentials[2], potentials[3], potentials[4]);
  mentality.PropMaxLevel(potentials[5], potentials[6], potentials[7], potentials[8], potentials[9]);
  characterSkeleton.SetMaxEXP();
  mentality.SetMaxEXP();

  GetAIDateOfBirth();
  GetAIHeightAndWeight();
  trait.SetCharacterTrait(*this);
  GetOtherCharactermaxBrawn();
  // Must follow the call above, which sets the maximum, so that he starts with a full bar.
  brawn = maxBrawn;
}

// Births run from 2 August of now - 19 to 1 August of now - 16, so on 1 August of the current year
// he is 16 to 18. With 2024 as the year, that is 2 August 2005 to 1 August 2008.
void Character::GetAIDateOfBirth() {
  fc::Random rng;
  int now = GameDate::year;
  int birthYear = rng.Next(now - 19, now - 15);
  int birthMonth;
  if (birthYear == now - 19) {
    birthMonth = rng.Next(8, 13);
  } else if (birthYear == now - 16) {
    birthMonth = rng.Next(1, 9);
  } else {
    birthMonth = rng.Next(1, 13);
  }
  int birthDay;
  if (birthMonth == 8 && birthYear == now - 16) {
    birthDay = 1;  // turns 16 on the first day of the game year
  } else if (birthMonth == 8 && birthYear == now - 19) {
    birthDay = rng.Next(2, 32);
  } else if (birthMonth == 2) {
    // Stops at 28, so the date exists in every year.
    birthDay = rng.Next(1, 29);
  } else if (birthMonth == 4 || birthMonth == 6 || birthMonth == 7 || birthMonth == 9 || birthMonth == 11) {
    birthDay = rng.Next(1, 31);
  } else {
    birthDay = rng.Next(1, 32);
  }
  // The numbers are written without leading zeros, August as "8", a form BirthKey accepts. GetAge
  // notices the changed texts by itself.
  year = std::to_string(birthYear);
  month = std::to_string(birthMonth);
  day = std::to_string(birthDay);
}

void Character::GetAIHeightAndWeight() {
  fc::Random rng;
  int h = rng.Next(0, 100);
  for (const auto& row : Tables::Heights()) {
    if (position.position1 != row.code) continue;
    for (std::size_t i = 0; i < row.drawEnds.size(); ++i) {
      // The ends are cumulative: the first one not below the draw gives the centimetres above the
      // row's lowest height. With ends 4, 14 and 30, a draw of 10 gives lowest + 1.
      if (h <= row.drawEnds[i]) {
        height = row.lowest + static_cast<int>(i);
        break;
      }
    }
    break;
  }
  // The first band that reaches the height wins, so the bands must be listed from short to tall. A
  // height above them all leaves the weight as it was.
  for (const auto& band : Tables::kWeights) {
    if (height <= band.tallest) {
      weight = DrawIn(rng, band.kilograms);
      return;
    }
  }
}
