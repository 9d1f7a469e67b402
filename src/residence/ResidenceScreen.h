#pragma once
// The residence as a screen-set builder: the hub with its purchase, lease,
// selling and home screens (the bedroom and the kitchen inside the home).
namespace fc {
class Node;
}
class ResidenceMainInterface;

namespace residence_screen {

inline constexpr const char* kScreenSetName = "Residence";

// Builds `residencePanel` (hidden) under `parent` with the hub shown inside
// it; `gameCenterPanel` is the screen the residence goes back to.
ResidenceMainInterface& Build(fc::Node& parent, fc::Node* gameCenterPanel);

// The developer set: the residence on a new career's world, its hub open,
// with money to buy houses.
void BuildDevScreenSet(fc::Node& root);

}  // namespace residence_screen
