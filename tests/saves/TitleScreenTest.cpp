// The title screen: the consent asked once and kept beside the save slots,
// the new-game switch and the screen-mode marks.
#include <gtest/gtest.h>

#include <fstream>

#include "SaveSlotFixture.h"
#include "platform/Display.h"
#include "platform/SaveFile.h"

TEST(TitleScreen, ConsentIsAskedUntilAcceptedAndADamagedFileAsksAgain) {
  {
    // Each block has screens of its own that are destroyed at its end, so the second start can
    // know of the consent from the file alone.
    RunningScreens screens;
    ASSERT_TRUE(screens.Open("MainInterface"));
    ASSERT_TRUE(screens.driver.IsShown("PrivacyClausePanel"));
    ASSERT_TRUE(screens.driver.Press("PrivacyClausePanel/YesBtn").ok());
    EXPECT_FALSE(screens.driver.IsShown("PrivacyClausePanel"));
    EXPECT_TRUE(fc::SaveFile::Exists("privacyClause.txt"));
  }
  {
    RunningScreens screens;
    ASSERT_TRUE(screens.Open("MainInterface"));
    EXPECT_FALSE(screens.driver.IsShown("PrivacyClausePanel"));
  }
  // The file exists but holds no valid record. That must count as no consent, so existence alone
  // is not enough.
  std::ofstream(fc::SaveFile::PathOf("privacyClause.txt"), std::ios::binary | std::ios::trunc) << "damaged";
  RunningScreens screens;
  ASSERT_TRUE(screens.Open("MainInterface"));
  EXPECT_TRUE(screens.driver.IsShown("PrivacyClausePanel"));
}

TEST(TitleScreen, DecliningQuitsAndNewGameOpensTheWizard) {
  RunningScreens screens;
  ASSERT_TRUE(screens.Open("MainInterface"));
  ASSERT_TRUE(screens.driver.Press("PrivacyClausePanel/NoBtn").ok());
  // Quitting is only a request the runtime records. The test goes on running, which is why it can
  // still accept and start a new game below.
  EXPECT_TRUE(screens.runtime.quitRequested());
  EXPECT_FALSE(fc::SaveFile::Exists("privacyClause.txt"));
  ASSERT_TRUE(screens.driver.Press("PrivacyClausePanel/YesBtn").ok());
  ASSERT_TRUE(screens.driver.Press("Menu/NewGameBtn").ok());
  // The change to the new screens is not complete when the press returns, so time has to pass
  // before the name is read.
  screens.driver.Advance(0.1);
  EXPECT_EQ(screens.runtime.screenSetName(), "CreatePeople");
}

TEST(TitleScreen, ScreenModeMarks) {
  RunningScreens screens;
  ASSERT_TRUE(screens.Open("MainInterface"));
  // Without a stored consent the title opens with this question, so it is answered before the
  // settings are used.
  ASSERT_TRUE(screens.driver.Press("PrivacyClausePanel/YesBtn").ok());
  ASSERT_TRUE(screens.driver.Press("Menu/GameSettingsBtn").ok());
  const std::string panel = "GameSettingsPanel/ScreenSettingsPanel/";
  EXPECT_TRUE(screens.driver.IsShown(panel + "WindowedMark"));
  EXPECT_FALSE(screens.driver.IsShown(panel + "FullScreenMark"));
  ASSERT_TRUE(screens.driver.Press(panel + "FullScreenBtn").ok());
  // The display state and both marks are checked together, as exactly one mark may be shown and it
  // must match the display.
  EXPECT_TRUE(fc::Display::fullScreen());
  EXPECT_TRUE(screens.driver.IsShown(panel + "FullScreenMark"));
  EXPECT_FALSE(screens.driver.IsShown(panel + "WindowedMark"));
}
