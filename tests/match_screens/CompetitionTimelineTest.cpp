// The live match panel's timeline built from a hand-made record of the
// user's match between the first two clubs of a new career.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "club/Team.h"
#include "footballer/Character.h"
#include "loop/ContinueBtn.h"
#include "match_screens/CompetitionInterface.h"
#include "match_screens/CompetitionPanelInterface.h"
#include "match_screens/CompetitionPanelScreen.h"
#include "platform/Button.h"
#include "platform/Driver.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "platform/ScreenSets.h"
#include "platform/Text.h"
#include "game/CreateTeams.h"
#include "world/DevWorld.h"
#include "game/LoadPlayer.h"

namespace {

using Panel = CompetitionPanelInterface;
using Member = CompetitionSystem::TeamMemberInformation;

// Each test changes the record or the clubs first and then calls Show, which copies the record
// into the static match list; later changes to the record do not reach the panel.
class CompetitionTimeline : public testing::Test {
 protected:
  void SetUp() override {
    DevWorld::Build(2022, 1);
    // The indices count clubs from 0 while the record's club numbers count from 1, so both pairs
    // name the same two clubs.
    CompetitionInterface::team1Index = 0;
    CompetitionInterface::team2Index = 1;
    record.team1 = 1;
    record.team2 = 2;
    // The halves add up to 45 + 2 + 45 + 3 = 95 minutes, with half-time at 47. The starters below
    // play the full 95.
    record.firstHalf = record.secondHalf = 45;
    record.firstHalfAllowance = 2;
    record.secondHalfAllowance = 3;
    for (int side = 1; side <= 2; ++side) {
      Team& team = Club(side);
      // This has to come before the loop, because Starter reads the positions. The members are
      // then sized like the characters, so one index serves both lists throughout the tests.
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
  // Returns the member index of the k-th starter, counted from 0, or -1 when there are fewer. The
  // counter moves only for starters, since the role is tested first. Callers use the result as an
  // index at once, so k has to exist.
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
  // Keeps the three time fields in step. Equal start and end give a playing time of 0, which the
  // panel treats as not having played.
  void Play(int side, int i, int start, int end) {
    Members(side)[i].startTime = start;
    Members(side)[i].endTime = end;
    Members(side)[i].playingTime = end - start;
  }
  std::string Name(int side, int i) { return Club(side).characters[i]->characterName; }

  // Stores the record as the round's slot 3 and shows the panel.
  Panel& Show() {
    // The list is static and may still hold another test's match, so it is rebuilt with eight
    // blank slots. Putting the record at 3 and not at 0 makes the panel search for it.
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
  // Gives the first entry of that kind or null. The pointer leads into the panel's own list and
  // lasts only while that list is unchanged.
  static const Panel::TeamText* FindKind(const Panel& panel, const std::string& kind) {
    for (const auto& e : panel.teamTexts)
      if (e.type == kind) return &e;
    return nullptr;
  }

  CompetitionSystem::CompetitionInformation record;
  // Must stay declared before the driver, which is built from it.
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

// The home club's single goal is written first although the away club wins with two, and the
// missed penalty adds nothing to the score.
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
  // The red card here comes from the second yellow in the same minute, so the timeline shows only
  // YellowCard2 for him. The one RedCard entry belongs to the other club's member at 55.
  Members(1)[booked].redCard = 1;
  Members(1)[booked].redCardTime = 70;
  Members(2)[sent].redCard = 1;
  Members(2)[sent].redCardTime = 55;
  Members(1)[hurt].isInjury = true;
  // An injury has no time of its own in the record: its entry appears at the minute the member
  // left the pitch, here 40, before half-time at 47.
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
  // With 60 to 61 the only minute he can score in is 61, so the times are certain without
  // scripting any draw. The assist lands in the same minute directly behind the open-play goal,
  // ahead of the free kick.
  Play(1, on, 60, 61);
  Members(1)[on].numberOfBreakthroughGoals = 1;
  Members(1)[on].freeGoals = 1;
  Members(1)[passer].assistCount = 1;
  // The entry names the member going off, then the one coming on, and ends with the minute.
  record.team1Text.push_back({"NormalRotation", off, on, 0, 60});
  Panel& panel = Show();
  EXPECT_EQ(Kinds(panel), (std::vector<std::string>{"GameStart", "GameMiddle", "NormalRotation",
                                                    "BreakthroughGoals", "Assist", "FreeGoals", "GameEnd"}));
  for (const auto& e : panel.teamTexts)
    if (e.type == "BreakthroughGoals" || e.type == "Assist" || e.type == "FreeGoals") {
      EXPECT_EQ(e.time, 61);
    }
  EXPECT_EQ(FindKind(panel, "Assist")->member1, passer);
  // An assist carries no text; it is kept in the timeline as data only.
  EXPECT_TRUE(FindKind(panel, "Assist")->text.empty());
  const std::string& sub = FindKind(panel, "NormalRotation")->text;
  EXPECT_NE(sub.find(std::to_string(Club(1).characters[on]->uniformNumber) + "号" + Name(1, on)), std::string::npos);
  EXPECT_NE(sub.find(std::to_string(Club(1).characters[off]->uniformNumber) + "号" + Name(1, off)),
            std::string::npos);
}

TEST_F(CompetitionTimeline, HalfTimeCountsGoalsOfItsOwnMinute) {
  int scorer = StarterAt(2, 0);
  // Minute 47 is also half-time. The goal has to sort before the whistle and already count in the
  // half-time text.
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
  fc::Node* rows = driver.Find("CompetitionPanel/field/pages/competitionPage/competitionTextScroll/competitionTextContet");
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
  driver.Frame(0.01);  // the next frame reveals every row
  for (int i = 0; i < rows->ChildCount(); ++i) EXPECT_TRUE(rows->GetChild(i)->activeSelf());
  EXPECT_EQ(panel.team1Goals, 2);
  EXPECT_EQ(panel.gameCompetitionTimeText->text, "01:35");
  EXPECT_TRUE(driver.Find("CompetitionPanel/field/pages/statisticsPage")->activeSelf());
}

TEST_F(CompetitionTimeline, MissingMatchLeavesAnEmptyPanelAndALogLine) {
  // No slot now holds a match of club 1, so the search fails: the index stays at -1 and the panel
  // is left empty without stopping.
  record.team1 = 9;
  Panel& panel = Show();
  EXPECT_TRUE(panel.teamTexts.empty());
  EXPECT_EQ(panel.competitionInformationIndex, -1);
  EXPECT_TRUE(fc::Log::Contains("no match of club 1"));
}

TEST_F(CompetitionTimeline, ClockRunsOneMinuteAtATimeToTheFinalWhistle) {
  record.secondHalfAllowance = 2;  // 94 minutes
  Members(2)[StarterAt(2, 0)].penaltyGoalsTime = {94};
  Panel& panel = Show();
  fc::Node* rows = driver.Find("CompetitionPanel/field/pages/competitionPage/competitionTextScroll/competitionTextContet");
  // The first 0.3 seconds show the kick-off row but do not move the clock; the second 0.3
  // completes a step. Time beyond one step is not made up, so the five-second frame also counts as
  // a single minute.
  driver.Frame(0.3);
  EXPECT_EQ(panel.gameTime, 0);
  EXPECT_TRUE(rows->GetChild(0)->activeSelf());  // kick-off at minute 0
  EXPECT_FALSE(rows->GetChild(1)->activeSelf());
  driver.Frame(0.3);
  EXPECT_EQ(panel.gameTime, 1);
  driver.Frame(5);  // a long frame still moves one minute
  EXPECT_EQ(panel.gameTime, 2);
  EXPECT_FALSE(panel.continueBtn->interactable);
  // The limit of 200 frames ends the loop should the clock ever stop; only 92 steps are needed
  // from minute 2.
  for (int i = 0; i < 200 && panel.gameTime < 94; ++i) driver.Frame(0.6);
  EXPECT_EQ(panel.gameTime, 94);
  EXPECT_TRUE(panel.continueBtn->interactable);
  // Continue is released only at the final whistle, when the goal of the last minute must already
  // be counted. The goals image is visible for the side that scored and clear for the other.
  EXPECT_EQ(panel.continueBtnImage->color, fc::Color::White());
  for (int i = 0; i < rows->ChildCount(); ++i) EXPECT_TRUE(rows->GetChild(i)->activeSelf()) << i;
  EXPECT_EQ(panel.gameCompetitionTimeText->text, "01:34");
  EXPECT_EQ(panel.competitionTeam2GoalsText->text, "1");
  EXPECT_EQ(panel.competitionTeam2GoalsImage->color, fc::Color::White());
  EXPECT_EQ(panel.competitionTeam1GoalsImage->color, fc::Color::Clear());
  // One more full step must not carry the clock past the end.
  driver.Frame(0.6);
  EXPECT_EQ(panel.gameTime, 94);
}

TEST_F(CompetitionTimeline, IconsAndListsFollowTheClock) {
  int booked = StarterAt(1, 2), off = StarterAt(1, 1), on = BenchAt(1, 0), missed = StarterAt(1, 3);
  Members(1)[booked].yellowCard = 2;
  Members(1)[booked].yellowCardTime1 = 10;
  Members(1)[booked].yellowCardTime2 = 70;
  Members(1)[missed].penaltyNotGoalsTime = {20};
  Play(1, off, 0, 60);
  Play(1, on, 60, 95);
  record.team1Text.push_back({"NormalRotation", off, on, 0, 60});
  Panel& panel = Show();
  // The icons are counted up to and including the given minute, so the card at 10 already shows at
  // 10.
  panel.GetTeam1IconNumber(10);
  EXPECT_EQ(panel.team1Icons[booked].yellowCard, 1);
  EXPECT_EQ(panel.team1Icons[booked].redCard, 0);
  panel.GetTeam1IconNumber(30);
  EXPECT_EQ(panel.team1Icons[missed].goals, 0);
  EXPECT_EQ(panel.team1Goals, 0);
  // The icons are brought to minute 70 before the two lists are asked for. No red card was put in
  // the record, yet the second yellow gives a red icon.
  panel.GetTeam1IconNumber(70);
  panel.GetTeam1OnFieldMember();
  panel.GetTeam1OffFieldMember();
  EXPECT_EQ(panel.team1Icons[booked].yellowCard, 2);
  EXPECT_EQ(panel.team1Icons[booked].redCard, 1);
  EXPECT_EQ(panel.team1Icons[off].offField, 1);
  EXPECT_EQ(panel.team1Icons[on].onField, 1);
  // Only the substitution moves anyone between the lists. The member with the red icon is not
  // listed as off, and the one on the pitch is swapped for the other, so the count stays at 11.
  EXPECT_EQ(panel.team1OffFieldMember, std::vector<int>{off});
  EXPECT_EQ(std::count(panel.team1OnFieldMember.begin(), panel.team1OnFieldMember.end(), on), 1);
  EXPECT_EQ(std::count(panel.team1OnFieldMember.begin(), panel.team1OnFieldMember.end(), off), 0);
  EXPECT_EQ(panel.team1OnFieldMember.size(), 11u);
  // The rows show the icons: the footballer taken off has one off icon.
  fc::Node* offRow = driver.Find("CompetitionPanel/field/team1/competitionTeam1Rotation/member0/membericon");
  ASSERT_EQ(offRow->ChildCount(), 1);
  EXPECT_EQ(offRow->GetChild(0)->name(), "offFieldIcon");
  EXPECT_EQ(panel.competitionTeam1Rotation.nameTexts[0]->text, Name(1, off));
}

TEST_F(CompetitionTimeline, StatisticsCountOnlyMembersWhoPlayed) {
  record.team1_BallControlRate = 0.5;
  record.team2_BallControlRate = 0.5;
  record.team1Corner = 4;
  int on = BenchAt(1, 0), idle = BenchAt(1, 1);
  Play(1, on, 80, 95);
  Members(1)[on].numberOfSnatchShoot = 2;
  Members(1)[StarterAt(1, 0)].numberOfLongRangeShoot = 3;
  // These nine shots and nine fouls belong to a member with no minutes. The totals must be 2 + 3 =
  // 5 shots and 0 fouls.
  Members(1)[idle].numberOfSnatchShoot = 9;
  Members(1)[idle].foulCount = 9;
  Panel& panel = Show();
  panel.QuickSimulationBtn();
  panel.CompetitionContinue();
  EXPECT_EQ(panel.team1Data.ballControlRateText->text, "50%");
  EXPECT_EQ(panel.team1Data.shootText->text, "5");
  EXPECT_EQ(panel.team1Data.foulText->text, "0");
  EXPECT_EQ(panel.team1Data.cornerText->text, "4");
  EXPECT_TRUE(driver.Find("CompetitionPanel/field/pages/statisticsPage")->activeSelf());
  EXPECT_FALSE(driver.Find("CompetitionPanel/btns/QuickSimulationBtn")->activeSelf());
  EXPECT_TRUE(driver.Find("CompetitionPanel/btns/BackBtn")->activeSelf());
  // Eleven footballers fill the lineup, so its last row can be pressed. The record holds no
  // substitution entry, and the first rotation row stays disabled.
  EXPECT_TRUE(panel.competitionTeam1StartLineup.buttons[10]->interactable);
  EXPECT_FALSE(panel.competitionTeam1Rotation.buttons[0]->interactable);
}

TEST_F(CompetitionTimeline, MemberPageAndTheUsersOwnFigures) {
  Character* user = LoadPlayer::playerCharacter;
  int userMember = -1;
  for (size_t i = 0; i < Club(1).characters.size(); ++i)
    if (Club(1).characters[i] == user) userMember = static_cast<int>(i);
  ASSERT_GE(userMember, 0);
  // Taking away the user's minutes, whether he started or not, makes his own page show N/A instead
  // of figures.
  Play(1, userMember, 0, 0);
  Members(1)[StarterAt(1, 0)].numberOfSnatchGoals = 1;
  // Penalty goals are counted apart from the open-play kinds, so the page has to add them: 1 + 1 =
  // 2.
  Members(1)[StarterAt(1, 0)].penaltyGoalsCount = 1;
  Members(1)[StarterAt(1, 0)].competitionGrade = 7.0;
  Members(1)[StarterAt(1, 0)].isMVP = true;
  Panel& panel = Show();
  panel.QuickSimulationBtn();
  panel.CompetitionContinue();
  // Rows follow the on-field list and not the member index, so the row to press is looked up
  // there.
  int row = static_cast<int>(std::find(panel.team1OnFieldMember.begin(), panel.team1OnFieldMember.end(),
                                       StarterAt(1, 0)) - panel.team1OnFieldMember.begin());
  ASSERT_TRUE(driver.Press("CompetitionPanel/field/team1/competitionTeam1StartLineup/member" + std::to_string(row)));
  EXPECT_EQ(panel.memberData.memberDataNameText->text, Name(1, StarterAt(1, 0)));
  EXPECT_EQ(panel.memberData.memberDataGoalsText->text, "2");
  EXPECT_EQ(panel.memberData.memberDataScoreText->text, "7");
  EXPECT_EQ(panel.memberData.memberDataIsMVPText->text, "是");
  EXPECT_EQ(panel.memberData.memberDataIsStartLineupText->text, "是");
  EXPECT_EQ(panel.memberData.memberDataIncomeText->text, "稳定性经验200");
  EXPECT_EQ(panel.competitionTeam1StartLineup.backgrounds[row]->color, fc::Color::White());
  ASSERT_TRUE(driver.Press("CompetitionPanel/btns/GetPlayerInformation"));
  EXPECT_EQ(panel.memberData.memberDataNameText->text, user->characterName);
  EXPECT_EQ(panel.memberData.memberDataGoalsText->text, "N/A");
  EXPECT_EQ(panel.memberData.memberDataIncomeText->text, "N/A");
  // Opening the user's own page must also take the highlight off the row chosen before.
  EXPECT_EQ(panel.competitionTeam1StartLineup.backgrounds[row]->color, fc::Color::Clear());
}

TEST_F(CompetitionTimeline, UsersNameIsYellowAndPositionSpritesNeedAWholeCode) {
  Panel& panel = Show();
  driver.Frame(0.1);
  const Character* user = LoadPlayer::playerCharacter;
  // The check reads the member behind each row and compares the character's pointer, so it holds
  // whether or not the user is in the lineup; the other names must be black.
  for (size_t i = 0; i < panel.team1OnFieldMember.size(); ++i) {
    bool mine = Club(1).characters[panel.team1OnFieldMember[i]] == user;
    fc::Color expected = mine ? fc::Color{1, 0.92156863f, 0.015686275f, 1} : fc::Color::Black();
    EXPECT_EQ(panel.competitionTeam1StartLineup.nameTexts[i]->color, expected);
  }
  EXPECT_EQ(panel.GetPositionImage("ST(中锋)"), "position/ST");
  EXPECT_EQ(panel.GetPositionImage("GK(门将)"), "position/GK");
  // The code is taken from the form with brackets behind it; a bare code gives no sprite name.
  EXPECT_EQ(panel.GetPositionImage("ST"), "");
}

TEST_F(CompetitionTimeline, BackLeavesAnEmptyPanelAndLetsTheLoopGoOn) {
  Members(1)[StarterAt(1, 0)].numberOfSnatchGoals = 1;
  Panel& panel = Show();
  // Set by hand to stand for a loop waiting on the match; pressing Back has to clear it. It is
  // static, so it outlives this test.
  ContinueBtn::isCompetition = true;
  panel.QuickSimulationBtn();
  driver.Frame(0.1);
  EXPECT_EQ(panel.competitionTeam1GoalsText->text, "1");
  panel.CompetitionContinue();
  ASSERT_TRUE(driver.Press("CompetitionPanel/btns/BackBtn"));
  EXPECT_FALSE(ContinueBtn::isCompetition);
  EXPECT_FALSE(driver.Find("CompetitionPanel")->activeSelf());
  // The panel is only hidden, so the reference can still be read. Its score and rows must be
  // cleared, or the next match shown would start with the old ones.
  EXPECT_EQ(panel.competitionTeam1GoalsText->text, "0");
  EXPECT_EQ(panel.competitionTextContet->ChildCount(), 0);
}

TEST_F(CompetitionTimeline, AssistsBeyondTheOpenPlayGoalsAreDroppedNotWaitedFor) {
  Members(1)[StarterAt(1, 0)].numberOfSnatchGoals = 1;
  Members(1)[StarterAt(1, 0)].freeGoals = 1;  // a free kick takes no assist
  // Three assists meet one goal that can take them. One is placed, the other two are dropped with
  // a log line, and building the timeline still ends.
  Members(1)[StarterAt(1, 1)].assistCount = 3;
  Panel& panel = Show();
  int assists = 0;
  for (const auto& e : panel.team1Text) assists += e.type == "Assist";
  EXPECT_EQ(assists, 1);
  EXPECT_TRUE(fc::Log::Contains("more assists than open-play goals"));
}

// The clock counts whole minutes and shows them as hours and minutes with two digits each: 95 is 1
// hour and 35 minutes.
TEST(CompetitionTimeLabel, HoursAndMinutesOfTheMatchClock) {
  EXPECT_EQ(Panel::TimeLabel(0), "00:00");
  EXPECT_EQ(Panel::TimeLabel(5), "00:05");
  EXPECT_EQ(Panel::TimeLabel(48), "00:48");
  EXPECT_EQ(Panel::TimeLabel(60), "01:00");
  EXPECT_EQ(Panel::TimeLabel(95), "01:35");
}

}  // namespace
