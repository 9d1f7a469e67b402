#pragma once
// The user's club tab: his season and career records, with the retire and
// resume requests and their two confirmation popups.
#include <string>

#include "info/ClubRecordTab.h"

namespace fc {
class Image;
}

class ClubInformationInterface : public ClubRecordTab {
 public:
  fc::Node* applyForRetirementFromTheClubPopup = nullptr;
  fc::Node* applyForClubResumptionPopup = nullptr;
  std::string applyForRetirementFromTheClub;  // the button face that offers retiring
  std::string applyForClubResumption;         // the button face that offers resuming
  fc::Image* btnImage = nullptr;

  void OpenApplyForRetirementFromTheClubPopupOrOpenApplyForClubResumptionPopup();
  void ApplyForRetirementFromTheClub();
  void ApplyForClubResumption();
  bool Retired() const { return IsRetirement; }

 protected:
  Character* Footballer() const override;
  void OnShowExtra() override;

 private:
  bool IsRetirement = false;
};
