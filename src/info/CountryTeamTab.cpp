#include "info/CountryTeamTab.h"

#include "platform/Node.h"

namespace {
void Show(fc::Node* node, bool shown) {
  if (node) node->SetActive(shown);
}
}  // namespace

void CountryTeamTab::OnShow() {
  HidePanels();
  careerPanel_DatePanel_PanelsIndex = 0;
  Show(seasonPanel, true);
  OnShowExtra();
}

void CountryTeamTab::HidePanels() {
  for (fc::Node* panel : panels) Show(panel, false);
}

void CountryTeamTab::ShowPage() {
  for (fc::Node* page : careerPanel_DatePanel_Panels) Show(page, false);
  if (careerPanel_DatePanel_PanelsIndex < static_cast<int>(careerPanel_DatePanel_Panels.size()))
    Show(careerPanel_DatePanel_Panels[careerPanel_DatePanel_PanelsIndex], true);
}

void CountryTeamTab::OpenSeasonPanel() {
  HidePanels();
  Show(seasonPanel, true);
}

void CountryTeamTab::OpenCareerPanel() {
  careerPanel_DatePanel_PanelsIndex = 0;
  HidePanels();
  ShowPage();
  Show(careerPanel, true);
}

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
  Show(honorPanel, true);
}
