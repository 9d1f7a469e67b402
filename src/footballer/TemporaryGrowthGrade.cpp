/*
 * Sums and counts down whichever growth list it is given; an entry reaching 0 stays until the next
 * read erases it.
 */
#include "footballer/TemporaryGrowthGrade.h"

#include <algorithm>

int TemporaryGrowthGrade::ReadList(std::vector<GrowthGrade>& list) {
  std::erase_if(list, [](const GrowthGrade& g) { return g.durationDays == 0; });
  int sum = 0;
  for (const auto& g : list) sum += g.growthGradeValue;
  return sum;
}

void TemporaryGrowthGrade::CountDownList(std::vector<GrowthGrade>& list) {
  for (auto& g : list)
    if (g.durationDays >= 1) --g.durationDays;
}
