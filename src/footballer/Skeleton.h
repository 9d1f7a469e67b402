#pragma once
// The physical attributes of a footballer: ten levels with their EXP and the
// potentials of the head, body, thigh and calf groups and of stamina.
#include "platform/FieldList.h"

class Skeleton {
 public:
  int head = 0, body = 0, thign = 0, cnemis = 0;
  int max_Head = 0, max_Body = 0, max_Thign = 0, max_Cnemis = 0, max_Stamina = 0;
  int max_HeadEXP = 0, max_BodyEXP = 0, max_ThignEXP = 0, max_CnemisEXP = 0, max_StaminaEXP = 0;
  int explosiveness = 0, limitingVelocity = 0, reaction = 0, bounce = 0, flexible = 0, strong = 0, balence = 0,
      legStrength = 0, stamina = 0, antipodal = 1;
  int explosivenessEXP = 0, limitingVelocityEXP = 0, reactionEXP = 0, bounceEXP = 0, flexibleEXP = 0,
      strongEXP = 0, balenceEXP = 0, legStrengthEXP = 0, staminaEXP = 0, antipodalEXP = 0;

  void PropLevel(int explosiveness, int limitingVelocity, int reaction, int bounce, int flexible, int strong,
                 int balence, int legStrength, int stamina, int antipodal);
  void PropMaxLevel(int max_Head, int max_Body, int max_Thign, int max_Cnemis, int max_Stamina);
  void SetEXP();
  void SetMaxEXP();

  void AddExplosivenessEXP(double EXP);
  void SubExplosivenessEXP(double EXP);
  void AddLegStrengthEXP(double EXP);
  void SubLegStrengthEXP(double EXP);
  void AddLimitingVelocityEXP(double EXP);
  void SubLimitingVelocityEXP(double EXP);
  void AddBounceEXP(double EXP);
  void SubBounceEXP(double EXP);
  void AddReactionEXP(double EXP);
  void SubReactionEXP(double EXP);
  void AddFlexibleEXP(double EXP);
  void SubFlexibleEXP(double EXP);
  void AddStrongEXP(double EXP);
  void SubStrongEXP(double EXP);
  void AddBalenceEXP(double EXP);
  void SubBalenceEXP(double EXP);
  void AddAntipodalEXP(double EXP);
  void SubAntipodalEXP(double EXP);

  void SetSkeletonTrait12();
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
