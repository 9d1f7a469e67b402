/*
 * Sets the mental levels and potentials in bulk and derives their EXP. PropLevel and PropMaxLevel
 * store levels only, so SetEXP and SetMaxEXP have to follow them.
 */
#include "footballer/Mentality.h"

#include "footballer/AttributeGrowth.h"
#include "footballer/EXPSystem.h"

void Mentality::PropLevel(int determinacy_, int offend_, int defend_, int pass_, int attitude_) {
  determinacy = determinacy_;
  offend = offend_;
  defend = defend_;
  pass = pass_;
  attitude = attitude_;
}

void Mentality::PropMaxLevel(int maxdeterminacy, int maxoffend, int maxdefend, int maxpass, int maxattitude) {
  max_Determinacy = maxdeterminacy;
  max_Offend = maxoffend;
  max_Defend = maxdefend;
  max_Pass = maxpass;
  max_Attitude = maxattitude;
}

// Each EXP becomes the first EXP of its level, so progress made inside a level is lost. A level
// outside 1..15 gives -1.
void Mentality::SetEXP() {
  determinacyEXP = EXPSystem::GetEXP(determinacy);
  offendEXP = EXPSystem::GetEXP(offend);
  defendEXP = EXPSystem::GetEXP(defend);
  passEXP = EXPSystem::GetEXP(pass);
  attitudeEXP = EXPSystem::GetEXP(attitude);
}

void Mentality::SetMaxEXP() {
  max_DeterminacyEXP = EXPSystem::GetEXP(max_Determinacy);
  max_OffendEXP = EXPSystem::GetEXP(max_Offend);
  max_DefendEXP = EXPSystem::GetEXP(max_Defend);
  max_PassEXP = EXPSystem::GetEXP(max_Pass);
  max_AttitudeEXP = EXPSystem::GetEXP(max_Attitude);
}


// Potentials of 12 or more stay as they are. The max EXP fields keep their old values until
// SetMaxEXP runs.
void Mentality::SetMentalityTrait12() {
  for (int* potential : {&max_Determinacy, &max_Offend, &max_Defend, &max_Pass, &max_Attitude})
    if (*potential <= 11) *potential = 12;
}
