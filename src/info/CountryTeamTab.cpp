/*
 * Switches the national-team tab between its panels by hiding all of them and then showing one.
 * The career panel has a second level, two pages chosen by an index that returns to 0 whenever the
 * tab is shown or the career panel is opened.
 */
#include "info/CountryTeamTab.h"

#include "platform/Node.h"
#include "platform/ScreenKit.h"


void CountryTeamTab::OnShow() {
  HidePanels();
  careerPanel_DatePanel_PanelsIndex = 0;
  SetShown(seasonPanel, true);
  OnShowExtra();
}

void CountryTeamTab::HidePanels() {
  for (fc::Node* panel : panels) SetShown(panel, false);
}

void CountryTeamTab::ShowPage() {
  for (fc::Node* page : careerPanel_DatePanel_Panels) SetShown(page, false);
  // The index never drops below 0, so only the upper end is checked; with an empty page list
  // nothing is shown.
  if (careerPanel_DatePanel_PanelsIndex < static_cast<int>(careerPanel_DatePanel_Panels.size()))
    SetShown(careerPanel_DatePanel_Panels[careerPanel_DatePanel_PanelsIndex], true);
}

void CountryTeamTab::OpenSeasonPanel() {
  HidePanels();
  SetShown(seasonPanel, true);
}

void CountryTeamTab::OpenCareerPanel() {
  careerPanel_DatePanel_PanelsIndex = 0;
  HidePanels();
  ShowPage();
  SetShown(careerPanel, true);
}

// Moves only from page 0 to page 1; a further call changes nothing.
void CountryTeamTab::AddCareerPanel_DatePanel_Panels() {
  if (careerPanel_DatePanel_PanelsIndex != 0) return;
  careerPanel_DatePanel_PanelsIndex = 1;
  ShowPage();
}

void CountryTeamTab::SubCareerPanel_DatePanel_Panels() {
  if (careerPanel_DatePanel_PanelsIndex < 1) return;
  --careerPanel_DatePanel_PanelsIndex;
  ShowPage();
}

void CountryTeamTab::OpenHonorPanel() {
  HidePanels();
  SetShown(honorPanel, true);
}
