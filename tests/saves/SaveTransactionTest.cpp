// A slot is written as one transaction: interrupted at any step (the program
// dying there) it comes back, after the next start's recovery, as the whole
// old save or the whole new one; a failing step leaves the old save and says so.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>

#include "calendar/GameDate.h"
#include "career/MailInterface.h"
#include "footballer/Character.h"
#include "platform/SaveFile.h"
#include "slot_screens/LoadingInformation.h"
#include "saves/SaveSlot.h"
#include "saves/SlotSave.h"

namespace fs = std::filesystem;

namespace {

using Files = std::map<std::string, std::string>;

// Every entry of the save folder: the slot's files by "folder/name", and the
// other folders beside it.
Files SaveFolder() {
  Files files;
  fs::path base = fc::SaveFile::PathOf("");
  if (!fs::exists(base)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(base)) {
    std::string name = fs::relative(entry.path(), base).string();
    if (entry.is_directory()) {
      files[name + "/"] = "";
      continue;
    }
    std::ifstream in(entry.path(), std::ios::binary);
    files[name] = std::string(std::istreambuf_iterator<char>(in), {});
  }
  return files;
}

// Runs `action` with the program stopped at its step `n`; true when the
// action had fewer steps.
bool RunStoppedAt(int n, const std::function<void()>& action) {
  int step = 0;
  fc::FileSteps::before = [&](std::string_view, const fs::path&) {
    if (step++ == n) {
      fc::FileSteps::crashed = true;
      throw fc::SaveError("stopped");
    }
  };
  bool finished = true;
  try {
    action();
  } catch (const fc::SaveError&) {
    finished = !fc::FileSteps::crashed;
  }
  fc::FileSteps::Reset();
  return finished;
}

struct SlotTransaction : ::testing::Test {
  Character footballer;
  Character* user = &footballer;
  void SetUp() override {
    user->characterName = "老存档";
    GameDate::year = 2022;
    GameDate::month = 8;
    GameDate::day = 1;
    LoadingInformation::index = 0;
  }
  void MakeNewState() {
    user->characterName = "新存档";
    GameDate::month = 9;
    MailInterface::Mail mail;
    mail.title = "新邮件";
    MailInterface::mails.push_back(mail);
  }
  // Stops `action` at each of its steps in turn, from the same start each time.
  void CheckEveryStop(const std::function<void()>& prepare, const std::function<void()>& action, int leastStops) {
    fs::remove_all(fc::SaveFile::PathOf(""));
    prepare();
    const Files before = SaveFolder();
    action();
    fc::SaveTransaction::Recover(SaveSlot::Folder(0));
    const Files after = SaveFolder();
    ASSERT_NE(before, after);
    int stops = 0;
    for (int n = 0;; ++n) {
      fs::remove_all(fc::SaveFile::PathOf(""));
      prepare();
      bool finished = RunStoppedAt(n, action);
      fc::SaveTransaction::Recover(SaveSlot::Folder(0));  // the next start
      const Files now = SaveFolder();
      EXPECT_TRUE(now == before || now == after) << "stopped at step " << n << ": a mixed slot";
      if (finished) break;
      ++stops;
    }
    EXPECT_GE(stops, leastStops);  // every file's write, flush and rename was a stop
  }
};

}  // namespace

TEST_F(SlotTransaction, ASaveStoppedAtAnyStepLeavesTheOldOrTheNewSave) {
  auto oldSave = [&] {
    user->characterName = "老存档";
    GameDate::month = 8;
    MailInterface::mails.clear();
    LoadingInformation::index = 0;
    slot_save::SaveCareer(slot_save::Road::SlotScreen, *user);
    MakeNewState();
  };
  CheckEveryStop(oldSave, [&] { slot_save::SaveCareer(slot_save::Road::WeeklySave, *user); }, 4 * 11);
}

TEST_F(SlotTransaction, AFirstStoreOrADeletionStoppedAtAnyStepIsWholeOrNotDone) {
  auto damagedOldSlot = [&] {
    // What an earlier career left behind: the first store must not inherit it.
    LoadingInformation::index = 0;
    MailInterface::mails = {MailInterface::Mail{}};
    slot_save::SaveCareer(slot_save::Road::SlotScreen, *user);
    fs::remove(fc::SaveFile::PathOf(SaveSlot::File(0, "player.txt")));
  };
  CheckEveryStop(damagedOldSlot, [&] { slot_save::StoreNewFootballer(*user); }, 4 * 2);
  EXPECT_FALSE(fs::exists(fc::SaveFile::PathOf(SaveSlot::File(0, "mail.txt"))));

  CheckEveryStop(damagedOldSlot, [&] { slot_save::DeleteSlot(0); }, 3);
}

