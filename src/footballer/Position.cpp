#include "footballer/Position.h"

#include "footballer/AttributeGrowth.h"
#include "footballer/EXPSystem.h"

const std::array<std::string, Position::kCount>& Position::Codes() {
  static const std::array<std::string, kCount> kCodes{"ST(中锋)",   "CF(影锋)",     "RW(右边锋)",   "LW(左边锋)",
                                                      "AM(前腰)",   "CM(中卫)",     "RM(右前卫)",   "LM(左前卫)",
                                                      "DM(后腰)",   "CD(中后卫)",   "RB(右边后卫)", "LB(左边后卫)",
                                                      "GK(门将)"};
  return kCodes;
}

Position::Position() : positionStrs(Codes()) {}

void Position::SetPosition1(const std::string& code) {
  for (int i = 0; i < kCount; ++i)
    if (positionStrs[i] == code) position[i] = 1;
}

bool Position::GetProficientInPosition(const std::string& str) const {
  for (int i = 0; i < kCount; ++i)
    if (position[i] >= 1 && positionStrs[i].find(str) != std::string::npos) return true;
  return false;
}

void Position::AddCappedEXP(int& exp, int& level, double amount) {
  // No floor: a negative amount lowers the EXP and the level without limit.
  AttributeGrowth::GrowToCeiling(exp, level, amount);
}

void Position::AddPosition2EXP(double EXP) { AddCappedEXP(position2EXP, position2Level, EXP); }

void Position::AddPosition3EXP(double EXP) { AddCappedEXP(position3EXP, position3Level, EXP); }

std::string Position::ToString() const {
  return "Position1:" + position1 + "Position2:" + position2 + "Position3:" + position3;
}
