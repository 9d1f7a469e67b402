// The live match panel's timeline built from a hand-made record of the
// user's match between the first two clubs of a new career.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "club/Team.h"
#include "footballer/Character.h"
#include "match_screens/CompetitionInterface.h"
#include "match_screens/CompetitionPanelInterface.h"
#include "match_screens/CompetitionPanelScreen.h"
#include "platform/Driver.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "platform/ScreenSets.h"
#include "platform/Text.h"
#include "world/CreateTeams.h"
#include "world/DevWorld.h"

namespace {

using Panel = CompetitionPanelInterface;
using Member = CompetitionSystem::TeamMemberInformation;

class CompetitionTimeline : public testing::Test {
 protected:
  void SetUp() override {
    DevWorld::Build(2022, 1);
    CompetitionInterface::team1Index = 0;
    CompetitionInterface::team2Index = 1;
    record.team1 = 1;
    record.team2 = 2;
    record.firstHalf = record.secondHalf = 45;
    record.firstHalfAllowance = 2;
    record.secondHalfAllowance = 3;
    for (int side = 1; side <= 2; ++side) {
      Team& team = Club(side);
      team.CreateTeamPositioning(false);
      Members(side).assign(team.characters.size(), Member{});
      for (int i = 0; i < static_cast<int>(team.characters.size()); ++i)
        if (Starter(team, i)) Play(side, i, 0, 95);
    }
  }

  static bool Starter(const Team& team, int i) {
    const std::string& role = team.characters[i]->teamPosition;
    return role.find("核心") != std::string::npos || role.find("主力") != std::string::npos;
  }
  Team& Club(int side) { return *CreateTeams::playerteams[side - 1]; }
  std::vector<Member>& Members(int side) { return side == 1 ? record.team1Members : record.team2Members; }
  int StarterAt(int side, int k) {
    int seen = 0;
    for (int i = 0; i < static_cast<int>(Club(side).characters.size()); ++i)
      if (Starter(Club(side), i) && seen++ == k) return i;
    return -1;
  }
  int BenchAt(int side, int k) {
    int seen = 0;
    for (int i = 0; i < static_cast<int>(Club(side).characters.size()); ++i)
      if (!Starter(Club(side), i) && seen++ == k) return i;
    return -1;
  }
  void Play(int side, int i, int start, int end) {
    Members(side)[i].startTime = start;
    Members(side)[i].endTime = end;
    Members(side)[i].playingTime = end - start;
  }
  std::string Name(int side, int i) { return Club(side).characters[i]->characterName; }

  // Stores the record as the round's slot 3 and shows the panel.
  Panel& Show() {
    CompetitionSystem::competitionInformation.assign(8, {});
    CompetitionSystem::competitionInformation[3] = record;
    fc::ScreenSets::Register("PanelTest", [](fc::Node& root) {
      competition_panel_screen::Build(root)->SetActiveFlag(true);
    });
    EXPECT_TRUE(runtime.LoadScreenSet("PanelTest"));
    return *driver.Find("CompetitionPanel")->GetComponent<Panel>();
  }
  static std::vector<std::string> Kinds(const Panel& panel) {
    std::vector<std::string> kinds;
    for (const auto& e : panel.teamTexts) kinds.push_back(e.type);
    return kinds;
  }
  static const Panel::TeamText* FindKind(const Panel& panel, const std::string& kind) {
    for (const auto& e : panel.teamTexts)
      if (e.type == kind) return &e;
    return nullptr;
  }

