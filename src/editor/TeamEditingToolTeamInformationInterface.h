#pragma once
// The editing tool's club information panel: the chosen club's name and grade,
// written each time the panel is shown.
#include "platform/Component.h"
#include "world/ScreenChoices.h"

namespace fc {
class Text;
}
class Team;

class TeamEditingToolTeamInformationInterface : public fc::Component {
 public:
  // The club the panel shows; set by the browser's club choices.
  static inline Team*& team = ScreenChoices::Running().editorTeam;

  fc::Text* teamName = nullptr;
  fc::Text* teamRank = nullptr;

  void OnShow() override;

  // Program-start state: no club chosen.
  static void Reset() { team = nullptr; }
};
