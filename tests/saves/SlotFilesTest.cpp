// The files of a save slot: what each writer stores, what each reader gives
// back, which slot number each uses and what a missing file leaves behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "WorldFixture.h"
#include "calendar/GameDate.h"
#include "calendar/GameSchedule.h"
#include "calendar_screens/SetSchedulePanel.h"
#include "career/CaptainApplicationInterface.h"
#include "career/HotNewsInterface.h"
#include "career/LeaveInterface.h"
#include "career/MailInterface.h"
#include "career/Manager_officeInterface.h"
#include "career/MapInterface.h"
#include "career/PenaltyOrderInterface.h"
#include "club/Team.h"
#include "footballer/Character.h"
#include "offers/EndPanelInterface.h"
#include "offers/RecommendInterface.h"
#include "platform/Node.h"
#include "platform/SaveFile.h"
#include "slot_screens/LoadingInformation.h"
#include "saves/Save.h"
#include "saves/SaveBeginnerPanel.h"
#include "saves/SaveContractRecommend.h"
#include "saves/SaveCoolingTime.h"
#include "saves/SaveHotNews.h"
#include "saves/SaveLwzPlot.h"
#include "saves/SaveMail.h"
#include "saves/SaveSchedule.h"
#include "saves/SaveSlot.h"
#include "saves/SaveTeams.h"
#include "saves/SaveTime.h"
#include "saves/SaveWeekSchedule.h"
#include "world/Statics.h"
#include "game/CreateTeams.h"

namespace {

// Counts by reading to the end of the file, so it relies on each ReadText consuming exactly one
// record.
int CountRecords(const std::string& relative) {
  int count = 0;
  fc::SaveFile::Read(relative, [&](fc::RecordReader& r) {
    while (!r.AtEnd()) {
      r.ReadText();
      ++count;
    }
  });
  return count;
}

// Fills the static state behind all six side files. Each value differs from what a missing file
// gives, so a field that is not saved or not loaded shows up. The tests below repeat these values,
// so a change here must be made there too.
void SetSideState() {
  MailInterface::Mail mail;
  mail.title = "系统邮件";
  mail.attitudeForMail = 1;
  MailInterface::mails = {mail};
  HotNewsInterface::HotNews news;
  news.title = "欢迎新闻";
  news.type = "SeasonStart";
  news.attitudeForMail = 2;
  HotNewsInterface::hotNews = {news};
  PenaltyOrderInterface::year = 2023;
  LeaveInterface::leaveMonthCount = 3;
  CaptainApplicationInterface::day = 9;
  // Type and location get different numbers, so swapping them on the way through the file would be
  // noticed.
  SetSchedulePanel::weekScheDules[13] = {4, 2};
  EndPanelInterface::negotiationCount = 2;
  EndPanelInterface::isAcceptContract = true;
  RecommendInterface::mainPanelTeam2Name = "远方俱乐部";
  // A negative value, which must survive the file as it is; a missing file gives 0.
  RecommendInterface::team3ChooseContractSuspensionFineImage = -1;
  RecommendInterface::team1IsNew = true;
  // The plot flags live in two classes but go through one writer, SaveLwzPlot.
  MapInterface::isLwzPlot1 = true;
  MapInterface::endPlot2Day = 17;
  Manager_officeInterface::isLwzPlot3 = true;
}

// Each writer is a temporary that gathers its values from the statics and stores them in the slot
// named by LoadingInformation::index, so that must be set first.
void SaveSideState() {
  SaveMail().SaveMailInformation();
  SaveHotNews().SaveHotNewsInformation();
  SaveCoolingTime().SaveCoolingTimeInformation();
  SaveWeekSchedule().SaveWeekScheduleInformation();
  SaveContractRecommend().SaveContractRecommendInformation();
  SaveLwzPlot().SaveLwzPlotInformation();
}

// The counterpart of SaveSideState, with the same six classes. The readers are temporaries too, so
// what they load has to end up in the statics.
void LoadSideState() {
  SaveMail().LoadMailInformation();
  SaveHotNews().LoadHotNewsInformation();
  SaveCoolingTime().LoadCoolingTimeInformation();
  SaveWeekSchedule().LoadWeekScheduleInformation();
  SaveContractRecommend().LoadContractRecommendInformation();
  SaveLwzPlot().LoadLwzPlotInformation();
}

}  // namespace