  CompetitionSystem::CompetitionInformation record;
  fc::Runtime runtime;
  fc::Driver driver{runtime};
};

TEST_F(CompetitionTimeline, GoallessDrawHasOnlyTheThreePhases) {
  Panel& panel = Show();
  EXPECT_EQ(panel.competitionInformationIndex, 3);
  EXPECT_EQ(Kinds(panel), (std::vector<std::string>{"GameStart", "GameMiddle", "GameEnd"}));
  EXPECT_EQ(panel.teamTexts[1].time, 47);
  EXPECT_EQ(panel.teamTexts[2].time, 95);
  EXPECT_EQ(panel.teamTexts[2].text, "主裁判一声哨响，全场比赛结束，0比0，双方未能分出胜负。");
  EXPECT_EQ(panel.team1OnFieldMember.size(), 11u);
  EXPECT_EQ(panel.team2OnFieldMember.size(), 11u);
  EXPECT_EQ(panel.team1Goals + panel.team2Goals, 0);
}

TEST_F(CompetitionTimeline, AwayWinNamesTheAwayClubAndWritesHomeGoalsFirst) {
  Members(1)[StarterAt(1, 0)].numberOfSnatchGoals = 1;
  Members(2)[StarterAt(2, 0)].numberOfLongRangeGoals = 2;
  Members(2)[StarterAt(2, 1)].penaltyNotGoalsTime = {30};
  Panel& panel = Show();
  const auto* end = FindKind(panel, "GameEnd");
  ASSERT_TRUE(end);
  EXPECT_EQ(end->text, "主裁判一声哨响，全场比赛结束，1比2，" + Club(2).teamName + "带走了最终的胜利。");
  const auto* miss = FindKind(panel, "PenaltyNoGoals");
  ASSERT_TRUE(miss);
  EXPECT_EQ(miss->time, 30);
  EXPECT_NE(miss->text.find(Club(2).teamName + "的" + Name(2, StarterAt(2, 1))), std::string::npos);
  // The running score is cleared for the playback.
  EXPECT_EQ(panel.team1Goals, 0);
  EXPECT_EQ(panel.team2Goals, 0);
}

TEST_F(CompetitionTimeline, CardsInjuriesAndIdleMembers) {
  int booked = StarterAt(1, 2), sent = StarterAt(2, 3), hurt = StarterAt(1, 4), idle = BenchAt(1, 0);
  Members(1)[booked].yellowCard = 2;
  Members(1)[booked].yellowCardTime1 = 10;
  Members(1)[booked].yellowCardTime2 = 70;
  Members(1)[booked].redCard = 1;
  Members(1)[booked].redCardTime = 70;
  Members(2)[sent].redCard = 1;
  Members(2)[sent].redCardTime = 55;
  Members(1)[hurt].isInjury = true;
  Play(1, hurt, 0, 40);
  Club(1).characters[hurt]->injury.injuryGrade = 2;
  Members(1)[idle].numberOfSnatchGoals = 3;  // never played: no entry
  Members(1)[idle].yellowCard = 1;
  Panel& panel = Show();
  EXPECT_EQ(Kinds(panel), (std::vector<std::string>{"GameStart", "YellowCard1", "Injury", "GameMiddle", "RedCard",
                                                    "YellowCard2", "GameEnd"}));
  EXPECT_EQ(FindKind(panel, "RedCard")->teamIndex, 2);
  EXPECT_EQ(FindKind(panel, "RedCard")->time, 55);
  EXPECT_EQ(FindKind(panel, "Injury")->time, 40);
  EXPECT_NE(FindKind(panel, "YellowCard2")->text.find(Name(1, booked)), std::string::npos);
  EXPECT_FALSE(FindKind(panel, "Injury")->text.empty());
}

TEST_F(CompetitionTimeline, SubstituteScoresInsideHisMinutesAndAssistsFollowGoals) {
  int off = StarterAt(1, 1), on = BenchAt(1, 0), passer = StarterAt(1, 5);
  Play(1, off, 0, 60);
  Play(1, on, 60, 61);
  Members(1)[on].numberOfBreakthroughGoals = 1;
  Members(1)[on].freeGoals = 1;
  Members(1)[passer].assistCount = 1;
  record.team1Text.push_back({"NormalRotation", off, on, 0, 60});
  Panel& panel = Show();
  EXPECT_EQ(Kinds(panel), (std::vector<std::string>{"GameStart", "GameMiddle", "NormalRotation",
                                                    "BreakthroughGoals", "Assist", "FreeGoals", "GameEnd"}));
  for (const auto& e : panel.teamTexts)
    if (e.type == "BreakthroughGoals" || e.type == "Assist" || e.type == "FreeGoals") {
      EXPECT_EQ(e.time, 61);
    }
  EXPECT_EQ(FindKind(panel, "Assist")->member1, passer);
  EXPECT_TRUE(FindKind(panel, "Assist")->text.empty());
  const std::string& sub = FindKind(panel, "NormalRotation")->text;
  EXPECT_NE(sub.find(std::to_string(Club(1).characters[on]->uniformNumber) + "号" + Name(1, on)), std::string::npos);
  EXPECT_NE(sub.find(std::to_string(Club(1).characters[off]->uniformNumber) + "号" + Name(1, off)),
            std::string::npos);
}

TEST_F(CompetitionTimeline, HalfTimeCountsGoalsOfItsOwnMinute) {
  int scorer = StarterAt(2, 0);
  Members(2)[scorer].penaltyGoalsTime = {47};
  Panel& panel = Show();
  EXPECT_EQ(Kinds(panel), (std::vector<std::string>{"GameStart", "PenaltyGoals", "GameMiddle", "GameEnd"}));
  std::string middle = FindKind(panel, "GameMiddle")->text;
  EXPECT_NE(middle.find("0比1"), std::string::npos) << middle;
}

TEST_F(CompetitionTimeline, RowsAreHiddenOnePerLineAndQuickSimulationShowsThemAll) {
  Members(1)[StarterAt(1, 0)].numberOfSnatchGoals = 2;
  Members(1)[StarterAt(1, 1)].assistCount = 2;
  Panel& panel = Show();
  fc::Node* rows = driver.Find("CompetitionPanel/competitionPage/field/competitionTextScroll/competitionTextContet");
  ASSERT_TRUE(rows);
  ASSERT_EQ(rows->ChildCount(), 5);  // phases and two goals, no assist rows
  for (int i = 0; i < rows->ChildCount(); ++i) EXPECT_FALSE(rows->GetChild(i)->activeSelf());
  EXPECT_EQ(rows->GetChild(0)->GetComponentsInChildren<fc::Text>()[0]->text, "00:00");
  EXPECT_EQ(rows->GetChild(4)->GetComponentsInChildren<fc::Text>()[0]->text, "01:35");
  // Each assist took a different goal.
  std::vector<int> goals, assists;
  for (const auto& e : panel.team1Text) (e.type == "Assist" ? assists : goals).push_back(e.time);
  std::sort(goals.begin(), goals.end());
  std::sort(assists.begin(), assists.end());
  EXPECT_EQ(goals, assists);

  panel.QuickSimulationBtn();
  panel.CompetitionContinue();
  for (int i = 0; i < rows->ChildCount(); ++i) EXPECT_TRUE(rows->GetChild(i)->activeSelf());
  EXPECT_EQ(panel.team1Goals, 2);
  EXPECT_TRUE(driver.Find("CompetitionPanel/statisticsPage")->activeSelf());
}

TEST_F(CompetitionTimeline, MissingMatchLeavesAnEmptyPanelAndALogLine) {
  record.team1 = 9;
  Panel& panel = Show();
  EXPECT_TRUE(panel.teamTexts.empty());
  EXPECT_EQ(panel.competitionInformationIndex, -1);
  EXPECT_TRUE(fc::Log::Contains("no match of club 1"));
}

TEST(CompetitionTimeLabel, HoursAndMinutesOfTheMatchClock) {
  EXPECT_EQ(Panel::TimeLabel(0), "00:00");
  EXPECT_EQ(Panel::TimeLabel(5), "00:05");
  EXPECT_EQ(Panel::TimeLabel(48), "00:48");
  EXPECT_EQ(Panel::TimeLabel(60), "01:00");
  EXPECT_EQ(Panel::TimeLabel(95), "01:35");
}

}  // namespace
