#pragma once
// The creation wizard's screen set "CreatePeople": six pages under their
// tabs, the save-slot screen for the first store and the loading screen.
namespace fc {
class Node;
}

namespace create_people_screen {

inline constexpr const char* kScreenSetName = "CreatePeople";

void Build(fc::Node& root);

}  // namespace create_people_screen