TEST(SlotFiles, SideStateComesBackAsItWasSaved) {
  LoadingInformation::index = 2;
  SetSideState();
  SaveSideState();
  // Without this the checks would pass on the values still in memory even if nothing had been
  // loaded. The slot number is set again afterwards because it is static state as well.
  fc::ResetAllStatics();
  LoadingInformation::index = 2;
  LoadSideState();

  // Asserted, not just expected, because the next lines index the first element.
  ASSERT_EQ(MailInterface::mails.size(), 1u);
  EXPECT_EQ(MailInterface::mails[0].title, "系统邮件");
  EXPECT_EQ(MailInterface::mails[0].attitudeForMail, 1);  // still answered
  ASSERT_EQ(HotNewsInterface::hotNews.size(), 1u);
  EXPECT_EQ(HotNewsInterface::hotNews[0].type, "SeasonStart");
  EXPECT_EQ(HotNewsInterface::hotNews[0].attitudeForMail, 2);
  EXPECT_EQ(PenaltyOrderInterface::year, 2023);
  EXPECT_EQ(LeaveInterface::leaveMonthCount, 3);
  EXPECT_EQ(CaptainApplicationInterface::day, 9);
  EXPECT_EQ(SetSchedulePanel::weekScheDules[13].type, 4);
  EXPECT_EQ(SetSchedulePanel::weekScheDules[13].location, 2);
  EXPECT_EQ(EndPanelInterface::negotiationCount, 2);
  EXPECT_TRUE(EndPanelInterface::isAcceptContract);
  EXPECT_EQ(RecommendInterface::mainPanelTeam2Name, "远方俱乐部");
  EXPECT_EQ(RecommendInterface::team3ChooseContractSuspensionFineImage, -1);
  EXPECT_TRUE(RecommendInterface::team1IsNew);
  EXPECT_TRUE(MapInterface::isLwzPlot1);
  EXPECT_EQ(MapInterface::endPlot2Day, 17);
  EXPECT_TRUE(Manager_officeInterface::isLwzPlot3);
  // This flag was not set, so it shows that its neighbour's value did not spill into it.
  EXPECT_FALSE(Manager_officeInterface::isLwzPlot2);
}

TEST(SlotFiles, MissingSideStateFilesGiveTheDefaults) {
  // The state is filled first, so the defaults below prove that loading from an empty slot
  // overwrites what was there and does not merely leave it alone. Values of one career therefore
  // do not carry over into another.
  SetSideState();
  LoadingInformation::index = 0;  // an empty slot
  LoadSideState();
  EXPECT_TRUE(MailInterface::mails.empty());
  EXPECT_TRUE(HotNewsInterface::hotNews.empty());
  EXPECT_EQ(PenaltyOrderInterface::year, 0);  // 0, not the program-start -1: every request is open
  EXPECT_EQ(CaptainApplicationInterface::day, 0);
  EXPECT_EQ(LeaveInterface::leaveMonthCount, 0);
  EXPECT_EQ(SetSchedulePanel::weekScheDules[13].type, 0);
  EXPECT_EQ(EndPanelInterface::negotiationCount, 0);
  EXPECT_FALSE(EndPanelInterface::isAcceptContract);
  EXPECT_EQ(RecommendInterface::mainPanelTeam2Name, "");
  EXPECT_EQ(RecommendInterface::team3ChooseContractSuspensionFineImage, 0);
  EXPECT_FALSE(MapInterface::isLwzPlot1);
  EXPECT_EQ(MapInterface::endPlot2Day, 0);
  EXPECT_FALSE(Manager_officeInterface::isLwzPlot3);
}

