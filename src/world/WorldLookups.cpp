/*
 * Answers questions about the clubs, the user and today's plan by reading the world state, and
 * changes nothing. The functions build on one another: Club holds the range check, and the others
 * pass it an index that may be -1, which comes out as nullptr.
 */
#include "world/WorldLookups.h"

#include "calendar/GameDate.h"
#include "club/Team.h"
#include "footballer/Character.h"
#include "world/WorldState.h"

namespace world {

Character* User() { return world::playerCharacter; }

Team* Club(int index) {
  const auto& clubs = world::playerteams;
  return index >= 0 && index < static_cast<int>(clubs.size()) ? clubs[index] : nullptr;
}

Character* Member(int club, int member) {
  const Team* team = Club(club);
  if (team == nullptr || member < 0 || member >= static_cast<int>(team->characters.size())) return nullptr;
  return team->characters[member];
}

// Club numbers start at 1: number 16 gives index 15, while 0, or 17 among sixteen clubs, gives -1.
int ClubIndexOf(const Character& footballer) {
  const int index = footballer.youthTrainingCampTeamNumber - 1;
  return index >= 0 && index < static_cast<int>(world::playerteams.size()) ? index : -1;
}

Team* ClubOf(const Character& footballer) { return Club(ClubIndexOf(footballer)); }

Team* UserClub() {
  const Character* user = User();
  return user != nullptr ? ClubOf(*user) : nullptr;
}

int MemberIndex(const Team& club, const Character* footballer) {
  // The null test sits in the loop condition, so a null footballer never matches an empty entry.
  for (size_t i = 0; footballer != nullptr && i < club.characters.size(); ++i)
    if (club.characters[i] == footballer) return static_cast<int>(i);
  return -1;
}

int UserMemberIndex() {
  const Team* club = UserClub();
  return club != nullptr ? MemberIndex(*club, User()) : -1;
}

// Null entries are skipped, and if two clubs share a slot the first in the list wins.
int ClubIndexInLeagueSlot(int slot) {
  const auto& clubs = world::playerteams;
  for (size_t i = 0; i < clubs.size(); ++i)
    if (clubs[i] != nullptr && clubs[i]->rankingOfYouthTrainingCampCompetitions == slot) return static_cast<int>(i);
  return -1;
}

Team* ClubInLeagueSlot(int slot) { return Club(ClubIndexInLeagueSlot(slot)); }

// The result points into the shared plan itself, so writing through it changes the plan.
GameSchedule::ScheduleDate* TodayPlan() {
  const int day = GameDate::dayOfYearIndex;
  return day >= 0 && day < GameSchedule::kDays ? &GameSchedule::scheduleDates[day] : nullptr;
}

}  // namespace world
