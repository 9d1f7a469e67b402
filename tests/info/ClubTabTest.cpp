// The club tab of the information screens: the season panel for the current
// and closed seasons, the twenty career values and their pages, and the
// user's retire/resume button; the other footballer's variant by its pair.
#include <gtest/gtest.h>

#include <string>

#include "calendar/GameDate.h"
#include "club/Team.h"
#include "footballer/Character.h"
#include "info/ClubInformationInterface.h"
#include "info/ClubTabScreen.h"
#include "info/InformationScreen.h"
#include "info/OtherMemberClubInformationInterface.h"
#include "platform/Driver.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/Runtime.h"
#include "platform/ScreenSets.h"
#include "platform/Text.h"
#include "game/CreateTeams.h"
#include "world/DevWorld.h"
#include "game/LoadPlayer.h"

namespace {

using Season = CompetitionInformation::CompetitionSeason;
using Match = CompetitionInformation::Information;

// SetUp builds the world and registers the screen without loading it, so a test can change the
// user's record first and then call Open. Paths for Press start inside informationPanel, those for
// PressTab and Shown inside the club tab.
class ClubTab : public testing::Test {
 protected:
  void SetUp() override {
    DevWorld::Build(2022, 4);
    user = LoadPlayer::playerCharacter;
    fc::ScreenSets::Register("ClubTabTest", information_screen::BuildDevScreenSet);
  }
  // The screen set must be loaded before anything can be pressed or found. A failed ASSERT leaves
  // only the helper it stands in, so after a failed Press the rest of Open and of the test still
  // runs.
  void Open() {
    ASSERT_TRUE(runtime.LoadScreenSet("ClubTabTest"));
    Press("tabBar/clubTabBtn");
    tab = driver.Find("informationPanel/clubInformationPanel")->GetComponent<ClubInformationInterface>();
  }
  void Press(const std::string& path) {
    auto result = driver.Press("informationPanel/" + path);
    ASSERT_TRUE(result) << path << ": " << result.message;
  }
  void PressTab(const std::string& path) { Press("clubInformationPanel/" + path); }
  bool Shown(const std::string& path) { return driver.IsShown("informationPanel/clubInformationPanel/" + path); }

