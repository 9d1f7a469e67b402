// A league match's cards and injuries booked on the real footballers: the
// card counters and matches to sit out, and the injuries with the club's
// medical room (on 10 September 2022 the user's injury follows the story).
#include <algorithm>
#include <utility>

#include "calendar/GameDate.h"
#include "club/Team.h"
#include "footballer/Character.h"
#include "match/CompetitionSystem.h"
#include "world/WorldState.h"

namespace {

using Member = CompetitionSystem::TeamMemberInformation;

constexpr int kYellowsPerSuspension = 5;

// Works by exclusive branches, so one member's record is booked as a dismissal on two yellows, a
// straight red or a single yellow. Nothing marks a record as booked, so a second call for the same
// match would count its cards again.
void BookCards(const Member& m, Character& f) {
  if (m.endTime - m.startTime <= 0) return;
  // Tested before the plain red, whose condition also holds here and would add two suspensions
  // instead of one.
  if (m.redCard == 1 && m.yellowCard == 2) {
    // The floor keeps the running count from going negative: 4 becomes 2, 1 becomes 0.
    f.currentYellowCard = std::max(f.currentYellowCard - 2, 0);
    f.yellowCard += 2;
    f.numberOfSuspensions += 1;
  } else if (m.redCard == 1) {
    f.redCard += 1;
    f.numberOfSuspensions += 2;
  } else if (m.yellowCard == 1) {
    f.currentYellowCard += 1;
    f.yellowCard += 1;
    // With 4 already running, this yellow makes 5: one suspension is added and 5 % 5 restarts the
    // count at 0, while yellowCard keeps its total.
    if (f.currentYellowCard >= kYellowsPerSuspension) {
      f.numberOfSuspensions += 1;
      f.currentYellowCard %= kYellowsPerSuspension;
    }
  }
}

bool IsStoryInjuryDay() { return GameDate::year == 2022 && GameDate::month == 9 && GameDate::day == 10; }

// Member k is matched to footballer k by position, so both lists must share one order; entries
// beyond the shorter list are ignored. Unlike BookCards, it doesn't look at playing time.
void BookInjuries(const Team& club, const std::vector<Member>& members) {
  const bool story = IsStoryInjuryDay();
  const size_t n = std::min(members.size(), club.characters.size());
  for (size_t k = 0; k < n; ++k) {
    if (!members[k].isInjury) continue;
    Character& f = *club.characters[k];
    // Compares addresses, so only the very object playerCharacter points to gets the plot injury.
    if (story && &f == world::playerCharacter)
      f.injury.SetPlotInjury(f, club.medicalRoomGrade);
    else
      f.injury.SetInjury(f, club.medicalRoomGrade);
  }
}

}  // namespace

// The sides are booked in turn, so a team2Index out of range throws after the first side's
// counters have already changed.
void CompetitionSystem::GetSuspension(const std::vector<Team*>& team, int competitionInformationIndex, int team1Index,
                                      int team2Index) {
  const CompetitionInformation& match = competitionInformation.at(competitionInformationIndex);
  for (auto [index, members] : {std::pair{team1Index, &match.team1Members}, {team2Index, &match.team2Members}}) {
    const Team& club = *team.at(index);
    const size_t n = std::min(members->size(), club.characters.size());
    for (size_t k = 0; k < n; ++k) BookCards((*members)[k], *club.characters[k]);
  }
}

void CompetitionSystem::SetInjury(const std::vector<Team*>& teams, int competitionInformationIndex, int team1Index,
                                  int team2Index) {
  const CompetitionInformation& match = competitionInformation.at(competitionInformationIndex);
  BookInjuries(*teams.at(team1Index), match.team1Members);
  BookInjuries(*teams.at(team2Index), match.team2Members);
}
