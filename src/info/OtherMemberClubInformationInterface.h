#pragma once
// The club tab of another footballer's information screen; whom it shows is
// the pair of a club index into CreateTeams::playerteams and a member index
// into that club's members, looked up at each access.
#include "info/ClubRecordTab.h"
#include "world/ScreenChoices.h"

class OtherMemberClubInformationInterface : public ClubRecordTab {
 public:
  static inline int& teamIndex = ScreenChoices::Running().otherMemberClubTeamIndex;
  static inline int& memberIndex = ScreenChoices::Running().otherMemberClubMemberIndex;

  // The program-start values.
  static void Reset() {
    teamIndex = 0;
    memberIndex = 0;
  }

 protected:
  Character* Footballer() const override;
};
