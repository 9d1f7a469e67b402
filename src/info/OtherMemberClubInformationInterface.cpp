#include "info/OtherMemberClubInformationInterface.h"

#include "club/Team.h"
#include "world/CreateTeams.h"

Character* OtherMemberClubInformationInterface::Footballer() const {
  if (teamIndex < 0 || teamIndex >= static_cast<int>(CreateTeams::playerteams.size())) return nullptr;
  const Team* team = CreateTeams::playerteams[teamIndex];
  if (!team || memberIndex < 0 || memberIndex >= static_cast<int>(team->characters.size())) return nullptr;
  return team->characters[memberIndex];
}
