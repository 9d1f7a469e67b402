// The career screens open a new career from a freshly stored footballer, or
// restore a saved one, and put the user's footballer back into his club.
#include <gtest/gtest.h>

#include "SaveSlotFixture.h"
#include "WorldFixture.h"
#include "calendar/GameSchedule.h"
#include "club/Team.h"
#include "loop/WeeklySettlementSystem.h"
#include <filesystem>

#include "platform/Log.h"
#include "platform/SaveFile.h"
#include "saves/SaveBeginnerPanel.h"
#include "saves/SaveSchedule.h"
#include "saves/SaveSlot.h"
#include "saves/SaveTeams.h"
#include "game/CreateTeams.h"
#include "game/LoadPlayer.h"
#include "world/Statics.h"

// Follows a slot that holds only a footballer through its first opening of the career screens: the
// clubs are made, checked in memory, then looked for as files in slot 1.
TEST(WorldCreation, NewCareerMakesAndStoresSixteenClubs) {
  StoreNewFootballer(1, 2023);
  // With the year wiped, the 2023 expected below must come from opening the screens and cannot be
  // a leftover of preparing the slot.
  GameDate::year = 0;
  RunningScreens screens;
  ASSERT_TRUE(screens.Open("Game"));

  EXPECT_FALSE(LoadingInformation::IsCreate);
  EXPECT_EQ(GameDate::year, 2023);
  EXPECT_EQ(GameDate::week, "周一");
  ASSERT_NE(LoadPlayer::playerCharacter, nullptr);
  EXPECT_EQ(LoadPlayer::playerCharacter->characterName, "新球员");
  // This has to stop the test on failure, because the loop below indexes entries 0 to 15 directly.
  ASSERT_EQ(CreateTeams::playerteams.size(), 16u);
  for (int i = 0; i < 16; ++i) {
    const Team& club = *CreateTeams::playerteams[i];
    // Club numbers and rankings count from 1 while list places and emblems count from 0: the club
    // at place 4 has number 5, ranking 5 and emblem 4.
    EXPECT_EQ(club.teamNumber, i + 1);
    EXPECT_EQ(club.teamName, CreateTeams::youthTrainingCampName[i]);
    EXPECT_EQ(club.node()->name(), club.teamName);
    EXPECT_EQ(club.teamEmblemIndex, i);
    EXPECT_EQ(club.stadiumName, "青年训练场" + std::to_string(i + 1));
    EXPECT_EQ(club.rankingOfYouthTrainingCampCompetitions, i + 1);
    for (const std::string* rank : {&club.teamRank, &club.coach.rank, &club.assistantCoach.rank,
                                    &club.psychologicalMentor.rank, &club.trainingGroundRank, &club.gymRank,
                                    &club.psychologicalCounselingRoomRank, &club.medicalRoomGrade})
      EXPECT_EQ(*rank, "A");
    EXPECT_EQ(club.teamLocation, "北京东");
    // The user has not chosen a club yet, so he is in none of these lists; a joined club holds 34.
    ASSERT_EQ(club.characters.size(), 33u);
    for (const Character* member : club.characters) {
      EXPECT_EQ(member->trustValueOfHeadCoach, 100);
      EXPECT_EQ(member->youthTrainingCampTeamNumber, i + 1);
      EXPECT_EQ(member->node()->name(), member->characterName);
    }
  }
  EXPECT_TRUE(fc::SaveFile::Exists(SaveSlot::File(1, "teams.txt")));
  EXPECT_TRUE(fc::SaveFile::Exists(SaveSlot::File(1, "schedule.txt")));
  EXPECT_TRUE(fc::SaveFile::Exists(SaveSlot::File(1, "weeklySettlement_Character.txt")));
  // The missing file goes together with the beginner panel being shown below. A slot prepared with
  // SaveBeginnerPanel opens on the main screen instead.
  EXPECT_FALSE(fc::SaveFile::Exists(SaveSlot::File(1, "beginner.txt")));
  EXPECT_EQ(GameSchedule::scheduleDates[0].time3, "休息");
  EXPECT_TRUE(screens.driver.IsShown("BeginnerPanel"));
  EXPECT_FALSE(screens.driver.IsShown("GameMainInterface"));
  EXPECT_FALSE(screens.driver.IsShown("errorPanel"));
}

