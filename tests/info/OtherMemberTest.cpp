// Another footballer's information screen opened from the rankings: his
// card, sheets and club tab by the selection pairs, the raw attitude, the
// stamina base, and the back button that returns to the list as it was.
#include <gtest/gtest.h>

#include <string>

#include "club/Team.h"
#include "footballer/Character.h"
#include "info/InformationInterface.h"
#include "info/OtherMemberClubInformationInterface.h"
#include "info/OtherMemberInformationInterface.h"
#include "info/OtherMemberPlayerInformationInterface.h"
#include "info/RankingsInterface.h"
#include "info/RankingsScreen.h"
#include "platform/Driver.h"
#include "platform/Runtime.h"
#include "platform/ScreenSets.h"
#include "platform/Text.h"
#include "game/CreateTeams.h"
#include "world/DevWorld.h"
#include "game/LoadPlayer.h"

namespace {

// Checks the detail screen of another footballer, reached by pressing a name in the rankings'
// statistics list. Each test first edits the world, above all the goals that bring the wanted man
// to row 0, and then Open loads the rankings and switches to the statistics. Pressing name0
// selects him and shows the panel at kDetail on top of the list. Unlike the user's own screen,
// this one shows stored values without adjusting them and has no retire buttons.
constexpr const char* kDetail = "rankingsInterfacePanel/teamDetailedDataInformationPanel";

class OtherMember : public testing::Test {
 protected:
  void SetUp() override {
    DevWorld::Build(2022, 2);
    fc::ScreenSets::Register("OtherMemberTest", rankings_screen::BuildDevScreenSet);
  }
  void Open() {
    ASSERT_TRUE(runtime.LoadScreenSet("OtherMemberTest"));
    // The rankings open on the standings; this switches to the statistics, whose name buttons the
    // tests press.
    Press("rankingsInterfacePanel/toolBar/typeBtn");
    frame = driver.Find(kDetail)->GetComponent<OtherMemberInformationInterface>();
    sheets = driver.Find(std::string(kDetail) + "/playerInformationPanel/page0/playerSheets")
                 ->GetComponent<OtherMemberPlayerInformationInterface>();
  }
  void Press(const std::string& path) {
    auto result = driver.Press(path);
    ASSERT_TRUE(result) << path << ": " << result.message;
  }
  void PressDetail(const std::string& path) { Press(std::string(kDetail) + "/" + path); }
  // Both indexes count from 0, unlike the club number given to DevWorld::Build.
  Character* At(int team, int member) { return CreateTeams::playerteams[team]->characters[member]; }

  fc::Runtime runtime;
  fc::Driver driver{runtime};
  OtherMemberInformationInterface* frame = nullptr;
  OtherMemberPlayerInformationInterface* sheets = nullptr;
};

TEST_F(OtherMember, OpenedFromAStatisticsRowShowsThatFootballer) {
  Character* scorer = At(8, 4);
  // Enough goals to lead the list, which is sorted by goals when the screen is shown; it must
  // therefore be set before Open.
  scorer->competitionInformation.goals = 40;
  scorer->characterSkeleton.stamina = 8;
  // Clears the generated traits so that trait 0, set next, is the sole source of a stamina suffix.
  scorer->trait.traitIsTrue.fill(0);
  scorer->trait.traitIsTrue[0] = 1;
  // Zero tells the two screens apart: the user's own sheet never shows an attitude below 1, this
  // one shows the 0 itself.
  scorer->mentality.attitude = 0;
  scorer->competitionInformation.assist = 3;
  Open();
  Press("rankingsInterfacePanel/dataPanel/dataTable/name0");
  ASSERT_TRUE(driver.IsShown(kDetail));
  EXPECT_EQ(frame->playerName->text, scorer->characterName);
  EXPECT_EQ(frame->playerGrade->text, InformationInterface::GradeText(scorer->GetGrade()));
  // Trait 0 at level 1 gives the "-15" part; on the user's own sheet level 2 gives "-30".
  EXPECT_EQ(sheets->PhysicalStrengthValueText->text, "体力值   140<size=25>  -15</size>");
  PressDetail("playerInformationPanel/page0/playerSheets/sheetButtons/mentalBtn");
  EXPECT_EQ(sheets->mentalPropLevel[4]->text, "0");
  // Find returns null for a node that does not exist, so the button is absent, not merely hidden.
  EXPECT_EQ(driver.Find(std::string(kDetail) + "/playerInformationPanel/page0/playerSheets/sheetButtons/retireBtn"), nullptr);
  PressDetail("tabBar/clubTabBtn");
  auto* club = driver.Find(std::string(kDetail) + "/clubInformationPanel")->GetComponent<OtherMemberClubInformationInterface>();
  EXPECT_EQ(club->seasonAssistText->text, "3");
  EXPECT_EQ(driver.Find(std::string(kDetail) + "/clubInformationPanel/clubButtons/retireBtn"), nullptr);

  // Back hides only the detail panel: the list is still there as it was.
  PressDetail("tabBar/playerTabBtn");
  // Leaves the panel on page 1, so that index 0 after reopening proves a reset.
  PressDetail("playerInformationPanel/pager/addPageBtn");
  PressDetail("tabBar/backBtn");
  EXPECT_FALSE(driver.IsShown(kDetail));
  EXPECT_TRUE(driver.IsShown("rankingsInterfacePanel/dataPanel"));
  // Back returns to the rankings, not to the main menu as the user's own screen does.
  EXPECT_FALSE(driver.IsShown("gameMainInterfacePanel"));
  Press("rankingsInterfacePanel/dataPanel/dataTable/name0");
  EXPECT_EQ(frame->PageIndex(), 0);
  EXPECT_TRUE(driver.IsShown(std::string(kDetail) + "/playerInformationPanel"));
}

TEST_F(OtherMember, TheUserOpenedThisWayShowsHisRawAttitudeAndHisStaminaBase) {
  Character& user = *LoadPlayer::playerCharacter;
  // Puts the user himself at the top of the list, so that he is opened through the same path as
  // anyone else.
  user.competitionInformation.goals = 50;
  user.characterSkeleton.stamina = 15;
  // With no traits the stamina text ends after the number, without a size-tagged part.
  user.trait.traitIsTrue.fill(0);
  user.mentality.attitude = 3;
  // An effect of -1 that is still running. With the injury below it would lower the 3 on the
  // user's own sheet; here the 3 must come through untouched.
  user.temporaryAttitude.temporaryAttitude = {{-1, 5}};
  user.injury.injuryGrade = 2;
  user.injury.injuryTime = 3;
  Open();
  Press("rankingsInterfacePanel/dataPanel/dataTable/name0");
  EXPECT_EQ(frame->playerName->text, user.characterName);
  EXPECT_EQ(sheets->PhysicalStrengthValueText->text, "体力值   135");
  PressDetail("playerInformationPanel/page0/playerSheets/sheetButtons/mentalBtn");
  EXPECT_EQ(sheets->mentalPropLevel[4]->text, "3");
  // Showing the sheet must not edit the list of effects either.
  EXPECT_EQ(user.temporaryAttitude.temporaryAttitude.size(), 1u);
}

}  // namespace
