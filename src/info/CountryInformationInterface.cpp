/*
 * Tracks whether the user has retired from the national team and keeps the request button in step.
 * The button opens the popup that fits the current flag; confirming flips the flag and puts the
 * opposite offer on the button.
 */
#include "info/CountryInformationInterface.h"

#include "platform/Image.h"
#include "platform/Node.h"

// Runs last in CountryTeamTab::OnShow, so a question left open earlier does not reappear with the
// tab.
void CountryInformationInterface::OnShowExtra() {
  if (applyForCountryTeamResumptionPopup) applyForCountryTeamResumptionPopup->SetActive(false);
  if (applyForRetirementFromTheCountryTeamPopup) applyForRetirementFromTheCountryTeamPopup->SetActive(false);
}

void CountryInformationInterface::OpenApplyForRetirementFromTheCountryTeamPopupOrOpenApplyForCountryTeamResumptionPopup() {
  fc::Node* popup = IsRetirement ? applyForCountryTeamResumptionPopup : applyForRetirementFromTheCountryTeamPopup;
  if (popup) popup->SetActive(true);
}

// Toggles the flag, so it relies on being called only while not retired.
void CountryInformationInterface::ApplyForRetirementFromTheCountryTeam() {
  IsRetirement = !IsRetirement;
  if (btnImage) btnImage->sprite = applyForCountryTeamResumption;
}

void CountryInformationInterface::ApplyForCountryTeamResumption() {
  IsRetirement = !IsRetirement;
  if (btnImage) btnImage->sprite = applyForRetirementFromTheCountryTeam;
}
