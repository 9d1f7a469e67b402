// Free kicks of one match: each side gets a fifth of its opponents' fouls
// as free kicks, all taken by its first free-kick taker who played, who
// scores none, one or two of them.
#include <algorithm>

#include "club/Team.h"
#include "footballer/Character.h"
#include "match/CompetitionSystem.h"
#include "match/MatchTables.h"
#include "match/PlayedMembers.h"
#include "platform/Random.h"
#include "platform/Rounding.h"

int aftermatch::Fouls(const std::vector<Member>& members, Played played) {
  int fouls = 0;
  for (int i : played) fouls += members[static_cast<size_t>(i)].foulCount;
  return fouls;
}

// The taker of a side that has footballers who played (the first in member
// order of the lowest free-kick order among them) scores by his grade and
// the side's free kicks.
void aftermatch::TakeFreeKicks(const Team& club, int freeKicks, std::vector<Member>& members, Played played,
                               fc::Random& rng) {
  int taker = -1;
  int takerOrder = 0;
  for (int i : played) {
    const int order = club.characters.at(static_cast<size_t>(i))->freeKickOrder;
    if (taker < 0 || order < takerOrder) {
      taker = i;
      takerOrder = order;
    }
  }
  if (taker < 0) return;
  Member& m = members[static_cast<size_t>(taker)];
  const int grade = m.reactionProp.skillReactionProp.at(26);
  const auto& cell = MatchTables::kFreeKicks.ForGrade(grade)[std::min(freeKicks, 5)];
  m.freeGoals = cell.draw == 0 ? 0 : MatchTables::DrawCount(rng, cell);
}

void CompetitionSystem::GetFreeGoals(const std::vector<Team*>& teams, int competitionInformationIndex,
                                     int team1Index, int team2Index) {
  CompetitionInformation& match = competitionInformation.at(competitionInformationIndex);
  fc::Random rng;
  const PlayedMembers played1(match.team1Members);
  const PlayedMembers played2(match.team2Members);
  // Each side's free kicks from the other's fouls, both counted before either takes his.
  const int freeKicks1 = fc::RoundAwayToInt(0.2 * aftermatch::Fouls(match.team2Members, played2.List()));
  const int freeKicks2 = fc::RoundAwayToInt(0.2 * aftermatch::Fouls(match.team1Members, played1.List()));
  aftermatch::TakeFreeKicks(*teams.at(team1Index), freeKicks1, match.team1Members, played1.List(), rng);
  aftermatch::TakeFreeKicks(*teams.at(team2Index), freeKicks2, match.team2Members, played2.List(), rng);
}
