#include "footballer/TemporaryGrowthGrade.h"

#include <algorithm>

namespace {

int ReadList(std::vector<TemporaryGrowthGrade::GrowthGrade>& list) {
  std::erase_if(list, [](const TemporaryGrowthGrade::GrowthGrade& g) { return g.durationDays == 0; });
  int sum = 0;
  for (const auto& g : list) sum += g.growthGradeValue;
  return sum;
}

void CountDown(std::vector<TemporaryGrowthGrade::GrowthGrade>& list) {
  for (auto& g : list)
    if (g.durationDays >= 1) --g.durationDays;
}

}  // namespace

int TemporaryGrowthGrade::GetSkillTemporaryGrowthGrade() { return ReadList(skillTemporaryGrowthGrade); }
int TemporaryGrowthGrade::GetSkeletonTemporaryGrowthGrade() { return ReadList(skeletonTemporaryGrowthGrade); }
int TemporaryGrowthGrade::GetMentalityTemporaryGrowthGrade() { return ReadList(mentalityTemporaryGrowthGrade); }
void TemporaryGrowthGrade::SubSkillTemporaryGrowthGradeDurationDays() { CountDown(skillTemporaryGrowthGrade); }
void TemporaryGrowthGrade::SubSkeletonTemporaryGrowthGradeDurationDays() { CountDown(skeletonTemporaryGrowthGrade); }
void TemporaryGrowthGrade::SubMentalityTemporaryGrowthGradeDurationDays() { CountDown(mentalityTemporaryGrowthGrade); }
