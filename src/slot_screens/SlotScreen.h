#pragma once
// Builds the save-slot screen `LoadingFilePanel` (hidden) with one row per
// slot and the buttons that its screen set offers.
class Character;
class LoadingInformation;
namespace fc {
class Node;
}

namespace slot_screen {

inline constexpr int kSlots = 5;

struct Buttons {
  bool load = false;
  bool remove = false;
  bool save = false;
  bool storeNew = false;
};

LoadingInformation* Build(fc::Node& parent, Buttons buttons, Character* player, fc::Node* loadingInterface);

}  // namespace slot_screen
