#pragma once
// The attribute sheets of another footballer: the user's sheets for the
// footballer of this pair, with the raw attitude and a computer-controlled
// footballer's stamina base, and without the retire popup.
#include "info/PlayerInformationInterface.h"
#include "world/ScreenChoices.h"

class OtherMemberPlayerInformationInterface : public PlayerInformationInterface {
 public:
  static inline int& teamIndex = ScreenChoices::Running().otherMemberPlayerTeamIndex;
  static inline int& memberIndex = ScreenChoices::Running().otherMemberPlayerMemberIndex;

  // The program-start values.
  static void Reset() {
    teamIndex = 0;
    memberIndex = 0;
  }

 protected:
  Character* Footballer() const override;
  int StaminaValue(const Character& character) const override;
  int AttitudeLevel(Character& character) const override;
};
