/*
 * Works out the factor that scales staff trainings and runs the two skill trainings of a
 * footballer back to back.
 */
#include "club/StaffTraining.h"

#include "club/AssistantCoach.h"
#include "club/Coach.h"
#include "footballer/Character.h"
#include "footballer/EXPSystem.h"
#include "platform/Rounding.h"

double StaffTraining::Factor(Character& ch, int talentTrait, double addition) {
  EXPSystem::GetGrowthGrade(ch);
  return FactorAsItStands(ch, talentTrait, addition);
}

double StaffTraining::FactorAsItStands(const Character& ch, int talentTrait, double addition) {
  double x = ch.ageAddition;
  // With an age addition of 0.10 and an addition of 0.06 the trait lifts the factor from 0.16 to
  // 0.31.
  if (ch.trait.TraitIsTrue(talentTrait)) x += 0.15;
  return x + addition;
}

void StaffTraining::SkillTrainings(Character& ch, Coach& coach, AssistantCoach& assistant, double addition) {
  const bool settled = EXPSystem::GetGrowthGrade(ch);
  const double x = FactorAsItStands(ch, kSkillTalentTrait, addition);
  coach.ADDSkillWithFactor(ch, x);
  assistant.ADDSkillWithFactor(ch, settled ? x : Factor(ch, kSkillTalentTrait, addition));
}

// SubBrawn is given the size of the loss, so a change of -3 becomes SubBrawn(3).
void StaffTraining::ChangeBrawn(Character& ch, int change) {
  if (change >= 0)
    ch.ADDBrawn(change);
  else
    ch.SubBrawn(-change);
}
