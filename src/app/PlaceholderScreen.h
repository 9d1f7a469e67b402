#pragma once
// The screen set the program opens until the game's title screen exists: it
// says that the game is being built, and can quit.
namespace fc {
class Node;
void BuildPlaceholderScreen(Node& root);
}  // namespace fc
