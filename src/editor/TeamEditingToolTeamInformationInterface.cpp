#include "editor/TeamEditingToolTeamInformationInterface.h"

#include "club/Team.h"
#include "platform/Text.h"

void TeamEditingToolTeamInformationInterface::OnShow() {
  // Before any club choice the panel shows empty labels.
  if (teamName) teamName->text = team ? team->teamName : "";
  if (teamRank) teamRank->text = team ? team->teamRank : "";
}