TEST_F(SlotTransaction, AFailingStepKeepsTheOldSaveAndNamesTheCause) {
  slot_save::SaveCareer(slot_save::Road::SlotScreen, *user);
  const Files before = SaveFolder();
  MakeNewState();
  struct Case {
    const char* step;
    std::errc cause;
    const char* words;
  };
  for (const Case& c : {Case{"write", std::errc::read_only_file_system, "存档文件夹是只读的"},
                        Case{"flush", std::errc::no_space_on_device, "磁盘空间不足"},
                        Case{"rename", std::errc::permission_denied, "没有写入存档文件夹的权限"},
                        Case{"link", std::errc::io_error, "无法写入存档文件"}}) {
    for (int skip : {0, 5}) {
      int seen = 0;
      fc::FileSteps::before = [&](std::string_view step, const fs::path& path) {
        if (step == c.step && seen++ == skip)
          throw fc::SaveError(path.string() + ": refused", std::make_error_code(c.cause));
      };
      try {
        slot_save::SaveCareer(slot_save::Road::WeeklySave, *user);
        ADD_FAILURE() << c.step << " " << skip << ": the save was reported as done";
      } catch (const fc::SaveError& e) {
        EXPECT_EQ(slot_save::SaveFailed(0, e), std::string("存档1保存失败：") + c.words + "。原有存档没有改变。");
      }
      fc::FileSteps::Reset();
      EXPECT_EQ(SaveFolder(), before) << c.step << " " << skip;
    }
  }
}

TEST(SaveFileWrite, AFileThatCannotBeReplacedNamesTheRealCause) {
  // A folder stands where the file should go: the rename over it fails.
  fs::create_directories(fc::SaveFile::PathOf("Loading0/player.txt/inside"));
  try {
    fc::SaveFile::Write("Loading0/player.txt", [](fc::RecordWriter& w) { w.WriteText("{}"); });
    FAIL() << "the write was reported as done";
  } catch (const fc::SaveError& e) {
    std::string what = e.what();
    EXPECT_NE(what.find("cannot replace the file"), std::string::npos) << what;
    EXPECT_EQ(what.find("Success"), std::string::npos) << what;
    EXPECT_TRUE(e.cause);
  }
  EXPECT_FALSE(fs::exists(fc::SaveFile::PathOf("Loading0/player.txt.tmp")));
}

TEST_F(SlotTransaction, ASlotThatIsASymbolicLinkIsReplacedWithoutTouchingTheFolderItPointsTo) {
  fs::remove_all(fc::SaveFile::PathOf(""));
  slot_save::SaveCareer(slot_save::Road::SlotScreen, *user);
  // The slot's folder is moved elsewhere, with a left-over temporary file,
  // and the slot becomes a link to it.
  const fs::path slot = fc::SaveFile::PathOf(SaveSlot::Folder(0));
  const fs::path elsewhere = fc::SaveFile::PathOf("") / "elsewhere";
  fs::rename(slot, elsewhere);
  std::ofstream(elsewhere / "notes.txt.tmp") << "kept";
  fs::create_directory_symlink(elsewhere, slot);
  auto outside = [&] {
    Files files;
    for (const auto& entry : fs::directory_iterator(elsewhere)) {
      std::ifstream in(entry.path(), std::ios::binary);
      files[entry.path().filename().string() + " links " + std::to_string(fs::hard_link_count(entry.path()))] =
          std::string(std::istreambuf_iterator<char>(in), {});
    }
    return files;
  };
  const Files before = outside();

  fc::SaveTransaction::Recover(SaveSlot::Folder(0));  // the next start
  MakeNewState();
  for (auto start : {fc::SaveTransaction::Start::KeepingOtherFiles, fc::SaveTransaction::Start::Empty}) {
    fs::remove_all(slot);  // the link, or the folder the last save put in its place
    fs::create_directory_symlink(elsewhere, slot);
    fc::SaveTransaction save(SaveSlot::Folder(0), start);
    fc::SaveFile::Write(SaveSlot::File(0, "time.txt"), [](fc::RecordWriter& w) { w.WriteText("{}"); });
    save.Commit();
    EXPECT_FALSE(fs::is_symlink(fs::symlink_status(slot)));
    EXPECT_FALSE(fs::exists(slot / "player.txt"));  // nothing carried over from the linked folder
    EXPECT_EQ(outside(), before);
  }
  // The career's own save on the linked slot: the slot check names it
  // damaged and the save writes a folder of its own.
  fs::remove_all(slot);
  fs::create_directory_symlink(elsewhere, slot);
  slot_save::SaveCareer(slot_save::Road::SlotScreen, *user);
  EXPECT_FALSE(fs::is_symlink(fs::symlink_status(slot)));
  EXPECT_TRUE(fs::exists(slot / "player.txt"));
  EXPECT_EQ(outside(), before);
}
