#pragma once
// The club screen and everything it opens: the head coach's office with its
// requests and dialogue box, the three training facilities, the medical room,
// the dressing room with its boots, the assistant coach and the buildings
// that only show a panel, and the roles in the club (captaincy, set-piece
// orders, squad numbers, team members).
#include <string>
#include <vector>

namespace fc {
class Node;
}

namespace club_screen {

inline constexpr const char* kScreenSetName = "ClubMain";

// Builds the club screen (hidden) under `parent`, with the popups and the
// dialogue box beside it so that they stay in view once the club screen
// closes; returns the club screen's panel. `mainInterface` is the main
// screen panel that the club screen goes back to.
fc::Node* Build(fc::Node& parent, fc::Node* mainInterface);
// The dressing room on its own (hidden), for the pre-match screen to open.
fc::Node* BuildDressingRoom(fc::Node& parent);
// Gives every office request and facility the weekly settlement screen that
// they show first on Sunday's slot 1.
void LinkWeeklySettlement(fc::Node& club, fc::Node* weeklySettlementPanel);

// A developer set: the club screen over a bare main screen on a new career's
// world built directly.
void BuildDevScreenSet(fc::Node& root);

}  // namespace club_screen
