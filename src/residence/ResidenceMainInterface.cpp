/*
 * Switches between the residence menu and its sub-panels, and leads back to the map or the game
 * center.
 */
#include "residence/ResidenceMainInterface.h"

#include "platform/Node.h"
#include "platform/ScreenKit.h"

void ResidenceMainInterface::OnShow() {
  for (fc::Node* panel : residenceAllPanel) fc::SetShown(panel, false);
}

void ResidenceMainInterface::OpenPanel(size_t index) {
  node()->Hide();
  for (fc::Node* panel : residenceAllPanel) fc::SetShown(panel, false);
  // An index past the list opens nothing, with the menu already hidden.
  if (index < residenceAllPanel.size()) fc::SetShown(residenceAllPanel[index], true);
}

void ResidenceMainInterface::BackBtn() {
  // Without a map panel, going back leads to the game center alone.
  if (mapPanel == nullptr) {
    BackGameCenterPanel();
    return;
  }
  fc::SetShown(mapPanel, true);
  fc::SetShown(gameCenterPanel, true);
  fc::SetShown(gameMainInterfacePanel, false);
  fc::SetShown(residencePanel, false);
}

void ResidenceMainInterface::BackGameCenterPanel() {
  fc::SetShown(gameCenterPanel, true);
  fc::SetShown(residencePanel, false);
}
