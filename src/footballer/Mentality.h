/*
 * Keeps each mental attribute as a level, its EXP and a potential, and routes daily changes
 * through AttributeGrowth. The Add methods hand over EXP, level and potential together, while the
 * Sub methods need no potential. Setting levels directly leaves the EXP behind until SetEXP is
 * called.
 */
#pragma once
// The five mental attributes of a footballer: levels, EXP, potentials and the
// first EXP of each potential level.
#include "footballer/AttributeGrowth.h"
#include "platform/FieldList.h"

class Mentality {
 public:
  int determinacy = 1, offend = 1, defend = 1, pass = 1, attitude = 1;
  // The default 0 lies below level 1, which starts at 30000, so a new object's EXP matches its
  // levels only after SetEXP.
  int determinacyEXP = 0, offendEXP = 0, defendEXP = 0, passEXP = 0, attitudeEXP = 0;
  int max_Determinacy = 10, max_Offend = 10, max_Defend = 10, max_Pass = 10, max_Attitude = 10;
  // Derived from the potentials by SetMaxEXP: a potential of 10 gives 478124. The Add methods pass
  // the potential level, not these.
  int max_DeterminacyEXP = 0, max_OffendEXP = 0, max_DefendEXP = 0, max_PassEXP = 0, max_AttitudeEXP = 0;

  void PropLevel(int determinacy, int offend, int defend, int pass, int attitude);
  void PropMaxLevel(int maxdeterminacy, int maxoffend, int maxdefend, int maxpass, int maxattitude);
  void SetEXP();
  void SetMaxEXP();

  // EXP and level are passed as a pair because a change in EXP can move the level; pairing fields
  // of two attributes would put both out of step.
  void AddDeterminacyEXP(double EXP) { AttributeGrowth::Grow(determinacyEXP, determinacy, max_Determinacy, EXP); }
  void SubDeterminacyEXP(double EXP) { AttributeGrowth::Shrink(determinacyEXP, determinacy, EXP); }
  void AddOffendEXP(double EXP) { AttributeGrowth::Grow(offendEXP, offend, max_Offend, EXP); }
  void SubOffendEXP(double EXP) { AttributeGrowth::Shrink(offendEXP, offend, EXP); }
  void AddDefendEXP(double EXP) { AttributeGrowth::Grow(defendEXP, defend, max_Defend, EXP); }
  void SubDefendEXP(double EXP) { AttributeGrowth::Shrink(defendEXP, defend, EXP); }
  void AddPassEXP(double EXP) { AttributeGrowth::Grow(passEXP, pass, max_Pass, EXP); }
  void SubPassEXP(double EXP) { AttributeGrowth::Shrink(passEXP, pass, EXP); }
  void AddAttitudeEXP(double EXP) { AttributeGrowth::Grow(attitudeEXP, attitude, max_Attitude, EXP); }
  void SubAttitudeEXP(double EXP) { AttributeGrowth::Shrink(attitudeEXP, attitude, EXP); }

  void SetMentalityTrait12();

  SAVE_FIELDS(Mentality, determinacy, offend, defend, pass, attitude, determinacyEXP, offendEXP, defendEXP,
              passEXP, attitudeEXP, max_Determinacy, max_Offend, max_Defend, max_Pass, max_Attitude,
              max_DeterminacyEXP, max_OffendEXP, max_DefendEXP, max_PassEXP, max_AttitudeEXP)
};
