/*
 * Steps the game loop across the days on which something special happens: season change, story
 * dialogues and closings, offers, the end of the youth stage and calendar jumps. A test puts the
 * clock just before the event, sets the static flags the event reads, then continues or jumps and
 * looks at the clock, the panels and the footballers. Several tests check the moment before as
 * well, because events are tied to a slot and not just to a day. Jumps run a variant of the loop
 * that leaves some effects out, and those omissions are checked too.
 */
#include "LoopFixture.h"
#include "calendar/GameDate.h"
#include "career/GameMainInterfaceDialogue.h"
#include "career/HotNewsInterface.h"
#include "calendar_screens/SetSchedulePanel.h"
#include "career/LeaveInterface.h"
#include "career/Manager_officeInterface.h"
#include "career/MapInterface.h"
#include "loop/CalendarJump.h"
#include "offers/EndPanelInterface.h"
#include "platform/Random.h"

namespace {

// One league row of a club's season log.
void AddResult(Team& team, int goals, int otherGoals, double grade = 6.0) {
  TeamCompetitionInformation::CompetitionInformation row;
  row.goals = goals;
  row.otherTeamGoals = otherGoals;
  // Both grade fields get the same value, so that clubs meant to be level are level whichever of
  // them is compared.
  row.competitionGradeOfaverage = grade;
  row.gradeOfaverage = grade;
  team.teamCompetitionInformation.competitionInformation.push_back(row);
}

// An entry with value -1 and duration -2 is the mark that a closed story leaves on the user, so
// the count shows how many closings took effect.
int CountStoryEntries(const Character& ch) {
  int n = 0;
  for (const auto& a : ch.temporaryAttitude.temporaryAttitude)
    if (a.attitudeValue == -1 && a.durationDays == -2) ++n;
  return n;
}

}  // namespace

TEST_F(LoopTest, TableComparatorKeysInTurn) {
  Team& a = world.club(2);
  Team& b = world.club(3);
  AddResult(a, 2, 1);
  AddResult(b, 3, 2);  // level on points and goal difference, more goals
  // The comparator takes list indexes, one below the club numbers: 1 and 2 here are clubs 2 and 3.
  // A positive result places the second club ahead.
  EXPECT_GT(ContinueBtn::CompareTable(1, 2), 0);
  EXPECT_LT(ContinueBtn::CompareTable(2, 1), 0);
  AddResult(a, 1, 0);  // now more points
  EXPECT_LT(ContinueBtn::CompareTable(1, 2), 0);
  a.teamCompetitionInformation.competitionInformation.clear();
  b.teamCompetitionInformation.competitionInformation.clear();
  AddResult(a, 1, 1, 7.0);
  AddResult(b, 1, 1, 6.5);  // everything level but the members' match grades
  EXPECT_LT(ContinueBtn::CompareTable(1, 2), 0);
  b.teamCompetitionInformation.competitionInformation[0].competitionGradeOfaverage = 7.0;
  b.teamCompetitionInformation.competitionInformation[0].gradeOfaverage = 7.0;
  // Full equality gives 0, so the comparator adds no hidden last key such as the index.
  EXPECT_EQ(ContinueBtn::CompareTable(1, 2), 0);
}