// Pins the number and order of the fields. Team 1 takes 3 to 30, which is 28 fields; 31 to 86 are
// 56 more, two further runs of 28, and 3 + 3 x 28 = 87. Checking the ends of the runs catches a
// field added, dropped or moved across them.
TEST(SlotFiles, ContractRecordHoldsTheEightySevenFieldsInOrder) {
  constexpr auto& names = fc::kFieldNamesOf<SaveContractRecommend>;
  ASSERT_EQ(names.size(), 87u);
  EXPECT_EQ(names[0], "negotiationCount");
  EXPECT_EQ(names[3], "mainPanelTeam1EmblemIndex");
  EXPECT_EQ(names[30], "team1ChooseContractSuspensionFineImage");
  EXPECT_EQ(names[31], "mainPanelTeam2EmblemIndex");
  EXPECT_EQ(names[86], "team3ChooseContractSuspensionFineImage");
  EXPECT_EQ(fc::kFieldNamesOf<SaveCoolingTime>.size(), 20u);
  EXPECT_EQ(fc::kFieldNamesOf<SaveCoolingTime>[13], "leaveLeaveMonthCount");
}

// Unlike the side state, these readers do not reset anything when their file is missing. Each
// target is given a telltale value first, so untouched can be told from cleared.
TEST(SlotFiles, ReadersThatLeaveTheirTargetsWhenTheFileIsMissing) {
  LoadingInformation::index = 1;
  Character footballer;
  footballer.characterName = "留着";
  Save::LoadPlayer(footballer);
  EXPECT_EQ(footballer.characterName, "留着");
  SaveTime time;
  time.year = 7;
  SaveTime::LoadGameTime(1, time);
  EXPECT_EQ(time.year, 7);
  SaveBeginnerPanel flag;
  flag.LoadPanel();
  EXPECT_FALSE(flag.isBeginner);
  // There is no target to leave alone here: a missing plan is reported as a null pointer, which
  // callers must test for.
  EXPECT_EQ(SaveSchedule::LoadGameSchedule(), nullptr);
  fc::Node parent("Clubs");
  SaveTeams teams;
  // With no file there are no clubs, and no nodes are hung under the parent either.
  teams.LoadTeam(nullptr, nullptr, parent);
  EXPECT_TRUE(teams.teams.empty());
  EXPECT_EQ(parent.ChildCount(), 0);
}

// Two ways of choosing a slot are told apart: LoadGameTime takes it as an argument, while the plan
// and the beginner flag follow LoadingInformation::index.
TEST(SlotFiles, TimeAndPlanUseTheirSlots) {
  GameDate::year = 2023;
  GameDate::month = 3;
  GameDate::day = 3;
  GameDate::week = "周五";
  GameDate::currentTime = 1;
  LoadingInformation::index = 1;
  SaveTime::SaveGameTime(SaveTime::FromGameDate());
  GameSchedule::CreatYearCalendar();
  // One marked day shows that the plan's contents come back, not just its length.
  GameSchedule::scheduleDates[5].time2 = "青训营比赛日";
  SaveSchedule::SaveGameSchedule();
  // Saving is itself what marks the slot: the object is fresh and its flag is never set here, yet
  // loading gives true below.
  SaveBeginnerPanel().SavePanel();

  // Moved away from slot 1 on purpose, so that a reader using the wrong slot number would find
  // nothing.
  LoadingInformation::index = 0;
  SaveTime other;
  SaveTime::LoadGameTime(1, other);  // the slot is the argument, not index
  EXPECT_EQ(other.year, 2023);
  EXPECT_EQ(other.week, "周五");
  EXPECT_EQ(other.currentTime, 1);
  EXPECT_EQ(SaveSchedule::LoadGameSchedule(), nullptr);  // slot 0 has no plan

  LoadingInformation::index = 1;
  auto plan = SaveSchedule::LoadGameSchedule();
  ASSERT_NE(plan, nullptr);
  // 52 weeks of 7 days.
  ASSERT_EQ(plan->scheduleDates.size(), 364u);
  EXPECT_EQ(plan->scheduleDates[5].time2, "青训营比赛日");
  SaveBeginnerPanel flag;
  flag.LoadPanel();
  EXPECT_TRUE(flag.isBeginner);
}

