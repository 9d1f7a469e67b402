#pragma once
// How the club side rates its members: a footballer's own rating by his own
// position, and re-rating a match-day copy as a position.
#include <string>

class Character;

class MemberRating {
 public:
  // GetGKGrade for a footballer whose position1 contains "GK", else GetGrade.
  static double OwnRating(const Character& ch);
  static bool IsGoalkeeper(const Character& ch);
  // Sets the copy's position1 and rewrites its skill groups for it.
  static void RerateAs(Character& copy, const std::string& position);
  // Re-rates the copy as the member's own position1.
  static void Restore(Character& copy, const Character& member);
};
