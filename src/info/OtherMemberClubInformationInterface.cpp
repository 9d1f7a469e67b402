/*
 * Resolves the club tab's footballer through the world lookup on demand.
 */
#include "info/OtherMemberClubInformationInterface.h"

#include "club/Team.h"
#include "world/WorldLookups.h"

Character* OtherMemberClubInformationInterface::Footballer() const {
  return world::Member(teamIndex, memberIndex);
}