TEST(SlotFiles, ClubsFileHoldsEveryClubAndFootballerAndRebuildsTheirNodes) {
  WorldFixture world;
  Character& user = world.AddUser(3);
  user.characterName = "主角";
  LoadingInformation::index = 0;
  SaveTeams saved;
  // SaveTeam writes the object's own list, so the world's club pointers are copied into it first.
  saved.teams = CreateTeams::playerteams;
  saved.SaveTeam();
  // One record for the file, one for each of the 16 clubs and one for each footballer: 15 clubs
  // have 33, and the user's club has 34.
  EXPECT_EQ(CountRecords(SaveSlot::File(0, "teams.txt")), 546);  // 1 + 16 + 15 x 33 + 34

  // LoadTeam builds the node tree under this parent: a node for each club, named after it, and
  // under that a node for each of its footballers.
  fc::Node parent("Clubs");
  SaveTeams loaded;
  loaded.LoadTeam(nullptr, nullptr, parent);
  ASSERT_EQ(loaded.teams.size(), 16u);
  ASSERT_EQ(parent.ChildCount(), 16);
  for (int i = 0; i < 16; ++i) {
    Team* team = loaded.teams[i];
    const Team& original = *CreateTeams::playerteams[i];
    EXPECT_EQ(team->teamName, original.teamName);
    EXPECT_EQ(team->node()->name(), original.teamName);
    ASSERT_EQ(team->characters.size(), original.characters.size());
    EXPECT_EQ(team->cloneCharacter.size(), original.cloneCharacter.size());
    // Only the length of this list survives. The loaded entries are null, so they must not be
    // followed until something fills them.
    for (Character* copy : team->cloneCharacter) EXPECT_EQ(copy, nullptr);
    for (size_t j = 0; j < team->characters.size(); ++j) {
      EXPECT_EQ(team->characters[j]->node()->name(), team->characters[j]->characterName);
      EXPECT_EQ(team->characters[j]->node()->parent(), team->node());
    }
  }
  // AddUser counts clubs from 1, so club 3 is at index 2. The user was added last and stays last
  // after loading.
  const Team& userClub = *loaded.teams[2];
  ASSERT_EQ(userClub.characters.size(), 34u);
  EXPECT_EQ(userClub.characters.back()->characterName, "主角");
  EXPECT_NE(userClub.characters.back(), &user);  // a copy, not the user's object
}

// The counts in the file promise more records than it holds. Loading must throw and not return
// with only some of the clubs.
TEST(SlotFiles, ClubsFileShorterThanItsCountsIsAnError) {
  WorldFixture world;
  LoadingInformation::index = 0;
  SaveTeams saved;
  saved.teams = CreateTeams::playerteams;
  saved.SaveTeam();
  auto path = fc::SaveFile::PathOf(SaveSlot::File(0, "teams.txt"));
  // Cutting the file in half keeps its beginning, so reading starts normally and runs out partway.
  std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);
  fc::Node parent("Clubs");
  SaveTeams loaded;
  EXPECT_THROW(loaded.LoadTeam(nullptr, nullptr, parent), fc::SaveError);
}

TEST(SlotFiles, SavingTwiceOverwritesAndLeavesOtherFiles) {
  LoadingInformation::index = 0;
  // Written before the footballer, so that both later saves have the chance to disturb it; the
  // last line checks that it is still there.
  SaveBeginnerPanel().SavePanel();
  Character first;
  first.characterName = "一";
  Save::SavePlayer(first);
  Character second;
  second.characterName = "二";
  Save::SavePlayer(second);
  Character read;
  Save::LoadPlayer(read);
  // The second store replaces the first and is not appended to it.
  EXPECT_EQ(read.characterName, "二");
  EXPECT_TRUE(SaveSlot::IsOccupied(0));
  EXPECT_FALSE(SaveSlot::IsOccupied(1));
  EXPECT_TRUE(fc::SaveFile::Exists(SaveSlot::File(0, "beginner.txt")));
}
