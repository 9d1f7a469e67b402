// One prepared league match turned into every footballer's line: the
// starters' lines cut at a red card or an injury, the substitutions, the
// playing time and the engine's post-match steps. Nothing is booked on the
// footballers here.
#include "league/MatchSide.h"
#include "match/CompetitionSystem.h"

namespace {

using Member = CompetitionSystem::TeamMemberInformation;

void PlayStarters(MatchSide& side) {
  const int L = side.FullLength();
  for (int k = 0; k < side.MemberCount(); ++k) {
    if (!side.IsStarter(k)) continue;
    side.Generate(k);
    MatchSide::CutStarter(side.Record(k), L);
  }
}

}  // namespace

void CompetitionSystem::GetCompetitionData(const std::vector<Team*>& team, int i, int team1Index, int team2Index) {
  MatchSide home(MatchSide::Steps::kTogether, team, i, team1Index, 1);
  MatchSide away(MatchSide::Steps::kTogether, team, i, team2Index, 2, team2Index == team1Index ? &home : nullptr);
  PlayStarters(home);
  PlayStarters(away);

  substitutions::InjuryRotation(home, away);
  substitutions::KeeperRedCards(home, away);
  substitutions::NormalRotation(home, away);

  for (MatchSide* side : {&home, &away})
    for (Member& m : side->members) m.playingTime = m.endTime - m.startTime;

  GetRealData(i);
  GetAssisting(team, team1Index, team2Index, i);
  GetPenaltyGoals(team, team1Index, team2Index, i);
  GetFreeGoals(team, i, team1Index, team2Index);
  GetCornerCount(i);
}

int CompetitionSystem::GoalsOf(const TeamMemberInformation& m) {
  return m.numberOfSnatchGoals + m.numberOfBreakthroughGoals + m.numberOfLongRangeGoals + m.penaltyGoalsCount +
         m.freeGoals;
}

int CompetitionSystem::SideGoals(const std::vector<TeamMemberInformation>& members) {
  int goals = 0;
  for (const TeamMemberInformation& m : members) goals += GoalsOf(m);
  return goals;
}
