#pragma once
// The weekly settlement screen's node tree, and a developer set showing it on
// a world built directly.
namespace fc {
class Node;
}

namespace weekly_settlement_screen {

inline constexpr const char* kScreenSetName = "WeeklySettlement";

// Builds the panel `weeklySettlementPanel` (hidden) under parent and returns it.
fc::Node* Build(fc::Node& parent);

// The developer set: a world built directly and the screen shown.
void BuildDevScreenSet(fc::Node& root);

}  // namespace weekly_settlement_screen
