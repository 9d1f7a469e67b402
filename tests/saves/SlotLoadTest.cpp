// A load reads and checks the whole slot first: a damaged slot is named with
// what is wrong, the game stays where it was, the list shows every other slot,
// and a later load of a sound slot works.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include "SaveSlotFixture.h"
#include "TestDir.h"
#include "WorldFixture.h"
#include "calendar/GameSchedule.h"
#include "calendar_screens/SetSchedulePanel.h"
#include "career/HotNewsInterface.h"
#include "career/LeaveInterface.h"
#include "career/MailInterface.h"
#include "loop/ContinueBtn.h"
#include "club/Team.h"
#include "platform/Node.h"
#include "platform/SaveFile.h"
#include "platform/SaveRecord.h"
#include "platform/ScreenSets.h"
#include "platform/Text.h"
#include "residence/ResidencePurchasePropertyInterface.h"
#include "saves/SaveHouses.h"
#include "saves/SaveSlot.h"
#include "saves/SaveWeekSchedule.h"
#include "saves/SlotCheck.h"
#include "saves/SlotLoad.h"
#include "saves/SlotSave.h"
#include "slot_screens/SlotScreen.h"
#include "world/Career.h"
#include "game/CreateTeams.h"
#include "game/LoadPlayer.h"

namespace fs = std::filesystem;

