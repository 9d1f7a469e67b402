#pragma once
// The residence hub: opens the purchase, lease, selling and home screens, and
// leads back to the map or the main screen.
#include <vector>

#include "platform/Component.h"

namespace fc {
class Node;
}

class ResidenceMainInterface : public fc::Component {
 public:
  // The four screens: purchase, lease, selling, home.
  std::vector<fc::Node*> residenceAllPanel;
  fc::Node* mapPanel = nullptr;  // null while the career has no map: back goes to the main screen
  fc::Node* gameMainInterfacePanel = nullptr;
  fc::Node* gameCenterPanel = nullptr;
  fc::Node* residencePanel = nullptr;  // the hub and its screens

  void OnShow() override;
  void OpenPurchasePropertyPanel() { OpenPanel(0); }
  void OpenLeaseOfHousesPanel() { OpenPanel(1); }
  void OpenSellingPropertyPanel() { OpenPanel(2); }
  void OpenEnteringResidentialPanel() { OpenPanel(3); }
  void BackBtn();
  void BackGameCenterPanel();

 private:
  void OpenPanel(size_t index);
};
