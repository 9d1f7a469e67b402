#include "info/OtherMemberInformationInterface.h"

#include "club/Team.h"
#include "platform/Node.h"
#include "world/CreateTeams.h"

void OtherMemberInformationInterface::BackBtn() {
  if (teamDetailedDataInformationPanel) teamDetailedDataInformationPanel->SetActive(false);
}

Character* OtherMemberInformationInterface::MemberAt(int team, int member) {
  if (team < 0 || team >= static_cast<int>(CreateTeams::playerteams.size())) return nullptr;
  const Team* club = CreateTeams::playerteams[team];
  if (!club || member < 0 || member >= static_cast<int>(club->characters.size())) return nullptr;
  return club->characters[member];
}
