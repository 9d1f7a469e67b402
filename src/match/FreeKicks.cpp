// Free kicks of one match: each side gets a fifth of its opponents' fouls
// as free kicks, all taken by its first free-kick taker who played, who
// scores none, one or two of them.
#include <algorithm>

#include "club/Team.h"
#include "footballer/Character.h"
#include "match/CompetitionSystem.h"
#include "match/MatchTables.h"
#include "platform/Random.h"
#include "platform/Rounding.h"

namespace {

using Member = CompetitionSystem::TeamMemberInformation;

// The fouls of the side's footballers who played.
int FoulsOf(const std::vector<Member>& members) {
  int fouls = 0;
  for (const Member& m : members)
    if (m.playingTime > 0) fouls += m.foulCount;
  return fouls;
}

// The taker of a side that has footballers who played (the first in member
// order of the lowest free-kick order among them) scores by his grade and
// the side's free kicks.
void TakeFreeKicks(const Team& club, int freeKicks, std::vector<Member>& members, fc::Random& rng) {
  int taker = -1;
  for (size_t i = 0; i < members.size(); ++i) {
    if (members[i].playingTime <= 0) continue;
    if (taker < 0 || club.characters[i]->freeKickOrder < club.characters[static_cast<size_t>(taker)]->freeKickOrder)
      taker = static_cast<int>(i);
  }
  if (taker < 0) return;
  Member& m = members[static_cast<size_t>(taker)];
  const int grade = m.reactionProp.skillReactionProp.at(26);
  const auto& cell = MatchTables::kFreeKicks.ForGrade(grade)[std::min(freeKicks, 5)];
  m.freeGoals = cell.draw == 0 ? 0 : MatchTables::DrawCount(rng, cell);
}

}  // namespace

void CompetitionSystem::GetFreeGoals(const std::vector<Team*>& teams, int competitionInformationIndex,
                                     int team1Index, int team2Index) {
  CompetitionInformation& match = competitionInformation.at(competitionInformationIndex);
  fc::Random rng;
  // Each side's free kicks from the other's fouls, both counted before either takes his.
  const int freeKicks1 = fc::RoundAwayToInt(0.2 * FoulsOf(match.team2Members));
  const int freeKicks2 = fc::RoundAwayToInt(0.2 * FoulsOf(match.team1Members));
  TakeFreeKicks(*teams.at(team1Index), freeKicks1, match.team1Members, rng);
  TakeFreeKicks(*teams.at(team2Index), freeKicks2, match.team2Members, rng);
}
