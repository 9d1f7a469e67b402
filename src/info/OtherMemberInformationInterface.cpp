/*
 * Hides the detail panel on the way back and resolves index pairs to footballers, a lookup the
 * attribute sheets use too.
 */
#include "info/OtherMemberInformationInterface.h"

#include "club/Team.h"
#include "platform/Node.h"
#include "world/WorldLookups.h"

void OtherMemberInformationInterface::BackBtn() {
  if (teamDetailedDataInformationPanel) teamDetailedDataInformationPanel->SetActive(false);
}

Character* OtherMemberInformationInterface::MemberAt(int team, int member) {
  return world::Member(team, member);
}