TEST_F(LoopTest, NewSeasonClosesTheSeasonAndRanksTheChampionFirst) {
  AddResult(world.club(5), 3, 0);
  AddResult(world.club(9), 1, 0);
  AddResult(world.club(1), 0, 4);  // the user's club is last
  user->currentYellowCard = 2;
  user->numberOfSuspensions = 1;
  // The first entry is a story mark, which the season's close must remove; the second is an
  // ordinary one and must survive, leaving a list of one.
  user->temporaryAttitude.temporaryAttitude = {{-1, -2}, {2, 5}};
  LeaveInterface::allLeave2Count = 3;
  UserClub().numberOfYouthTrainingCampCompetitions = 30;
  // The weekly schedule is set before the year turns, to show that the new year's plan is filled
  // from it.
  SetSchedulePanel::weekScheDules[1] = {1, 0};  // Tuesday day: the club's training ground
  Clock(363, 1);  // Sunday 30 July 2023, the last day of the game year
  ContinueBtn::GameContinue(false);

  EXPECT_EQ(GameDate::year, 2023);
  EXPECT_EQ(GameDate::month, 8);
  EXPECT_EQ(GameDate::day, 1);
  ASSERT_EQ(ContinueBtn::youthTrainingCampTeamIndexList.size(), 16u);
  // The list holds indexes, so 4 is club 5. Its goal difference of 3 beats the 1 of club 9. Clubs
  // with no rows stand level at nothing, ahead of the user's club with its 0:4 defeat.
  EXPECT_EQ(ContinueBtn::youthTrainingCampTeamIndexList.front(), 4);
  EXPECT_EQ(ContinueBtn::youthTrainingCampTeamIndexList[1], 8);
  EXPECT_EQ(ContinueBtn::youthTrainingCampTeamIndexList.back(), 0);
  EXPECT_EQ(world.club(5).rankingOfYouthTrainingCampCompetitions, 1);
  EXPECT_EQ(UserClub().rankingOfYouthTrainingCampCompetitions, 16);
  EXPECT_EQ(UserClub().numberOfYouthTrainingCampCompetitions, 0);
  EXPECT_EQ(LeaveInterface::allLeave2Count, 0);

  // The finished season is recorded with the rank just worked out, so ranking has to come before
  // the records are written.
  const auto& season = user->competitionInformation.competitionSeasons.at(0);
  EXPECT_EQ(season.seasonTime, "2022-2023赛季");
  EXPECT_EQ(season.teamName, UserClub().teamName);
  EXPECT_EQ(season.teamCountry, "中国");
  EXPECT_EQ(season.leagueRank, 16);
  EXPECT_EQ(world.club(5).characters[0]->competitionInformation.competitionSeasons.at(0).leagueRank, 1);
  EXPECT_EQ(user->currentYellowCard, 0);
  EXPECT_EQ(user->numberOfSuspensions, 0);
  EXPECT_EQ(CountStoryEntries(*user), 0);
  ASSERT_EQ(user->temporaryAttitude.temporaryAttitude.size(), 1u);
  EXPECT_GT(user->characterValue, 0);

  // The plan has been rebuilt for the new year, with league days and the weekly schedule already
  // in it.
  EXPECT_EQ(GameSchedule::scheduleDates[0].year, 2023);
  EXPECT_EQ(GameSchedule::scheduleDates[12].time2, "青训营比赛日");
  EXPECT_EQ(GameSchedule::scheduleDates[8].time1, "俱乐部训练场");  // Tuesday 9 August
  ASSERT_GE(HotNewsInterface::hotNews.size(), 2u);
  int seasonNews = 0;
  for (const auto& n : HotNewsInterface::hotNews)
    if ((n.type == "SeasonStart" || n.type == "TransferPeriodStart") && n.year == 2023) ++seasonNews;
  EXPECT_EQ(seasonNews, 2);
}

TEST_F(LoopTest, SeasonRolesOnFirstSeptemberButNotInAJump) {
  Character* member = world.club(7).characters[3];
  // "x" is a marker no role uses: if it is gone, roles were handed out again.
  member->seasonTeamPosition = "x";
  Clock(30, 1);  // 31 August, slot 1
  ContinueBtn::GameContinue(false);
  EXPECT_EQ(GameDate::month, 9);
  EXPECT_NE(member->seasonTeamPosition, "x");

  member->seasonTeamPosition = "x";
  // This career pays an allowance on Sunday's late night, so money still at 0 after the jump shows
  // that a jump skips it.
  user->father.career = "大富豪";
  user->money = 0;
  Clock(29, 1);  // 30 August to 5 September, across the 1st and a Sunday
  // The second argument is a cell of the month grid: 5 September has day index 4, and three empty
  // cells come before a Thursday, giving 7.
  auto out = CalendarJump::JumpDateCalendar(2, 4 + 3, 3);  // September starts on a Thursday
  EXPECT_EQ(out.popup, "跳转成功");
  EXPECT_EQ(GameDate::day, 5);
  EXPECT_EQ(GameDate::currentTime, 0);
  EXPECT_EQ(member->seasonTeamPosition, "x");
  EXPECT_EQ(user->money, 0);
}

