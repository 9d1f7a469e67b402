#pragma once
// How the club side reads ratings: a footballer's outfield and goalkeeper
// rating, his own rating by his own position, and re-rating a match-day copy.
#include <string>

class Character;

class MemberRating {
 public:
  static double Grade(const Character& ch);
  static double GKGrade(const Character& ch);
  // GKGrade for a footballer whose position1 contains "GK", else Grade.
  static double OwnRating(const Character& ch);
  // Sets the copy's position1 and rewrites its skill groups for it.
  static void RerateAs(Character& copy, const std::string& position);
};
