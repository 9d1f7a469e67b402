#include "residence/ResidenceMainInterface.h"

#include "platform/Node.h"

namespace {
void Show(fc::Node* node, bool shown) {
  if (node != nullptr) node->SetActive(shown);
}
}  // namespace

void ResidenceMainInterface::OnShow() {
  for (fc::Node* panel : residenceAllPanel) Show(panel, false);
}

void ResidenceMainInterface::OpenPanel(size_t index) {
  node()->Hide();
  for (fc::Node* panel : residenceAllPanel) Show(panel, false);
  if (index < residenceAllPanel.size()) Show(residenceAllPanel[index], true);
}

void ResidenceMainInterface::BackBtn() {
  if (mapPanel == nullptr) {
    BackGameCenterPanel();
    return;
  }
  Show(mapPanel, true);
  Show(gameCenterPanel, true);
  Show(gameMainInterfacePanel, false);
  Show(residencePanel, false);
}

void ResidenceMainInterface::BackGameCenterPanel() {
  Show(gameCenterPanel, true);
  Show(residencePanel, false);
}
