#pragma once
// What the head coach's office requests share: their cool-down dates, the
// weekly settlement that comes first on Sunday's slot 1, and the coach's
// answer written into the dialogue box's lines.
#include <string>

namespace fc {
class Node;
}
class Character;
class Team;

namespace office {

struct Date {
  int year = 0;
  int month = 0;
  int day = 0;
};

// A cool-down date is open when today is on or after it.
bool IsOpen(int year, int month, int day);
// The calendar date of the plan day n days after today. A day past the
// year's last plan day is the same place of the next game year.
Date PlanDaysAhead(int n);
// The next 1 August: this year's when the clock is before August.
Date NextFirstAugust();
void Set(int& year, int& month, int& day, const Date& date);

// Shows the weekly settlement screen when the clock is on Sunday's slot 1.
void WeeklySettlementFirst(fc::Node* weeklySettlementPanel);
// Empties the dialogue box's lines and adds one of the head coach.
void CoachSays(const std::string& text);
// Empties the lines and adds the user's words and the coach's answer.
void Exchange(const std::string& member, const std::string& coach);

// Footballer a ranks before b for the captaincy: trust, rating, age,
// reputation, fans.
bool CaptaincyBefore(const Character& a, const Character& b);
// The rating a club's orders use: the goalkeeper's for goalkeepers.
double RoleRating(const Character& ch);
// The user's index in his club's members, or -1 (logged).
int UserIndex(const Team& club);

}  // namespace office

#include "platform/Color.h"

namespace office {
inline constexpr fc::Color kChosenGreen{0, 1, 0, 1};
}  // namespace office
