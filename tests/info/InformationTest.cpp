// The user's information screen: the header card read from his footballer and
// the tabs and pages, driven on a new career's world.
#include <gtest/gtest.h>

#include <string>

#include "footballer/Character.h"
#include "info/InformationInterface.h"
#include "info/InformationScreen.h"
#include "platform/Driver.h"
#include "platform/Image.h"
#include "platform/Runtime.h"
#include "platform/ScreenSets.h"
#include "platform/Text.h"
#include "world/DevWorld.h"
#include "game/LoadPlayer.h"

namespace {

// Checks the user's information screen: first the values on its header card, then movement between
// its tabs and pages. SetUp stops after building the world and registering the screen, so that a
// test can edit the footballer before Open loads the set and the card is filled from him. Press
// and Shown take paths below informationPanel; presses on the main menu go straight to the driver.
class Information : public testing::Test {
 protected:
  void SetUp() override {
    DevWorld::Build(2022, 1);
    fc::ScreenSets::Register("InformationTest", information_screen::BuildDevScreenSet);
  }
  void Open() {
    ASSERT_TRUE(runtime.LoadScreenSet("InformationTest"));
    ui = driver.Find("informationPanel")->GetComponent<InformationInterface>();
  }
  void Press(const std::string& path) {
    auto result = driver.Press("informationPanel/" + path);
    ASSERT_TRUE(result) << path << ": " << result.message;
  }
  bool Shown(const std::string& path) { return driver.IsShown("informationPanel/" + path); }

  fc::Runtime runtime;
  fc::Driver driver{runtime};
  InformationInterface* ui = nullptr;
};

// Both fractions are exact in binary, so they are true ties: 12.25 goes down to the even digit 2
// and 12.75 goes up to the even digit 8. A whole grade keeps its zero, 7 giving "7.0".
TEST(InformationGrade, RoundsHalvesToEvenWithOneDecimal) {
  EXPECT_EQ(InformationInterface::GradeText(12.25), "12.2");
  EXPECT_EQ(InformationInterface::GradeText(12.75), "12.8");
  EXPECT_EQ(InformationInterface::GradeText(7), "7.0");
}

TEST_F(Information, CardShowsTheUsersFootballer) {
  Character& user = *LoadPlayer::playerCharacter;
  // Value is shown with thousands separators, whereas the reputation below, 12345, is shown as
  // bare digits.
  user.characterValue = 1234567;
  user.fansNumber = 0;
  user.reputation = 12345;
  user.height = 181;
  // The card keeps the code in front of the bracket, here "CD", and drops the rest.
  user.position.position1 = "CD(中后卫)";
  user.seasonTeamPosition = "";
  // The index becomes part of the sprite name, 7 giving "portrait/7".
  user.characterImageIndex = 7;
  Open();
  EXPECT_EQ(ui->playerName->text, user.characterName);
  EXPECT_EQ(ui->playerArea->text, user.area);
  EXPECT_EQ(ui->playerImage->sprite, "portrait/7");
  EXPECT_EQ(ui->playerGrade->text, InformationInterface::GradeText(user.GetGrade()));
  EXPECT_EQ(ui->playerHeight->text, "181");
  EXPECT_EQ(ui->playerPosition->text, "CD");
  EXPECT_EQ(ui->footballPlayerValue->text, "1,234,567");
  EXPECT_EQ(ui->playerFansNumber->text, "0");
  EXPECT_EQ(ui->playerReputation->text, "12345");
  EXPECT_EQ(ui->age->text, std::to_string(user.GetAge()));
  EXPECT_EQ(ui->teamPositioning->text, "");
  // On a new career these four labels must be blank, not "0" or a placeholder.
  for (const fc::Text* empty : {ui->playerWeeklyPay, ui->playerCareerAgentRank, ui->playerBusinessAgentRank,
                                ui->playerPersonalAgentRank})
    EXPECT_EQ(empty->text, "");
}

TEST_F(Information, TabsAndPagesAndAFreshStartAtEveryOpening) {
  Open();
  EXPECT_TRUE(Shown("playerInformationPanel/page0"));
  EXPECT_FALSE(Shown("playerInformationPanel/page1"));
  Press("playerInformationPanel/pager/subPageBtn");
  EXPECT_EQ(ui->PageIndex(), 0);
  // The first press reaches page 1 and the second is stopped there, so the player tab has two
  // pages.
  Press("playerInformationPanel/pager/addPageBtn");
  Press("playerInformationPanel/pager/addPageBtn");
  EXPECT_EQ(ui->PageIndex(), 1);
  EXPECT_TRUE(Shown("playerInformationPanel/page1"));
  EXPECT_FALSE(Shown("playerInformationPanel/page0"));
  Press("tabBar/clubTabBtn");
  EXPECT_TRUE(Shown("clubInformationPanel"));
  EXPECT_FALSE(Shown("playerInformationPanel"));
  // Switching tabs hides the page without resetting it; returning to the player tab shows page 1
  // again.
  EXPECT_EQ(ui->PageIndex(), 1);
  Press("tabBar/playerTabBtn");
  EXPECT_TRUE(Shown("playerInformationPanel/page1"));
  // Leaves from the country tab with the page index at 1, so that both the tab and the page have
  // something to reset at the next opening.
  Press("tabBar/countryTabBtn");
  Press("tabBar/backBtn");
  EXPECT_FALSE(driver.IsShown("informationPanel"));
  // This button belongs to the main menu, outside informationPanel, so the fixture's Press with
  // its prefix cannot reach it.
  ASSERT_TRUE(driver.Press("gameMainInterfacePanel/informationBtn"));
  EXPECT_TRUE(Shown("playerInformationPanel/page0"));
  EXPECT_FALSE(Shown("countryInformationPanel"));
  EXPECT_EQ(ui->PageIndex(), 0);
}

}  // namespace
