// The save-slot screen: its list with ages, game times and the newest-save
// marker, and loading, deleting, saving and the first store of a footballer.
#include <gtest/gtest.h>

#include <filesystem>

#include "SaveSlotFixture.h"
#include "WorldFixture.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/ScreenSets.h"
#include "platform/Node.h"
#include "platform/SaveFile.h"
#include "platform/Text.h"
#include "saves/SaveSlot.h"
#include "slot_screens/SlotScreen.h"

namespace fs = std::filesystem;

TEST(SlotScreenTexts, AgeAndGameTime) {
  // 2022 - 2006 = 16, less one because 1 August comes before the birthday in September.
  EXPECT_EQ(LoadingInformation::AgeOn("2006", "9", "15", 2022, 8, 1), 15);
  // The birthday itself already counts as the full year, while the day before, in the same month,
  // still gives 15.
  EXPECT_EQ(LoadingInformation::AgeOn("2006", "9", "15", 2022, 9, 15), 16);
  EXPECT_EQ(LoadingInformation::AgeOn("2006", "9", "15", 2022, 9, 14), 15);
  EXPECT_EQ(LoadingInformation::GameTimeText(2023, 3, 3, 1), "游戏内时间:2023年3月3夜晚");
  // The last number picks the part of the day: 1 adds "night". A number without a name, such as 7,
  // adds nothing and is no error.
  EXPECT_EQ(LoadingInformation::GameTimeText(2023, 3, 3, 7), "游戏内时间:2023年3月3");
}

namespace {

// Builds the slot screen on a bare node tree with no runtime behind it. The tests call the
// screen's methods in the order a player's clicks would: OnShow, SelectLoadFile, then the action,
// which works on the selected slot.
struct SlotScreen : ::testing::Test {
  fc::Node root{"Root"};
  // Initialised from root, so it has to stay declared after it.
  fc::Node* loading = root.AddChild("Loading");
  Character player;
  LoadingInformation* screen = nullptr;
  void SetUp() override {
    // Hidden at the start, so that a visible node later proves that a first store went through.
    loading->SetActiveFlag(false);
    slot_screen::Buttons all{true, true, true, true};
    screen = slot_screen::Build(root, all, &player, loading);
  }
  std::string Row(int k, const char* label) { return root.Find("LoadingFilePanel/Slots/Slot" + std::to_string(k) + "/" + label)->GetComponent<fc::Text>()->text; }
  bool Marker(int k) { return root.Find("LoadingFilePanel/Slots/Slot" + std::to_string(k) + "/NewLoadTime")->activeSelf(); }
  // Sets the age of player.txt by hand, because two saves made in one test may lie too close
  // together for their order to be told.
  void Touch(int slot, int secondsAgo) {
    fs::last_write_time(fc::SaveFile::PathOf(SaveSlot::File(slot, "player.txt")),
                        fs::file_time_type::clock::now() - std::chrono::seconds(secondsAgo));
  }
};

}  // namespace

