/*
 * Supplies the user's footballer to the shared record tab and switches the club button between
 * retiring and resuming, with IsRetirement deciding which popup opens.
 */
#include "info/ClubInformationInterface.h"

#include "platform/Image.h"
#include "platform/Node.h"
#include "game/LoadPlayer.h"

Character* ClubInformationInterface::Footballer() const { return LoadPlayer::playerCharacter; }

// Reopening the tab closes a popup left open earlier.
void ClubInformationInterface::OnShowExtra() {
  if (applyForClubResumptionPopup) applyForClubResumptionPopup->SetActive(false);
  if (applyForRetirementFromTheClubPopup) applyForRetirementFromTheClubPopup->SetActive(false);
}

void ClubInformationInterface::OpenApplyForRetirementFromTheClubPopupOrOpenApplyForClubResumptionPopup() {
  fc::Node* popup = IsRetirement ? applyForClubResumptionPopup : applyForRetirementFromTheClubPopup;
  if (popup) popup->SetActive(true);
}

// The button then shows the opposite offer: after retiring it offers resumption, and
// ApplyForClubResumption reverses both flag and picture.
void ClubInformationInterface::ApplyForRetirementFromTheClub() {
  IsRetirement = !IsRetirement;
  if (btnImage) btnImage->sprite = applyForClubResumption;
}

void ClubInformationInterface::ApplyForClubResumption() {
  IsRetirement = !IsRetirement;
  if (btnImage) btnImage->sprite = applyForRetirementFromTheClub;
}
