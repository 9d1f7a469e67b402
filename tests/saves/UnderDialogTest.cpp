// Presses on the title screen under its open dialogs: they are refused, so a
// question asked about one save slot acts on that slot, and no new game
// starts before the consent is given.
#include <gtest/gtest.h>

#include "SaveSlotFixture.h"
#include "saves/SaveSlot.h"

TEST(UnderDialog, TheTitleScreenTakesNoPressUnderTheConsentOrADeleteQuestion) {
  StoreNewFootballer(0, 2022, "甲");
  StoreNewFootballer(1, 2022, "乙");
  RunningScreens screens;
  ASSERT_TRUE(screens.Open("MainInterface"));
  ASSERT_TRUE(screens.driver.IsShown("PrivacyClausePanel"));
  EXPECT_EQ(screens.driver.Press("Menu/NewGameBtn").status, fc::DriverStatus::Hidden);
  EXPECT_EQ(screens.driver.Press("Menu/LoadBtn").status, fc::DriverStatus::Hidden);
  screens.driver.Advance(0.1);
  EXPECT_EQ(screens.runtime.screenSetName(), "MainInterface");
  EXPECT_FALSE(screens.driver.IsShown("LoadingFilePanel"));

  ASSERT_TRUE(screens.driver.Press("PrivacyClausePanel/YesBtn").ok());
  ASSERT_TRUE(screens.driver.Press("Menu/LoadBtn").ok());
  ASSERT_TRUE(screens.driver.Press("LoadingFilePanel/Slots/Slot0").ok());
  ASSERT_TRUE(screens.driver.Press("LoadingFilePanel/Buttons/DeleteBtn").ok());
  ASSERT_TRUE(screens.driver.IsShown("LoadingFilePanel/DeletePanel"));
  // The question is about slot 0: the other rows and buttons lie under it.
  for (const char* path : {"LoadingFilePanel/Slots/Slot1", "LoadingFilePanel/Buttons/LoadBtn", "Menu/NewGameBtn"})
    EXPECT_EQ(screens.driver.Press(path).status, fc::DriverStatus::Hidden) << path;
  ASSERT_TRUE(screens.driver.Press("LoadingFilePanel/DeletePanel/ConfirmBtn").ok());
  EXPECT_FALSE(SaveSlot::IsOccupied(0));
  EXPECT_TRUE(SaveSlot::IsOccupied(1));
}
