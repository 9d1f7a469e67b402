#pragma once
// The title screen set "MainInterface": the consent panel, new game, load,
// settings (music volume, screen mode), producer, notices and quit.
namespace fc {
class Node;
}

namespace title_screen {

inline constexpr const char* kScreenSetName = "MainInterface";

void Build(fc::Node& root);

}  // namespace title_screen
