// The slot list's memo of each slot's check: a slot is read whole again when
// any of its files changed on disk, and only then.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "SaveSlotFixture.h"
#include "WorldFixture.h"
#include "platform/Node.h"
#include "platform/SaveFile.h"
#include "platform/Text.h"
#include "saves/SaveSlot.h"
#include "saves/SlotMemo.h"
#include "saves/SlotSave.h"
#include "slot_screens/SlotScreen.h"

namespace fs = std::filesystem;

namespace {

struct SlotMemo : ::testing::Test {
  fc::Node root{"Root"};
  fc::Node* loading = root.AddChild("Loading");
  Character player;
  LoadingInformation* screen = nullptr;
  void SetUp() override {
    loading->SetActiveFlag(false);
    slot_screen::Buttons all{true, true, true, true};
    screen = slot_screen::Build(root, all, &player, loading);
  }
  void TearDown() override { slot_check::settleTime = std::chrono::seconds(2); }
  std::string Row(int k, const char* label) {
    return root.Find("LoadingFilePanel/Slots/Slot" + std::to_string(k) + "/" + label)->GetComponent<fc::Text>()->text;
  }
  // Shows the list; returns how many slots it read whole.
  std::uint64_t Show() {
    const auto before = slot_check::WholeChecks();
    screen->OnShow();
    return slot_check::WholeChecks() - before;
  }
  static fs::path PathOf(int slot, const char* file) { return fc::SaveFile::PathOf(SaveSlot::File(slot, file)); }
  static std::string Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Rewrites the file where it is (same inode), as an editor or a failing disk might.
  static void RewriteInPlace(const fs::path& path, const std::string& bytes) {
    std::fstream out(path, std::ios::binary | std::ios::in | std::ios::out | std::ios::trunc);
    out << bytes;
  }
};

}  // namespace

TEST_F(SlotMemo, ASlotChangedOnDiskIsListedAnewAndAnUnchangedOneIsNotReadAgain) {
  slot_check::settleTime = std::chrono::nanoseconds(0);  // trust every stamp at once
  StoreNewFootballer(1, 2022, "甲");
  StoreNewFootballer(2, 2022, "乙");
  const auto slots = static_cast<std::uint64_t>(screen->SlotCount());
  EXPECT_EQ(Show(), slots);  // the first showing reads every slot (the empty ones find no files)
  EXPECT_EQ(Row(1, "PlayerName"), "甲");
  EXPECT_EQ(Show(), 0u);  // nothing changed
  EXPECT_EQ(Row(1, "PlayerName"), "甲");
  EXPECT_EQ(Row(2, "PlayerName"), "乙");

  const fs::path file = PathOf(1, "player.txt");
  const std::string sound = Bytes(file);
  RewriteInPlace(file, sound.substr(0, sound.size() / 2));  // cut short
  EXPECT_EQ(Show(), 1u);
  EXPECT_EQ(Row(1, "PlayerName"), "存档已损坏");
  EXPECT_EQ(Row(2, "PlayerName"), "乙");
  EXPECT_EQ(Show(), 0u);  // remembered as damaged
  EXPECT_EQ(Row(1, "PlayerName"), "存档已损坏");

  RewriteInPlace(file, sound);
  EXPECT_EQ(Show(), 1u);
  EXPECT_EQ(Row(1, "PlayerName"), "甲");

  // A file added beside the others, one removed, a file made unreadable.
  std::ofstream(PathOf(1, "teams.txt")) << "x";
  EXPECT_EQ(Show(), 1u);
  EXPECT_EQ(Row(1, "PlayerName"), "存档已损坏");
  fs::remove(PathOf(1, "teams.txt"));
  EXPECT_EQ(Show(), 1u);
  EXPECT_EQ(Row(1, "PlayerName"), "甲");
  fs::remove(PathOf(2, "time.txt"));
  EXPECT_EQ(Show(), 1u);
  EXPECT_EQ(Row(2, "PlayerName"), "存档已损坏");
  fs::permissions(PathOf(1, "player.txt"), fs::perms::none);
  EXPECT_EQ(Show(), 1u);  // root reads it all the same; others find it unreadable
  fs::permissions(PathOf(1, "player.txt"), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(Show(), 1u);

  // Deleting through the screen: the slot is listed empty, and stays so.
  screen->SelectLoadFile(1);
  screen->OpenDeletePanel();
  screen->DeleteFile();
  EXPECT_EQ(Show(), 1u);
  EXPECT_EQ(Row(1, "PlayerName"), "");
}

TEST_F(SlotMemo, AFileChangedJustBeforeTheCheckIsNotTrustedByItsStamps) {
  // A file rewritten in place to the same size within one tick of the file
  // system's clock keeps every stamp where timestamps are coarse (kernels
  // without fine-grained timestamps after a stat). Rewrites quickly following
  // looks at the slot land in such a tick often enough: each must be seen.
  StoreNewFootballer(0, 2022, "甲");
  const fs::path file = PathOf(0, "player.txt");
  const std::string first = Bytes(file);
  const auto at = first.find("甲");
  ASSERT_NE(at, std::string::npos);
  std::string second = first;
  second.replace(at, std::string("甲").size(), "乙");  // the same number of bytes
  for (int i = 0; i < 100; ++i) {
    const bool even = i % 2 == 0;
    RewriteInPlace(file, even ? first : second);
    ASSERT_EQ(slot_check::Remembered(0).player.characterName, even ? "甲" : "乙") << "look " << i;
  }
}

TEST_F(SlotMemo, TheSaveTakesTheOldSlotsStateFromTheMemo) {
  slot_check::settleTime = std::chrono::nanoseconds(0);
  WorldFixture world;
  Character& user = world.AddUser(1);
  user.characterName = "存档人";
  screen->player = &user;
  screen->OnShow();
  screen->SelectLoadFile(3);
  screen->OpenCoverPanel();  // an empty slot: saved at once, then listed
  EXPECT_EQ(Row(3, "PlayerName"), "存档人");

  // Nothing changed since the list read it: the weekly save reads nothing whole.
  const auto before = slot_check::WholeChecks();
  slot_save::SaveCareer(slot_save::Road::WeeklySave, user);
  EXPECT_EQ(slot_check::WholeChecks(), before);
  user.characterName = "改名";
  slot_save::SaveCareer(slot_save::Road::WeeklySave, user);  // the saved files changed: read again
  EXPECT_EQ(slot_check::WholeChecks(), before + 1);
  EXPECT_EQ(Show(), 1u);
  EXPECT_EQ(Row(3, "PlayerName"), "改名");

  // Damaged after the list was shown: the save sees it and replaces the slot
  // whole, so that no damaged file stays beside the new ones.
  std::ofstream(PathOf(3, "weeklySettlement_Character.txt")) << "x";
  LoadingInformation::index = 3;  // the showing chose no slot
  slot_save::SaveCareer(slot_save::Road::WeeklySave, user);
  EXPECT_EQ(slot_check::WholeChecks(), before + 3);  // the showing read it once more
  EXPECT_NE(Bytes(PathOf(3, "weeklySettlement_Character.txt")), "x");
  EXPECT_EQ(Show(), 1u);
  EXPECT_EQ(Row(3, "PlayerName"), "改名");
}
