// Assists of one match: the footballers who played, ordered by killer
// passes, position and ability, each get 0..3 of the teammates' goals not
// yet assisted, from one draw against the assist table.
#include <algorithm>

#include "club/Team.h"
#include "footballer/Character.h"
#include "match/CompetitionSystem.h"
#include "match/MatchTables.h"
#include "match/PlayedMembers.h"
#include "match/PositionText.h"
#include "platform/Rounding.h"

namespace {

using Member = CompetitionSystem::TeamMemberInformation;

int OpenPlayGoals(const Member& m) {
  return m.numberOfSnatchGoals + m.numberOfBreakthroughGoals + m.numberOfLongRangeGoals;
}

// The keys of the assist order, largest first.
struct AssistKeys {
  int killerPasses;
  int positionPriority;
  double ability;
  int passEXP;
  int shortPassEXP;
  int throughBallEXP;
  auto Tie() const { return std::tie(killerPasses, positionPriority, ability, passEXP, shortPassEXP, throughBallEXP); }
};

// The keys of member j; the ability (a rating of the copy) is left 0 until
// it can decide an order (see GiveAssists).
AssistKeys KeysOf(const Team& club, const Member& m, int j) {
  const Character& copy = *club.cloneCharacter.at(j);
  const Character& footballer = *club.characters.at(j);
  // The priority of the code named by the text's first two characters.
  const auto* found = MatchTables::ForPosition(MatchTables::kPositionSort, copy.position.position1);
  return {m.killerPassCount,
          found != nullptr ? found->priority : 0,
          0,
          footballer.mentality.passEXP,
          footballer.characterSkill.skillPropEXP[13],
          footballer.characterSkill.skillPropEXP[16]};
}

double AbilityOf(const Team& club, const Member& m, int j) {
  const Character& copy = *club.cloneCharacter.at(j);
  return fc::RoundAway(
      CompetitionSystem::CopyRating(copy, m, PositionText::Contains(copy.position.position1, "GK")), 1);
}

}  // namespace

void aftermatch::GiveAssists(const Team& club, std::vector<Member>& members, Played played, fc::Random& rng) {
  // Before any draw nothing is given yet, so a candidate draws first only
  // when his teammates scored in open play and he made a killer pass: when
  // nobody is such, nobody draws in any order and every assist stays 0.
  int allGoals = 0;
  for (int j : played) allGoals += OpenPlayGoals(members[static_cast<size_t>(j)]);
  bool anyDraw = false;
  for (int j : played) {
    const Member& c = members[static_cast<size_t>(j)];
    anyDraw = anyDraw || (allGoals - OpenPlayGoals(c) > 0 && c.killerPassCount > 0);
  }
  if (!anyDraw) {
    for (int j : played) members[static_cast<size_t>(j)].assistCount = 0;
    return;
  }

  std::vector<std::pair<AssistKeys, int>> candidates;
  candidates.reserve(played.size());
  for (int j : played) candidates.push_back({KeysOf(club, members[static_cast<size_t>(j)], j), j});
  // The ability is compared only between candidates level on killer passes
  // and position: the others' comparisons are decided before it, whatever it is.
  for (auto& [keys, j] : candidates)
    for (const auto& [other, k] : candidates)
      if (k != j && other.killerPasses == keys.killerPasses && other.positionPriority == keys.positionPriority) {
        keys.ability = AbilityOf(club, members[j], j);
        break;
      }
  std::sort(candidates.begin(), candidates.end(),
            [](const auto& a, const auto& b) { return a.first.Tie() > b.first.Tie(); });

  int given = 0;
  for (const auto& [keys, j] : candidates) {
    Member& c = members[j];
    const int open = allGoals - OpenPlayGoals(c) - given;
    if (open <= 0 || c.killerPassCount <= 0) {
      c.assistCount = 0;
      continue;
    }
    const auto& column = MatchTables::kAssists.ForGrade(open)[std::min(c.killerPassCount, 7) - 1];
    c.assistCount = MatchTables::DrawCount(rng, column);
    given += c.assistCount;
  }
}

void CompetitionSystem::GetAssisting(const std::vector<Team*>& teams, int team1Index, int team2Index,
                                     int competitionInformationIndex) {
  CompetitionInformation& match = competitionInformation.at(competitionInformationIndex);
  fc::Random rng;
  for (auto [club, members] : {std::pair{teams.at(team1Index), &match.team1Members}, {teams.at(team2Index), &match.team2Members}})
    aftermatch::GiveAssists(*club, *members, PlayedMembers(*members, aftermatch::ClubLimit(club->characters.size(), *members)).List(), rng);
}
