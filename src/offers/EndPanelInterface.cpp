/*
 * Switches between the parts of the contract invitation and records the user's choice. Each
 * showing starts from a clean state: every part is hidden, then one is chosen.
 */
#include "offers/EndPanelInterface.h"

#include "footballer/Character.h"
#include "loop/ContinueBtn.h"
#include "platform/Node.h"
#include "platform/ScreenKit.h"
#include "game/LoadPlayer.h"


void EndPanelInterface::OnShow() {
  for (fc::Node* panel : {mainInterfacePanel, helpPanel, recommendPanel, SuccessPanel, failurePanel})
    SetShown(panel, false);
  isAcceptContract = false;
  // Once a round has been used, the invitation is skipped and the user returns straight to the
  // offers.
  SetShown(negotiationCount != 0 ? recommendPanel : mainInterfacePanel, true);
}

void EndPanelInterface::OpenHelpPanel() { SetShown(helpPanel, true); }

void EndPanelInterface::AcceptRecommendBtn() {
  isAcceptRecommend = true;
  SetShown(recommendPanel, true);
  SetShown(mainInterfacePanel, false);
}

// Refusing also moves the game on and costs 10 brawn if there is a player.
void EndPanelInterface::RejectionRecommendBtn() {
  isAcceptRecommend = false;
  SetShown(failurePanel, true);
  ContinueBtn::GameContinue(true);
  if (LoadPlayer::playerCharacter) LoadPlayer::playerCharacter->SubBrawn(10);
}
