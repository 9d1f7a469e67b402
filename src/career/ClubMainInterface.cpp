#include "career/ClubMainInterface.h"

#include "calendar/GameDate.h"
#include "career/GameMainInterface.h"
#include "club/Team.h"
#include "loop/ContinueBtn.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/Text.h"

namespace {

void Hide(fc::Node* node) {
  if (node != nullptr) node->Hide();
}
void Show(fc::Node* node) {
  if (node != nullptr) node->Show();
}

}  // namespace

bool ClubMainInterface::IsOffSeason(int month, int day) {
  return (month == 12 && day > 17) || (month == 1 && day < 6) || (month == 5 && day > 13) || month == 6 ||
         month == 7;
}

void ClubMainInterface::OnShow() {
  for (fc::Node* panel : allPanels) Hide(panel);
  for (fc::Node* panel : LegendaryPartnerInterfaces) Hide(panel);
  Hide(temporarilyClosedPanel);
}

void ClubMainInterface::OpenPanel(int index) {
  if (index < 0 || index >= static_cast<int>(allPanels.size())) return;
  if (index == 1 && IsOffSeason(GameDate::month, GameDate::day)) {
    if (popupText != nullptr) popupText->text = "现在正处于休赛期，教练正在休假\n请休赛期结束后再来";
    Show(popupPanel);
    ClosePanel();
    return;
  }
  Show(allPanels[index]);
}

void ClubMainInterface::ClosePanel() {
  Hide(closePanel);
  Show(gameMainInterfacePanel);
}

void ClosablePanelInterface::ClosePanel() { Hide(closePanel); }

void AssistantCoachInterface::OnShow() {
  const Team* club = ContinueBtn::UserClub();
  if (club == nullptr || gradeImage == nullptr) return;
  const int grade = GameMainInterface::GradeIndex(club->assistantCoach.rank);
  if (grade >= 0 && grade < static_cast<int>(gradeImages.size())) gradeImage->sprite = gradeImages[grade];
}

void ClosePopup::ClosePopupPanel() { Hide(ClosePanel); }

void TemporarilyClosedInterface::OpenTemporarilyClosedPanel() { Show(temporarilyClosedPanel); }
void TemporarilyClosedInterface::CloseTemporarilyClosedPanel() { Hide(temporarilyClosedPanel); }

void LegendaryPartnerInterface::OpenAllPartnerPanel() {
  Show(allPartnerPanel);
  Hide(mainInterfacePanel);
}

void KindLegendaryPartnerInterface::OnShow() {
  Show(mainInterfacePanel);
  Hide(allPartnerPanel);
}

void AllPartnerPanelInterface::OpenDetailedInformationPanel() { Show(detailedInformationPanel); }

void AllPartnerPanelInterface::ClosePanel() {
  Show(backPanel);
  Hide(closePanel);
}

void KindAllPartnerPanelInterface::OnShow() { Hide(detailedInformationPanel); }
