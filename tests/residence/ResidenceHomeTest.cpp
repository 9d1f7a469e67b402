// The home screen: which house is the home, its room buttons, the bedroom's
// rest through the daily loop, the bedroom upgrade and the kitchen's plans.
#include <string>

#include "ResidenceFixture.h"
#include "calendar/GameDate.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "residence/ResidenceEnteringResidentialKitchenInterface.h"
#include "residence/ResidenceEnteringResidentialMainInterface.h"

namespace {

using ResidenceHome = ResidenceFixture;
using Home = ResidenceEnteringResidentialMainInterface;
// Both prefixes start below "residencePanel/", which the fixture's Press, Read and Shown put in
// front; direct driver calls must add it themselves. The closing slash lets a child's name follow
// directly.
constexpr const char* kHome = "enteringResidentialPanel/";
constexpr const char* kBedroom = "enteringResidentialPanel/roomPanels/bedRoomPanel/";

// Counts the visible ones among the eight room buttons, whichever they are.
int ShownRoomButtons(fc::Driver& driver) {
  int shown = 0;
  for (int i = 0; i < 8; ++i)
    shown += driver.IsShown("residencePanel/enteringResidentialPanel/rooms/roomBtn" + std::to_string(i));
  return shown;
}

}  // namespace

TEST_F(ResidenceHome, HomeIsTheOwnedHouseElseTheRentedOneElseTheDormitory) {
  struct Case {
    const char* owned;   // kind, or "" for none
    const char* rented;
    const char* name;
    int rooms;
  };
  // The last case holds both an owned and a rented house, and the owned estate wins. With neither,
  // the dormitory is the home.
  const Case cases[] = {{"", "", "球队宿舍", 2},     {"公寓", "", "公寓", 4},   {"", "平层", "平层", 5},
                        {"别墅", "", "别墅", 7},     {"庄园", "公寓", "庄园", 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The lists are static and the cases share one running screen, so the previous case's houses
    // must go first.
    R::myPropertyList.clear();
    R::myLeasePropertyList.clear();
    for (int k = 0; k < 4; ++k) {
      // An empty text matches no kind, which leaves that list empty.
      if (c.owned == std::string(R::kKinds[k])) R::myPropertyList.push_back(R::NewHouse(k));
      if (c.rented == std::string(R::kKinds[k])) R::myLeasePropertyList.push_back(R::NewHouse(k));
    }
    Open("enteringResidentialBtn");
    driver.Frame();
    EXPECT_EQ(Read(std::string(kHome) + "residenceName"), c.name);
    EXPECT_EQ(ShownRoomButtons(driver), c.rooms);
    EXPECT_TRUE(Shown(std::string(kBedroom)));
    if (!R::myPropertyList.empty()) {
      // Compares the references, not the contents: an upgrade made through a copy would never
      // reach the owned list.
      EXPECT_EQ(Home::house, R::myPropertyList[0]);  // the stored house itself
    }
    // The dormitory is no stored house: its bedroom is fixed at "E", it has no living room, and
    // its bedroom offers no upgrade.
    if (std::string(c.name) == "球队宿舍") {
      EXPECT_EQ(Read(std::string(kHome) + "facts/houseBedRoomGrade"), "E");
      EXPECT_EQ(Read(std::string(kHome) + "facts/houselivingRoomGrade"), "无");
      EXPECT_FALSE(Shown(std::string(kBedroom) + "actions/facilityUpgradeBtn"));
    }
    Press(std::string(kHome) + "buttons/BackBtn");
  }
}

TEST_F(ResidenceHome, RestGivesStaminaByBedroomGradeAndUsesTheSlot) {
  struct Case {
    const char* grade;
    int stamina;
  };
  // Each grade is worth 2 stamina less than the one above, from 22 down to 12. "无" gives none.
  const Case cases[] = {{"S", 22}, {"A", 20}, {"B", 18}, {"C", 16}, {"D", 14}, {"E", 12}, {"无", 0}};
  R::HouseRef home = R::NewHouse1();
  R::myPropertyList = {home};
  Open("enteringResidentialBtn");
  // Leaves room above 50 + 22, so the cap cannot hide a wrong gain in the loop.
  user->maxBrawn = 100;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.grade);
    // The list and this test share one house object, so the open screen sees the new grade without
    // being entered again.
    home->houseBedRoomGrade = c.grade;
    // Starting each case in slot 0 lets one rest move to slot 1 without reaching the next day.
    GameDate::currentTime = 0;
    const int day = GameDate::day;
    user->brawn = 50;
    Press(std::string(kBedroom) + "actions/restBtn");
    EXPECT_EQ(user->brawn, 50 + c.stamina);
    EXPECT_EQ(GameDate::day, day);
    // A rest that gives no stamina must not use up the slot either.
    EXPECT_EQ(GameDate::currentTime, c.stamina > 0 ? 1 : 0);  // the slot passed
  }
  // Capped at the stamina bar's top.
  home->houseBedRoomGrade = "S";
  GameDate::currentTime = 0;
  // 95 + 22 would be 117, and the rest stops at maxBrawn.
  user->brawn = 95;
  Press(std::string(kBedroom) + "actions/restBtn");
  EXPECT_EQ(user->brawn, 100);
  EXPECT_TRUE(Shown(std::string(kBedroom)));  // the bedroom stays open
}

