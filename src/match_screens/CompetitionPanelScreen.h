#pragma once
// The live match panel's node tree, and a developer screen set that shows it
// on a world built directly with a made-up record of the user's match.
namespace fc {
class Node;
}

namespace competition_panel_screen {

inline constexpr const char* kScreenSetName = "CompetitionPanel";

// Builds the panel `CompetitionPanel` (hidden) under parent and returns it.
fc::Node* Build(fc::Node& parent);

// Fills the last round's records with one made-up match of the two clubs
// (indexes in the club list), from their team sheets: goals, an assist, a
// missed penalty, cards and a substitution on each side.
void MakeSampleMatch(int home, int away);

// The developer set: a world built directly, the sample match, the panel shown.
void BuildDevScreenSet(fc::Node& root);

}  // namespace competition_panel_screen