namespace {

// A slot after the club choice: the user joined to club 5 and every file of
// the club choice written.
void StoreJoinedCareer(int slot) {
  // The clubs and the user live only until this function returns, so everything must be written
  // before then; callers get the files and no objects.
  WorldFixture world;
  Character& user = world.AddUser(5);
  user.characterName = "老玩家";
  // The save calls below take no slot argument, so the slot has to be selected here before the
  // first of them.
  LoadingInformation::index = slot;
  GameDate::year = 2022;
  SaveTime::SaveGameTime(SaveTime::FromGameDate());
  Save::SavePlayer(user);
  SaveTeams teams;
  teams.teams = CreateTeams::playerteams;
  teams.SaveTeam();
  // The plan is built from the year set above and must exist before the next line stores it.
  GameSchedule::CreatYearCalendar();
  SaveSchedule::SaveGameSchedule();
  SaveBeginnerPanel().SavePanel();
}

}  // namespace

TEST(WorldCreation, LoadingAJoinedCareerShowsTheMainScreenWithTheUserInHisClub) {
  StoreJoinedCareer(2);
  // Dropping the statics makes the checks below depend on the stored files alone. It also resets
  // the slot selection, so both indices are set after it, not before.
  fc::ResetAllStatics();
  LoadingInformation::index = LoadingInformation::loadOrSavaIndex = 2;
  RunningScreens screens;
  ASSERT_TRUE(screens.Open("Game"));

  ASSERT_EQ(CreateTeams::playerteams.size(), 16u);
  const Team& club = *CreateTeams::playerteams[4];
  // The 33 members of the fixture's club plus the user; 35 would mean he was added twice.
  ASSERT_EQ(club.characters.size(), 34u);
  // Addresses are compared, not names: a change made through LoadPlayer must show in the club's
  // list too, which an equal copy would not give.
  EXPECT_EQ(club.characters.back(), LoadPlayer::playerCharacter);  // the object itself
  // The weekly settlement must hold a different object, so later changes to the user do not alter
  // it.
  EXPECT_NE(WeeklySettlementSystem::playerCharacter, LoadPlayer::playerCharacter);
  EXPECT_FALSE(screens.driver.IsShown("BeginnerPanel"));
  EXPECT_TRUE(screens.driver.IsShown("GameMainInterface"));
  screens.driver.Frame();  // the main screen draws the card in its frame update
  EXPECT_NE(screens.driver.ReadText("GameMainInterface/middle/characterCard/head/names/nameText").find("老玩家"), std::string::npos);
  EXPECT_FALSE(screens.driver.IsShown("errorPanel"));
}

TEST(WorldCreation, LoadingWithoutClubsReportsTheUserCannotBePutBack) {
  StoreJoinedCareer(0);
  // Only the clubs go; the footballer's own file stays, so there is a user to restore but no club
  // to put him into.
  std::filesystem::remove(fc::SaveFile::PathOf(SaveSlot::File(0, "teams.txt")));
  fc::ResetAllStatics();
  LoadingInformation::index = LoadingInformation::loadOrSavaIndex = 0;
  RunningScreens screens;
  ASSERT_TRUE(screens.Open("Game"));
  EXPECT_TRUE(CreateTeams::playerteams.empty());
  EXPECT_TRUE(screens.driver.IsShown("errorPanel"));
  EXPECT_EQ(screens.driver.ReadText("errorPanel/Message"), "错误(Bug):加载游戏_队伍中玩家角色加载");
}

TEST(WorldCreation, LoadingASlotWithoutAPlanReportsIt) {
  StoreNewFootballer(0);
  // Set after the slot is stored and before the screens open, so that opening takes the loading
  // path and does not create a career with its plan.
  LoadingInformation::IsCreate = false;  // a slot that never reached its career
  RunningScreens screens;
  ASSERT_TRUE(screens.Open("Game"));
  EXPECT_EQ(screens.driver.ReadText("errorPanel/Message"), "错误(Bug):加载游戏_日程加载");
  EXPECT_TRUE(screens.driver.IsShown("BeginnerPanel"));
}
