#pragma once
// The main screen's panels as a screen-set builder: the main panel with its
// continue button and the loop's popup, and the news screen it opens. The
// career's screen set calls Build; a developer set shows it on a world built
// directly.
namespace fc {
class Node;
}
class GameMainInterface;

namespace main_screen {

inline constexpr const char* kScreenSetName = "MainScreen";

// Builds the main panel `GameMainInterface` (shown) and the screens it owns
// (`hotNewsPanel`, hidden) under `parent`. The screens of other areas are
// hooked in by setting the returned component's panel fields.
GameMainInterface& Build(fc::Node& parent);

// The developer set: the main screen on a new career's world on 1 August
// 2022 (unless a world exists), with the news that the club choice posts.
void BuildDevScreenSet(fc::Node& root);

}  // namespace main_screen
