#pragma once
// The one rule set behind every attribute's EXP increase and decrease: whole
// EXP by rounding half to even, growth capped by the potential, the level
// always following the EXP.
class AttributeGrowth {
 public:
  // Growth under potential 1..15: refused once the EXP is 1000 into the
  // potential's level (the last accepted gain lands in full); at potential 15
  // the EXP stops at 999999. A potential outside 1..15 refuses the gain.
  static void Grow(int& exp, int& level, int potential, double amount);
  // Growth with the 999999 ceiling only (the weaker foot).
  static void GrowToCeiling(int& exp, int& level, double amount);
  // Decrease with no floor.
  static void Shrink(int& exp, int& level, double amount);
  // An amount as whole EXP (half to even).
  static int WholeEXP(double amount);
  // exp + delta held in the int range.
  static int SaturatingAdd(int exp, long long delta);
};
