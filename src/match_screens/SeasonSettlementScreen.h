#pragma once
// The season settlement screen's node tree, and a developer set showing it on
// a world built directly.
namespace fc {
class Node;
}

namespace season_settlement_screen {

inline constexpr const char* kScreenSetName = "SeasonSettlement";

// Builds the panel `seasonSettlementPanel` (hidden) under parent and returns it.
fc::Node* Build(fc::Node& parent);

// The developer set: a world built directly whose user has a closed season
// of his own, and the screen shown.
void BuildDevScreenSet(fc::Node& root);

}  // namespace season_settlement_screen
