#pragma once
// The club tab as nodes: the sub-panel buttons, the season panel with its
// season arrows, the career panel with its three statistics pages, the
// honour and contract panels, and for the user the retire/resume button.
namespace fc {
class Node;
}
class ClubRecordTab;
class ClubInformationInterface;

namespace club_tab_screen {

// Builds the tab's contents under `node`, which carries `tab`.
void Build(fc::Node& node, ClubRecordTab& tab);
// Adds the user's retire/resume button and its two popups.
void AddRetireButton(fc::Node& node, ClubInformationInterface& tab);

}  // namespace club_tab_screen
