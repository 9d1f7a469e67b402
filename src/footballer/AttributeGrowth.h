#pragma once
// The one rule set behind every attribute's EXP increase and decrease: whole
// EXP by rounding half to even, growth capped by the potential, the level
// always following the EXP. Inlined: the daily loop calls these millions of
// times a season.
#include <climits>

#include "footballer/EXPSystem.h"
#include "platform/Rounding.h"

class AttributeGrowth {
 public:
  // Growth under potential 1..15: refused once the EXP is 1000 into the
  // potential's level (the last accepted gain lands in full); at potential 15
  // the EXP stops at 999999. A potential outside 1..15 refuses the gain.
  static void Grow(int& exp, int& level, int potential, double amount) {
    if (potential < 1 || potential > 15) {
      Refuse(potential);
      return;
    }
    if (potential <= 14) {
      int cap = EXPSystem::EXPPhase[potential - 1] + 1000;
      if (exp >= cap) return;
      exp = SaturatingAdd(exp, WholeEXP(amount));
    } else if (exp + amount < EXPSystem::EXPPhase[15]) {
      exp = SaturatingAdd(exp, WholeEXP(amount));
    } else {
      exp = EXPSystem::kMaxEXP;
    }
    level = EXPSystem::LevelFrom(exp, level);
  }
  // Grow with a whole amount: the same steps with nothing to round.
  static void Grow(int& exp, int& level, int potential, int amount) {
    if (potential < 1 || potential > 15) {
      Refuse(potential);
      return;
    }
    if (potential <= 14) {
      if (exp >= EXPSystem::EXPPhase[potential - 1] + 1000) return;
      exp = SaturatingAdd(exp, amount);
    } else if (static_cast<long long>(exp) + amount < EXPSystem::EXPPhase[15]) {
      exp = SaturatingAdd(exp, amount);
    } else {
      exp = EXPSystem::kMaxEXP;
    }
    level = EXPSystem::LevelFrom(exp, level);
  }
  // Growth with the 999999 ceiling only (the weaker foot).
  static void GrowToCeiling(int& exp, int& level, double amount) {
    if (exp + amount < static_cast<double>(EXPSystem::kMaxEXP)) {
      exp = SaturatingAdd(exp, WholeEXP(amount));
    } else {
      exp = EXPSystem::kMaxEXP;
    }
    level = EXPSystem::LevelFrom(exp, level);
  }
  // Shrink by a whole amount.
  static void Shrink(int& exp, int& level, int amount) {
    exp = SaturatingAdd(exp, -static_cast<long long>(amount));
    level = EXPSystem::LevelFrom(exp, level);
  }
  // GrowToCeiling with a whole amount.
  static void GrowToCeiling(int& exp, int& level, int amount) {
    if (static_cast<long long>(exp) + amount < EXPSystem::kMaxEXP) {
      exp = SaturatingAdd(exp, amount);
    } else {
      exp = EXPSystem::kMaxEXP;
    }
    level = EXPSystem::LevelFrom(exp, level);
  }
  // Decrease with no floor.
  static void Shrink(int& exp, int& level, double amount) {
    exp = SaturatingAdd(exp, -static_cast<long long>(WholeEXP(amount)));
    level = EXPSystem::LevelFrom(exp, level);
  }
  // An amount as whole EXP (half to even).
  static int WholeEXP(double amount) { return fc::RoundEvenToInt(amount); }
  // exp + delta held in the int range.
  static int SaturatingAdd(int exp, long long delta) {
    long long sum = static_cast<long long>(exp) + delta;
    if (sum > INT_MAX) return INT_MAX;
    if (sum < INT_MIN) return INT_MIN;
    return static_cast<int>(sum);
  }

 private:
  // Logs a gain refused for a potential outside 1..15.
  static void Refuse(int potential);
};