namespace {

// Gives the real disk path of a slot's file, so that a test can cut, remove or link it with the
// standard library alone, past the checks and framing of SaveFile.
fs::path PathOf(int slot, const char* file) { return fc::SaveFile::PathOf(SaveSlot::File(slot, file)); }

// Reads the raw bytes without parsing them. A file that cannot be opened gives an empty string,
// not an error, so two missing files compare as equal.
std::string Bytes(int slot, const char* file) {
  std::ifstream in(PathOf(slot, file), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Replaces the file with exactly these bytes: no record is framed around them, as SaveFile::Write
// would do. The temporary stream closes at the end of the statement, so the next reader finds
// everything on disk.
void Put(int slot, const char* file, const std::string& bytes) {
  std::ofstream(PathOf(slot, file), std::ios::binary | std::ios::trunc) << bytes;
}

// Slots 0 and 1 hold the same career, past the club choice.
struct SavedCareers : ::testing::Test {
  RunningScreens screens;
  void SetUp() override {
    {
      // The world lives only inside this block. It is gone before a test opens a screen, so the
      // career the tests load has to come from the files.
      WorldFixture world;
      // The test that loads twice looks for this footballer in playerteams[4], so the club number
      // given here and the index there must change together.
      Character& user = world.AddUser(5);
      user.characterName = "老玩家";
      user.year = "2006";
      user.month = "9";
      user.day = "15";
      GameDate::year = 2022;
      GameSchedule::CreatYearCalendar();
      for (int slot : {0, 1}) {
        // SaveCareer is given no slot: it writes to the one in LoadingInformation::index, which
        // therefore has to be set before each call.
        LoadingInformation::index = slot;
        slot_save::SaveCareer(slot_save::Road::SlotScreen, user);
      }
    }
    // -1 stands for no chosen slot. Without this the tests would start with slot 1 still chosen
    // from the loop.
    LoadingInformation::index = -1;
    // A screen set with nothing but the slot list and its load button. Loading needs no footballer
    // to save and no node to show after a first store, so both pointers are null.
    fc::ScreenSets::Register("SlotsOnly", [](fc::Node& root) {
      slot_screen::Buttons load{true, false, false, false};
      slot_screen::Build(root, load, nullptr, nullptr)->node()->SetActiveFlag(true);
    });
  }
  // A path that leads nowhere gives "(none)", so a comparison fails with a readable value and the
  // test does not crash on a null node.
  std::string Text(const std::string& path) {
    fc::Node* node = screens.runtime.root()->Find(path);
    return node ? node->GetComponent<fc::Text>()->text : "(none)";
  }
  // Presses slot k and the load button, then lets two frames pass.
  void Load(int k) {
    // A failed ASSERT returns from this helper only. The calling test goes on, so its own checks
    // of the screen set or the message still have to hold.
    ASSERT_TRUE(screens.driver.Press("LoadingFilePanel/Slots/Slot" + std::to_string(k)).ok());
    ASSERT_TRUE(screens.driver.Press("LoadingFilePanel/Buttons/LoadBtn").ok());
    // The press is not the end of a load: the tests look at the screen set's name only after these
    // frames have run.
    screens.runtime.Frame(0.02);
    screens.runtime.Frame(0.02);
  }
};

// Writes `file` of slot 0 (player.txt or the weekly snapshot) as slot 0's
// footballer changed by `change`.
std::function<void()> WithFootballer(const char* file, std::function<void(Character&)> change) {
  // The closure owns copies of its arguments, because it runs much later than it is made: when its
  // case comes up and slot 0 has been put back.
  return [file, change] {
    Character footballer;
    // The source is player.txt even when the target is the weekly snapshot, since the road used in
    // SetUp writes no snapshot that could be read here.
    const std::optional<std::string> bytes = fc::SaveFile::ReadBytes(SaveSlot::File(0, "player.txt"));
    ASSERT_TRUE(bytes.has_value());
    fc::RecordReader reader(*bytes, "player.txt");
    reader.Read(footballer);
    change(footballer);
    // Written through SaveFile, so the record is well formed. Only a check of the values
    // themselves can object to it.
    fc::SaveFile::Write(SaveSlot::File(0, file), [&](fc::RecordWriter& w) { w.Write(footballer); });
  };
}

// One way to spoil slot 0. The list must show file and problem joined by a full-width colon, so
// both are compared letter for letter; for a damaged folder, file holds the folder's name.
struct Damage {
  const char* file;
  std::function<void()> damage;
  const char* problem;
};

}  // namespace

TEST_F(SavedCareers, ADamagedSlotIsNamedWithWhatIsWrongAndTheGameStaysWhereItWas) {
  auto withTime = [](std::function<void(SaveTime&)> change) {
    return [change] {
      SaveTime t;
      SaveTime::LoadGameTime(0, t);
      change(t);
      // LoadGameTime takes the slot as an argument, but SaveGameTime does not, so the slot to
      // write is passed through the shared index.
      LoadingInformation::index = 0;
      SaveTime::SaveGameTime(t);
    };
  };
  const Damage cases[] = {
      {"teams.txt", [] { Put(0, "teams.txt", Bytes(0, "teams.txt").substr(0, Bytes(0, "teams.txt").size() / 2)); },
       "内容已损坏或不完整"},
      {"teams.txt",  // one footballer more than the counts announce
       [] { Put(0, "teams.txt", Bytes(0, "teams.txt") + Bytes(0, "player.txt")); }, "记录比应有的多"},
      {"teams.txt",  // the last footballer missing
       [] {
         std::string bytes = Bytes(0, "teams.txt");
         // Removes half the length of one footballer's record, so the file ends inside the last
         // footballer while the ones before stay whole. If player.txt had 2000 bytes, the last
         // 1000 bytes of teams.txt would go.
         Put(0, "teams.txt", bytes.substr(0, bytes.size() - Bytes(0, "player.txt").size() / 2));
       },
       "内容已损坏或不完整"},
      {"player.txt",
       [] {
         std::string bytes = Bytes(0, "player.txt");
         // XOR with a value other than zero changes each of the six bytes for certain, and the
         // file keeps its length. The damage can be found from the content only.
         for (size_t i = 0; i < 6; ++i) bytes[bytes.size() / 2 + i] ^= 0x5A;
         Put(0, "player.txt", bytes);
       },
       "内容已损坏或不完整"},
      {"player.txt", [] { fs::remove(PathOf(0, "player.txt")); }, "文件缺失"},
      {"time.txt", withTime([](SaveTime& t) { t.dayOfYearIndex = 400; }), "年内日序号超出范围（400）"},
      {"time.txt", withTime([](SaveTime& t) { t.dayOfYearIndex = -1; }), "年内日序号超出范围（-1）"},
      {"time.txt", withTime([](SaveTime& t) { t.year = INT_MIN; }), "年份超出范围（-2147483648）"},
      {"mail.txt",
       [] {
         fs::remove(PathOf(0, "mail.txt"));
         // The name still exists but belongs to a folder, so the expected problem is "cannot be
         // read" and not "missing".
         fs::create_directory(PathOf(0, "mail.txt"));
       },
       "无法读取（不是文件，或没有读取权限）"},
      {"weekSchedule.txt",
       [] {
         SaveWeekSchedule week;
         // The other days keep their defaults and the record is sound, so the activity 9 is the
         // one thing to object to.
         week.week[3].type = 9;
         fc::SaveFile::Write(SaveSlot::File(0, "weekSchedule.txt"), [&](fc::RecordWriter& w) { w.Write(week); });
       },
       "活动超出范围（9）"},
      {"weeklySettlement_MatchAndMoney.txt", [] { Put(0, "weeklySettlement_MatchAndMoney.txt", ""); },
       "内容已损坏或不完整"},
      // Money and counters beyond what the week's sums can add to.
      {"player.txt", WithFootballer("player.txt", [](Character& c) { c.money = INT64_MAX; }),
       "金钱超出范围（9223372036854775807）"},
      {"player.txt", WithFootballer("player.txt", [](Character& c) { c.money = -1'000'000'000'000'001; }),
       "金钱超出范围（-1000000000000001）"},
      {"player.txt", WithFootballer("player.txt", [](Character& c) { c.fansNumber = INT_MAX; }),
       "粉丝数超出范围（2147483647）"},
      {"player.txt",
       WithFootballer("player.txt", [](Character& c) { c.competitionInformation.goals = INT_MIN; }),
       "比赛数据超出范围（-2147483648）"},
      {"weeklySettlement_Character.txt",
       WithFootballer("weeklySettlement_Character.txt", [](Character& c) { c.trustValueOfHeadCoach = INT_MAX; }),
       "主教练信任值超出范围（2147483647）"},
      // An offer of the market with a price below zero would pay the buyer.
      {"houses.txt",
       [] {
         SaveHouses houses;
         for (int k = 0; k < 4; ++k) houses.purchasePropertyList.push_back(*ResidencePurchasePropertyInterface::NewHouse(k));
         // The bad price sits in the third of four offers, so a check that looked at the first
         // entry alone would miss it.
         houses.purchasePropertyList[2].housePrice = -1'000'000'000'000;
         fc::SaveFile::Write(SaveSlot::File(0, "houses.txt"), [&](fc::RecordWriter& w) { w.Write(houses); });
       },
       "价格超出范围（-1000000000000）"},
      {"houses.txt",
       [] {
         SaveHouses houses;
         houses.myLeasePropertyList.push_back(*ResidencePurchasePropertyInterface::NewHouse(0));
         // The house is a generated one with only its lot changed to a name the game does not
         // know.
         houses.myLeasePropertyList[0].houseLot = "天堂";
         fc::SaveFile::Write(SaveSlot::File(0, "houses.txt"), [&](fc::RecordWriter& w) { w.Write(houses); });
       },
       "地段不明（天堂）"},
      // A slot folder or a slot file that is a symbolic link is not read through.
      {"Loading0",
       [] {
         const fs::path elsewhere = TestDataDir() / "elsewhere";
         fs::remove_all(elsewhere);
         // The folder is moved whole, so each file would still read well through the link. What
         // must be refused is the link itself.
         fs::rename(fc::SaveFile::PathOf(SaveSlot::Folder(0)), elsewhere);
         fs::create_directory_symlink(elsewhere, fc::SaveFile::PathOf(SaveSlot::Folder(0)));
       },
       "是符号链接"},
      {"mail.txt",
       [] {
         fs::remove(PathOf(0, "mail.txt"));
         // The target is slot 1's sound mail, so following the link would find nothing wrong. The
         // old file is removed first because create_symlink fails on an existing path.
         fs::create_symlink(PathOf(1, "mail.txt"), PathOf(0, "mail.txt"));
       },
       "是符号链接"},
  };
  // Taken before the first damage, so each case starts from the same sound slot and shows its own
  // fault only. Without options, fs::copy takes the files directly in the folder and no
  // subfolders.
  const fs::path pristine = TestDataDir() / "pristine";
  fs::copy(fc::SaveFile::PathOf(SaveSlot::Folder(0)), pristine);
  for (const Damage& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " " + c.problem);
    // After the case that links the folder, this path is a symbolic link. remove_all deletes the
    // link and does not follow it to the target.
    fs::remove_all(fc::SaveFile::PathOf(SaveSlot::Folder(0)));
    fs::copy(pristine, fc::SaveFile::PathOf(SaveSlot::Folder(0)));
    c.damage();
    // The set is opened again for each case, so that the list is built from the files as they are
    // after the damage.
    ASSERT_TRUE(screens.Open("SlotsOnly"));
    // The row says what is wrong; the rows after it are listed as ever.
    EXPECT_EQ(Text("LoadingFilePanel/Slots/Slot0/PlayerName"), "存档已损坏");
    // A damaged slot has no game time to show, so the same label carries the file and its problem.
    EXPECT_EQ(Text("LoadingFilePanel/Slots/Slot0/GameTimeText"), std::string(c.file) + "：" + c.problem);
    EXPECT_EQ(Text("LoadingFilePanel/Slots/Slot1/PlayerName"), "老玩家");
    Load(0);
    EXPECT_EQ(screens.runtime.screenSetName(), "SlotsOnly");
    EXPECT_TRUE(screens.driver.IsShown("LoadingFilePanel/MessagePanel"));
    // Players count slots from one: index 0 is named 存档1 in the message.
    EXPECT_EQ(Text("LoadingFilePanel/MessagePanel/Message"),
              std::string("存档1已损坏，无法读取：") + c.file + "：" + c.problem + "。");
    // Still -1, as no career was loaded: a failed load must not claim the slot.
    EXPECT_EQ(LoadingInformation::loadOrSavaIndex, -1);
  }
}

TEST_F(SavedCareers, ALoadThatFailsInARunningCareerLeavesItAndTheNextLoadWorks) {
  ASSERT_TRUE(screens.Open("SlotsOnly"));
  Load(1);
  ASSERT_EQ(screens.runtime.screenSetName(), "Game");
  // The address is kept to prove identity. A career rebuilt with the same values would have the
  // same name but another footballer object.
  Character* running = LoadPlayer::playerCharacter;
  ASSERT_NE(running, nullptr);
  Put(0, "teams.txt", Bytes(0, "teams.txt").substr(0, 1000));

  screens.runtime.root()->Find("LoadingFilePanel")->Show();
  Load(0);
  EXPECT_EQ(Text("LoadingFilePanel/MessagePanel/Message"), "存档1已损坏，无法读取：teams.txt：内容已损坏或不完整。");
  EXPECT_EQ(LoadPlayer::playerCharacter, running);
  EXPECT_EQ(running->characterName, "老玩家");
  EXPECT_EQ(CreateTeams::playerteams.size(), 16u);
  // Still slot 1, the career that runs, and not slot 0, whose load failed.
  EXPECT_EQ(LoadingInformation::loadOrSavaIndex, 1);

  ASSERT_TRUE(screens.driver.Press("LoadingFilePanel/MessagePanel/CloseBtn").ok());
  Load(1);
  // The old pointer is not used from here on, because a load that succeeds may replace the
  // footballer it pointed to.
  ASSERT_NE(LoadPlayer::playerCharacter, nullptr);
  EXPECT_EQ(LoadPlayer::playerCharacter->characterName, "老玩家");
  ASSERT_EQ(CreateTeams::playerteams.size(), 16u);
  const auto& club = CreateTeams::playerteams[4]->characters;
  // The search compares pointers: the club must hold the very object that playerCharacter points
  // to, since a copy would drift apart from it.
  EXPECT_NE(std::find(club.begin(), club.end(), LoadPlayer::playerCharacter), club.end());

  // Back to the slot list alone: nothing points at the career's nodes any more.
  ASSERT_TRUE(screens.Open("SlotsOnly"));
  EXPECT_EQ(LoadPlayer::playerCharacter, nullptr);
  EXPECT_TRUE(CreateTeams::playerteams.empty());
}

TEST_F(SavedCareers, AFailedLoadLeavesEveryPartOfTheRunningCareerAsItWas) {
  ASSERT_TRUE(screens.Open("SlotsOnly"));
  Load(1);
  ASSERT_EQ(screens.runtime.screenSetName(), "Game");
  // State of the running career's own in the side groups.
  MailInterface::mails.push_back(MailInterface::Mail{"信", "教练", 2022, 8, 3, 0, "内容", false});
  HotNewsInterface::AddHotNews(HotNewsInterface::HotNews{"新闻", "标题", 2022, 8, 2, 0, "", false, "type"});
  // Like the other values set here, this lives in static state outside the footballer, where a
  // load that applied files one by one could overwrite it.
  SetSchedulePanel::weekScheDules[3] = {2, 1};
  ContinueBtn::isParticipateInPreompetitionTrainingOrTravelTime = true;
  LeaveInterface::leaveMonthCount = 2;
  GameDate::currentTime = 1;
  // Saves the running state by the same road into a spare slot, so that two moments can be
  // compared as files.
  auto saveTo = [](int slot) {
    LoadingInformation::index = slot;
    slot_save::SaveCareer(slot_save::Road::SlotScreen, *LoadPlayer::playerCharacter);
  };
  // Slot 2 holds the state before the failed load and slot 3, saved below, the state after it.
  // Equal bytes mean the load touched nothing that is saved.
  saveTo(2);
  // Only this file is spoiled. The rest of slot 0 is readable, so a load that took over parts
  // before checking all of them would show up in slot 3.
  Put(0, "mail.txt", "not a record");
  screens.runtime.root()->Find("LoadingFilePanel")->Show();
  Load(0);
  EXPECT_EQ(Text("LoadingFilePanel/MessagePanel/Message"), "存档1已损坏，无法读取：mail.txt：内容已损坏或不完整。");
  saveTo(3);
  for (const std::string& file : slot_check::FileNames()) {
    if (file == "weeklySettlement_Character.txt") continue;  // not written by this road
    EXPECT_EQ(Bytes(3, file.c_str()), Bytes(2, file.c_str())) << file;
  }
  // Guards the comparison above, in which two missing files would pass as equal: travel.txt must
  // exist and hold a value that is true.
  EXPECT_EQ(Bytes(3, "travel.txt").find("true") != std::string::npos, true);
}

TEST_F(SavedCareers, AWeeklySaveOverADamagedFileLeavesACareerThatLoadsPastTheTutorial) {
  ASSERT_TRUE(screens.Open("SlotsOnly"));
  Load(1);
  ASSERT_EQ(screens.runtime.screenSetName(), "Game");
  ASSERT_FALSE(screens.driver.IsShown("BeginnerPanel"));
  for (const std::string& file : slot_check::FileNames()) {
    if (file == "player.txt" || file == "time.txt") continue;
    SCOPED_TRACE(file);
    // One file is spoiled per pass, in the slot the running career came from. The save that
    // follows has to repair it before the next pass.
    Put(1, file.c_str(), "damaged after the load");
    slot_save::SaveCareer(slot_save::Road::WeeklySave, *LoadPlayer::playerCharacter);
    // The save went through: the slot it leaves is whole and a career past the club choice.
    EXPECT_NO_THROW(slot_check::Check(1));
    // Reads the slot into a Career object of its own, so the content can be checked while the
    // running career stays in place.
    std::shared_ptr<Career> saved = slot_load::Read(1);
    ASSERT_NE(saved, nullptr);
    EXPECT_FALSE(saved->slots.IsCreate);
    // Read against its name: true belongs to a career past the tutorial, which is why loading it
    // below shows no BeginnerPanel.
    EXPECT_TRUE(saved->world.isBeginner);
  }
  ASSERT_TRUE(screens.Open("SlotsOnly"));
  EXPECT_EQ(Text("LoadingFilePanel/Slots/Slot1/PlayerName"), "老玩家");
  Load(1);
  ASSERT_EQ(screens.runtime.screenSetName(), "Game");
  EXPECT_FALSE(screens.driver.IsShown("BeginnerPanel"));
  EXPECT_TRUE(screens.driver.IsShown("GameMainInterface"));
}

TEST_F(SavedCareers, ASlotMissingAFileThatEverySaveWritesIsListedAsDamaged) {
  for (const char* file : {"mail.txt", "lwzPlot.txt", "weeklySettlement_MatchAndMoney.txt", "beginner.txt"}) {
    SCOPED_TRACE(file);
    const fs::path kept = TestDataDir() / "kept";
    // copy_file fails when its target exists, so the copy of the pass before is cleared. Removing
    // a file that is not there is no error.
    fs::remove(kept);
    fs::copy_file(PathOf(0, file), kept);
    fs::remove(PathOf(0, file));
    ASSERT_TRUE(screens.Open("SlotsOnly"));
    EXPECT_EQ(Text("LoadingFilePanel/Slots/Slot0/PlayerName"), "存档已损坏");
    EXPECT_EQ(Text("LoadingFilePanel/Slots/Slot0/GameTimeText"), std::string(file) + "：文件缺失");
    // Put back so that the next pass lacks one file only and the row can name no other.
    fs::copy_file(kept, PathOf(0, file));
  }
  // Slots saved before the houses and the travel were kept load as ever.
  fs::remove(PathOf(0, "houses.txt"));
  fs::remove(PathOf(0, "travel.txt"));
  EXPECT_EQ(slot_check::Check(0).kind, slot_check::Slot::Kind::Career);
}

TEST_F(SavedCareers, MoneyAtItsBoundsAndACareersOwnFiguresPassTheCheck) {
  // Both bounds belong to the allowed range: 1'000'000'000'000'000 either way passes, while the
  // case list above has -1'000'000'000'000'001 refused.
  for (int64_t money : {int64_t{1'000'000'000'000'000}, int64_t{-1'000'000'000'000'000}}) {
    SCOPED_TRACE(money);
    // WithFootballer only returns a closure; the parentheses at the end run it at once on slot 0.
    WithFootballer("player.txt", [money](Character& c) {
      c.money = money;
      c.fansNumber = 1'000'000'000;
    })();
    EXPECT_EQ(slot_check::Check(0).player.money, money);
  }
  // Slot 1 is as the game saved it, so the ranges must not turn away ordinary figures.
  EXPECT_EQ(slot_check::Check(1).kind, slot_check::Slot::Kind::Career);
}
