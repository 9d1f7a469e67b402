// One prepared league match turned into every footballer's line: the
// starters' lines cut at a red card or an injury, the substitutions, the
// playing time and the engine's post-match steps. Nothing is booked on the
// footballers here.
#include "league/MatchSide.h"
#include "match/CompetitionSystem.h"

namespace {

using Member = CompetitionSystem::TeamMemberInformation;

// The starters' lines in member order, made a few at a time (each line
// reads only its own record, and a cut changes only its own), then cut.
void PlayStarters(MatchSide& side) {
  const int L = side.FullLength();
  constexpr int kAtOnce = 32;
  int starters[kAtOnce];
  int n = 0;
  auto play = [&] {
    if (n == 0) return;
    CompetitionSystem::GetSideLines(side.teams, side.slot, side.teamIndex, side.side, starters, n);
    for (int i = 0; i < n; ++i) MatchSide::CutStarter(side.Record(starters[i]), L);
    n = 0;
  };
  for (int k = 0; k < side.MemberCount(); ++k) {
    if (!side.IsStarter(k)) continue;
    starters[n++] = k;
    if (n == kAtOnce) play();
  }
  play();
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

  SettleMatch(team, i, team1Index, team2Index);
}

int CompetitionSystem::SideGoals(const std::vector<TeamMemberInformation>& members) {
  int goals = 0;
  for (const TeamMemberInformation& m : members) goals += GoalsOf(m);
  return goals;
}