TEST_F(LoopTest, StoryDialoguesAndTheLastRoundCondition) {
  Clock(0, 0);
  ContinueBtn::GameContinue(false);
  EXPECT_EQ(GameMainInterfaceDialogue::textIndex, 2);
  EXPECT_TRUE(Shown(ContinueBtn::playerDialoguePanel));

  GameMainInterfaceDialogue::textIndex = 0;
  Clock(26, 1);  // 27 August slot 1 -> 28 August slot 0
  // 27 August is a Saturday; emptying the entry keeps a league match from stopping the step before
  // the night.
  Today().time2 = "";
  ContinueBtn::GameContinue(false);
  EXPECT_EQ(GameDate::day, 28);
  EXPECT_EQ(GameMainInterfaceDialogue::textIndex, 0);  // no records after a load

  std::vector<CompetitionSystem::CompetitionInformation> records(1);
  records[0].team1 = 4;
  records[0].team2 = 1;  // the user's club away
  // Match members are matched to the club's by position, so the list needs the club's full length
  // for the last place to be the user's.
  records[0].team2Members.resize(UserClub().characters.size());
  records[0].team2Members.back().playingTime = 12;  // the user is the last member
  LoopSeams::lastRound = [&records]() -> const auto& { return records; };
  Clock(26, 1);
  ContinueBtn::GameContinue(false);
  EXPECT_EQ(GameMainInterfaceDialogue::textIndex, 31);
  // Being listed is not enough: without playing time the user did not take part.
  records[0].team2Members.back().playingTime = 0;
  EXPECT_FALSE(ContinueBtn::UserPlayedLastRound(records));
}

TEST_F(LoopTest, OfferPhaseOpensOnSixthFebruaryAndReopensOnlyForAnOpenChoice) {
  EndPanelInterface::isAcceptRecommend = true;
  EndPanelInterface::negotiationCount = 3;
  Clock(189, 0, 2024);  // 6 February 2025
  // Opening the phase clears the earlier acceptance and the count of negotiations, so the user
  // starts afresh.
  ContinueBtn::GameContinue(false);
  EXPECT_FALSE(EndPanelInterface::isAcceptRecommend);
  EXPECT_EQ(EndPanelInterface::negotiationCount, 0);
  EXPECT_TRUE(Shown(ContinueBtn::playerEndPanel));

  struct Case {
    bool recommend, contract, shown;
  } cases[] = {{true, false, true}, {true, true, false}, {false, false, false}};
  // A week later the panel comes back only where a recommendation was accepted and no contract
  // was. It is hidden before each case, since one left open by the case before would give a false
  // pass.
  for (const Case& c : cases) {
    ContinueBtn::playerEndPanel->SetActiveFlag(false);
    EndPanelInterface::isAcceptRecommend = c.recommend;
    EndPanelInterface::isAcceptContract = c.contract;
    Clock(196, 0, 2024);  // 13 February 2025
    ContinueBtn::GameContinue(false);
    EXPECT_EQ(Shown(ContinueBtn::playerEndPanel), c.shown);
  }
}

TEST_F(LoopTest, EndOfYouthStageFromThirteenthMaySlotOne) {
  Clock(284, 1, 2024);  // 12 May 2025 slot 1 -> 13 May slot 0
  ContinueBtn::GameContinue(false);
  EXPECT_EQ(GameDate::day, 13);
  // The night ends on slot 0 of the 13th, which is still too early; the next step reaches slot 1
  // and opens the panel.
  EXPECT_FALSE(Shown(ContinueBtn::playerBeginnerEndPanel));
  ContinueBtn::GameContinue(false);
  EXPECT_TRUE(Shown(ContinueBtn::playerBeginnerEndPanel));
}

