#include "footballer/Skeleton.h"

#include "footballer/AttributeGrowth.h"
#include "footballer/EXPSystem.h"

void Skeleton::PropLevel(int explosiveness_, int limitingVelocity_, int reaction_, int bounce_, int flexible_,
                         int strong_, int balence_, int legStrength_, int stamina_, int antipodal_) {
  explosiveness = explosiveness_;
  limitingVelocity = limitingVelocity_;
  reaction = reaction_;
  bounce = bounce_;
  flexible = flexible_;
  strong = strong_;
  balence = balence_;
  legStrength = legStrength_;
  stamina = stamina_;
  antipodal = antipodal_;
}

void Skeleton::PropMaxLevel(int maxHead, int maxBody, int maxThign, int maxCnemis, int maxStamina) {
  max_Head = maxHead;
  max_Body = maxBody;
  max_Thign = maxThign;
  max_Cnemis = maxCnemis;
  max_Stamina = maxStamina;
}

void Skeleton::SetEXP() {
  explosivenessEXP = EXPSystem::GetEXP(explosiveness);
  limitingVelocityEXP = EXPSystem::GetEXP(limitingVelocity);
  reactionEXP = EXPSystem::GetEXP(reaction);
  bounceEXP = EXPSystem::GetEXP(bounce);
  flexibleEXP = EXPSystem::GetEXP(flexible);
  strongEXP = EXPSystem::GetEXP(strong);
  balenceEXP = EXPSystem::GetEXP(balence);
  legStrengthEXP = EXPSystem::GetEXP(legStrength);
  staminaEXP = EXPSystem::GetEXP(stamina);
  antipodalEXP = EXPSystem::GetEXP(antipodal);
}

void Skeleton::SetMaxEXP() {
  max_HeadEXP = EXPSystem::GetEXP(max_Head);
  max_BodyEXP = EXPSystem::GetEXP(max_Body);
  max_ThignEXP = EXPSystem::GetEXP(max_Thign);
  max_CnemisEXP = EXPSystem::GetEXP(max_Cnemis);
  max_StaminaEXP = EXPSystem::GetEXP(max_Stamina);
}

void Skeleton::AddExplosivenessEXP(double EXP) { AttributeGrowth::Grow(explosivenessEXP, explosiveness, max_Thign, EXP); }
void Skeleton::SubExplosivenessEXP(double EXP) { AttributeGrowth::Shrink(explosivenessEXP, explosiveness, EXP); }
void Skeleton::AddLegStrengthEXP(double EXP) { AttributeGrowth::Grow(legStrengthEXP, legStrength, max_Thign, EXP); }
void Skeleton::SubLegStrengthEXP(double EXP) { AttributeGrowth::Shrink(legStrengthEXP, legStrength, EXP); }
void Skeleton::AddLimitingVelocityEXP(double EXP) {
  AttributeGrowth::Grow(limitingVelocityEXP, limitingVelocity, max_Cnemis, EXP);
}
void Skeleton::SubLimitingVelocityEXP(double EXP) { AttributeGrowth::Shrink(limitingVelocityEXP, limitingVelocity, EXP); }
void Skeleton::AddBounceEXP(double EXP) { AttributeGrowth::Grow(bounceEXP, bounce, max_Cnemis, EXP); }
void Skeleton::SubBounceEXP(double EXP) { AttributeGrowth::Shrink(bounceEXP, bounce, EXP); }
void Skeleton::AddReactionEXP(double EXP) { AttributeGrowth::Grow(reactionEXP, reaction, max_Head, EXP); }
void Skeleton::SubReactionEXP(double EXP) { AttributeGrowth::Shrink(reactionEXP, reaction, EXP); }
void Skeleton::AddFlexibleEXP(double EXP) { AttributeGrowth::Grow(flexibleEXP, flexible, max_Head, EXP); }
void Skeleton::SubFlexibleEXP(double EXP) { AttributeGrowth::Shrink(flexibleEXP, flexible, EXP); }
void Skeleton::AddStrongEXP(double EXP) { AttributeGrowth::Grow(strongEXP, strong, max_Body, EXP); }
void Skeleton::SubStrongEXP(double EXP) { AttributeGrowth::Shrink(strongEXP, strong, EXP); }
void Skeleton::AddBalenceEXP(double EXP) { AttributeGrowth::Grow(balenceEXP, balence, max_Body, EXP); }
void Skeleton::SubBalenceEXP(double EXP) { AttributeGrowth::Shrink(balenceEXP, balence, EXP); }
void Skeleton::AddAntipodalEXP(double EXP) { AttributeGrowth::GrowToCeiling(antipodalEXP, antipodal, EXP); }
void Skeleton::SubAntipodalEXP(double EXP) { AttributeGrowth::Shrink(antipodalEXP, antipodal, EXP); }

namespace {
void FloorAt12(int& potential) {
  if (potential <= 11) potential = 12;
}
}  // namespace

void Skeleton::SetSkeletonTrait12() {
  FloorAt12(max_Head);
  FloorAt12(max_Body);
  FloorAt12(max_Thign);
  FloorAt12(max_Cnemis);
  FloorAt12(max_Stamina);
}

void Skeleton::SetHead(int value) { reaction = flexible = value; }
void Skeleton::SetBody(int value) { strong = balence = value; }
void Skeleton::SetThign(int value) { explosiveness = legStrength = value; }
void Skeleton::SetCnemis(int value) { bounce = limitingVelocity = value; }
