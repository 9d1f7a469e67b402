/*
 * Sets the physical levels and potentials in bulk and derives their EXP through EXPSystem.
 * PropLevel, PropMaxLevel and the group setters change levels only, so SetEXP or SetMaxEXP has to
 * follow.
 */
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

// Each EXP restarts at the first EXP of its level: level 12 gives 641531. A level of 0, the
// default of most attributes here, gives -1.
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

// Needed again after SetSkeletonTrait12, which raises potentials without their EXP.
void Skeleton::SetMaxEXP() {
  max_HeadEXP = EXPSystem::GetEXP(max_Head);
  max_BodyEXP = EXPSystem::GetEXP(max_Body);
  max_ThignEXP = EXPSystem::GetEXP(max_Thign);
  max_CnemisEXP = EXPSystem::GetEXP(max_Cnemis);
  max_StaminaEXP = EXPSystem::GetEXP(max_Stamina);
}


namespace {
// Lifts 11 and below to 12 and leaves higher potentials alone.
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

// The group setters give both attributes of a group one level, the same pairs that share a
// potential in the Add methods. They write neither the head, body, thign and cnemis fields nor any
// EXP.
void Skeleton::SetHead(int value) { reaction = flexible = value; }
void Skeleton::SetBody(int value) { strong = balence = value; }
void Skeleton::SetThign(int value) { explosiveness = legStrength = value; }
void Skeleton::SetCnemis(int value) { bounce = limitingVelocity = value; }