TEST_F(LoopTest, SecondStoryWindowClosesOnceWhenTheNightHandsOver) {
  MapInterface::isLwzPlot1 = true;
  MapInterface::endPlot2Year = 2022;
  MapInterface::endPlot2Month = 8;
  MapInterface::endPlot2Day = 10;
  Clock(8, 1);  // 9 August slot 1 -> 10 August slot 0
  ContinueBtn::GameContinue(false);
  EXPECT_EQ(GameDate::day, 10);
  EXPECT_EQ(CountStoryEntries(*user), 1);
  EXPECT_EQ(popupText->text, "林晚舟剧情关闭，心态-1");
  EXPECT_TRUE(Shown(ContinueBtn::playerPlotDialoguePanel));
  // Only the second text is written; the first keeps its starting value.
  EXPECT_EQ(plotTexts[0]->text, "起始");
  EXPECT_NE(plotTexts[1]->text.find("心绪不宁"), std::string::npos);
  // The end date is still today during this step, so the closing must remember that it has
  // happened or it would add a second mark.
  ContinueBtn::GameContinue(false);
  EXPECT_EQ(CountStoryEntries(*user), 1);
}

TEST_F(LoopTest, MissedFirstStoryClosesOnNewYearsEveNight) {
  Clock(152, 0);  // 31 December 2022
  // This step only moves from slot 0 to slot 1 and must leave the story open.
  ContinueBtn::GameContinue(false);
  EXPECT_EQ(CountStoryEntries(*user), 0);
  ContinueBtn::GameContinue(false);  // slot 1 -> slot 2: closes, then the night
  EXPECT_EQ(CountStoryEntries(*user), 1);
  EXPECT_EQ(GameDate::year, 2023);
  MapInterface::isLwzPlot1 = true;  // played: nothing more
}

TEST_F(LoopTest, WeeklySettlementOpensOnSundaySlotOne) {
  fc::Node* host = world.league().AddChild("ContinueBtn");
  auto* btn = host->AddComponent<ContinueBtn>();
  btn->weeklySettlementPanel = world.league().AddChild("WeeklySettlementPanel");
  btn->weeklySettlementPanel->SetActiveFlag(false);
  // Saturday has the right slot but the wrong day, and Sunday's slot 0 the right day but the wrong
  // slot; both conditions must hold together.
  Clock(5, 1);  // Saturday
  btn->OpenPanel();
  EXPECT_FALSE(Shown(btn->weeklySettlementPanel));
  Clock(6, 0);
  btn->OpenPanel();
  EXPECT_FALSE(Shown(btn->weeklySettlementPanel));
  Clock(6, 1);
  btn->OpenPanel();
  EXPECT_TRUE(Shown(btn->weeklySettlementPanel));
}

TEST_F(LoopTest, JumpRefusesNoDayTodayAndThePast) {
  Clock(10, 1);  // 11 August
  const int startIndex = 0;  // August starts on a Monday
  EXPECT_EQ(CalendarJump::JumpDateCalendar(1, -1, startIndex).popup, "跳转失败\n（未选择想要前往的日期）");
  // Today counts as past: 11 August is refused just like the 3rd. The grid index is the day less
  // one, as no empty cells come first.
  for (int day : {11, 3}) {
    auto out = CalendarJump::JumpDateCalendar(1, day - 1, startIndex);
    EXPECT_EQ(out.popup, "跳转失败\n（不能选择跳转到当前游戏时间之前的日期）") << day;
    EXPECT_EQ(out.dayIndex, -1);
  }
  // A refused jump must leave the clock untouched.
  EXPECT_EQ(GameDate::day, 11);
  EXPECT_EQ(GameDate::currentTime, 1);
  auto out = CalendarJump::JumpDateCalendar(1, 11, startIndex);  // tomorrow
  EXPECT_EQ(out.popup, "跳转成功");
  EXPECT_EQ(GameDate::day, 12);
  EXPECT_EQ(GameDate::currentTime, 0);
}

TEST_F(LoopTest, JumpPlaysTheLeagueDaySilentlyWithTheUserEligible) {
  Clock(11, 0);  // 12 August to 15 August across the first round
  // Cell 14 is 15 August, so the jump passes the league day on the 13th.
  CalendarJump::JumpDateCalendar(1, 14, 0);
  EXPECT_EQ(roundsPlayed, 1);
  EXPECT_EQ(UserClub().numberOfYouthTrainingCampCompetitions, 1);
  EXPECT_FALSE(Shown(ContinueBtn::playerCompetitionPanel));
  EXPECT_FALSE(ContinueBtn::isCompetition);
  // Nobody pressed continue for the trip, yet the jump must book no absence for the user.
  EXPECT_FALSE(GameSchedule::scheduleDates[12].isAbsenteeism);
  EXPECT_EQ(user->teamPosition.find("旷工"), std::string::npos);
}

