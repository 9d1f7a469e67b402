#pragma once
// The user's information screen as nodes: the header card, the tab buttons,
// the player tab's two pages, the club and national-team tabs.
namespace fc {
class Node;
}

namespace information_screen {

// The screen set's name for the developer option.
inline constexpr const char* kScreenSetName = "Information";

// Builds the panel `informationPanel` under `parent`, hidden; the caller sets
// the main screen it returns to.
void Build(fc::Node& parent);

// Builds another footballer's information screen on the detail panel
// `detailPanel` (its frame component sits on that node).
void BuildOtherMember(fc::Node& detailPanel);

// The developer screen set: the screen, shown, on a world built directly
// (unless a world exists), beside a bare main screen that reopens it.
void BuildDevScreenSet(fc::Node& root);

}  // namespace information_screen
