#pragma once
// A career world built directly, for developer screens and commands: the 16
// clubs of the youth league, 33 generated footballers each, with the user's
// footballer joined to one of them, the clock on 1 August of a start year and
// the year plan of a new career.
#include <string>

namespace fc {
class Kit;
class Node;
}

class DevWorld {
 public:
  // Builds the clubs, the user, the clock, the bare plan, and then the camp
  // trainings, league days, fixtures and travel as the club choice writes them.
  static void Build(int startYear = 2022, int userClubNumber = 1);
  // The node holding the world's clubs, or nullptr before Build.
  static fc::Node* Root();
  // A developer set's bare main screen: the hidden "gameMainInterfacePanel"
  // with a title and one button that opens `screen` in its place.
  static fc::Node* MainScreen(fc::Node& root, const fc::Kit& kit, const std::string& button, const std::string& label,
                              fc::Node& screen);
  // Destroys the world and clears the statics that point into it.
  static void Reset();
};
