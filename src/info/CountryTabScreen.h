#pragma once
// The national-team tab as nodes: the sub-panel buttons, season, career with
// two pages and honour, and for the user the retire/resume button.
namespace fc {
class Node;
}
class CountryTeamTab;
class CountryInformationInterface;

namespace country_tab_screen {

// Builds the tab's contents under `node`, which carries `tab`.
void Build(fc::Node& node, CountryTeamTab& tab);
// Adds the user's retire/resume button and its two popups.
void AddRetireButton(fc::Node& node, CountryInformationInterface& tab);

}  // namespace country_tab_screen
