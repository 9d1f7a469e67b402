// The residence market driven through its screens: buying, leasing, ending a
// lease, re-rolling and putting houses up for sale, with the one-home-per-city
// rule and the money tests at the button and at the confirmation.
#include <string>
#include <vector>

#include "ResidenceFixture.h"
#include "platform/Button.h"
#include "platform/Format.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/Text.h"

namespace {

// Both prefixes are relative to residencePanel and end in a slash, so a widget path is appended
// directly. They also identify the screen in the one-home cases and find the screen nodes in the
// widget test.
constexpr const char* kBuy = "purchasePropertyPanel/";
constexpr const char* kLease = "leaseOfHousesPanel/";
constexpr const char* kCannotBuy = "对不起，你的金钱无法购买此房产\n该房产在你没有重新摇骰子之前会一直留存在这个界面";
constexpr const char* kCannotLease = "对不起，你的金钱无法租赁此房产\n该房产在你没有重新摇骰子之前会一直留存在这个界面";

// Builds the path of a slot's button from a zero-based slot, while the node names count from one.
// SlotButton(kBuy, 2, "Btn") gives purchasePropertyPanel/houses/house3/house3Buttons/house3Btn,
// and "RollBtn" gives the re-roll button beside it.
std::string SlotButton(const char* screen, int k, const std::string& button) {
  const std::string p = "house" + std::to_string(k + 1);
  return std::string(screen) + "houses/" + p + "/" + p + "Buttons/" + p + button;
}

using ResidenceMarket = ResidenceFixture;

}  // namespace

TEST_F(ResidenceMarket, BuyingWithExactMoneyKeepsTheOfferAndPutsANewOneInItsSlot) {
  Open("purchaseBtn");
  ASSERT_EQ(R::purchasePropertyList.size(), 4u);
  // Each slot is tied to one kind of house: slot k offers kKinds[k]. The later checks for 别墅 in
  // slot 2 and 公寓 in slot 0 rest on this.
  for (int k = 0; k < 4; ++k) EXPECT_EQ(Offer(R::purchasePropertyList, kBuy, k)->type, R::kKinds[k]);
  R::HouseRef villa = Offer(R::purchasePropertyList, kBuy, 2);
  // The price is copied before the purchase, so that the bought house can be compared with it
  // afterwards.
  const int64_t price = villa->housePrice;
  EXPECT_EQ(Read(std::string(kBuy) + "houses/house3/house3PriceRow/house3Price"), fc::FormatN0(price));

  // Money equal to the price is the lowest sum that must pass both money tests, and it must leave
  // exactly 0.
  user->money = price;
  Press(SlotButton(kBuy, 2, "Btn"));
  ASSERT_TRUE(Shown(std::string(kBuy) + "isPurchasePropertyPanel"));
  Press(std::string(kBuy) + "isPurchasePropertyPanel/buttons/yesBtn");
  EXPECT_EQ(user->money, 0);
  ASSERT_EQ(R::myPropertyList.size(), 1u);
  EXPECT_EQ(R::myPropertyList[0], villa);  // the offer itself
  EXPECT_EQ(villa->housePrice, price);
  EXPECT_EQ(Read(std::string(kBuy) + "popupPanel/popupText"), "购买住宅成功\n请前往设置新的日程和各类计划。");
  R::HouseRef next = Offer(R::purchasePropertyList, kBuy, 2);
  // The bought house now belongs to myPropertyList, so the slot must hold a different house of the
  // same kind. Otherwise the player could buy the same one twice.
  EXPECT_NE(next, villa);
  EXPECT_EQ(next->type, "别墅");
  EXPECT_EQ(R::purchasePropertyList.size(), 4u);  // replaced at its index

  // The offers stay for later visits; a re-roll replaces one in place.
  Press(std::string(kBuy) + "popupPanel/popupCloseBtn");
  Press(std::string(kBuy) + "BackBtn");
  Open("purchaseBtn");
  EXPECT_EQ(Offer(R::purchasePropertyList, kBuy, 2), next);
  // Only slot 0 is re-rolled. Slot 2 is compared again afterwards to show that its neighbour's
  // roll leaves it alone.
  Press(SlotButton(kBuy, 0, "RollBtn"));
  EXPECT_EQ(R::purchasePropertyList.size(), 4u);
  EXPECT_EQ(Offer(R::purchasePropertyList, kBuy, 0)->type, "公寓");
  EXPECT_EQ(Offer(R::purchasePropertyList, kBuy, 2), next);
}

