#pragma once
// The test suite's screen set: one widget of each kind, wired to labels that
// show what was done, a popup, a fade, a held load of a second set, quitting.
namespace fc {
class Node;
void BuildWidgetTestScreen(Node& root);
void BuildWidgetTestNextScreen(Node& root);
}  // namespace fc
