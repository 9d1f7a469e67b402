#pragma once
// The pre-match screen's node tree (information page, strategy pages and the
// live match panel as its third stage), and a developer set showing it on a
// world built directly.
namespace fc {
class Node;
}

namespace competition_screen {

inline constexpr const char* kScreenSetName = "PreMatch";

// Builds the screen `competitionPanel` (hidden) under parent and returns it.
fc::Node* Build(fc::Node& parent);

// The developer set: a world built directly with every club's team sheet and
// the round's weather, a stand-in round that writes a made-up record of the
// user's match when no round driver is present, and the screen shown.
void BuildDevScreenSet(fc::Node& root);

}  // namespace competition_screen
