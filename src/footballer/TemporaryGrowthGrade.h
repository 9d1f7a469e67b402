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

  // The sum of a list's steps, ended entries dropped first. Most lists are
  // empty: that case is inlined (every training and every day reads them).
  int GetSkillTemporaryGrowthGrade() { return Read(skillTemporaryGrowthGrade); }
  int GetSkeletonTemporaryGrowthGrade() { return Read(skeletonTemporaryGrowthGrade); }
  int GetMentalityTemporaryGrowthGrade() { return Read(mentalityTemporaryGrowthGrade); }
  void SubSkillTemporaryGrowthGradeDurationDays() { CountDown(skillTemporaryGrowthGrade); }
  void SubSkeletonTemporaryGrowthGradeDurationDays() { CountDown(skeletonTemporaryGrowthGrade); }
  void SubMentalityTemporaryGrowthGradeDurationDays() { CountDown(mentalityTemporaryGrowthGrade); }

  SAVE_FIELDS(TemporaryGrowthGrade, skillTemporaryGrowthGrade, skeletonTemporaryGrowthGrade,
              mentalityTemporaryGrowthGrade)

 private:
  static int Read(std::vector<GrowthGrade>& list) { return list.empty() ? 0 : ReadList(list); }
  static void CountDown(std::vector<GrowthGrade>& list) {
    if (!list.empty()) CountDownList(list);
  }
  static int ReadList(std::vector<GrowthGrade>& list);
  static void CountDownList(std::vector<GrowthGrade>& list);
};
