#pragma once
// The opponent team card as nodes: the club header, the three member groups
// with their rows, the three member detail panels, the add-friend panel and
// the other footballer's information screen over it.
namespace fc {
class Node;
}

namespace team_information_screen {

// The screen set's name for the developer option.
inline constexpr const char* kScreenSetName = "TeamInformation";

// Builds the panel `teamInformationPanel` under `parent`, hidden; the caller
// sets the main screen it returns to.
void Build(fc::Node& parent);

// The developer screen set: a bare main screen with the two clubs of the
// user's next fixture, on a world built directly (unless a world exists).
void BuildDevScreenSet(fc::Node& root);

}  // namespace team_information_screen
