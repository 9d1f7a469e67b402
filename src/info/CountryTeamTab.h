#pragma once
// The national-team tab of the information screens: season, career (two
// pages) and honour sub-panels, whose contents are all in the layout.
#include <vector>

#include "platform/Component.h"

namespace fc {
class Node;
}

class CountryTeamTab : public fc::Component {
 public:
  std::vector<fc::Node*> panels;
  fc::Node* seasonPanel = nullptr;
  fc::Node* careerPanel = nullptr;
  fc::Node* honorPanel = nullptr;
  std::vector<fc::Node*> careerPanel_DatePanel_Panels;

  void OnShow() override;

  void OpenSeasonPanel();
  void OpenCareerPanel();
  void AddCareerPanel_DatePanel_Panels();
  void SubCareerPanel_DatePanel_Panels();
  void OpenHonorPanel();

  int PageIndex() const { return careerPanel_DatePanel_PanelsIndex; }

 protected:
  // What the user's variant adds when the panel is shown.
  virtual void OnShowExtra() {}

 private:
  int careerPanel_DatePanel_PanelsIndex = 0;

  void HidePanels();
  void ShowPage();
};
