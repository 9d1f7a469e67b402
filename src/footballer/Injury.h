#pragma once
// A footballer's current injury: the name pools of the five grades, the
// injury's name, its grade (0 none, 1..5) and the days left.
#include <string>
#include <vector>

#include "platform/FieldList.h"

class Injury {
 public:
  std::vector<std::string> injuryName5;
  std::vector<std::string> injuryName4;
  std::vector<std::string> injuryName3;
  std::vector<std::string> injuryName2;
  std::vector<std::string> injuryName1;
  std::string injuryName;
  int injuryGrade = 0;
  int injuryTime = 0;

  Injury();

  SAVE_FIELDS(Injury, injuryName5, injuryName4, injuryName3, injuryName2, injuryName1, injuryName, injuryGrade,
              injuryTime)
};
