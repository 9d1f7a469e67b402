/*
 * Shows and hides the panels of the club screen. Showing the hub hides its sub-panels first, then
 * OpenPanel reveals one by its position in allPanels, and closing the hub brings the main
 * interface back. Game data is only read here: the date for the off-season check and the assistant
 * coach's rank for his picture.
 */
#include "career/ClubMainInterface.h"

#include "calendar/GameDate.h"
#include "career/GameMainInterface.h"
#include "club/Team.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/ScreenKit.h"
#include "platform/Text.h"
#include "world/WorldLookups.h"

// The winter break crosses the year's end, so it takes two terms: 17 December and 6 January are
// open, 18 December and 5 January are not.
bool ClubMainInterface::IsOffSeason(int month, int day) {
  return (month == 12 && day > 17) || (month == 1 && day < 6) || (month == 5 && day > 13) || month == 6 ||
         month == 7;
}

void ClubMainInterface::OnShow() {
  for (fc::Node* panel : allPanels) fc::SetShown(panel, false);
  for (fc::Node* panel : LegendaryPartnerInterfaces) fc::SetShown(panel, false);
  fc::SetShown(temporarilyClosedPanel, false);
}

void ClubMainInterface::OpenPanel(int index) {
  if (index < 0 || index >= static_cast<int>(allPanels.size())) return;
  if (index == 1 && IsOffSeason(GameDate::month, GameDate::day)) {
    fc::SetText(popupText, "现在正处于休赛期，教练正在休假\n请休赛期结束后再来");
    fc::SetShown(popupPanel, true);
    // This closes the whole club screen, so popupPanel has to lie outside closePanel to stay in
    // view.
    ClosePanel();
    return;
  }
  fc::SetShown(allPanels[index], true);
}

void ClubMainInterface::ClosePanel() {
  fc::SetShown(closePanel, false);
  fc::SetShown(gameMainInterfacePanel, true);
}

void ClosablePanelInterface::ClosePanel() { fc::SetShown(closePanel, false); }

void AssistantCoachInterface::OnShow() {
  const Team* club = world::UserClub();
  if (club == nullptr || gradeImage == nullptr) return;
  const int grade = GameMainInterface::GradeIndex(club->assistantCoach.rank);
  // A rank without a matching sprite leaves the current picture in place.
  if (grade >= 0 && grade < static_cast<int>(gradeImages.size())) gradeImage->sprite = gradeImages[grade];
}

void ClosePopup::ClosePopupPanel() { fc::SetShown(ClosePanel, false); }

void TemporarilyClosedInterface::OpenTemporarilyClosedPanel() { fc::SetShown(temporarilyClosedPanel, true); }
void TemporarilyClosedInterface::CloseTemporarilyClosedPanel() { fc::SetShown(temporarilyClosedPanel, false); }

void LegendaryPartnerInterface::OpenAllPartnerPanel() {
  fc::SetShown(allPartnerPanel, true);
  fc::SetShown(mainInterfacePanel, false);
}

void KindLegendaryPartnerInterface::OnShow() {
  fc::SetShown(mainInterfacePanel, true);
  fc::SetShown(allPartnerPanel, false);
}

void AllPartnerPanelInterface::OpenDetailedInformationPanel() { fc::SetShown(detailedInformationPanel, true); }

void AllPartnerPanelInterface::ClosePanel() {
  fc::SetShown(backPanel, true);
  fc::SetShown(closePanel, false);
}

void KindAllPartnerPanelInterface::OnShow() { fc::SetShown(detailedInformationPanel, false); }
