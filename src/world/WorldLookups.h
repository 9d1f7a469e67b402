#pragma once
// The world's common look-ups, beside the state they read: the user's
// footballer (LoadPlayer), the club list (CreateTeams), the year plan and the
// clock. Each answers nullptr or -1 where the world has nothing to give, so
// callers check once instead of indexing the lists themselves.
#include "calendar/GameSchedule.h"

class Character;
class Team;

namespace world {

// The user's footballer, or nullptr before one is loaded.
Character* User();
// The club at a 0-based index of the club list (its number minus 1).
Team* Club(int index);
// A club's member at an index of its member list.
Character* Member(int club, int member);
// The list index of a footballer's club (his youth camp club's number minus 1), or -1.
int ClubIndexOf(const Character& footballer);
Team* ClubOf(const Character& footballer);
// The user's club.
Team* UserClub();
// A footballer's index in a club's member list, or -1.
int MemberIndex(const Team& club, const Character* footballer);
// The user's index in his club's member list, or -1.
int UserMemberIndex();
// The list index of the club holding a league slot (its place in the fixture table), or -1.
int ClubIndexInLeagueSlot(int slot);
Team* ClubInLeagueSlot(int slot);
// Today's entry of the year plan, or nullptr when the clock is outside the plan.
GameSchedule::ScheduleDate* TodayPlan();

}  // namespace world
