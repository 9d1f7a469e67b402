#pragma once
// The contract offer invitation's node tree, and a developer set showing it
// on a world built directly.
namespace fc {
class Node;
}

namespace end_panel_screen {

inline constexpr const char* kScreenSetName = "ContractInvitation";

// Builds the panel `endPanel` (hidden) under parent and returns it. The
// offers screen inside it is a plain stand-in until the offer screens exist.
fc::Node* Build(fc::Node& parent);

void BuildDevScreenSet(fc::Node& root);

}  // namespace end_panel_screen
