#pragma once
// The program's list of screen sets: every screen set registers here, by
// name, before the game thread starts.
#include <string>

namespace fc {

// Registers every screen set of the program (the game's, the placeholder,
// and the developer and test sets).
void RegisterScreenSets();
// The set that opens first: "MainInterface" once it exists, otherwise the
// placeholder that says the game is being built.
std::string FirstScreenSet();

}  // namespace fc
