/*
 * Swaps the footballer, stamina base and attitude rule under the inherited sheets.
 */
#include "info/OtherMemberPlayerInformationInterface.h"

#include "footballer/Character.h"
#include "info/OtherMemberInformationInterface.h"
#include "game/LoadPlayer.h"

Character* OtherMemberPlayerInformationInterface::Footballer() const {
  return OtherMemberInformationInterface::MemberAt(teamIndex, memberIndex);
}

// The user's own player reached through this pair keeps base 60: stamina level 8 gives him 100,
// others 140.
int OtherMemberPlayerInformationInterface::StaminaValue(const Character& c) const {
  const int base = &c == LoadPlayer::playerCharacter ? 60 : 100;
  return base + 5 * c.characterSkeleton.stamina;
}

int OtherMemberPlayerInformationInterface::AttitudeLevel(Character& c) const { return c.mentality.attitude; }
