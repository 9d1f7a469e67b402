// The rankings screen driven on a new career's 16 clubs: the lists and their
// orders, the statistics rows, the league table and the tabs and countries.
#include <gtest/gtest.h>

#include <string>

#include "club/Team.h"
#include "footballer/Character.h"
#include "info/OtherMemberClubInformationInterface.h"
#include "info/OtherMemberInformationInterface.h"
#include "info/OtherMemberPlayerInformationInterface.h"
#include "info/RankingsInterface.h"
#include "info/RankingsScreen.h"
#include "platform/Driver.h"
#include "platform/Image.h"
#include "platform/Runtime.h"
#include "platform/ScreenSets.h"
#include "platform/Text.h"
#include "game/CreateTeams.h"
#include "world/DevWorld.h"
#include "game/LoadPlayer.h"

namespace {

using Member = RankingsInterface::Member;

// Checks the rankings screen: its sorted footballer lists, the youth league standings, and the
// tabs, countries, badges and help pages around them. SetUp builds a world in which the user plays
// for club 3, index 2; tests edit clubs and footballers, then call Open. Lists and standings are
// computed when the screen is shown, so later edits need Reshow before they appear, while
// StatisticsOrder reads the current values directly. Pressing a name hands the selection to the
// detail screen through static members, which outlive a single test.
class Rankings : public testing::Test {
 protected:
  void SetUp() override {
    DevWorld::Build(2022, 3);
    fc::ScreenSets::Register("RankingsTest", rankings_screen::BuildDevScreenSet);
  }
  void Open() {
    ASSERT_TRUE(runtime.LoadScreenSet("RankingsTest"));
    ui = driver.Find("rankingsInterfacePanel")->GetComponent<RankingsInterface>();
  }
  // Hides and shows the screen again: one more showing.
  void Reshow() {
    // Goes through the main menu instead of loading the set again, so ui still points at the same
    // component afterwards.
    ui->BackBtn();
    ASSERT_TRUE(driver.Press("gameMainInterfacePanel/rankingsBtn"));
  }
  void Press(const std::string& path) {
    auto result = driver.Press("rankingsInterfacePanel/" + path);
    ASSERT_TRUE(result) << path << ": " << result.message;
  }
  Character* At(int team, int member) { return CreateTeams::playerteams[team]->characters[member]; }
  void PlayMatches(Character* c, int matches) {
    // The number of matches played is the length of this list, so blank rows are enough to count
    // as appearances.
    c->competitionInformation.competitionInformation.resize(matches);
  }
  // Adds one match to a club's record. The standings are worked out from these rows, so call it
  // before the showing that should include it.
  void AddClubRow(int team, int goals, int conceded, double grade, double ability) {
    TeamCompetitionInformation::CompetitionInformation row;
    row.goals = goals;
    row.otherTeamGoals = conceded;
    row.competitionGradeOfaverage = grade;
    row.gradeOfaverage = ability;
    CreateTeams::playerteams[team]->teamCompetitionInformation.competitionInformation.push_back(row);
  }
  bool Shown(const std::string& path) { return driver.IsShown("rankingsInterfacePanel/" + path); }