  fc::Runtime runtime;
  // Declared after runtime because it is built from it, and members are constructed in order of
  // declaration.
  fc::Driver driver{runtime};
  Character* user = nullptr;
  ClubInformationInterface* tab = nullptr;
};

// Closed seasons take the indexes from 0 and the current one follows them, so with one closed
// season the current is index 1. Its figures come from the user's live fields, such as two match
// entries for a count of 2, while a closed season shows its stored values.
TEST_F(ClubTab, CurrentSeasonAndClosedSeasons) {
  // The season name follows the clock: October 2023 falls in 2023-2024, but March 2023, set
  // further down, still belongs to 2022-2023.
  GameDate::year = 2023;
  GameDate::month = 10;
  Season closed;
  closed.seasonTime = "2021-2022赛季";
  closed.teamName = "旧队";
  closed.teamCountry = "中国";
  closed.competitionCount = 30;
  closed.allGoals = 9;
  closed.leagueRank = 4;
  closed.yellowCard = 3;
  user->competitionInformation.competitionSeasons = {closed};
  user->competitionInformation.competitionInformation.resize(2);
  user->competitionInformation.goals = 1;
  user->currentYellowCard = 2;
  user->numberOfSuspensions = 1;
  Open();
  ASSERT_TRUE(Shown("seasonPanel"));
  EXPECT_EQ(tab->SeasonIndex(), 1);
  EXPECT_EQ(tab->seasonTimeText->text, "2023-2024赛季");
  EXPECT_EQ(tab->seasonTeamNameText->text, CreateTeams::playerteams[3]->teamName);
  EXPECT_EQ(tab->seasonCompetitionCountText->text, "2");
  EXPECT_EQ(tab->seasonGoalsText->text, "1");
  EXPECT_EQ(tab->seasonCurrentYellowCardText->text, "2");
  EXPECT_EQ(tab->seasonIsSuspensionsText->text, "1");
  EXPECT_EQ(tab->seasonLeagueRankText->text, "");
  PressTab("seasonPanel/seasonArrows/addSeasonBtn");
  EXPECT_EQ(tab->SeasonIndex(), 1);
  // The second press goes past the oldest season and must stay at 0, as addSeasonBtn stayed at 1.
  PressTab("seasonPanel/seasonArrows/subSeasonBtn");
  PressTab("seasonPanel/seasonArrows/subSeasonBtn");
  EXPECT_EQ(tab->SeasonIndex(), 0);
  EXPECT_EQ(tab->seasonTimeText->text, "2021-2022赛季");
  EXPECT_EQ(tab->seasonTeamNameText->text, "旧队");
  EXPECT_EQ(tab->seasonLeagueRankText->text, "4");
  // The running card count and the suspension belong to the present, so a closed season shows 0
  // and a blank although the user has 2 and 1. Its own total of 3 cards appears separately.
  EXPECT_EQ(tab->seasonCurrentYellowCardText->text, "0");
  EXPECT_EQ(tab->seasonIsSuspensionsText->text, "");
  EXPECT_EQ(tab->seasonAllYellowCardText->text, "3");
  // Reopening the season panel keeps the season; a new showing starts afresh.
  PressTab("clubButtons/careerBtn");
  PressTab("clubButtons/seasonBtn");
  EXPECT_EQ(tab->SeasonIndex(), 0);
  Press("tabBar/playerTabBtn");
  Press("tabBar/clubTabBtn");
  EXPECT_EQ(tab->SeasonIndex(), 1);
  GameDate::month = 3;
  PressTab("clubButtons/seasonBtn");
  EXPECT_EQ(tab->seasonTimeText->text, "2022-2023赛季");
}

// One closed season of 30 matches and three current ones make 33. The average weights the closed
// season by its matches: 30 * 6.5 + 7 + 6 + 8 = 216. The single free kick goal over 33 matches is
// 0.03, shown as 0.0.
TEST_F(ClubTab, CareerValuesSumClosedAndCurrentSeasons) {
  Season closed;
  closed.competitionCount = 30;
  closed.competitionGradeOfaverage = 6.5;
  closed.allGoals = 0;
  user->competitionInformation.competitionSeasons = {closed};
  Match free;
  free.competitionGrade = 7.0;
  free.freeGoals = 1;
  Match b, c;
  b.competitionGrade = 6.0;
  c.competitionGrade = 8.0;
  user->competitionInformation.competitionInformation = {free, b, c};
  user->allInjuryCount = 2;
  Open();
  PressTab("clubButtons/careerBtn");
  EXPECT_TRUE(Shown("careerPanel/careerPanel_CareerPanel"));
  PressTab("careerPanel/careerViews/dateBtn");
  const auto& v = tab->careerPanel_DateText;
  EXPECT_EQ(v[0]->text, "33");
  EXPECT_EQ(v[1]->text, "1");
  EXPECT_EQ(v[5]->text, "0.0");
  EXPECT_EQ(v[7]->text, "6.5");  // 216 / 33
  EXPECT_EQ(v[18]->text, "2");
  EXPECT_TRUE(Shown("careerPanel/careerPanel_DatePanel/page0"));
  // The view starts on page 0 and has three pages, so the third press must stop at page 2.
  for (int i = 0; i < 3; ++i) PressTab("careerPanel/careerPanel_DatePanel/pager/addPageBtn");
  EXPECT_EQ(tab->PageIndex(), 2);
  EXPECT_TRUE(Shown("careerPanel/careerPanel_DatePanel/page2"));
  EXPECT_FALSE(Shown("careerPanel/careerPanel_DatePanel/page0"));
}

// With no matches the averages have nothing to divide by and must read a plain 0, not 0.0 or a
// NaN.
TEST_F(ClubTab, OneGoalInFourMatchesAndNoMatchesAtAll) {
  Open();
  PressTab("clubButtons/careerBtn");
  PressTab("careerPanel/careerViews/dateBtn");
  for (const fc::Text* value : tab->careerPanel_DateText) EXPECT_EQ(value->text, "0");
  Match goal;
  goal.numberOfSnatchGoals = 1;
  user->competitionInformation.competitionInformation = {goal, Match{}, Match{}, Match{}};
  // Pressing the view button again is what recomputes the values after the record has changed.
  PressTab("careerPanel/careerViews/dateBtn");
  // One goal in four matches is exactly 0.25, which must round up. Formatting that rounds halves
  // to even would give 0.2.
  EXPECT_EQ(tab->careerPanel_DateText[5]->text, "0.3");
}

// The same button opens a different popup depending on the retired state, and only confirming
// changes that state.
TEST_F(ClubTab, RetireAndResumeFlipTheButtonFace) {
  Open();
  PressTab("clubButtons/retireBtn");
  ASSERT_TRUE(Shown("applyForRetirementFromTheClubPopup"));
  PressTab("applyForRetirementFromTheClubPopup/confirmBtn");
  EXPECT_TRUE(tab->Retired());
  EXPECT_EQ(tab->btnImage->sprite, tab->applyForClubResumption);
  // Confirming leaves the popup open, so it is closed before the button beneath is pressed again.
  PressTab("applyForRetirementFromTheClubPopup/closeBtn");
  PressTab("clubButtons/retireBtn");
  ASSERT_TRUE(Shown("applyForClubResumptionPopup"));
  // The tab is left and shown again (its tab buttons lie under the popup).
  tab->node()->Hide();
  tab->node()->Show();
  EXPECT_FALSE(Shown("applyForClubResumptionPopup"));
  EXPECT_TRUE(tab->Retired());
  PressTab("clubButtons/retireBtn");
  PressTab("applyForClubResumptionPopup/confirmBtn");
  EXPECT_FALSE(tab->Retired());
  EXPECT_EQ(tab->btnImage->sprite, tab->applyForRetirementFromTheClub);
}

// This variant is built alone under its own root node, so the test uses full driver paths and does
// not call Open.
TEST_F(ClubTab, OtherFootballersVariantReadsItsPairAtEachAccess) {
  fc::ScreenSets::Register("OtherClubTab", [](fc::Node& root) {
    fc::Node* node = root.AddChild("tab");
    club_tab_screen::Build(*node, *node->AddComponent<OtherMemberClubInformationInterface>());
  });
  Character* other = CreateTeams::playerteams[6]->characters[5];
  other->competitionInformation.goals = 7;
  // The pair must be set before loading, since the first showing already fills the panel from it.
  OtherMemberClubInformationInterface::teamIndex = 6;
  OtherMemberClubInformationInterface::memberIndex = 5;
  ASSERT_TRUE(runtime.LoadScreenSet("OtherClubTab"));
  auto* otherTab = driver.Find("tab")->GetComponent<OtherMemberClubInformationInterface>();
  EXPECT_EQ(otherTab->seasonGoalsText->text, "7");
  EXPECT_EQ(otherTab->seasonTeamNameText->text, CreateTeams::playerteams[6]->teamName);
  // Changing the static index alone redraws nothing; the press below makes the panel read the new
  // footballer.
  OtherMemberClubInformationInterface::memberIndex = 6;
  other = CreateTeams::playerteams[6]->characters[6];
  other->competitionInformation.goals = 2;
  ASSERT_TRUE(driver.Press("tab/clubButtons/seasonBtn"));
  EXPECT_EQ(otherTab->seasonGoalsText->text, "2");
}

}  // namespace
