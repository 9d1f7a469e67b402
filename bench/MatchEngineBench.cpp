// The match engine's share of one league day: the eight matches of a round,
// each with its records, combat powers, possession, form props of all 66
// members, the 22 starters' lines and the post-match steps (no
// substitutions). Goal: under 5 ms for the round in release mode on one core
// (measured about 0.23 ms).
#include <benchmark/benchmark.h>

#include "WorldFixture.h"
#include "club/Team.h"
#include "footballer/Character.h"
#include "match/CompetitionSystem.h"
#include "platform/Log.h"

namespace {

using Member = CompetitionSystem::TeamMemberInformation;

// Starts the slot's record afresh, so nothing of the previous pass stays in it. Powers and minutes
// go in before GetBallControlRate, which is handed only the slot and not the clubs. Clubs are
// stored counting from 1: slot 3 has home 6 and away 7, kept as 7 and 8.
void SetUpMatch(const std::vector<Team*>& clubs, int slot, int home, int away) {
  auto& match = CompetitionSystem::competitionInformation[slot];
  match = {};
  match.team1 = home + 1;
  match.team2 = away + 1;
  for (auto [club, members] : {std::pair{clubs[home], &match.team1Members}, {clubs[away], &match.team2Members}}) {
    // One blank line per footballer, in squad order: PlayStarters relies on members[j] belonging
    // to characters[j].
    members->assign(club->characters.size(), Member{});
  }
  const auto p1 = CompetitionSystem::GetCombatPowerScore(clubs, home);
  const auto p2 = CompetitionSystem::GetCombatPowerScore(clubs, away);
  match.team1FrontCourtCombatPowerScore = p1[0];
  match.team1MiddleCourtCombatPowerScore = p1[1];
  match.team1BackCourtCombatPowerScore = p1[2];
  match.team2FrontCourtCombatPowerScore = p2[0];
  match.team2MiddleCourtCombatPowerScore = p2[1];
  match.team2BackCourtCombatPowerScore = p2[2];
  match.firstHalf = match.secondHalf = 45;
  match.firstHalfAllowance = match.secondHalfAllowance = 3;
  match.team1_BallControlRate = CompetitionSystem::GetBallControlRate(slot);
  match.team2_BallControlRate = 1 - match.team1_BallControlRate;
  CompetitionSystem::GetFormProps(clubs, slot, home, away);
}

void PlayStarters(const std::vector<Team*>& clubs, int slot, int home, int away) {
  auto& match = CompetitionSystem::competitionInformation[slot];
  for (int side : {1, 2}) {
    const int index = side == 1 ? home : away;
    auto& members = side == 1 ? match.team1Members : match.team2Members;
    const Team& club = *clubs[index];
    for (size_t j = 0; j < club.characters.size(); ++j) {
      const std::string& role = club.characters[j]->teamPosition;
      // A footballer is left out only when the role contains neither word; the line then keeps the
      // defaults from SetUpMatch.
      if (role.find("核心") == std::string::npos && role.find("主力") == std::string::npos) continue;
      if (side == 1)
        CompetitionSystem::GetTeam1CompetitionData(clubs, slot, index, static_cast<int>(j));
      else
        CompetitionSystem::GetTeam2CompetitionData(clubs, slot, index, static_cast<int>(j));
      Member& m = members[j];
      // A red card is looked at before an injury, so with both set the red card's minute counts.
      // Otherwise the end is 96, equal to the 45 + 3 + 45 + 3 minutes of SetUpMatch, and has to
      // change with them.
      m.endTime = m.redCard ? m.redCardTime : m.isInjury ? m.injuryTime : 96;
      m.playingTime = m.endTime;
    }
  }
}

void BM_MatchEngineOfOneRound(benchmark::State& state) {
  fc::Log::SetEcho(false);
  WorldFixture world;
  const auto& clubs = world.clubs();
  for (Team* team : clubs) {
    team->CreateTeamPositioning(false);
    team->CreatePenaltyOrder();
    team->CreateFreeKickOrder();
  }
  // SetUpMatch and PlayStarters index this list without growing it, so the eight records must
  // exist before the loop.
  CompetitionSystem::competitionInformation.assign(8, {});
  for (auto _ : state) {
    for (int slot = 0; slot < 8; ++slot) {
      // Neighbouring clubs meet, each once a round: slot 0 pairs clubs 0 and 1, slot 7 pairs 14
      // and 15, so sixteen clubs are needed.
      const int home = 2 * slot, away = 2 * slot + 1;
      SetUpMatch(clubs, slot, home, away);
      PlayStarters(clubs, slot, home, away);
      // These steps follow once both sides' starters have their lines. The argument order differs
      // between the calls (slot last or slot first), and as all are ints the compiler would not
      // notice a swap.
      CompetitionSystem::GetRealData(slot);
      CompetitionSystem::GetAssisting(clubs, home, away, slot);
      CompetitionSystem::GetPenaltyGoals(clubs, home, away, slot);
      CompetitionSystem::GetFreeGoals(clubs, slot, home, away);
      CompetitionSystem::GetCornerCount(slot);
    }
    benchmark::ClobberMemory();
  }
  state.counters["matches"] = 8;
}
BENCHMARK(BM_MatchEngineOfOneRound)->Unit(benchmark::kMillisecond);

}  // namespace
