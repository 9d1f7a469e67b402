// Penalties of one match, side by side: every penalty won gets a minute in
// the winner's time on the pitch and goes to the highest-placed taker on the
// pitch then; each taker then scores by his penalty grade and one draw.
#include <algorithm>

#include "club/Team.h"
#include "footballer/Character.h"
#include "match/CompetitionSystem.h"
#include "match/MatchTables.h"
#include "match/PlayedMembers.h"
#include "platform/Random.h"
#include "platform/Rounding.h"

namespace {

using Member = CompetitionSystem::TeamMemberInformation;
using Entry = CompetitionSystem::PenaltyGoalsTime;

constexpr int kMostScoredByOneTaker = 10;

// Penalty minutes are drawn for one or two penalties won, none for any other count.
bool WonPenalty(const Member& m) { return m.creatingPenaltyCount == 1 || m.creatingPenaltyCount == 2; }

// Gives every member who played fresh lists and his penalty minutes;
// returns the members who played, in member order.
std::vector<int> DrawPenaltyMinutes(std::vector<Member>& members, aftermatch::Played played, fc::Random& rng) {
  std::vector<int> takers(played.begin(), played.end());
  for (int i : played) {
    Member& m = members[static_cast<size_t>(i)];
    m.creatingPenaltyTime.clear();
    m.penaltyGoalsTime.clear();
    m.penaltyNotGoalsTime.clear();
    const int count = WonPenalty(m) ? m.creatingPenaltyCount : 0;
    for (int n = 0; n < count; ++n) m.creatingPenaltyTime.push_back({rng.Next(m.startTime + 1, m.endTime), false});
    std::sort(m.creatingPenaltyTime.begin(), m.creatingPenaltyTime.end(),
              [](const auto& a, const auto& b) { return a.time < b.time; });
  }
  return takers;
}

// Hands each penalty to the first taker in penalty order on the pitch at its minute.
std::vector<Entry> AssignPenalties(const std::vector<int>& takers, std::vector<Member>& members) {
  std::vector<Entry> entries(takers.size());
  for (int winner : takers) {
    if (members[winner].creatingPenaltyCount <= 0) continue;
    for (auto& penalty : members[winner].creatingPenaltyTime) {
      for (size_t j = 0; j < takers.size() && !penalty.isUse; ++j) {
        const Member& taker = members[takers[j]];
        if (taker.startTime <= penalty.time && penalty.time <= taker.endTime) {
          ++entries[j].shoot;
          entries[j].time.push_back(penalty.time);
          entries[j].isGoals.push_back(false);
          penalty.isUse = true;
        }
      }
    }
  }
  return entries;
}

int PenaltyGrade(const Member& m) {
  const auto& p = m.reactionProp.skillReactionProp;
  return fc::RoundAwayToInt((p.at(7) + p.at(27)) * 0.5);
}

void Score(Entry& entry, Member& taker, size_t position) {
  entry.isGoals[position] = true;
  taker.penaltyGoalsTime.push_back(entry.time[position]);
}

// Scores s of the taker's k penalties and books the minutes of both kinds.
void TakePenalties(Entry& entry, Member& taker, fc::Random& rng) {
  const int k = entry.shoot;
  const int n = std::min(k, kMostScoredByOneTaker);
  const int r = rng.Next(100);
  const MatchTables::PenaltyRow row = MatchTables::kPenaltyOutcome.ForGrade(PenaltyGrade(taker));
  const int s = std::max(r >= row.T ? n : r >= row.U ? n - 1 : n - 2, 0);
  taker.penaltyGoalsCount = s;
  // Up to nine penalties all scored keep their list order; from ten on the
  // scored ones are always drawn.
  if (s == k && k < kMostScoredByOneTaker) {
    for (size_t i = 0; i < entry.time.size(); ++i) Score(entry, taker, i);
  } else if (s == 1 && k <= 2) {
    Score(entry, taker, 0);
  } else if (s > 0) {
    for (int scored = 0; scored < s;) {
      const size_t p = static_cast<size_t>(rng.Next(0, k));
      if (entry.isGoals[p]) continue;
      Score(entry, taker, p);
      ++scored;
    }
  }
  for (size_t i = 0; i < entry.time.size(); ++i)
    if (!entry.isGoals[i]) taker.penaltyNotGoalsTime.push_back(entry.time[i]);
}

}  // namespace

void aftermatch::SettlePenalties(const Team& club, std::vector<Member>& members, Played played, fc::Random& rng) {
  // Nobody who played won a penalty (most sides): no minute is drawn and
  // nobody takes one; the players' lists are only emptied.
  bool won = false;
  for (int i : played) won = won || WonPenalty(members[static_cast<size_t>(i)]);
  if (!won) {
    for (int i : played) {
      Member& m = members[static_cast<size_t>(i)];
      m.creatingPenaltyTime.clear();
      m.penaltyGoalsTime.clear();
      m.penaltyNotGoalsTime.clear();
    }
    return;
  }
  std::vector<int> takers = DrawPenaltyMinutes(members, played, rng);
  // No penalty won: nobody takes one and nothing more is drawn.
  if (std::all_of(takers.begin(), takers.end(), [&members](int k) { return members[k].creatingPenaltyTime.empty(); }))
    return;
  std::sort(takers.begin(), takers.end(),
            [&club](int a, int b) { return club.characters[a]->penaltyOrder < club.characters[b]->penaltyOrder; });
  std::vector<Entry> entries = AssignPenalties(takers, members);
  for (size_t j = 0; j < takers.size(); ++j)
    if (entries[j].shoot >= 1) TakePenalties(entries[j], members[takers[j]], rng);
}

void CompetitionSystem::GetPenaltyGoals(const std::vector<Team*>& teams, int team1Index, int team2Index,
                                        int competitionInformationIndex) {
  CompetitionInformation& match = competitionInformation.at(competitionInformationIndex);
  fc::Random rng;
  for (auto [club, members] : {std::pair{teams.at(team1Index), &match.team1Members}, {teams.at(team2Index), &match.team2Members}})
    aftermatch::SettlePenalties(*club, *members, PlayedMembers(*members, aftermatch::ClubLimit(club->characters.size(), *members)).List(), rng);
}
