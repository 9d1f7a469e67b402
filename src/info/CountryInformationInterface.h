#pragma once
// The user's national-team tab, with the retire and resume requests for the
// national team and their two confirmation popups.
#include <string>

#include "info/CountryTeamTab.h"

namespace fc {
class Image;
}

class CountryInformationInterface : public CountryTeamTab {
 public:
  fc::Node* applyForRetirementFromTheCountryTeamPopup = nullptr;
  fc::Node* applyForCountryTeamResumptionPopup = nullptr;
  std::string applyForRetirementFromTheCountryTeam;  // the button face that offers retiring
  std::string applyForCountryTeamResumption;         // the button face that offers resuming
  fc::Image* btnImage = nullptr;

  void OpenApplyForRetirementFromTheCountryTeamPopupOrOpenApplyForCountryTeamResumptionPopup();
  void ApplyForRetirementFromTheCountryTeam();
  void ApplyForCountryTeamResumption();
  bool Retired() const { return IsRetirement; }

 protected:
  void OnShowExtra() override;

 private:
  bool IsRetirement = false;
};
