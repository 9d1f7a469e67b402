#pragma once
// Turns attribute EXP into levels 0..15 and back through one 16-entry table,
// and computes a footballer's daily growth letters and their factors.
#include <algorithm>
#include <array>
#include <climits>
#include <string>

class Character;

class EXPSystem {
 public:
  // Level L (1..15) starts at EXPPhase[L - 1]; 999999 is the highest EXP.
  static constexpr std::array<int, 16> EXPPhase{30000,  63000,  99930,  139230, 183153, 231468, 284615, 343077,
                                                407385, 478124, 555937, 641531, 735684, 839252, 953177, 999999};
  static constexpr int kMaxEXP = 999999;
  // The EXP range of each level 0..15: from kLevelFloor[L] to kLevelTop[L],
  // both included (level 0 from the lowest int, level 15 to the highest).
  static constexpr std::array<int, 16> kLevelFloor{INT_MIN, 30000,  63000,  99930,  139230, 183153, 231468, 284615,
                                                   343077,  407385, 478124, 555937, 641531, 735684, 839252, 953177};
  static constexpr std::array<int, 16> kLevelTop{29999,  62999,  99929,  139229, 183152, 231467, 284614, 343076,
                                                 407384, 478123, 555936, 641530, 735683, 839251, 953176, INT_MAX};

  // The level of an EXP: how many of the first 15 phases it has reached.
  static int GetLevel(int EXP) {
    return static_cast<int>(std::upper_bound(EXPPhase.begin(), EXPPhase.begin() + 15, EXP) - EXPPhase.begin());
  }
  // GetLevel(EXP) by way of the level the EXP had before its last change:
  // most changes stay inside that level, which two comparisons show.
  static int LevelFrom(int EXP, int level) {
    if (static_cast<unsigned>(level) <= 15u && EXP >= kLevelFloor[level] && EXP <= kLevelTop[level]) return level;
    return GetLevel(EXP);
  }
  // The first EXP of a level 1..15; -1 for any other level.
  static int GetEXP(int level);

  // The growth state: letters by age, injury and traits, timed modifiers,
  // then the letters' factors and the age factors. True when the letters come
  // from the age table (16 and older): worked out again before the age,
  // injury, traits or modifiers change, the state stays as it is (below 16
  // the steps apply to the letters themselves, again at every call).
  static bool GetGrowthGrade(Character& ch);
  static void GetAgeEXPGrade(Character& ch);
  static void ADDOrSubGrade(Character& character);
  static void AddTemporaryGrowthGrade(Character& character);
  static void GetAgeEXPAddition(Character& ch);
  static void GetAgeAddition(Character& ch);

  static std::string AddGrade(const std::string& grade);
  static std::string SubGrade(const std::string& grade);
  static double GetAddition(const std::string& grade);
  static double GetAttenuation(const std::string& grade);

 private:
  // Moves a letter `steps` places (positive better), clamped at "S" and "I".
  static std::string StepGrade(const std::string& grade, int steps);
};
