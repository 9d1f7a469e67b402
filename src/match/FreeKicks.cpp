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

struct SidePlayers {
  std::vector<int> played;  // member indexes
  int fouls = 0;
};

SidePlayers PlayersOf(const std::vector<Member>& members) {
  SidePlayers side;
  side.played.reserve(members.size());
  for (size_t i = 0; i < members.size(); ++i) {
    if (members[i].playingTime <= 0) continue;
    side.played.push_back(static_cast<int>(i));
    side.fouls += members[i].foulCount;
  }
  return side;
}

// The taker of a side that has footballers who played scores by his grade
// and the side's free kicks.
void TakeFreeKicks(const Team& club, const SidePlayers& side, int freeKicks, std::vector<Member>& members,
                   fc::Random& rng) {
  if (side.played.empty()) return;
  const int taker = *std::min_element(side.played.begin(), side.played.end(), [&club](int a, int b) {
    return club.characters[a]->freeKickOrder < club.characters[b]->freeKickOrder;
  });
  Member& m = members[taker];
  const int grade = m.reactionProp.skillReactionProp.at(26);
  const auto& cell = MatchTables::kFreeKicks.ForGrade(grade)[std::min(freeKicks, 5)];
  m.freeGoals = cell.draw == 0 ? 0 : MatchTables::DrawCount(rng, cell);
}

}  // namespace

void CompetitionSystem::GetFreeGoals(const std::vector<Team*>& teams, int competitionInformationIndex,
                                     int team1Index, int team2Index) {
  CompetitionInformation& match = competitionInformation.at(competitionInformationIndex);
  fc::Random rng;
  const SidePlayers side1 = PlayersOf(match.team1Members);
  const SidePlayers side2 = PlayersOf(match.team2Members);
  const int freeKicks1 = fc::RoundAwayToInt(0.2 * side2.fouls);
  const int freeKicks2 = fc::RoundAwayToInt(0.2 * side1.fouls);
  TakeFreeKicks(*teams.at(team1Index), side1, freeKicks1, match.team1Members, rng);
  TakeFreeKicks(*teams.at(team2Index), side2, freeKicks2, match.team2Members, rng);
}
