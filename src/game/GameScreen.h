#pragma once
// The career's screen set "Game": the user's footballer, the weekly
// settlement records, the club world, the tutorial with the club choice, the
// main screen and the save-slot screen.
namespace fc {
class Node;
}

namespace game_screen {

inline constexpr const char* kScreenSetName = "Game";

void Build(fc::Node& root);

}  // namespace game_screen
