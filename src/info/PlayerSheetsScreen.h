#pragma once
// The attribute sheets as nodes: the sheet buttons, the five sheets with
// their level rows and page buttons, and the popup; shared by the user's and
// the other footballer's information screens.
namespace fc {
class Node;
}
class PlayerInformationInterface;

namespace player_sheets_screen {

// Skill and trait rows per page.
inline constexpr int kSkillRows = 10;
inline constexpr int kTraitRows = 8;

// Builds the sheets under `node`, which carries `ui`; the user's sheets also
// get the retire button and its popup.
void Build(fc::Node& node, PlayerInformationInterface& ui, bool withRetire);

}  // namespace player_sheets_screen