TEST_F(LoopTest, JumpVariantSkipsGoalkeepersSkillTrainingAndTheOthersRest) {
  Character* gk = nullptr;
  Character* outfield = UserClub().characters[0];
  for (Character* ch : UserClub().characters)
    if (ch->position.position1.find("GK") != std::string::npos) gk = ch;
  ASSERT_NE(gk, nullptr);
  // These are copies taken before the step, so they can be compared with the values after it.
  const auto gkEXP = gk->characterSkill.skillPropEXP;
  const auto outfieldEXP = outfield->characterSkill.skillPropEXP;
  Clock(7, 0);  // Monday
  CalendarJump::ADDOtherMemberGameDate();
  EXPECT_EQ(gk->characterSkill.skillPropEXP, gkEXP);
  EXPECT_NE(outfield->characterSkill.skillPropEXP, outfieldEXP);

  Clock(8, 0);  // Tuesday: no rest in a jump
  outfield->brawn = 10;
  CalendarJump::ADDOtherMemberGameDate();
  // The same Tuesday slot in the ordinary loop would add 20.
  EXPECT_EQ(outfield->brawn, 10);
}

TEST_F(LoopTest, CalendarContinueTurnsTheMonthAtTheLastDaysNight) {
  Clock(183, 1);  // 31 January 2023
  auto out = CalendarJump::ContinueGameBtn();
  // Months count from August as 1, so February is 7.
  EXPECT_EQ(out.monthIndex, 7);
  EXPECT_EQ(GameDate::month, 2);
  Clock(364 - 1, 1);  // 30 July: the twelfth month turns to the first
  ASSERT_EQ(GameDate::monthOfYearIndex, 12);
  out = CalendarJump::ContinueGameBtn();
  EXPECT_EQ(out.monthIndex, 1);
}

TEST_F(LoopTest, DialogueThirtyOneReadsTheMatchEnginesLastRound) {
  CompetitionSystem::competitionInformation.resize(8);
  // The user's match sits in the middle of the round, and this time at home, so the search has to
  // look past the first match and at both sides.
  auto& match = CompetitionSystem::competitionInformation[3];
  match.team1 = 1;  // the user's club at home
  match.team2 = 6;
  match.team1Members.resize(UserClub().characters.size());
  match.team1Members.back().playingTime = 90;
  Clock(26, 1);
  Today().time2 = "";
  ContinueBtn::GameContinue(false);
  EXPECT_EQ(GameMainInterfaceDialogue::textIndex, 31);
}

TEST_F(LoopTest, TheComponentPublishesItsPanelsAndOpensTheFirstDialogue) {
  fc::Node* host = world.league().AddChild("ContinueBtn");
  auto* btn = host->AddComponent<ContinueBtn>();
  btn->dialoguePanel = host->AddChild("DialoguePanel");
  btn->dialoguePanel->SetActiveFlag(false);
  btn->popupPanel = host->AddChild("PopupPanel");
  // The panels have to be assigned first, because Awake copies them into the static pointers that
  // the loop uses.
  btn->Awake();
  EXPECT_EQ(ContinueBtn::playerDialoguePanel, btn->dialoguePanel);
  Clock(0, 0);
  btn->Start();
  EXPECT_EQ(GameMainInterfaceDialogue::textIndex, 1);
  EXPECT_TRUE(Shown(btn->dialoguePanel));
  fc::Node* otherPanel = world.league().AddChild("OtherPanel");
  // This replaces the fixture's pointer with a panel the component never published, to show that
  // its destruction clears only pointers to its own panels.
  ContinueBtn::playerEndPanel = otherPanel;
  host->Destroy();  // the career screens go: the statics name no dead panel
  EXPECT_EQ(ContinueBtn::playerDialoguePanel, nullptr);
  EXPECT_EQ(ContinueBtn::playerPopupPanel, nullptr);
  EXPECT_EQ(ContinueBtn::playerEndPanel, otherPanel);  // another owner's panel stays
}