TEST_F(ResidenceMarket, MoneyIsTestedAtTheButtonAndAgainAtTheConfirmation) {
  Open("purchaseBtn");
  R::HouseRef flat = Offer(R::purchasePropertyList, kBuy, 1);
  // One below the price is the highest sum that must be refused, and at the button already, before
  // the question opens.
  user->money = flat->housePrice - 1;
  Press(SlotButton(kBuy, 1, "Btn"));
  EXPECT_FALSE(Shown(std::string(kBuy) + "isPurchasePropertyPanel"));
  EXPECT_EQ(Read(std::string(kBuy) + "popupPanel/popupText"), kCannotBuy);
  Press(std::string(kBuy) + "popupPanel/popupCloseBtn");

  // Affordable at the button; the slot is re-rolled to a dearer house before the confirmation.
  user->money = flat->housePrice;
  Press(SlotButton(kBuy, 1, "Btn"));
  ASSERT_TRUE(Shown(std::string(kBuy) + "isPurchasePropertyPanel"));
  // The roll is called on the component while the question is open. RollHouse2 counts from one and
  // so replaces the offer at index 1; flat still refers to the house that was there before.
  driver.Find("residencePanel/purchasePropertyPanel")->GetComponent<R>()->RollHouse2();
  // The new price is set by hand to one more than the player has, so the outcome does not depend
  // on what the roll produced. The confirmation must therefore test the slot's present offer, not
  // the one that passed at the button.
  Offer(R::purchasePropertyList, kBuy, 1)->housePrice = user->money + 1;
  Press(std::string(kBuy) + "isPurchasePropertyPanel/buttons/yesBtn");
  EXPECT_EQ(Read(std::string(kBuy) + "popupPanel/popupText"), kCannotBuy);
  // The money was set to the first house's price, and flat still holds that house, so equality
  // means nothing was taken.
  EXPECT_EQ(user->money, flat->housePrice);
  EXPECT_TRUE(R::myPropertyList.empty());

  // Likewise for a lease.
  Press(std::string(kBuy) + "popupPanel/popupCloseBtn");
  Press(std::string(kBuy) + "BackBtn");
  Open("leaseBtn");
  R::HouseRef rented = Offer(R::leasePropertyList, kLease, 0);
  user->money = R::GetWeeklyRent(*rented);
  Press(SlotButton(kLease, 0, "Btn"));
  ASSERT_TRUE(Shown(std::string(kLease) + "isLeasePropertyPanel"));
  // Here the offer stays in its slot and its price is raised while the question is open. With 100
  // in hand the price becomes 101 * 1560 = 157560, which must put the weekly rent out of reach, so
  // the rent has to be worked out again at the confirmation.
  Offer(R::leasePropertyList, kLease, 0)->housePrice = (user->money + 1) * 1560;
  Press(std::string(kLease) + "isLeasePropertyPanel/buttons/yesBtn");
  EXPECT_EQ(Read(std::string(kLease) + "popupPanel/popupText"), kCannotLease);
  EXPECT_TRUE(R::myLeasePropertyList.empty());
}