  fc::Runtime runtime;
  fc::Driver driver{runtime};
  RankingsInterface* ui = nullptr;
};

TEST(RankingsThreshold, IsTheCeilingOfThreeFifthsOfTheClubMatches) {
  // Pairs of club matches and required appearances. For n = 4, 2.4 is rounded up to 3; for n = 5
  // it is exactly 3.
  const int expected[][2] = {{0, 0}, {1, 1}, {2, 2}, {3, 2}, {4, 3}, {5, 3}, {10, 6},
                             {15, 9}, {20, 12}, {25, 15}, {29, 18}, {30, 18}};
  for (const auto& [n, t] : expected) EXPECT_EQ(RankingsInterface::GradeListThreshold(n), t) << n;
  // The same ceiling in whole numbers: n = 29 gives 91 / 5 = 18, and n = 0 gives 4 / 5 = 0.
  for (int n = 0; n <= 30; ++n) EXPECT_EQ(RankingsInterface::GradeListThreshold(n), (3 * n + 4) / 5) << n;
}

TEST_F(Rankings, ListsHoldEveryFootballerAndTheGradeListFollowsTheThreshold) {
  Open();
  // Sixteen clubs of 33 and the user as one more, 529 in all.
  const size_t everybody = 16 * 33 + 1;
  for (int key = 0; key < 9; ++key) EXPECT_EQ(ui->StatisticsList(key)->size(), everybody) << key;
  // No club has played yet, so the threshold is 0 and nobody is left out of the grade list.
  EXPECT_EQ(ui->youthTrainingCampCompetitionGradeOfAverageList.size(), everybody);
  EXPECT_EQ(ui->youthTrainingCampTeamIndexList.size(), 16u);

  // Five club matches make the threshold 3: three appearances qualify, two do not, and footballers
  // without any drop out.
  for (Team* team : CreateTeams::playerteams) team->numberOfYouthTrainingCampCompetitions = 5;
  PlayMatches(At(0, 0), 3);
  PlayMatches(At(0, 1), 2);
  PlayMatches(At(4, 7), 5);
  Reshow();
  const auto& grade = ui->youthTrainingCampCompetitionGradeOfAverageList;
  ASSERT_EQ(grade.size(), 2u);
  for (const Member& m : grade) EXPECT_TRUE((m.teamIndex == 0 && m.memberIndex == 0) || (m.teamIndex == 4 && m.memberIndex == 7));
  // The threshold applies to the grade list alone; the nine statistics lists stay complete.
  for (int key = 0; key < 9; ++key) EXPECT_EQ(ui->StatisticsList(key)->size(), everybody) << key;
}

TEST_F(Rankings, StatisticsOrdersBreakTiesByTheirChains) {
  Open();
  CompetitionInformation& a = At(1, 0)->competitionInformation;
  CompetitionInformation& b = At(2, 0)->competitionInformation;
  // A Member is a pair of indexes, club and then place in the club, not a pointer to the
  // footballer.
  const Member ma{1, 0}, mb{2, 0};
  a.goals = b.goals = 4;
  a.competitionGradeOfAverage = 7.1;
  b.competitionGradeOfAverage = 7.0;
  // A negative result puts the first member ahead. Goals are level at 4, so the grade decides, 7.1
  // against 7.0.
  EXPECT_LT(ui->StatisticsOrder(6, ma, mb), 0);
  b.competitionGradeOfAverage = 7.1;
  b.mvpCount = 1;
  // Grades are level now and the next link, the MVP count, favours the second member.
  EXPECT_GT(ui->StatisticsOrder(6, ma, mb), 0);
  a.mvpCount = 1;
  a.assist = 2;
  // With MVP counts level again, assists are the last link; once these match too, the order is 0.
  EXPECT_LT(ui->StatisticsOrder(6, ma, mb), 0);
  b.assist = 2;
  EXPECT_EQ(ui->StatisticsOrder(6, ma, mb), 0);
  // Lists without tie-breaks: equal values are equal whatever the rest.
  a.shootOfFieldAverage = b.shootOfFieldAverage = 3.9;
  b.goals = 9;
  // Nine goals against four make no difference here: key 0 compares its own average and nothing
  // else.
  EXPECT_EQ(ui->StatisticsOrder(0, ma, mb), 0);
  a.shootOfFieldAverage = 4.0;
  EXPECT_LT(ui->StatisticsOrder(0, ma, mb), 0);
  // Sorting at the next showing puts the best scorer first.
  At(9, 3)->competitionInformation.goals = 12;
  // The lists are sorted at a showing, so the 12 goals set above have no effect on the front entry
  // until this call.
  Reshow();
  const Member top = ui->youthTrainingCampGoalsList.front();
  EXPECT_EQ(top.teamIndex, 9);
  EXPECT_EQ(top.memberIndex, 3);
}

TEST_F(Rankings, StandingsOrderRecomputesLinesAndFallsBackToGrades) {
  AddClubRow(5, 2, 1, 6.0, 20.0);   // club 6: 3 points, +1, 2 goals
  AddClubRow(7, 2, 1, 6.5, 19.0);   // club 8: level, better match grade
  AddClubRow(11, 2, 1, 6.5, 21.0);  // club 12: level again, better ability
  AddClubRow(2, 0, 3, 5.0, 18.0);   // club 3: a loss, -3
  Open();
  const auto& order = ui->youthTrainingCampTeamIndexList;
  // Clubs 6, 8 and 12 are level on points, goal difference and goals. Match grade 6.5 puts 8 and
  // 12 above 6, and ability 21 puts 12 above 8.
  EXPECT_EQ(order[0], 11);
  EXPECT_EQ(order[1], 7);
  EXPECT_EQ(order[2], 5);
  // Clubs without a match stand at zero points and zero difference, so the one with -3 falls below
  // them to the last row.
  EXPECT_EQ(order[15], 2);
  // The test never set this total; the showing worked it out from the match row, 0 - 3.
  EXPECT_EQ(CreateTeams::playerteams[2]->teamCompetitionInformation.teamGoalDifference, -3);
  EXPECT_EQ(ui->rankTeamName16Text[0]->text, CreateTeams::playerteams[11]->teamName);
  EXPECT_EQ(ui->rankTeamGoalDifference16Text[15]->text, "-3");
  EXPECT_EQ(ui->rankTeamMemberCompetitionGradeAverage16Text[0]->text, "6.5");
  // A whole average is printed without a decimal, 21.0 as "21".
  EXPECT_EQ(ui->rankTeamMemberGradeAverage16Text[0]->text, "21");
  // The user's club (club 3) is red wherever it stands; every other row black.
  for (int r = 0; r < 16; ++r) {
    // The colour follows the club at that rank, not a fixed row; index 2 is the user's club 3.
    const fc::Color expected = order[r] == 2 ? fc::Color{1, 0, 0, 1} : fc::Color{0, 0, 0, 1};
    EXPECT_EQ(ui->rankTeamScore16Text[r]->color, expected) << r;
  }
  EXPECT_EQ(ui->rankTeamNumber16Images[4]->sprite, "rank/5");
}

TEST_F(Rankings, StatisticsRowsShowTheLeadersAndOpenTheChosenFootballer) {
  // Thirty goals against twenty fix the first two rows. They are set before Open, which does the
  // sorting.
  LoadPlayer::playerCharacter->competitionInformation.goals = 30;
  At(6, 2)->competitionInformation.goals = 20;
  At(6, 2)->competitionInformation.shootOfFieldAverage = 2.5;
  At(6, 2)->competitionInformation.passOfFieldAverage = 3.0;
  Open();
  // Key 6 is goals, the column the statistics are sorted by at each showing.
  EXPECT_EQ(ui->dataSortIndex, 6);
  Press("toolBar/typeBtn");
  ASSERT_TRUE(Shown("dataPanel"));
  EXPECT_FALSE(Shown("leaguePanel"));
  EXPECT_EQ(ui->dataCountryCompetitionText->text, "青训营");
  // The column in use is marked by an opaque background.
  EXPECT_EQ(ui->dataBackGrounds[6]->color.a, 1);
  EXPECT_EQ(ui->dataNameText[0]->text, LoadPlayer::playerCharacter->characterName);
  EXPECT_EQ(ui->dataGoalsText[0]->color, (fc::Color{1, 0, 0, 1}));
  EXPECT_EQ(ui->dataNameText[1]->text, At(6, 2)->characterName);
  EXPECT_EQ(ui->dataShootText[1]->text, "2.5");
  EXPECT_EQ(ui->dataPassText[1]->text, "3");
  EXPECT_EQ(ui->dataRedCardText[1]->text, "0");
  EXPECT_EQ(ui->dataGoalsText[1]->color, (fc::Color{0, 0, 0, 1}));

  Press("dataPanel/dataTable/name1");
  // The press stores the chosen pair in the statics of the detail screen's components; they must
  // agree on the club or the card and the club tab would show different men.
  EXPECT_EQ(OtherMemberInformationInterface::teamIndex, 6);
  EXPECT_EQ(OtherMemberPlayerInformationInterface::memberIndex, 2);
  EXPECT_EQ(OtherMemberClubInformationInterface::teamIndex, 6);
  ASSERT_TRUE(Shown("teamDetailedDataInformationPanel"));
  // The detail panel opens over the list without hiding it, so Back has nothing to rebuild.
  EXPECT_TRUE(Shown("dataPanel"));
  Press("teamDetailedDataInformationPanel/tabBar/backBtn");
  EXPECT_TRUE(Shown("dataPanel"));

  // A chosen key survives a switch to the standings and back, not a new showing.
  Press("dataPanel/dataTable/sortBtn0");
  // Sorting by key 0 puts the man with the 2.5 average above the user, who led on goals.
  EXPECT_EQ(ui->dataNameText[0]->text, At(6, 2)->characterName);
  Press("toolBar/typeBtn");
  Press("toolBar/typeBtn");
  EXPECT_EQ(ui->dataSortIndex, 0);
  Reshow();
  EXPECT_EQ(ui->dataSortIndex, 6);
  EXPECT_FALSE(ui->isType);
  EXPECT_EQ(ui->typeImage->sprite, ui->typeSprites[0]);

  // Another competition has no data: the rows are empty and open nothing.
  Press("toolBar/typeBtn");
  Press("competitionTabs/tab2");
  EXPECT_EQ(ui->dataCountryCompetitionText->text, "暂无数据");
  EXPECT_EQ(ui->dataNameText[0]->text, "");
  // A marker that no row could store. The static still holds 6 from the earlier press, so without
  // it an unwanted write might go unnoticed.
  OtherMemberInformationInterface::teamIndex = -5;
  Press("dataPanel/dataTable/name0");
  EXPECT_EQ(OtherMemberInformationInterface::teamIndex, -5);
  EXPECT_FALSE(Shown("teamDetailedDataInformationPanel"));
}

TEST_F(Rankings, CountryIndexesStopAtTheirEndsAndTabsKeepTheirOwn) {
  Open();
  Press("toolBar/subCountryBtn");
  EXPECT_EQ(ui->leagueCountryIndex, 0);
  // One step before the end: the first press below reaches 34 and the second is stopped there.
  ui->SetLeagueCountryIndex(33);
  Press("toolBar/addCountryBtn");
  Press("toolBar/addCountryBtn");
  EXPECT_EQ(ui->leagueCountryIndex, 34);
  EXPECT_EQ(ui->leagueRankCountryCompetitionText->text, "英格兰顶级联赛");
  // The table panel depends on the size of the league, here 20 clubs instead of the youth camp's
  // 16.
  EXPECT_TRUE(Shown("leaguePanel/team20Panel"));
  EXPECT_FALSE(Shown("leaguePanel/team16Panel"));
  Press("competitionTabs/tab1");
  // The second-league tab keeps country index 34 and changes the division shown.
  EXPECT_EQ(ui->leagueRankCountryCompetitionText->text, "英格兰次级联赛");
  // Three promotion places in this league: row index 2 still has the badge and index 3 is a plain
  // number. Names count from 1.
  EXPECT_EQ(ui->rankTeamNumber20Images[2]->sprite, "rank/升级3");
  EXPECT_EQ(ui->rankTeamNumber20Images[3]->sprite, "rank/4");
  Press("competitionTabs/tab2");
  // The cup still shows its own starting country although the league index is 34, so the two are
  // stored apart.
  EXPECT_EQ(ui->nationalCupRankCountryCompetitionText->text, "澳大利亚国家杯赛");
  // This is already the last cup entry. The league index goes one higher because its entry 0 is
  // the youth camp.
  ui->SetNationalCupCountryIndex(33);
  Press("toolBar/addCountryBtn");
  EXPECT_EQ(ui->nationalCupCountryIndex, 33);
  Press("competitionTabs/tab6");
  // More presses than there are entries; the index stops at 3.
  for (int i = 0; i < 5; ++i) Press("toolBar/addCountryBtn");
  EXPECT_EQ(ui->worldCupPreliminariesCountryIndex, 3);
  EXPECT_EQ(ui->worldCupPreliminariesRankCountryCompetitionText->text, "非洲");
  // Index 3 shows region2, so the panels are not numbered like the index.
  EXPECT_TRUE(Shown("worldCupPreliminariesPanel/region2"));
  Press("toolBar/selectCountryBtn");
  // The picker's content depends on the tab: for the preliminaries it offers continents.
  EXPECT_TRUE(Shown("selectCountryPanel/preliminariesContinents"));
  ui->SelectCompetitionBtn(0);  // a tab closes the picker (the tabs lie under it on the page)
  EXPECT_FALSE(Shown("selectCountryPanel"));
  // Moving through the cup and the preliminaries has left the league's own index where it was.
  EXPECT_EQ(ui->leagueCountryIndex, 34);
}

TEST_F(Rankings, ZoneBadgesFollowTheLeague) {
  Open();
  ui->SetLeagueCountryIndex(1);  // two continental places, 16 clubs
  EXPECT_EQ(ui->rankTeamNumber16Images[1]->sprite, "rank/冠军杯2");
  // Row index 2 is the first place outside the continental zone and has a plain number.
  EXPECT_EQ(ui->rankTeamNumber16Images[2]->sprite, "rank/3");
  EXPECT_EQ(ui->rankTeamNumber16Images[14]->sprite, "rank/降级15");
  // This league has no clubs behind it, so the badges are drawn while the name cells stay empty.
  EXPECT_EQ(ui->rankTeamName16Text[0]->text, "");
  ui->SetLeagueCountryIndex(28);  // two places and the qualifier, 20 clubs
  EXPECT_EQ(ui->rankTeamNumber20Images[2]->sprite, "rank/预选赛3");
  EXPECT_EQ(ui->rankTeamNumber20Images[3]->sprite, "rank/4");
  EXPECT_EQ(ui->rankTeamNumber20Images[17]->sprite, "rank/降级18");
  ui->SetLeagueCountryIndex(25);  // one place and the qualifier
  EXPECT_EQ(ui->rankTeamNumber20Images[0]->sprite, "rank/冠军杯1");
  // The qualifier badge follows directly after the continental places: row index 1 here, index 2
  // in the league before.
  EXPECT_EQ(ui->rankTeamNumber20Images[1]->sprite, "rank/预选赛2");
  EXPECT_EQ(ui->rankTeamNumber20Images[2]->sprite, "rank/3");
}

TEST_F(Rankings, TheSecondLeagueYouthTableHasPlainBadgesAndTheUsersRowInRed) {
  Open();
  Press("competitionTabs/tab1");
  ui->SetLeagueCountryIndex(1);  // a second league: promotion badges on rows 1-2
  // Makes sure promotion badges are really there first; otherwise the plain ones checked below
  // would prove nothing.
  ASSERT_EQ(ui->rankTeamNumber16Images[0]->sprite, "rank/升级1");
  // Paints the labels in a colour the table does not use, so a row that is not recoloured on the
  // switch is caught.
  for (auto* label : ui->rankTeamScore16Text) label->color = fc::Color{0, 1, 0, 1};
  // Index 0 is the youth camp even under the second-league tab, and its table must replace the
  // promotion badges.
  ui->SetLeagueCountryIndex(0);
  EXPECT_EQ(ui->leagueRankCountryCompetitionText->text, "青训营");
  EXPECT_EQ(ui->rankTeamNumber16Images[0]->sprite, "rank/1");
  EXPECT_EQ(ui->rankTeamNumber16Images[1]->sprite, "rank/2");
  const auto& order = ui->youthTrainingCampTeamIndexList;
  for (int r = 0; r < 16; ++r) {
    const fc::Color expected = order[r] == 2 ? fc::Color{1, 0, 0, 1} : fc::Color{0, 0, 0, 1};
    EXPECT_EQ(ui->rankTeamScore16Text[r]->color, expected) << r;
  }
}

TEST_F(Rankings, QualifierOfTheEuropeanCupAndHelpPages) {
  Open();
  Press("competitionTabs/tab3");
  EXPECT_EQ(ui->internationalChampionsCupRankCountryCompetitionText->text, "欧洲冠军杯");
  ASSERT_TRUE(Shown("internationalChampionsCupPanel/qualifierBtn"));
  // Switches the panel to the qualifier's group stage and hides the main group and knockout
  // stages.
  Press("internationalChampionsCupPanel/qualifierBtn");
  EXPECT_EQ(ui->internationalChampionsCupRankCountryCompetitionText->text, "欧洲冠军杯预选赛");
  EXPECT_TRUE(Shown("internationalChampionsCupPanel/qualifierPanel/groupStagePanel"));
  EXPECT_FALSE(Shown("internationalChampionsCupPanel/groupStagePanel"));
  EXPECT_FALSE(Shown("internationalChampionsCupPanel/knockoutPanel"));
  // The next cup has no qualifier, so changing country must also leave the qualifier view, not
  // just hide its button.
  Press("toolBar/addCountryBtn");
  EXPECT_EQ(ui->internationalChampionsCupRankCountryCompetitionText->text, "美洲冠军杯");
  EXPECT_FALSE(Shown("internationalChampionsCupPanel/qualifierBtn"));
  EXPECT_FALSE(Shown("internationalChampionsCupPanel/qualifierPanel"));

  Press("toolBar/helpBtn");
  EXPECT_TRUE(Shown("helpPanel/helpPage0"));
  Press("helpPanel/helpButtons/addHelpBtn");
  Press("helpPanel/helpButtons/addHelpBtn");
  // There are two help pages, and the second press is stopped at the last.
  EXPECT_EQ(ui->helpImageIndex, 1);
  EXPECT_TRUE(Shown("helpPanel/helpPage1"));
  EXPECT_FALSE(Shown("helpPanel/helpPage0"));
  Press("helpPanel/helpButtons/closeHelpBtn");
  Press("toolBar/helpBtn");
  // Closing and reopening the help keeps the page, unlike the career and skill pages elsewhere,
  // which start again at 0.
  EXPECT_TRUE(Shown("helpPanel/helpPage1"));
  Press("helpPanel/helpButtons/closeHelpBtn");
  Press("toolBar/backBtn");
  EXPECT_FALSE(driver.IsShown("rankingsInterfacePanel"));
  EXPECT_TRUE(driver.IsShown("gameMainInterfacePanel"));
}

}  // namespace