TEST_F(SlotScreen, ListsTheSlotsAndMarksTheNewestSave) {
  StoreNewFootballer(0, 2022, "甲");
  StoreNewFootballer(2, 2022, "乙");
  Touch(0, 100);
  Touch(2, 10);
  // A choice left over from an earlier showing. OnShow must reset it to -1, or an action could hit
  // a slot nobody selected.
  LoadingInformation::index = 4;
  screen->OnShow();
  EXPECT_EQ(LoadingInformation::index, -1);
  EXPECT_EQ(Row(0, "PlayerName"), "甲");
  EXPECT_EQ(Row(2, "PlayerName"), "乙");
  EXPECT_EQ(Row(2, "Year"), "15");  // born 15 September 2006, listed on 1 August 2022
  EXPECT_EQ(Row(2, "GameTimeText"), "游戏内时间:2022年8月1白天");
  // rfind from position 0 asks whether the text begins with the label. The time after it changes
  // with each run.
  EXPECT_EQ(Row(2, "LoadFileTime").rfind("存档时间:", 0), 0u);
  EXPECT_EQ(Row(1, "PlayerName"), "");
  EXPECT_TRUE(fs::is_directory(fc::SaveFile::PathOf(SaveSlot::Folder(4))));  // empty folders are made
  EXPECT_FALSE(Marker(0));
  EXPECT_TRUE(Marker(2));

  screen->SelectLoadFile(2);
  screen->OpenDeletePanel();
  ASSERT_TRUE(screen->deletepanel->activeSelf());
  screen->DeleteFile();
  EXPECT_FALSE(fs::exists(fc::SaveFile::PathOf(SaveSlot::Folder(2))));
  EXPECT_EQ(Row(2, "PlayerName"), "");
  // Slot 0 is now the only save, yet it gets no marker: deleting the newest save does not pass the
  // marker on.
  EXPECT_FALSE(Marker(0));
  EXPECT_FALSE(Marker(2));
}

TEST_F(SlotScreen, SavingWritesEveryFileButTheSnapshotAndAsksBeforeOverwriting) {
  WorldFixture world;
  Character& user = world.AddUser(1);
  user.characterName = "存档人";
  // Set to a slot other than the one saved below, to show that saving into slot 3 leaves the slot
  // of the loaded career alone.
  LoadingInformation::loadOrSavaIndex = 0;
  screen->player = &user;
  screen->OnShow();
  screen->SelectLoadFile(3);
  screen->OpenCoverPanel();  // empty: at once
  for (const char* file : {"player.txt", "time.txt", "schedule.txt", "teams.txt", "weeklySettlement_MatchAndMoney.txt",
                           "beginner.txt", "mail.txt", "hotNew.txt", "coolingTime.txt", "weekSchedule.txt",
                           "contractRecommend.txt", "lwzPlot.txt"})
    EXPECT_TRUE(fc::SaveFile::Exists(SaveSlot::File(3, file))) << file;
  // The weekly snapshot is not part of a save made from this screen.
  EXPECT_FALSE(fc::SaveFile::Exists(SaveSlot::File(3, "weeklySettlement_Character.txt")));
  EXPECT_EQ(Row(3, "PlayerName"), "存档人");
  EXPECT_EQ(LoadingInformation::loadOrSavaIndex, 0);

  user.characterName = "改名";
  screen->OpenCoverPanel();  // occupied: waits
  EXPECT_TRUE(screen->coverPanel->activeSelf());
  // The row still has the old name, so opening the question has written nothing. Only SaveFile,
  // called next, overwrites.
  EXPECT_EQ(Row(3, "PlayerName"), "存档人");
  screen->SaveFile();
  EXPECT_EQ(Row(3, "PlayerName"), "改名");
}