TEST_F(ResidenceHome, ARestShowsTheStaminaAndTheSlotItLeaves) {
  Open("enteringResidentialBtn");  // the dormitory: bedroom "E"
  user->maxBrawn = 80;
  user->brawn = 50;
  GameDate::currentTime = 0;
  // The panel opened before these values were set. Hiding and showing it makes the status text be
  // written from them.
  driver.Find(std::string("residencePanel/") + kBedroom)->Hide();
  driver.Find(std::string("residencePanel/") + kBedroom)->Show();
  const std::string status = std::string(kBedroom) + "restStatus";
  EXPECT_EQ(Read(status), "体力 50/80 · " + std::to_string(GameDate::month) + "月" + std::to_string(GameDate::day) + "日 白天");
  Press(std::string(kBedroom) + "actions/restBtn");
  // Grade "E" adds 12, so 50 becomes 62, and slot 0 turns into slot 1 of the same date. The text
  // is refreshed by the rest itself, with no reopening.
  EXPECT_EQ(Read(status), "体力 62/80 · " + std::to_string(GameDate::month) + "月" + std::to_string(GameDate::day) + "日 夜晚");
}

TEST_F(ResidenceHome, BedroomUpgradeIsPaidFromMoneyTheUserHas) {
  R::HouseRef home = R::NewHouse1();
  // Area and grade are fixed because the fee depends on both: one step on an apartment costs 15 x
  // 10,000 = 150,000.
  home->houseBedRoomArea = 15;
  home->houseBedRoomGrade = "C";
  // Computed after the edits above, so that the later difference comes from the upgrade alone.
  const int64_t price = R::GetHousePrice(*home);
  const int64_t bought = home->housePrice;
  R::myPropertyList = {home};
  Open("enteringResidentialBtn");
  EXPECT_TRUE(Shown(std::string(kBedroom) + "actions/facilityUpgradeBtn"));
  EXPECT_EQ(Read(std::string(kBedroom) + "upgradeFeePanel/upgradeFee"), "150,000");

  // Short money: refused in the market's words, nothing changes.
  user->money = 149'999;
  Press(std::string(kBedroom) + "actions/facilityUpgradeBtn");
  EXPECT_EQ(Read(std::string(kBedroom) + "dialoguePanel/dialogueText"),
            "是否要花费150,000对该设施进行升级，目前该设施等级为C，升级后为B。");
  // btn2 is the confirming answer. After a refusal it is hidden, so the same dialogue cannot be
  // confirmed again.
  Press(std::string(kBedroom) + "dialoguePanel/buttons/btn2");
  EXPECT_EQ(Read(std::string(kBedroom) + "dialoguePanel/dialogueText"), "对不起，你的金钱无法升级此设施");
  EXPECT_FALSE(Shown(std::string(kBedroom) + "dialoguePanel/buttons/btn2"));
  EXPECT_EQ(home->houseBedRoomGrade, "C");
  EXPECT_EQ(user->money, 149'999);

  // Exact money: paid, the stored house one grade better and dearer by the fee.
  user->money = 150'000;
  Press(std::string(kBedroom) + "actions/facilityUpgradeBtn");
  Press(std::string(kBedroom) + "dialoguePanel/buttons/btn2");
  EXPECT_EQ(home->houseBedRoomGrade, "B");
  EXPECT_EQ(user->money, 0);
  // The computed price follows the new grade, while the stored housePrice stays at what it was
  // before the upgrade.
  EXPECT_EQ(R::GetHousePrice(*home), price + 150'000);
  EXPECT_EQ(home->housePrice, bought);
  EXPECT_FALSE(Shown(std::string(kBedroom) + "dialoguePanel"));

  // At "S" there is nothing left to upgrade.
  home->houseBedRoomGrade = "A";
  user->money = 150'000;
  Press(std::string(kBedroom) + "actions/facilityUpgradeBtn");
  Press(std::string(kBedroom) + "dialoguePanel/buttons/btn2");
  EXPECT_EQ(home->houseBedRoomGrade, "S");
  EXPECT_FALSE(Shown(std::string(kBedroom) + "actions/facilityUpgradeBtn"));
  EXPECT_FALSE(Shown(std::string(kBedroom) + "upgradeFeePanel"));
}

// Pressing a plan marks it as pending and does not switch to it: the two plans carry different
// images, and the current index stays put.
TEST_F(ResidenceHome, KitchenMarksTheCurrentPlanAndAPendingOne) {
  Open("enteringResidentialBtn");
  Press(std::string(kHome) + "rooms/roomBtn1");
  const std::string kitchen = std::string(kHome) + "roomPanels/kitchenPanel/";
  ASSERT_TRUE(Shown(kitchen));
  EXPECT_FALSE(Shown(std::string(kBedroom)));
  EXPECT_EQ(Read(kitchen + "dialoguePanel/dialogueText"),
            "请合理的制定你的营养计划，不同的计划能给你的天赋属性成长带来不一样的加成，目前营养计划为青训营特供");
  auto* ui = driver.Find("residencePanel/" + kitchen)->GetComponent<ResidenceEnteringResidentialKitchenInterface>();
  // The current plan's own button is disabled, so it cannot be picked again.
  EXPECT_FALSE(ui->allNutritionPlanButtons[0]->interactable);
  Press(kitchen + "plans/plan6");
  EXPECT_EQ(ui->allNutritionPlanImages[6]->sprite, ui->changeNutritionPlanImage);
  EXPECT_EQ(ui->allNutritionPlanImages[0]->sprite, ui->chooseNutritionPlanImage);
  // Still 0 after plan 6 was pressed.
  EXPECT_EQ(ResidenceEnteringResidentialKitchenInterface::changeNutritionPlanIndex, 0);
  // Index 10 is the last plan with a name; the index after it gives an empty text.
  EXPECT_EQ(ResidenceEnteringResidentialKitchenInterface::GetNutritionPlanName(10), "奢侈");
  EXPECT_EQ(ResidenceEnteringResidentialKitchenInterface::GetNutritionPlanName(11), "");
}

// The grade sets nutritionPlanMaxIndex, from 11 at "S" down to 6 at "E", but the buttons beyond
// that count stay usable.
TEST_F(ResidenceHome, KitchenCountsPlansByItsGradeAndLimitsNothing) {
  struct Case {
    const char* grade;
    int count;  // `nutritionPlanMaxIndex` after showing the kitchen
  };
  // From a count of 3, so that an unknown grade shows it is left as it was.
  const Case cases[] = {{"S", 11}, {"A", 10}, {"B", 9}, {"C", 8}, {"D", 7}, {"E", 6}, {"无", 3}, {"s", 3}};
  const std::string kitchen = std::string(kHome) + "roomPanels/kitchenPanel/";
  // Fetched once, before the kitchen is first opened; the same component serves every later
  // opening.
  auto* ui = driver.Find("residencePanel/" + kitchen)->GetComponent<ResidenceEnteringResidentialKitchenInterface>();
  R::myPropertyList.push_back(R::NewHouse(0));
  R::myPropertyList[0]->location = user->location;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.grade);
    R::myPropertyList[0]->houseKitchenGrade = c.grade;
    // Reset for each case, otherwise the 6 left by "E" would stand when "无" is tried. Lowercase
    // "s" is unknown too, so grades match by exact case.
    ui->nutritionPlanMaxIndex = 3;
    Open("enteringResidentialBtn");
    Press(std::string(kHome) + "rooms/roomBtn1");
    EXPECT_EQ(ui->nutritionPlanMaxIndex, c.count);
    // Starts at 1 because plan 0 is the current one and its button is disabled.
    for (int plan = 1; plan < ResidenceEnteringResidentialKitchenInterface::kPlanCount; ++plan)
      EXPECT_TRUE(ui->allNutritionPlanButtons[static_cast<size_t>(plan)]->interactable);
    Press(std::string(kHome) + "buttons/BackBtn");
  }
  // The dormitory's kitchen is "E".
  R::myPropertyList.clear();
  Open("enteringResidentialBtn");
  Press(std::string(kHome) + "rooms/roomBtn1");
  EXPECT_EQ(ui->nutritionPlanMaxIndex, 6);
  // -1 means no plan is pending; the press below replaces it with the plan's index.
  EXPECT_EQ(ui->changeIndex, -1);
  Press(kitchen + "plans/plan4");
  EXPECT_EQ(ui->changeIndex, 4);
}
