/*
 * Runs the match engine's steps on real clubs, without substitutions, and checks what must hold
 * between the numbers. The first test plays eight matches through PlayMatch, from powers and form
 * to minutes and settlement, and then compares goals, assists and penalties within each side. The
 * second feeds random member lines to SettleMatch and to the five separate settlement steps and
 * demands equal results. Both work on the static competitionInformation, so each sizes it before
 * taking a reference into it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

#include "WorldFixture.h"
#include "club/Team.h"
#include "footballer/Character.h"
#include "match/CompetitionSystem.h"
#include "platform/Random.h"

namespace {

using Member = CompetitionSystem::TeamMemberInformation;

// Looks for the word inside the status, so a longer status that contains it counts too.
bool Starter(const Character& c) {
  return c.teamPosition.find("核心") != std::string::npos || c.teamPosition.find("主力") != std::string::npos;
}

// Every club's team sheet and set-piece orders, as a league day makes them.
void MakeMatchDaySheets(const std::vector<Team*>& clubs) {
  for (Team* club : clubs) {
    club->CreateTeamPositioning(false);
    club->CreatePenaltyOrder();
    club->CreateFreeKickOrder();
  }
}

// The engine's steps of one match in the order the round driver and the
// per-match pipeline call them, without substitutions.
void PlayMatch(const std::vector<Team*>& clubs, int slot, int home, int away) {
  auto& match = CompetitionSystem::competitionInformation[slot];
  // The record numbers teams from 1, while the clubs list and the engine calls count from 0.
  match.team1 = home + 1;
  match.team2 = away + 1;
  for (auto [club, members] : {std::pair{clubs[home], &match.team1Members}, {clubs[away], &match.team2Members}}) {
    // One fresh line per character, in the club's order: members[j] and characters[j] are the same
    // man throughout the engine.
    members->assign(club->characters.size(), Member{});
  }
  // Powers go into the record before possession is asked for, since GetBallControlRate gets only
  // the slot and reads them there.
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
  // Each form layer builds on the one before: reaction props start from the stability props, and
  // grades are looked up from the reaction props. Another order would read empty layers.
  CompetitionSystem::GetStabilityProp(clubs, slot, home, away);
  CompetitionSystem::GetReactionProps(clubs, slot, home, away);
  CompetitionSystem::GetGradeProp(clubs, slot, home, away);
  const int length = 45 + 3 + 45 + 5;
  for (int side : {1, 2}) {
    const Team& club = *clubs[side == 1 ? home : away];
    auto& members = side == 1 ? match.team1Members : match.team2Members;
    for (size_t j = 0; j < club.characters.size(); ++j) {
      // Those skipped keep a playing time of 0, which is how the later steps and checks tell that
      // they did not play.
      if (!Starter(*club.characters[j])) continue;
      if (side == 1)
        CompetitionSystem::GetTeam1CompetitionData(clubs, slot, home, static_cast<int>(j));
      else
        CompetitionSystem::GetTeam2CompetitionData(clubs, slot, away, static_cast<int>(j));
      Member& m = members[j];
      // Set after the competition data, because cards and injuries have to be known first. A red
      // card comes before an injury: sent off at minute 60 means 60 minutes played, otherwise the
      // full 98.
      m.endTime = m.redCard ? m.redCardTime : m.isInjury ? m.injuryTime : length;
      m.startTime = 0;
      m.playingTime = m.endTime - m.startTime;
    }
  }
  // The settlement starts once both sides have their minutes, as it deals with those who played.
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
  MakeMatchDaySheets(clubs);
  CompetitionSystem::competitionInformation.assign(8, {});
  for (int slot = 0; slot < 8; ++slot) {
    CompetitionSystem::weather[slot] = "小雨";
    // Slot n pairs clubs 2n and 2n + 1, so sixteen different clubs play and no club's data is used
    // by two matches.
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
        // A line without minutes must have gained nothing from the settlement. It is left out of
        // the sums, so the starters counted below are those with time on the pitch.
        if (m.playingTime <= 0) {
          EXPECT_TRUE(m.creatingPenaltyTime.empty());
          EXPECT_EQ(m.assistCount + m.freeGoals + m.penaltyGoalsCount, 0);
          continue;
        }
        ++starters;
        // Penalties and free kicks are left out, since assists are handed out for open goals
        // alone.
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
      // Every penalty won is taken exactly once, scored or missed: three won and two scored must
      // leave one entry in the missed list.
      EXPECT_EQ(won, taken);
      // One taker at most scores from free kicks for a side, and by the check above no more than
      // twice.
      EXPECT_LE(freeKickTakers, 1);
    }
  }
}

// The settlement after the substitutions in one pass (each side's members
// who played found once) against the five steps one after another, from one
// seed, over lines of every kind: benched, cut short, come on, penalties won
// (none, one, two, more), goals with and without killer passes, fouls and
// cards; the steps' draws, every count, list and corner, and the seed
// source's next seed must agree.
TEST(EnginePipeline, SettlementInOnePassEqualsTheStepsOneAfterAnother) {
  WorldFixture world;
  const auto& clubs = world.clubs();
  MakeMatchDaySheets(clubs);
  const int home = 2, away = 5, slot = 3;
  // A fixed seed gives the same lines on each run, so a failing round can be repeated.
  std::mt19937 pick(7);
  auto below = [&pick](int n) { return static_cast<int>(pick() % static_cast<unsigned>(n)); };
  // The vector is sized inside the lambda, before the reference is formed; assigning it again
  // later would leave match dangling.
  auto& match = [&]() -> CompetitionSystem::CompetitionInformation& {
    CompetitionSystem::competitionInformation.assign(8, {});
    return CompetitionSystem::competitionInformation[slot];
  }();
  for (int round = 0; round < 30; ++round) {
    for (auto [club, members] : {std::pair{clubs[home], &match.team1Members}, {clubs[away], &match.team2Members}}) {
      members->assign(club->characters.size(), Member{});
      for (Member& m : *members) {
        m.startTime = below(3) == 0 ? below(80) : 0;
        // One line in four ends at 0, which gives a negative playing time if it started later. The
        // others end between 20 and 98 but not before their start: a start of 70 with a drawn end
        // of 20 becomes 70 to 70, zero minutes.
        m.endTime = below(4) == 0 ? 0 : std::max(m.startTime, 98 - below(3) * below(40));
        m.playingTime = m.endTime - m.startTime;
        // Four counts in five stay 0 and the rest get 0 to 3, so lines with nothing to settle and
        // sides without goals turn up often.
        for (int* count : {&m.numberOfSnatchShoot, &m.numberOfLongRangeShoot, &m.numberOfSnatchGoals,
                           &m.numberOfBreakthroughGoals, &m.killerPassCount, &m.shortPassCount, &m.foulCount,
                           &m.clearanceKickCount, &m.tackleCount, &m.offsideCount})
          *count = below(5) == 0 ? below(4) : 0;
        // One line in twelve wins one to three penalties, enough for sides with none, one or
        // several over the rounds.
        m.creatingPenaltyCount = below(12) == 0 ? 1 + below(3) : 0;
        m.yellowCard = below(6) == 0 ? 1 : 0;
        for (int& p : m.reactionProp.skillReactionProp) p = 1 + below(15);
      }
    }
    // Copies of the lines before settlement. Settling changes the members in place, so each run
    // has to start from these.
    const auto lines1 = match.team1Members;
    const auto lines2 = match.team2Members;
    auto settle = [&](bool together) {
      match.team1Members = lines1;
      match.team2Members = lines2;
      // Reset clears the random source, then the round's seed is set and recording switched off,
      // in that order, so both runs begin from the same state.
      fc::RandomSource::Reset();
      fc::RandomSource::Seed(500 + static_cast<uint64_t>(round));
      fc::RandomSource::StopRecording();
      if (together) {
        CompetitionSystem::SettleMatch(clubs, slot, home, away);
      } else {
        CompetitionSystem::GetRealData(slot);
        CompetitionSystem::GetAssisting(clubs, home, away, slot);
        CompetitionSystem::GetPenaltyGoals(clubs, home, away, slot);
        CompetitionSystem::GetFreeGoals(clubs, slot, home, away);
        CompetitionSystem::GetCornerCount(slot);
      }
      // The extra draw shows where the seed source stands: a run that drew once too often differs
      // here even if all its counts agree.
      std::vector<std::vector<int>> out = {{match.team1Corner, match.team2Corner, fc::Random().Next(0, 1 << 30)}};
      for (const auto* members : {&match.team1Members, &match.team2Members})
        for (const Member& m : *members) {
          std::vector<int> line = {m.numberOfSnatchShoot, m.numberOfLongRangeShoot, m.killerPassCount,
                                   m.shortPassCount, m.foulCount, m.clearanceKickCount, m.tackleCount,
                                   m.offsideCount, m.assistCount, m.penaltyGoalsCount, m.freeGoals};
          for (const auto& p : m.creatingPenaltyTime) line.insert(line.end(), {p.time, p.isUse ? 1 : 0});
          // The -1 keeps the lists apart. Without it a goal at minute 30 and a miss at minute 30
          // would give the same line.
          line.push_back(-1);
          line.insert(line.end(), m.penaltyGoalsTime.begin(), m.penaltyGoalsTime.end());
          line.push_back(-1);
          line.insert(line.end(), m.penaltyNotGoalsTime.begin(), m.penaltyNotGoalsTime.end());
          out.push_back(line);
        }
      return out;
    };
    // Either call may be evaluated first; settle restores lines and seed itself, so the order does
    // not matter.
    EXPECT_EQ(settle(true), settle(false)) << round;
  }
  fc::RandomSource::Reset();
}
