#include <gtest/gtest.h>

#include <numeric>

#include "WorldFixture.h"
#include "club/Team.h"
#include "footballer/Character.h"
#include "match/CompetitionSystem.h"
#include "platform/Random.h"

namespace {

using Member = CompetitionSystem::TeamMemberInformation;

bool Starter(const Character& c) {
  return c.teamPosition.find("核心") != std::string::npos || c.teamPosition.find("主力") != std::string::npos;
}

// The engine's steps of one match in the order the round driver and the
// per-match pipeline call them, without substitutions.
void PlayMatch(const std::vector<Team*>& clubs, int slot, int home, int away) {
  auto& match = CompetitionSystem::competitionInformation[slot];
  match.team1 = home + 1;
  match.team2 = away + 1;
  for (auto [club, members] : {std::pair{clubs[home], &match.team1Members}, {clubs[away], &match.team2Members}}) {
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
  match.firstHalfAllowance = 3;
  match.secondHalfAllowance = 5;
  match.team1_BallControlRate = CompetitionSystem::GetBallControlRate(slot);
  match.team2_BallControlRate = 1 - match.team1_BallControlRate;
  CompetitionSystem::GetStabilityProp(clubs, slot, home, away);
  CompetitionSystem::GetReactionProps(clubs, slot, home, away);
  CompetitionSystem::GetGradeProp(clubs, slot, home, away);
  const int length = 45 + 3 + 45 + 5;
  for (int side : {1, 2}) {
    const Team& club = *clubs[side == 1 ? home : away];
    auto& members = side == 1 ? match.team1Members : match.team2Members;
    for (size_t j = 0; j < club.characters.size(); ++j) {
      if (!Starter(*club.characters[j])) continue;
      if (side == 1)
        CompetitionSystem::GetTeam1CompetitionData(clubs, slot, home, static_cast<int>(j));
      else
        CompetitionSystem::GetTeam2CompetitionData(clubs, slot, away, static_cast<int>(j));
      Member& m = members[j];
      m.endTime = m.redCard ? m.redCardTime : m.isInjury ? m.injuryTime : length;
      m.startTime = 0;
      m.playingTime = m.endTime - m.startTime;
    }
  }
  CompetitionSystem::GetRealData(slot);
  CompetitionSystem::GetAssisting(clubs, home, away, slot);
  CompetitionSystem::GetPenaltyGoals(clubs, home, away, slot);
  CompetitionSystem::GetFreeGoals(clubs, slot, home, away);
  CompetitionSystem::GetCornerCount(slot);
}

}  // namespace

TEST(EnginePipeline, MatchesOnRealTeamSheetsGiveConsistentNumbers) {
  WorldFixture world;
  const auto& clubs = world.clubs();
  for (Team* club : clubs) {
    club->CreateTeamPositioning(false);
    club->CreatePenaltyOrder();
    club->CreateFreeKickOrder();
  }
  CompetitionSystem::competitionInformation.assign(8, {});
  for (int slot = 0; slot < 8; ++slot) {
    CompetitionSystem::weather[slot] = "小雨";
    PlayMatch(clubs, slot, 2 * slot, 2 * slot + 1);
  }
  for (int slot = 0; slot < 8; ++slot) {
    const auto& match = CompetitionSystem::competitionInformation[slot];
    EXPECT_GT(match.team1MiddleCourtCombatPowerScore, 0.0);
    EXPECT_GE(match.team1_BallControlRate, 0.3);
    EXPECT_LE(match.team1_BallControlRate, 0.7);
    EXPECT_GE(match.team1Corner, 0);
    EXPECT_GE(match.team2Corner, 0);
    for (const auto* members : {&match.team1Members, &match.team2Members}) {
      int starters = 0, openGoals = 0, assists = 0, won = 0, taken = 0, freeKickTakers = 0;
      for (const Member& m : *members) {
        if (m.playingTime <= 0) {
          EXPECT_TRUE(m.creatingPenaltyTime.empty());
          EXPECT_EQ(m.assistCount + m.freeGoals + m.penaltyGoalsCount, 0);
          continue;
        }
        ++starters;
        openGoals += m.numberOfSnatchGoals + m.numberOfBreakthroughGoals + m.numberOfLongRangeGoals;
        assists += m.assistCount;
        won += static_cast<int>(m.creatingPenaltyTime.size());
        for (const auto& p : m.creatingPenaltyTime) EXPECT_TRUE(p.isUse);
        taken += static_cast<int>(m.penaltyGoalsTime.size() + m.penaltyNotGoalsTime.size());
        EXPECT_EQ(m.penaltyGoalsCount, static_cast<int>(m.penaltyGoalsTime.size()));
        EXPECT_LE(m.freeGoals, 2);
        if (m.freeGoals > 0) ++freeKickTakers;
        EXPECT_LE(m.numberOfLongRangeShootsOnTarget, m.numberOfLongRangeShoot);
      }
      EXPECT_EQ(starters, 11) << "slot " << slot;
      EXPECT_LE(assists, openGoals);
      EXPECT_EQ(won, taken);
      EXPECT_LE(freeKickTakers, 1);
    }
  }
}
