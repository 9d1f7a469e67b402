#pragma once
// The rankings screen as nodes: tabs, mode toggle, league tables, statistics
// rows, cup tables, country pickers, help pages and the detail panel.
namespace fc {
class Node;
}

namespace rankings_screen {

// The screen set's name for the developer option.
inline constexpr const char* kScreenSetName = "Rankings";

// Builds the panel `rankingsInterfacePanel` under `parent`, hidden; the caller
// sets the main screen it returns to.
void Build(fc::Node& parent);

// The developer screen set: the rankings, shown, on a world built directly
// (unless a world exists), beside a bare main screen that reopens it.
void BuildDevScreenSet(fc::Node& root);

}  // namespace rankings_screen
