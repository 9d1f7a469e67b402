#pragma once
// The frame of another footballer's information screen: his header card and
// the three tabs, inside the detail panel that lies over its opener; whom it
// shows is a club index into CreateTeams::playerteams and a member index.
#include <vector>

#include "info/InformationInterface.h"
#include "world/ScreenChoices.h"

class OtherMemberInformationInterface : public InformationInterface {
 public:
  fc::Node* teamDetailedDataInformationPanel = nullptr;
  // The pages of the player tab (the frame's name for the shared list).
  std::vector<fc::Node*>& otherMemberInformationPanels = playerInformationPanels;
  static inline int& teamIndex = ScreenChoices::Running().otherMemberTeamIndex;
  static inline int& memberIndex = ScreenChoices::Running().otherMemberMemberIndex;

  // Only hides the detail panel: the opener beneath was never hidden.
  void BackBtn() override;

  // The program-start values.
  static void Reset() {
    teamIndex = 0;
    memberIndex = 0;
  }
  // The member a pair names, or nullptr outside the club list.
  static Character* MemberAt(int team, int member);

 protected:
  Character* Footballer() const override { return MemberAt(teamIndex, memberIndex); }
};
