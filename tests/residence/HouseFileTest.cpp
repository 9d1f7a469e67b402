// The houses of a slot: written by both saves that write the slot, read back
// by a load as they were, and a slot without the file loading with no houses.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "WorldFixture.h"
#include "app/ScreenSetCatalog.h"
#include "calendar/GameDate.h"
#include "calendar/GameSchedule.h"
#include "footballer/Character.h"
#include "match_screens/WeeklySettlementInterface.h"
#include "platform/Driver.h"
#include "platform/Runtime.h"
#include "platform/SaveFile.h"
#include "residence/ResidencePurchasePropertyInterface.h"
#include "slot_screens/LoadingInformation.h"
#include "saves/Save.h"
#include "saves/SaveBeginnerPanel.h"
#include "saves/SaveHouses.h"
#include "saves/SaveSchedule.h"
#include "saves/SaveSlot.h"
#include "saves/SaveTeams.h"
#include "saves/SaveTime.h"
#include "game/CreateTeams.h"
#include "game/LoadPlayer.h"
#include "world/Statics.h"

namespace {

using R = ResidencePurchasePropertyInterface;

struct RunningScreens {
  RunningScreens() { fc::RegisterScreenSets(); }
  fc::Runtime runtime;
  fc::Driver driver{runtime};
  bool Open(const std::string& name) { return runtime.LoadScreenSet(name); }
};

// A slot after the club choice, saved by `save` with an owned house (its
// bedroom upgraded), a house on sale and the market's offers.
void SaveCareerWithHouses(int slot, const std::function<void(Character&)>& save) {
  WorldFixture world;
  Character& user = world.AddUser(5);
  user.location = "北京东";
  LoadingInformation::index = LoadingInformation::loadOrSavaIndex = slot;
  GameDate::year = 2022;
  GameSchedule::CreatYearCalendar();
  SaveBeginnerPanel().SavePanel();
  for (int k = 0; k < 4; ++k) {
    R::purchasePropertyList.push_back(R::NewHouse(k));
    R::leasePropertyList.push_back(R::NewHouse(k));
  }
  R::HouseRef owned = R::NewHouse4();
  owned->houseBedRoomGrade = "S";
  R::myPropertyList = {owned};
  R::mySellingPropertyList = {R::NewHouse2()};
  save(user);
}

std::string Fields(const R::HouseList& list) {
  std::string all;
  for (const auto& house : list)
    all += house->type + house->houseLot + house->houseBedRoomGrade + std::to_string(house->houseArea) + "/" +
           std::to_string(house->housePrice) + "/" + std::to_string(house->houseGuestRooms.size()) + ";";
  return all;
}

}  // namespace

TEST(HouseFile, BothSavesWriteTheHousesAndALoadBringsThemBack) {
  const std::function<void(Character&)> writers[] = {
      [](Character& user) {
        LoadingInformation slots;
        slots.player = &user;
        slots.SaveFile();
      },
      [](Character&) { WeeklySettlementInterface().SaveGame(); },
  };
  for (const auto& writer : writers) {
    fc::ResetAllStatics();
    SaveCareerWithHouses(1, writer);
    ASSERT_TRUE(fc::SaveFile::Exists(SaveSlot::File(1, "houses.txt")));
    const std::string offers = Fields(R::purchasePropertyList), rents = Fields(R::leasePropertyList);
    const std::string owned = Fields(R::myPropertyList), selling = Fields(R::mySellingPropertyList);

    // Another career's houses in memory are replaced by the slot's.
    fc::ResetAllStatics();
    R::myLeasePropertyList = {R::NewHouse1()};
    LoadingInformation::index = LoadingInformation::loadOrSavaIndex = 1;
    RunningScreens screens;
    ASSERT_TRUE(screens.Open("Game"));
    EXPECT_EQ(Fields(R::purchasePropertyList), offers);
    EXPECT_EQ(Fields(R::leasePropertyList), rents);
    EXPECT_EQ(Fields(R::myPropertyList), owned);
    EXPECT_EQ(Fields(R::mySellingPropertyList), selling);
    EXPECT_TRUE(R::myLeasePropertyList.empty());
    ASSERT_EQ(R::myPropertyList.size(), 1u);
    EXPECT_EQ(R::myPropertyList[0]->houseBedRoomGrade, "S");
  }
}

TEST(HouseFile, ASlotWithoutTheFileLoadsWithNoHouses) {
  SaveCareerWithHouses(2, [](Character& user) {
    LoadingInformation slots;
    slots.player = &user;
    slots.SaveFile();
  });
  std::filesystem::remove(fc::SaveFile::PathOf(SaveSlot::File(2, "houses.txt")));
  fc::ResetAllStatics();
  R::myPropertyList = {R::NewHouse3()};  // left from a career played before in this run
  R::purchasePropertyList = {R::NewHouse1()};
  LoadingInformation::index = LoadingInformation::loadOrSavaIndex = 2;
  RunningScreens screens;
  ASSERT_TRUE(screens.Open("Game"));
  EXPECT_FALSE(screens.driver.IsShown("errorPanel"));
  for (const R::HouseList* list : {&R::purchasePropertyList, &R::leasePropertyList, &R::myPropertyList,
                                   &R::mySellingPropertyList, &R::myLeasePropertyList})
    EXPECT_TRUE(list->empty());
}

TEST(HouseFile, LoadingAgainAfterTheTitleKeepsTheSlotsHouses) {
  SaveCareerWithHouses(3, [](Character& user) {
    LoadingInformation slots;
    slots.player = &user;
    slots.SaveFile();
  });
  fc::ResetAllStatics();
  LoadingInformation::index = LoadingInformation::loadOrSavaIndex = 3;
  RunningScreens screens;
  ASSERT_TRUE(screens.Open("Game"));
  R::myPropertyList.push_back(R::NewHouse1());  // bought after the load, never saved
  // The title closes the career: its footballer is no longer published.
  ASSERT_TRUE(screens.Open("MainInterface"));
  EXPECT_EQ(LoadPlayer::playerCharacter, nullptr);
  ASSERT_TRUE(screens.Open("Game"));
  ASSERT_NE(LoadPlayer::playerCharacter, nullptr);
  ASSERT_EQ(R::myPropertyList.size(), 1u);
  EXPECT_EQ(R::myPropertyList[0]->type, "庄园");
}

TEST(HouseFile, ANewCareerStartsWithNoHouses) {
  // A footballer just stored into slot 4, as the slot screen does after the wizard.
  GameDate::year = 2022;
  LoadingInformation::index = LoadingInformation::loadOrSavaIndex = 4;
  SaveTime::SaveGameTime(SaveTime::CareerStart());
  Character footballer;
  footballer.CreatCharacter(0);
  footballer.characterName = "新球员";
  Save::SavePlayer(footballer);
  LoadingInformation::IsCreate = true;
  R::myPropertyList = {R::NewHouse2()};  // the career played before in this run
  R::leasePropertyList = {R::NewHouse1()};
  RunningScreens screens;
  ASSERT_TRUE(screens.Open("Game"));
  EXPECT_TRUE(R::myPropertyList.empty());
  EXPECT_TRUE(R::leasePropertyList.empty());
}
