#include "club/StaffTraining.h"

#include "footballer/Character.h"
#include "footballer/EXPSystem.h"
#include "platform/Rounding.h"

double StaffTraining::Factor(Character& ch, int talentTrait, double addition) {
  EXPSystem::GetGrowthGrade(ch);
  double x = ch.ageAddition;
  if (ch.trait.TraitIsTrue(talentTrait)) x += 0.15;
  return x + addition;
}

void StaffTraining::ChangeBrawn(Character& ch, int change) {
  if (change >= 0)
    ch.ADDBrawn(change);
  else
    ch.SubBrawn(-change);
}
