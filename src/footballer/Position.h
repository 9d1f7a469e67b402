#pragma once
// Where a footballer can play: the 13 position codes, his proficiency flags,
// his main position and the second and third positions that grow with EXP.
#include <array>
#include <string>

#include "platform/FieldList.h"

class Position {
 public:
  static constexpr int kCount = 13;
  static constexpr int kGoalkeeperIndex = 12;
  // The codes in their fixed index order.
  static const std::array<std::string, kCount>& Codes();

  std::array<std::string, kCount> positionStrs;
  std::array<int, kCount> position{};
  std::string position1;
  std::string position2;
  int position2Level = 1;
  int position2EXP = 0;
  std::string position3;
  int position3Level = 1;
  int position3EXP = 0;

  Position();

  // Marks the code equal to `code` as proficient; any other text changes nothing.
  void SetPosition1(const std::string& code);
  // Whether a proficient position's code contains `str`.
  bool GetProficientInPosition(const std::string& str) const;
  void AddPosition2EXP(double EXP);
  void AddPosition3EXP(double EXP);
  std::string ToString() const;

  SAVE_FIELDS(Position, positionStrs, position, position1, position2, position2Level, position2EXP, position3,
              position3Level, position3EXP)

 private:
  static void AddCappedEXP(int& exp, int& level, double amount);
};
