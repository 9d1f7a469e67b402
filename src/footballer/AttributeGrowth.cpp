#include "footballer/AttributeGrowth.h"

#include <climits>

#include "footballer/EXPSystem.h"
#include "platform/Log.h"
#include "platform/Rounding.h"

int AttributeGrowth::WholeEXP(double amount) { return fc::RoundEvenToInt(amount); }

int AttributeGrowth::SaturatingAdd(int exp, long long delta) {
  long long sum = static_cast<long long>(exp) + delta;
  if (sum > INT_MAX) return INT_MAX;
  if (sum < INT_MIN) return INT_MIN;
  return static_cast<int>(sum);
}

void AttributeGrowth::Grow(int& exp, int& level, int potential, double amount) {
  if (potential < 1 || potential > 15) {
    fc::Log::Write("AttributeGrowth: gain refused for potential " + std::to_string(potential));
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

void AttributeGrowth::GrowToCeiling(int& exp, int& level, double amount) {
  if (exp + amount < static_cast<double>(EXPSystem::kMaxEXP)) {
    exp = SaturatingAdd(exp, WholeEXP(amount));
  } else {
    exp = EXPSystem::kMaxEXP;
  }
  level = EXPSystem::LevelFrom(exp, level);
}

void AttributeGrowth::Shrink(int& exp, int& level, double amount) {
  exp = SaturatingAdd(exp, -static_cast<long long>(WholeEXP(amount)));
  level = EXPSystem::LevelFrom(exp, level);
}
