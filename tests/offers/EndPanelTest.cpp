// The contract offer invitation: where it opens, accepting and refusing.
#include <gtest/gtest.h>

#include "calendar/GameDate.h"
#include "footballer/Character.h"
#include "offers/EndPanelInterface.h"
#include "offers/EndPanelScreen.h"
#include "platform/Driver.h"
#include "platform/Node.h"
#include "platform/Runtime.h"
#include "platform/ScreenSets.h"
#include "world/DevWorld.h"
#include "game/LoadPlayer.h"

namespace {

// The test panel is built by a small registered screen set, so these tests reach endPanel by its
// direct path without the larger offers screens around it.
class ContractInvitation : public testing::Test {
 protected:
  void SetUp() override {
    DevWorld::Build(2022, 1);
    fc::ScreenSets::Register("InvitationTest", [](fc::Node& root) { end_panel_screen::Build(root); });
    ASSERT_TRUE(runtime.LoadScreenSet("InvitationTest"));
    panel = driver.Find("endPanel");
  }
  bool Shown(const char* name) { return panel->FindChild(name)->activeSelf(); }

  // Declared before driver, which is constructed from it, since members are initialised in
  // declaration order.
  fc::Runtime runtime;
  fc::Driver driver{runtime};
  fc::Node* panel = nullptr;
};

TEST_F(ContractInvitation, OpensOnTheInvitationUntilOffersExist) {
  // Set to true beforehand, so that the false read after Show proves that opening the panel clears
  // it.
  EndPanelInterface::isAcceptContract = true;
  panel->Show();
  EXPECT_TRUE(Shown("mainInterfacePanel"));
  EXPECT_FALSE(Shown("recommendPanel"));
  EXPECT_FALSE(EndPanelInterface::isAcceptContract);
  panel->Hide();
  // A count above zero is what makes the next Show skip the invitation and open the offers
  // straight away.
  EndPanelInterface::negotiationCount = 2;
  panel->Show();
  EXPECT_FALSE(Shown("mainInterfacePanel"));
  EXPECT_TRUE(Shown("recommendPanel"));
}

TEST_F(ContractInvitation, AcceptingOpensTheOffers) {
  panel->Show();
  ASSERT_TRUE(driver.Press("endPanel/mainInterfacePanel/OpenHelpPanel"));
  EXPECT_TRUE(Shown("helpPanel"));
  ASSERT_TRUE(driver.Press("endPanel/mainInterfacePanel/AcceptRecommendBtn"));
  EXPECT_TRUE(EndPanelInterface::isAcceptRecommend);
  EXPECT_TRUE(Shown("recommendPanel"));
  EXPECT_FALSE(Shown("mainInterfacePanel"));
}

TEST_F(ContractInvitation, RefusingUsesTheSlotAndCostsStamina) {
  EndPanelInterface::isAcceptRecommend = true;
  Character* user = LoadPlayer::playerCharacter;
  // Starting from full brawn makes the expected cost readable as exactly 10 below the maximum.
  user->brawn = user->maxBrawn;
  int slot = GameDate::currentTime, day = GameDate::dayOfYearIndex;
  panel->Show();
  ASSERT_TRUE(driver.Press("endPanel/mainInterfacePanel/RejectionRecommendBtn"));
  EXPECT_FALSE(EndPanelInterface::isAcceptRecommend);
  EXPECT_TRUE(Shown("failurePanel"));
  // Either value may move: using up a slot can stay within the day or run into the next one, so a
  // change in one of them is enough.
  EXPECT_TRUE(GameDate::currentTime != slot || GameDate::dayOfYearIndex != day);
  EXPECT_EQ(user->brawn, user->maxBrawn - 10);
}

}  // namespace
