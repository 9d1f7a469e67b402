#pragma once
// Timed letter steps on a footballer's three growth letters (skills, physical,
// mental); entries count down once a day like the attitude modifiers.
#include <vector>

#include "platform/FieldList.h"

class TemporaryGrowthGrade {
 public:
  struct GrowthGrade {
    int growthGradeValue = 0;
    int durationDays = 0;
    SAVE_FIELDS(GrowthGrade, growthGradeValue, durationDays)
  };

  std::vector<GrowthGrade> skillTemporaryGrowthGrade;
  std::vector<GrowthGrade> skeletonTemporaryGrowthGrade;
  std::vector<GrowthGrade> mentalityTemporaryGrowthGrade;

  int GetSkillTemporaryGrowthGrade();
  int GetSkeletonTemporaryGrowthGrade();
  int GetMentalityTemporaryGrowthGrade();
  void SubSkillTemporaryGrowthGradeDurationDays();
  void SubSkeletonTemporaryGrowthGradeDurationDays();
  void SubMentalityTemporaryGrowthGradeDurationDays();

  SAVE_FIELDS(TemporaryGrowthGrade, skillTemporaryGrowthGrade, skeletonTemporaryGrowthGrade,
              mentalityTemporaryGrowthGrade)
};
