/*
 * Plays whole league rounds through the round driver and checks what they leave behind: fixtures,
 * scores, result rows, ratings, ticker, weekly line and news. A test builds a fresh league and
 * calls PlayRound, which prepares the sheets, runs the round and moves every club's counter on.
 * That counter selects the fixture round, so it must be raised after the round and not before. The
 * other tests compare recorded with unrecorded random draws, try counters outside the season, and
 * check that kept ratings follow later changes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "LeagueFixture.h"
#include "career/HotNewsInterface.h"
#include "footballer/EXPSystem.h"
#include "loop/WeeklySettlementSystem.h"
#include "match/PositionText.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Rounding.h"
#include "world/Statics.h"

using leaguetest::LeagueFixture;
using leaguetest::Member;

namespace {

// Recounts a side's goals from its match lines, so that the stored totals can be checked against a
// separate sum.
int Goals(const std::vector<Member>& members) {
  int goals = 0;
  for (const Member& m : members) goals += CompetitionSystem::GoalsOf(m);
  return goals;
}

// Every club, footballer and match-day copy after `rounds` rounds from the
// program-start seed, and the last round's match lines with their form props.
std::string PlayFromStart(bool watched, int rounds) {
  // Both runs must start from the same seeds and empty statics. Recording is switched off before
  // the league is built, so in a quiet run the draws that create the world are unwatched too.
  fc::ResetAllStatics();
  fc::Log::SetEcho(false);
  if (!watched) fc::RandomSource::StopRecording();
  LeagueFixture league;
  // Some members without reaction: their reaction draws are never made.
  for (Team* club : league.clubs())
    club->characters[static_cast<size_t>(club->teamNumber) % 11]->characterSkeleton.reaction = 0;
  for (int r = 0; r < rounds; ++r) league.PlayRound();
  std::string out;
  for (const Team* club : league.clubs()) {
    out += fc::ToJson(*club);
    for (const Character* member : club->characters) out += fc::ToJson(*member);
    for (const Character* copy : club->cloneCharacter) out += fc::ToJson(*copy);
  }
  for (const auto& match : CompetitionSystem::competitionInformation)
    for (const auto* members : {&match.team1Members, &match.team2Members})
      for (const Member& m : *members) {
        // The match lines are written out field by field. Doubles go through std::to_string with
        // six decimals, so a smaller difference would not show here.
        for (int v : m.stabilityProp.skillStabilityProp) out += std::to_string(v) + ",";
        for (int v : m.reactionProp.skillReactionProp) out += std::to_string(v) + ",";
        for (double v : m.gradeProp.skillGradeProp) out += std::to_string(v) + ",";
        for (int v : {m.stabilityProp.passStabilityProp, m.reactionProp.offendReactionProp, m.startTime, m.endTime,
                      m.yellowCard, m.redCard, m.injuryTime, m.assistCount, m.freeGoals, m.penaltyGoalsCount})
          out += std::to_string(v) + ",";
        out += std::to_string(m.gradeProp.staminaGradeProp) + std::to_string(m.competitionGrade) + "\n";
      }
  // One more draw at the end reveals a run that used a different number of seeds, even if all the
  // values before it agree.
  out += std::to_string(fc::Random().Next(0, 1 << 30));  // the seed source ends in the same place
  return out;
}

}  // namespace

TEST(LeagueRound, QuietDrawsPlayTheSameRoundsAsWatchedOnes) {
  // Unwatched draws take shorter paths; every value must stay the same.
  const std::string watched = PlayFromStart(true, 4);
  const std::string quiet = PlayFromStart(false, 4);
  EXPECT_EQ(watched.size(), quiet.size());
  // EXPECT_TRUE keeps gtest from printing two very long strings on a mismatch, and the sizes above
  // give a first hint instead.
  EXPECT_TRUE(watched == quiet);
}

TEST(LeagueRound, FirstRoundBooksEveryMatch) {
  LeagueFixture league(0);
  const auto& clubs = league.clubs();
  league.PlayRound();
  ASSERT_EQ(CompetitionSystem::competitionInformation.size(), 8u);
  int leaders = 0;
  for (const Team* club : clubs) {
    EXPECT_EQ(club->teamCompetitionInformation.competitionInformation.size(), 1u) << club->teamName;
    leaders += club->leagueTable1Count;
  }
  // The count is summed over all the clubs, so after one round exactly one club has been credited
  // with the top place, once.
  EXPECT_EQ(leaders, 1);
  for (int v = 0; v < 8; ++v) {
    const auto& match = CompetitionSystem::competitionInformation[v];
    const auto& fixture = CompetitionSystem::youthTrainingCampCompetition[0][v];
    // The fixture holds league slots while the match record holds team numbers counted from 1, so
    // the club has to be looked up before the two can be compared.
    EXPECT_EQ(clubs[match.team1 - 1]->rankingOfYouthTrainingCampCompetitions, fixture[0]);
    EXPECT_EQ(clubs[match.team2 - 1]->rankingOfYouthTrainingCampCompetitions, fixture[1]);
    EXPECT_EQ(match.team1Goals, Goals(match.team1Members));
    EXPECT_EQ(match.team2Goals, Goals(match.team2Members));
    const int L = match.firstHalf + match.firstHalfAllowance + match.secondHalf + match.secondHalfAllowance;
    EXPECT_GE(L, 94);
    EXPECT_LE(L, 100);
    // A result row is written from its own club's view: for the home club, `goals` are the home
    // goals and the other side's are the away goals.
    const auto& row = clubs[match.team1 - 1]->teamCompetitionInformation.competitionInformation[0];
    EXPECT_EQ(row.goals, match.team1Goals);
    EXPECT_EQ(row.otherTeamGoals, match.team2Goals);
    EXPECT_EQ(row.otherTeamName, clubs[match.team2 - 1]->teamName);
    int mvps = 0;
    for (const auto* members : {&match.team1Members, &match.team2Members})
      for (const Member& m : *members) {
        mvps += m.isMVP;
        // A member who played is rated from 3 to 15. One who did not has exactly 0, which lies
        // outside that range and so marks him.
        if (m.playingTime > 0) {
          EXPECT_GE(m.competitionGrade, 3);
          EXPECT_LE(m.competitionGrade, 15);
        } else {
          EXPECT_EQ(m.competitionGrade, 0);
        }
      }
    EXPECT_EQ(mvps, 2);
    EXPECT_LE(5 - match.team1RotationCount, 5);
  }
  // The ticker: eight results, each closed by two tabs.
  const std::string& ticker = CompetitionSystem::competitionInfromationText;
  size_t tabs = 0;
  // The search resumes two characters on, past the whole pair, so four tabs in a row count as two
  // pairs and not three.
  for (size_t p = ticker.find("\t\t"); p != std::string::npos; p = ticker.find("\t\t", p + 2)) ++tabs;
  EXPECT_EQ(tabs, 8u);
  const auto& first = CompetitionSystem::competitionInformation[0];
  // rfind with position 0 can only match at the very start, so this asks whether the ticker begins
  // with the first match.
  EXPECT_EQ(ticker.rfind(clubs[first.team1 - 1]->teamName + "<color=#ff0000ff>" + std::to_string(first.team1Goals) +
                             "</color>-<color=#ff0000ff>" + std::to_string(first.team2Goals) + "</color>" +
                             clubs[first.team2 - 1]->teamName + "\t\t",
                         0),
            0u);
  // The user's weekly line of round 0, his club always first.
  const auto& line = WeeklySettlementSystem::playerMatch[0];
  EXPECT_TRUE(line.team1Name == "主VS" || line.team1Name == "客@");
  EXPECT_FALSE(line.team2Name.empty());
}

TEST(LeagueRound, AbsentUserGetsNotAvailableLineAndRealScore) {
  LeagueFixture league;
  league.PlayRound(true);
  const auto& line = WeeklySettlementSystem::playerMatch[0];
  for (const std::string* text : {&line.numberOfGoals, &line.numberOfAssists, &line.yellowCard, &line.redCard,
                                  &line.SHO, &line.PAS, &line.DEF, &line.PIR})
    EXPECT_EQ(*text, "n/a");
  EXPECT_FALSE(line.isMVP);
  for (const auto& match : CompetitionSystem::competitionInformation) {
    // The user belongs to club 1, so only its match is compared. The weekly line puts his club's
    // goals first, which means the two totals swap when it played away.
    if (match.team1 != 1 && match.team2 != 1) continue;
    const bool home = match.team1 == 1;
    EXPECT_EQ(line.team1Goals, home ? match.team1Goals : match.team2Goals);
    EXPECT_EQ(line.team2Goals, home ? match.team2Goals : match.team1Goals);
  }
}

TEST(LeagueRound, CounterOutsideTheSeasonChangesNothing) {
  LeagueFixture league;
  // These are the nearest values on either side of the valid rounds 0 to 29.
  for (int counter : {30, -1}) {
    // The last round's ticker and records stay as they are.
    CompetitionSystem::competitionInfromationText = "old";
    // A marked score and the old ticker text stand in for the last round. They survive only if the
    // round is refused before anything is cleared.
    CompetitionSystem::competitionInformation.assign(8, {});
    CompetitionSystem::competitionInformation[3].team1Goals = 2;
    for (Team* club : league.clubs()) club->numberOfYouthTrainingCampCompetitions = counter;
    EXPECT_THROW(CompetitionSystem::YouthTrainingCampCompetition(league.clubs()), std::out_of_range) << counter;
    EXPECT_EQ(CompetitionSystem::competitionInfromationText, "old");
    ASSERT_EQ(CompetitionSystem::competitionInformation.size(), 8u);
    EXPECT_EQ(CompetitionSystem::competitionInformation[3].team1Goals, 2);
    for (const Team* club : league.clubs())
      EXPECT_TRUE(club->teamCompetitionInformation.competitionInformation.empty());
  }
}

TEST(LeagueRound, WholeSeasonRunsWithoutFault) {
  fc::Log::SetEcho(false);
  LeagueFixture league(0);
  // With 16 clubs, 30 rounds let each meet the other 15 twice. The championship news is looked for
  // only after the last one.
  for (int r = 0; r < 30; ++r) league.PlayRound();
  for (const Team* club : league.clubs())
    EXPECT_EQ(club->teamCompetitionInformation.competitionInformation.size(), 30u);
  EXPECT_TRUE(std::any_of(HotNewsInterface::hotNews.begin(), HotNewsInterface::hotNews.end(),
                          [](const auto& n) { return n.type == "Championship"; }));
}

// The round reuses the team sheet's ratings only while nothing they read has
// changed: a result row after a match whose EXP raises every member's
// determinacy rates the members as they are now, and the combat power rates
// a starter's copy changed since the sheet anew.
TEST(LeagueRound, RatingsKeptFromTheSheetFollowChangesSinceIt) {
  fc::Log::SetEcho(false);
  LeagueFixture league;
  const auto& clubs = league.clubs();
  for (const Team* club : clubs)
    for (Character* member : club->characters) {
      Mentality& m = member->mentality;
      // The level is held to 14 and the ceiling raised to 15, so each member has room for the one
      // level he is about to gain.
      m.max_Determinacy = 15;
      m.determinacy = std::min(m.determinacy, 14);
      m.determinacyEXP = EXPSystem::EXPPhase[m.determinacy] - 100;  // the match's 200 is a level
    }
  league.PlayRound();
  int raised = 0;
  for (const auto& match : CompetitionSystem::competitionInformation)
    for (int side : {1, 2}) {
      const Team& club = *clubs[(side == 1 ? match.team1 : match.team2) - 1];
      const auto& members = side == 1 ? match.team1Members : match.team2Members;
      double sum = 0;
      int played = 0;
      for (size_t k = 0; k < members.size(); ++k) {
        if (members[k].playingTime <= 0) continue;
        const Character& f = *club.characters[k];
        // Starting 100 below a threshold and gaining 200 ends 100 above it. The level has gone up
        // by one meanwhile, so the threshold just passed is the one at index determinacy - 1.
        raised += f.mentality.determinacyEXP == EXPSystem::EXPPhase[f.mentality.determinacy - 1] + 100;
        // Keepers are rated by their own formula, and members without minutes are left out of both
        // the sum and the divisor.
        sum += f.position.position1.find("GK") != std::string::npos ? f.GetGKGrade() : f.GetGrade();
        ++played;
      }
      ASSERT_GT(played, 0);
      // The average is taken over ratings computed now, after the level rise, so a row built from
      // ratings kept since the sheet would differ.
      EXPECT_EQ(club.teamCompetitionInformation.competitionInformation.back().gradeOfaverage,
                fc::RoundAway(sum / played, 1))
          << club.teamName;
    }
  // Without enough risen levels, old and new ratings would agree and the check above would prove
  // nothing.
  EXPECT_GT(raised, 100);  // the levels did rise

  // New sheets bring the copies and their ratings up to date, so the baseline below already
  // includes the levels gained.
  league.PrepareSheets();
  Team& club = *clubs[0];
  const auto before = CompetitionSystem::GetCombatPowerScore(clubs, 0);
  size_t forward = 0;
  // The search relies on the sheet having a starter whose copy plays in zone 0. The raised copy
  // must be his, since the front score is the one compared.
  while (!(RoleText::Starter(club.characters[forward]->teamPosition) &&
           club.cloneCharacter[forward]->AreasOnTheFootballField() == 0))
    ++forward;
  Character& copy = *club.cloneCharacter[forward];
  for (int& level : copy.characterSkill.skillProp) level += 3;
  EXPECT_GT(CompetitionSystem::GetCombatPowerScore(clubs, 0)[0], before[0]);
  for (int& level : copy.characterSkill.skillProp) level -= 3;
  // Taking back the same 3 restores every level exactly, so the scores must equal the baseline to
  // the last digit.
  EXPECT_EQ(CompetitionSystem::GetCombatPowerScore(clubs, 0), before);
  // A member trained since leaves his copy, and its rating, as they were.
  club.characters[forward]->characterSkill.skillProp[0] += 5;
  EXPECT_EQ(CompetitionSystem::GetCombatPowerScore(clubs, 0), before);
}
