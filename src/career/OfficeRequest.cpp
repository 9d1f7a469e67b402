/*
 * Holds the date arithmetic, the ranking rules and the dialogue lines that the office requests
 * share. Dates come from the game clock and the plan calendar, and answers go into the static line
 * list of the dialogue box.
 */
#include "career/OfficeRequest.h"

#include <tuple>

#include "calendar/GameDate.h"
#include "calendar/GameSchedule.h"
#include "career/MainCoach_OfficeInterface.h"
#include "club/Team.h"
#include "footballer/Character.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "game/LoadPlayer.h"
#include "world/WorldLookups.h"

namespace office {

bool IsOpen(int year, int month, int day) {
  // Compares year, then month, then day, so an unset date of -1, -1, -1 is open.
  return std::tie(year, month, day) <= std::tie(GameDate::year, GameDate::month, GameDate::day);
}

Date PlanDaysAhead(int n) {
  const int index = GameDate::dayOfYearIndex + n;
  const int days = GameSchedule::kDays;
  // The double remainder keeps the index in range even for a negative n. Three places past the end
  // gives entry 3, with one year added below.
  const auto& entry = GameSchedule::scheduleDates[((index % days) + days) % days];
  return Date{entry.year + (index >= days ? 1 : 0), entry.month, entry.day};
}

// On 1 August 2022 itself this gives 1 August 2023.
Date NextFirstAugust() { return Date{GameDate::year + (GameDate::month >= 8 ? 1 : 0), 8, 1}; }

void Set(int& year, int& month, int& day, const Date& date) {
  year = date.year;
  month = date.month;
  day = date.day;
}

void WeeklySettlementFirst(fc::Node* weeklySettlementPanel) {
  if (GameDate::weekNumber == 7 && GameDate::currentTime == 1 && weeklySettlementPanel != nullptr)
    weeklySettlementPanel->Show();
}

void CoachSays(const std::string& text) {
  MainCoach_OfficeDialogue::dialogueTexts.clear();
  MainCoach_OfficeDialogue::dialogueTexts.push_back({"Coach", text});
}

void Exchange(const std::string& member, const std::string& coach) {
  MainCoach_OfficeDialogue::dialogueTexts.clear();
  MainCoach_OfficeDialogue::dialogueTexts.push_back({"Member", member});
  MainCoach_OfficeDialogue::dialogueTexts.push_back({"Coach", coach});
}

double RoleRating(const Character& ch) {
  return ch.position.position1.find("GK") != std::string::npos ? ch.GetGKGrade() : ch.GetGrade();
}

bool CaptaincyBefore(const Character& a, const Character& b) {
  const double ra = RoleRating(a), rb = RoleRating(b);
  // The first differing value decides. Full equality gives false both ways, as a sort needs.
  return std::make_tuple(a.trustValueOfHeadCoach, ra, a.GetAge(), a.reputation, a.fansNumber) >
         std::make_tuple(b.trustValueOfHeadCoach, rb, b.GetAge(), b.reputation, b.fansNumber);
}

int UserIndex(const Team& club) {
  // Callers must check for -1 before indexing the members.
  const int index = world::MemberIndex(club, world::User());
  if (index < 0) fc::Log::Write("office: the user is not among his club's members");
  return index;
}

}  // namespace office