TEST_F(ResidenceMarket, OneHomePerCity) {
  // One pairing of a home already held with a deal attempted: owns chooses between the bought and
  // the leased list, screen is where the player tries, and refusal is the whole expected popup
  // text.
  struct Case {
    bool owns;
    const char* screen;
    std::string refusal;
  };
  // All four pairings are needed because the text varies twice: its first half says how the
  // present home is held, its second half what was attempted.
  const Case cases[] = {
      {true, kBuy, "你在本地已有购买的房产，请出售该地房产后再进行购买"},
      {true, kLease, "你在本地已有购买的房产，请出售该地房产后再进行租赁"},
      {false, kBuy, "你在本地已有租赁的房产，请退租该地房产后再进行购买"},
      {false, kLease, "你在本地已有租赁的房产，请退租该地房产后再进行租赁"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.refusal);
    // The lists are static and outlive a pass of the loop. Without clearing both, the home of the
    // previous case would decide this one and the total of one below would fail.
    R::myPropertyList.clear();
    R::myLeasePropertyList.clear();
    // A new house takes the city the player is in at that moment, so this home is in the same city
    // as the offers.
    auto home = R::NewHouse1();
    (c.owns ? R::myPropertyList : R::myLeasePropertyList).push_back(home);
    // The sum is large so that the city rule, and not a lack of money, is what refuses.
    user->money = 1'000'000'000;
    // The comparison goes through std::string because comparing the two char pointers would
    // compare addresses, not text.
    const bool buying = std::string(c.screen) == kBuy;
    Open(buying ? "purchaseBtn" : "leaseBtn");
    Press(SlotButton(c.screen, 3, "Btn"));
    Press(std::string(c.screen) + (buying ? "isPurchasePropertyPanel" : "isLeasePropertyPanel") + "/buttons/yesBtn");
    EXPECT_EQ(Read(std::string(c.screen) + "popupPanel/popupText"), c.refusal);
    EXPECT_EQ(user->money, 1'000'000'000);
    // The sum over both lists shows that the old home is still there and that no second one was
    // added to either.
    EXPECT_EQ(R::myPropertyList.size() + R::myLeasePropertyList.size(), 1u);
    Press(std::string(c.screen) + "popupPanel/popupCloseBtn");
    // The two screens keep their back button at different depths: directly below the purchase
    // screen, but under buttons on the lease screen.
    Press(std::string(c.screen) + (buying ? "BackBtn" : "buttons/BackBtn"));
  }
}

TEST_F(ResidenceMarket, LeasingWithExactRentThenEndingTheLease) {
  Open("leaseBtn");
  // The button for ending a lease must be hidden while nothing is leased. It is checked again
  // after signing and after ending, which covers both changes.
  EXPECT_FALSE(Shown(std::string(kLease) + "buttons/terminateTheLeaseBtn"));
  R::HouseRef flat = Offer(R::leasePropertyList, kLease, 1);
  // The rent is computed from the house before signing, and the same figure serves for the label,
  // the player's money and the amount taken.
  const int64_t rent = R::GetWeeklyRent(*flat);
  EXPECT_EQ(Read(std::string(kLease) + "houses/house2/house2RentRow/house2Rent"), fc::FormatN0(rent) + "每周");
  user->money = rent;
  Press(SlotButton(kLease, 1, "Btn"));
  Press(std::string(kLease) + "isLeasePropertyPanel/buttons/yesBtn");
  EXPECT_EQ(user->money, 0);
  ASSERT_EQ(R::myLeasePropertyList.size(), 1u);
  EXPECT_EQ(R::myLeasePropertyList[0], flat);
  EXPECT_NE(Offer(R::leasePropertyList, kLease, 1), flat);
  EXPECT_TRUE(Shown(std::string(kLease) + "buttons/terminateTheLeaseBtn"));

  Press(std::string(kLease) + "popupPanel/popupCloseBtn");
  Press(std::string(kLease) + "buttons/terminateTheLeaseBtn");
  // The question names the city of the leased house, which is also the player's own, hence the
  // warning about the schedule and plans.
  EXPECT_EQ(Read(std::string(kLease) + "isTerminateTheLeasePanel/question"),
            "你将要退租北京东的房产，这是你所属地的房产，如果你退租它，那么系统会重置你的日程表和各类计划，是否确定要退租房产。");
  Press(std::string(kLease) + "isTerminateTheLeasePanel/buttons/yesBtn");
  EXPECT_EQ(Read(std::string(kLease) + "popupPanel/popupText"), "退租住宅成功\n请前往设置新的日程和各类计划。");
  EXPECT_TRUE(R::myLeasePropertyList.empty());
  EXPECT_EQ(user->money, 0);  // nothing paid back
  EXPECT_FALSE(Shown(std::string(kLease) + "buttons/terminateTheLeaseBtn"));

  // The same slot can be leased again at once.
  user->money = R::GetWeeklyRent(*Offer(R::leasePropertyList, kLease, 1));
  Press(std::string(kLease) + "popupPanel/popupCloseBtn");
  // The ended lease left myLeasePropertyList empty, so the one-home rule no longer refuses. The
  // slot holds the house that replaced the first one, and the money was set to that house's rent.
  Press(SlotButton(kLease, 1, "Btn"));
  Press(std::string(kLease) + "isLeasePropertyPanel/buttons/yesBtn");
  EXPECT_EQ(R::myLeasePropertyList.size(), 1u);
}

TEST_F(ResidenceMarket, SellingGreysTheRowPaysNothingAndFreesTheCity) {
  // Houses take their city from user->location when they are created. The local one is made before
  // the move to 上海, the other during it, and the player is then put back in 北京东.
  R::HouseRef local = R::NewHouse2();
  user->location = "上海";
  R::HouseRef away = R::NewHouse1();
  user->location = "北京东";
  // The order fixes the row numbers used below: row 0 is the house in the other city, row 1 the
  // local one.
  R::myPropertyList = {away, local};
  user->money = 77;
  Open("sellingBtn");
  const std::string rows = "sellingPropertyPanel/sellingPropertyContext/";
  // Looks the row up again at each call instead of keeping a node, because rows are rebuilt when
  // the screen is reopened and a kept pointer would dangle.
  auto row = [&](int i) { return driver.Find("residencePanel/" + rows)->children()[static_cast<size_t>(i)].get(); };
  ASSERT_EQ(driver.Find("residencePanel/" + rows)->children().size(), 2u);
  EXPECT_EQ(row(0)->Find("facts/location")->GetComponent<fc::Text>()->text, "上海");
  EXPECT_EQ(row(1)->Find("facts/houseArea")->GetComponent<fc::Text>()->text, std::to_string(local->houseArea) + "平方");

  // A house in another city goes on sale at once; the local one asks first.
  ASSERT_TRUE(driver.Press(row(0)->Find("head/sellBtn")->Path()));
  EXPECT_FALSE(row(0)->Find("head/sellBtn")->GetComponent<fc::Button>()->interactable);
  // The first house has left myPropertyList, but its row stays in place, greyed, so the local
  // house is still row 1.
  ASSERT_TRUE(driver.Press(row(1)->Find("head/sellBtn")->Path()));
  // Only the house in the other city has moved so far; the local one stays owned until its
  // question is answered.
  EXPECT_EQ(R::myPropertyList.size(), 1u);
  EXPECT_EQ(Read("sellingPropertyPanel/isSellingPropertyPanel/question"),
            "你将要出售北京东的房产，这是你所属地的房产，如果你出售它，那么系统会重置你的日程表和各类计划，是否确定要出售房产。");
  Press("sellingPropertyPanel/isSellingPropertyPanel/buttons/yesBtn");
  EXPECT_TRUE(R::myPropertyList.empty());
  ASSERT_EQ(R::mySellingPropertyList.size(), 2u);
  // Houses are appended in the order they are put up for sale, so the local one comes second.
  EXPECT_EQ(R::mySellingPropertyList[1], local);
  EXPECT_EQ(user->money, 77);

  // Greyed at every later visit; the city is free again and the home is the dormitory.
  Press("sellingPropertyPanel/BackBtn");
  Open("sellingBtn");
  // myPropertyList is empty by now, so both rows must come from the houses already on sale.
  ASSERT_EQ(driver.Find("residencePanel/" + rows)->children().size(), 2u);
  for (int i = 0; i < 2; ++i) EXPECT_FALSE(row(i)->Find("head/sellBtn")->GetComponent<fc::Button>()->interactable);
  Press("sellingPropertyPanel/BackBtn");
  Open("enteringResidentialBtn");
  EXPECT_EQ(Read("enteringResidentialPanel/residenceName"), "球队宿舍");
}

TEST_F(ResidenceMarket, AQuestionAnsweredAfterTheRowsWereRebuiltGreysTheNewRow) {
  R::HouseRef local = R::NewHouse2();
  R::myPropertyList = {local};
  Open("sellingBtn");
  const std::string rows = "residencePanel/sellingPropertyPanel/sellingPropertyContext";
  ASSERT_TRUE(driver.Press(driver.Find(rows)->children()[0]->Find("head/sellBtn")->Path()));
  ASSERT_TRUE(Shown("sellingPropertyPanel/isSellingPropertyPanel"));
  // The screen goes with the question open (its rows are destroyed) and comes back.
  driver.Find("residencePanel/sellingPropertyPanel")->Hide();
  Open("sellingBtn");
  // The answer must find its house and row afresh: the row whose button raised the question no
  // longer exists.
  Press("sellingPropertyPanel/isSellingPropertyPanel/buttons/yesBtn");
  ASSERT_EQ(R::mySellingPropertyList.size(), 1u);
  EXPECT_EQ(R::mySellingPropertyList[0], local);
  // The row is fetched again from the container, since the node pressed at the start was destroyed
  // with the old rows.
  EXPECT_FALSE(driver.Find(rows)->children()[0]->Find("head/sellBtn")->GetComponent<fc::Button>()->interactable);
}

TEST_F(ResidenceMarket, SlotWidgetsCarryTheirScreenNamesAndShowTheirOffer) {
  Open("purchaseBtn");
  Open("leaseBtn");
  auto* buy = driver.Find(std::string("residencePanel/") + kBuy)->GetComponent<R>();
  auto* lease = driver.Find(std::string("residencePanel/") + kLease)->GetComponent<ResidenceLeaseOfHousesInterface>();
  // Pairs a node name with the component the screen holds for it, so that a field bound to the
  // wrong node shows up by name.
  struct Widget {
    std::string name;
    fc::Component* widget;
  };
  // Slot 1 in full on both screens, the other slots by their ends and price.
  const std::vector<Widget> widgets[2] = {
      {{"house1Image", buy->house1Image},
       {"house1Area", buy->house1Area},
       {"house1Lot", buy->house1Lot},
       {"house1BedRoomGrade", buy->house1BedRoomGrade},
       {"house1GuestRoomNumber", buy->house1GuestRoomNumber},
       {"house1KitchenGrade", buy->house1KitchenGrade},
       {"house1livingRoomGrade", buy->house1livingRoomGrade},
       {"house1GarageNumber", buy->house1GarageNumber},
       {"house1GymGrade", buy->house1GymGrade},
       {"house1RecreationRoomGrade", buy->house1RecreationRoomGrade},
       {"house1TrainingGroundGrade", buy->house1TrainingGroundGrade},
       {"house1Price", buy->house1Price},
       {"house1PropertyFee", buy->house1PropertyFee},
       {"house2Image", buy->house2Image},
       {"house2Price", buy->house2Price},
       {"house3Area", buy->house3Area},
       {"house4Price", buy->house4Price},
       {"house4PropertyFee", buy->house4PropertyFee}},
      {{"house1Image", lease->house1Image},
       {"house1Area", lease->house1Area},
       {"house1Lot", lease->house1Lot},
       {"house1BedRoomGrade", lease->house1BedRoomGrade},
       {"house1GuestRoomNumber", lease->house1GuestRoomNumber},
       {"house1KitchenGrade", lease->house1KitchenGrade},
       {"house1livingRoomGrade", lease->house1livingRoomGrade},
       {"house1GarageNumber", lease->house1GarageNumber},
       {"house1GymGrade", lease->house1GymGrade},
       {"house1RecreationRoomGrade", lease->house1RecreationRoomGrade},
       {"house1TrainingGroundGrade", lease->house1TrainingGroundGrade},
       {"house1Rent", lease->house1Rent},
       {"house1PropertyFee", lease->house1PropertyFee},
       {"house2Image", lease->house2Image},
       {"house2Rent", lease->house2Rent},
       {"house3Area", lease->house3Area},
       {"house4Rent", lease->house4Rent},
       {"house4PropertyFee", lease->house4PropertyFee}},
  };
  const fc::Component* screens[2] = {buy, lease};
  for (int s = 0; s < 2; ++s) {
    for (const Widget& w : widgets[s]) {
      SCOPED_TRACE(w.name + (s == 0 ? " on the purchase screen" : " on the lease screen"));
      // Fatal, because the next step reads the widget's node.
      ASSERT_NE(w.widget, nullptr);
      const fc::Node* node = w.widget->node();
      // A picture sits in the framed node of its name.
      if (node->name() == "sprite") node = node->parent();
      EXPECT_EQ(node->name(), w.name);
      // Climbs from the widget to its slot's card, named by the first six characters: "house1Area"
      // gives "house1". This works while slot numbers have one digit. The climb ends at null if no
      // such card is above.
      const fc::Node* card = node;
      while (card && card->name() != w.name.substr(0, 6)) card = card->parent();
      ASSERT_NE(card, nullptr);
      // The card must sit two levels below its own screen, with the houses node between. As both
      // screens use the same card names, only this check tells a purchase widget from a lease
      // widget.
      EXPECT_EQ(card->parent()->parent(), screens[s]->node());
    }
  }
  const R::HouseRef villa = Offer(R::purchasePropertyList, kBuy, 2);
  // The card shows the bare number, unlike the selling rows, which add 平方 to the area.
  EXPECT_EQ(buy->house3Area->text, std::to_string(villa->houseArea));
  EXPECT_EQ(buy->house3Price->text, fc::FormatN0(villa->housePrice));
  const R::HouseRef flat = Offer(R::leasePropertyList, kLease, 1);
  EXPECT_EQ(lease->house2Rent->text, fc::FormatN0(R::GetWeeklyRent(*flat)) + "每周");
  // Pictures are indexed like the slots, from zero, so the second card uses entry 1.
  EXPECT_EQ(lease->house2Image->sprite, lease->allHouseImages[1]);
}
