#pragma once
// The one rule set behind every attribute's EXP increase and decrease: whole
// EXP by rounding half to even, growth capped by the potential, the level
// always following the EXP. Inlined: the daily loop calls these millions of
// times a season, so the usual case (a potential of 1..14, no overflow) takes
// a handful of instructions and the rest leaves the straight path.
#include <array>
#include <climits>
#include <cstdint>

#include "footballer/EXPSystem.h"
#include "platform/Rounding.h"

class AttributeGrowth {
 public:
  // Growth under potential 1..15: refused once the EXP is 1000 into the
  // potential's level (the last accepted gain lands in full); at potential 15
  // the EXP stops at 999999. A potential outside 1..15 refuses the gain.
  static void Grow(int& exp, int& level, int potential, double amount) {
    if (static_cast<unsigned>(potential) - 1u < 14u) {
      if (exp >= kGrowthCap[potential]) return;
      exp = SaturatingAdd(exp, WholeEXP(amount));
    } else if (potential == 15) {
      exp = exp + amount < EXPSystem::EXPPhase[15] ? SaturatingAdd(exp, WholeEXP(amount)) : EXPSystem::kMaxEXP;
    } else {
      Refuse(potential);
      return;
    }
    level = EXPSystem::LevelFrom(exp, level);
  }
  // Grow with a whole amount: the same steps with nothing to round.
  static void Grow(int& exp, int& level, int potential, int amount) {
    if (static_cast<unsigned>(potential) - 1u < 14u) {
      if (exp >= kGrowthCap[potential]) return;
      exp = SaturatingAdd(exp, amount);
    } else if (potential == 15) {
      exp = static_cast<long long>(exp) + amount < EXPSystem::EXPPhase[15] ? SaturatingAdd(exp, amount)
                                                                           : EXPSystem::kMaxEXP;
    } else {
      Refuse(potential);
      return;
    }
    level = EXPSystem::LevelFrom(exp, level);
  }
  // Growth with the 999999 ceiling only (the weaker foot).
  static void GrowToCeiling(int& exp, int& level, double amount) {
    exp = exp + amount < static_cast<double>(EXPSystem::kMaxEXP) ? SaturatingAdd(exp, WholeEXP(amount))
                                                                  : EXPSystem::kMaxEXP;
    level = EXPSystem::LevelFrom(exp, level);
  }
  // GrowToCeiling with a whole amount.
  static void GrowToCeiling(int& exp, int& level, int amount) {
    exp = static_cast<long long>(exp) + amount < EXPSystem::kMaxEXP ? SaturatingAdd(exp, amount) : EXPSystem::kMaxEXP;
    level = EXPSystem::LevelFrom(exp, level);
  }
  // Shrink by a whole amount.
  static void Shrink(int& exp, int& level, int amount) {
    exp = SaturatingSub(exp, amount);
    level = EXPSystem::LevelFrom(exp, level);
  }
  // Decrease with no floor.
  static void Shrink(int& exp, int& level, double amount) {
    exp = SaturatingSub(exp, WholeEXP(amount));
    level = EXPSystem::LevelFrom(exp, level);
  }
  // Eight attributes side by side (EXP exp[i], level level[i], potential
  // potential[i]): each whose EXP is above `threshold` loses `decay` as
  // Shrink takes it, then each gains `gain` as Grow gives it, and the level
  // of each one changed follows its EXP: the EXP and levels of those calls
  // made one attribute after another, done eight at a time. False, with
  // nothing changed, where a potential is outside 1..15 or a value is so
  // large that a sum might leave the int range: the caller then makes the
  // calls one by one.
  static bool DecayThenGrow8(int* exp, int* level, const int* potential, int threshold, int decay, int gain);
  // The attributes GrowEach takes side by side (a footballer's skills).
  static constexpr int kEachCount = 29;
  // Each attribute whose bit is set in `which` gains amount[i] as Grow gives
  // it under potential[i]: the EXP and levels of those calls made one by one,
  // done eight at a time. False, with nothing changed, where a chosen
  // potential is outside 1..15 or a value is so large that a sum might leave
  // the int range.
  static bool GrowEach(std::array<int, kEachCount>& exp, std::array<int, kEachCount>& level,
                       const std::array<int, kEachCount>& potential, const std::array<int, kEachCount>& amount,
                       uint32_t which);
  // An amount as whole EXP (half to even).
  static int WholeEXP(double amount) { return fc::RoundEvenToInt(amount); }
  static int WholeEXP(int amount) { return amount; }
  // exp + delta held in the int range.
  static int SaturatingAdd(int exp, long long delta) {
    long long sum = static_cast<long long>(exp) + delta;
    if (sum > INT_MAX) return INT_MAX;
    if (sum < INT_MIN) return INT_MIN;
    return static_cast<int>(sum);
  }
  static int SaturatingAdd(int exp, int delta) {
    int sum;
    if (__builtin_add_overflow(exp, delta, &sum)) [[unlikely]]
      return delta > 0 ? INT_MAX : INT_MIN;
    return sum;
  }
  // exp - delta held in the int range.
  static int SaturatingSub(int exp, int delta) {
    int difference;
    if (__builtin_sub_overflow(exp, delta, &difference)) [[unlikely]]
      return delta > 0 ? INT_MIN : INT_MAX;
    return difference;
  }

 private:
  // The first EXP a gain is refused at, by potential 1..14: 1000 into the
  // potential's level.
  static constexpr std::array<int, 15> kGrowthCap = [] {
    std::array<int, 15> cap{};
    for (int potential = 1; potential <= 14; ++potential) cap[potential] = EXPSystem::EXPPhase[potential - 1] + 1000;
    return cap;
  }();
  // Logs a gain refused for a potential outside 1..15.
  static void Refuse(int potential);
};
