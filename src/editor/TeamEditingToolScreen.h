#pragma once
// The editing tool's screen set: the club browser with its continent, country
// and league panels, the club information panel, the member search and the
// club tree that the browser builds its database into.
namespace fc {
class Node;
}

namespace team_editing_tool_screen {

// The screen set's name ("--dev-screen TeamEditingTool").
inline constexpr const char* kScreenSetName = "TeamEditingTool";

void Build(fc::Node& root);

}  // namespace team_editing_tool_screen
