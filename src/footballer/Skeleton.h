/*
 * Holds ten physical levels with their EXP and lets them grow under shared potentials. Eight
 * attributes form four pairs, each pair limited by one group potential; stamina has its own, and
 * antipodal has none. The Add and Sub methods pass an attribute's EXP and level to AttributeGrowth
 * together, so the two move as a pair. Bulk setters change levels alone and need SetEXP or
 * SetMaxEXP afterwards.
 */
#pragma once
// The physical attributes of a footballer: ten levels with their EXP and the
// potentials of the head, body, thigh and calf groups and of stamina.
#include "footballer/AttributeGrowth.h"
#include "platform/FieldList.h"

class Skeleton {
 public:
  int head = 0, body = 0, thign = 0, cnemis = 0;
  // Potentials are levels, one per group rather than per attribute: raising max_Thign makes room
  // for both explosiveness and legStrength.
  int max_Head = 0, max_Body = 0, max_Thign = 0, max_Cnemis = 0, max_Stamina = 0;
  // Filled by SetMaxEXP from the potentials above; the Add methods read the potentials, not these.
  int max_HeadEXP = 0, max_BodyEXP = 0, max_ThignEXP = 0, max_CnemisEXP = 0, max_StaminaEXP = 0;
  // Only antipodal starts at a valid level. The others start at 0, for which GetEXP has no start
  // value, so set the levels before calling SetEXP.
  int explosiveness = 0, limitingVelocity = 0, reaction = 0, bounce = 0, flexible = 0, strong = 0, balence = 0,
      legStrength = 0, stamina = 0, antipodal = 1;
  int explosivenessEXP = 0, limitingVelocityEXP = 0, reactionEXP = 0, bounceEXP = 0, flexibleEXP = 0,
      strongEXP = 0, balenceEXP = 0, legStrengthEXP = 0, staminaEXP = 0, antipodalEXP = 0;

  void PropLevel(int explosiveness, int limitingVelocity, int reaction, int bounce, int flexible, int strong,
                 int balence, int legStrength, int stamina, int antipodal);
  void PropMaxLevel(int max_Head, int max_Body, int max_Thign, int max_Cnemis, int max_Stamina);
  void SetEXP();
  void SetMaxEXP();

  // The double and int overloads differ only in the type handed to Grow: an int amount reaches it
  // without a conversion. Both use the group potential, here max_Thign.
  void AddExplosivenessEXP(double EXP) { AttributeGrowth::Grow(explosivenessEXP, explosiveness, max_Thign, EXP); }
  void AddExplosivenessEXP(int EXP) { AttributeGrowth::Grow(explosivenessEXP, explosiveness, max_Thign, EXP); }
  // Takes no potential, since a loss can't pass an upper limit. An int argument is converted to
  // double, as there is no int overload.
  void SubExplosivenessEXP(double EXP) { AttributeGrowth::Shrink(explosivenessEXP, explosiveness, EXP); }
  void AddLegStrengthEXP(double EXP) { AttributeGrowth::Grow(legStrengthEXP, legStrength, max_Thign, EXP); }
  void AddLegStrengthEXP(int EXP) { AttributeGrowth::Grow(legStrengthEXP, legStrength, max_Thign, EXP); }
  void SubLegStrengthEXP(double EXP) { AttributeGrowth::Shrink(legStrengthEXP, legStrength, EXP); }
  // The calf pair, limitingVelocity and bounce, shares max_Cnemis.
  void AddLimitingVelocityEXP(double EXP) { AttributeGrowth::Grow(limitingVelocityEXP, limitingVelocity, max_Cnemis, EXP); }
  void AddLimitingVelocityEXP(int EXP) { AttributeGrowth::Grow(limitingVelocityEXP, limitingVelocity, max_Cnemis, EXP); }
  void SubLimitingVelocityEXP(double EXP) { AttributeGrowth::Shrink(limitingVelocityEXP, limitingVelocity, EXP); }
  void AddBounceEXP(double EXP) { AttributeGrowth::Grow(bounceEXP, bounce, max_Cnemis, EXP); }
  void AddBounceEXP(int EXP) { AttributeGrowth::Grow(bounceEXP, bounce, max_Cnemis, EXP); }
  void SubBounceEXP(double EXP) { AttributeGrowth::Shrink(bounceEXP, bounce, EXP); }
  // The head pair, reaction and flexible, shares max_Head.
  void AddReactionEXP(double EXP) { AttributeGrowth::Grow(reactionEXP, reaction, max_Head, EXP); }
  void AddReactionEXP(int EXP) { AttributeGrowth::Grow(reactionEXP, reaction, max_Head, EXP); }
  void SubReactionEXP(double EXP) { AttributeGrowth::Shrink(reactionEXP, reaction, EXP); }
  void AddFlexibleEXP(double EXP) { AttributeGrowth::Grow(flexibleEXP, flexible, max_Head, EXP); }
  void AddFlexibleEXP(int EXP) { AttributeGrowth::Grow(flexibleEXP, flexible, max_Head, EXP); }
  void SubFlexibleEXP(double EXP) { AttributeGrowth::Shrink(flexibleEXP, flexible, EXP); }
  // The body pair, strong and balence, shares max_Body.
  void AddStrongEXP(double EXP) { AttributeGrowth::Grow(strongEXP, strong, max_Body, EXP); }
  void AddStrongEXP(int EXP) { AttributeGrowth::Grow(strongEXP, strong, max_Body, EXP); }
  void SubStrongEXP(double EXP) { AttributeGrowth::Shrink(strongEXP, strong, EXP); }
  void AddBalenceEXP(double EXP) { AttributeGrowth::Grow(balenceEXP, balence, max_Body, EXP); }
  void AddBalenceEXP(int EXP) { AttributeGrowth::Grow(balenceEXP, balence, max_Body, EXP); }
  void SubBalenceEXP(double EXP) { AttributeGrowth::Shrink(balenceEXP, balence, EXP); }
  // With no potential to pass, this goes through GrowToCeiling instead of Grow, as the second and
  // third positions do.
  void AddAntipodalEXP(double EXP) { AttributeGrowth::GrowToCeiling(antipodalEXP, antipodal, EXP); }
  void AddAntipodalEXP(int EXP) { AttributeGrowth::GrowToCeiling(antipodalEXP, antipodal, EXP); }
  void SubAntipodalEXP(double EXP) { AttributeGrowth::Shrink(antipodalEXP, antipodal, EXP); }

  // Raises the five potentials to at least 12; their EXP fields follow only with the next
  // SetMaxEXP.
  void SetSkeletonTrait12();
  // Sets reaction and flexible, not the head field; the EXP of both needs a SetEXP afterwards.
  void SetHead(int value);
  void SetBody(int value);
  void SetThign(int value);
  void SetCnemis(int value);

  SAVE_FIELDS(Skeleton, head, body, thign, cnemis, max_Head, max_Body, max_Thign, max_Cnemis, max_Stamina,
              max_HeadEXP, max_BodyEXP, max_ThignEXP, max_CnemisEXP, max_StaminaEXP, explosiveness,
              limitingVelocity, reaction, bounce, flexible, strong, balence, legStrength, stamina, antipodal,
              explosivenessEXP, limitingVelocityEXP, reactionEXP, bounceEXP, flexibleEXP, strongEXP, balenceEXP,
              legStrengthEXP, staminaEXP, antipodalEXP)
};