TEST_F(SlotScreen, EveryWriteSaysHowItWent) {
  auto message = [&] { return root.Find("LoadingFilePanel/MessagePanel/Message")->GetComponent<fc::Text>()->text; };
  auto shown = [&] { return root.Find("LoadingFilePanel/MessagePanel")->activeSelf(); };
  // Makes each file step fail before it starts. The messages expected below name the read-only
  // folder, which comes from the error code and not from the word "refused".
  auto readOnly = [] {
    fc::FileSteps::before = [](std::string_view, const fs::path& path) {
      throw fc::SaveError(path.string() + ": refused", std::make_error_code(std::errc::read_only_file_system));
    };
  };
  player.characterName = "甲";
  player.year = "2006";
  player.month = player.day = "1";
  GameDate::year = 2022;
  screen->OnShow();
  screen->SelectLoadFile(1);
  screen->SaveFile();
  EXPECT_TRUE(shown());
  // The slot with index 1 is called 2 here, as players count from one.
  EXPECT_EQ(message(), "存档2保存成功。");

  player.characterName = "乙";
  readOnly();
  screen->SaveFile();
  EXPECT_EQ(message(), "存档2保存失败：存档文件夹是只读的。原有存档没有改变。");
  // The footballer in memory is already renamed, but the row must go on showing what is on disk.
  EXPECT_EQ(Row(1, "PlayerName"), "甲");
  screen->DeleteFile();
  EXPECT_EQ(message(), "存档2删除失败：存档文件夹是只读的。");
  EXPECT_EQ(Row(1, "PlayerName"), "甲");
  screen->SelectLoadFile(2);
  screen->SavePlayerFile();
  EXPECT_EQ(message(), "存档3保存失败：存档文件夹是只读的。原有存档没有改变。");
  // A first store that fails must not start the career: the flag stays off and the loading node
  // hidden.
  EXPECT_FALSE(LoadingInformation::IsCreate);
  EXPECT_FALSE(loading->activeSelf());
  // The hook is static and would go on failing file steps in later tests if it were left in place.
  fc::FileSteps::Reset();
  EXPECT_TRUE(SaveSlot::IsOccupied(1));
  // The failed store must leave nothing in slot 2 that counts as a save.
  EXPECT_FALSE(SaveSlot::IsOccupied(2));
}

TEST_F(SlotScreen, TheFirstStoreGoesOnlyIntoAnEmptySlot) {
  StoreNewFootballer(1);
  // These statics outlive a single test, so they are set here and not assumed.
  LoadingInformation::IsCreate = false;
  LoadingInformation::loadOrSavaIndex = -1;
  player.characterName = "新人";
  GameDate::year = 2014;
  screen->OnShow();
  screen->SelectLoadFile(1);
  // Slot 1 is occupied, so nothing may be stored or started. The same call on the empty slot 0
  // below goes through.
  screen->SavePlayerFile();
  EXPECT_FALSE(LoadingInformation::IsCreate);
  EXPECT_FALSE(loading->activeSelf());
  screen->SelectLoadFile(0);
  screen->SavePlayerFile();
  EXPECT_TRUE(LoadingInformation::IsCreate);
  EXPECT_EQ(LoadingInformation::loadOrSavaIndex, 0);
  EXPECT_TRUE(loading->activeSelf());
  EXPECT_EQ(Row(0, "PlayerName"), "新人");
  SaveTime time;
  SaveTime::LoadGameTime(0, time);
  // The year comes from GameDate::year as set above, and the new career begins in August on a
  // Monday.
  EXPECT_EQ(time.year, 2014);
  EXPECT_EQ(time.month, 8);
  EXPECT_EQ(time.week, "周一");
}

TEST(SlotScreenLoad, LoadingOpensTheCareerScreens) {
  StoreNewFootballer(0);
  LoadingInformation::IsCreate = false;
  LoadingInformation::loadOrSavaIndex = -1;
  RunningScreens screens;
  fc::ScreenSets::Register("SlotsOnly", [](fc::Node& root) {
    slot_screen::Buttons load{true, false, false, false};
    slot_screen::Build(root, load, nullptr, nullptr)->node()->SetActiveFlag(true);
  });
  ASSERT_TRUE(screens.Open("SlotsOnly"));
  ASSERT_TRUE(screens.driver.Press("LoadingFilePanel/Slots/Slot0").ok());
  ASSERT_TRUE(screens.driver.Press("LoadingFilePanel/Buttons/LoadBtn").ok());
  EXPECT_EQ(LoadingInformation::loadOrSavaIndex, 0);
  // The button is switched off by the press itself, before the screens change, so a second press
  // cannot start another load in between.
  EXPECT_FALSE(screens.runtime.root()->Find("LoadingFilePanel/Buttons/LoadBtn")->GetComponent<fc::Button>()->interactable);
  screens.runtime.Frame(0.02);
  screens.runtime.Frame(0.02);
  EXPECT_EQ(screens.runtime.screenSetName(), "Game");
}
