// The purchase screen: four offers for sale, buying one and re-rolling.
#include "residence/ResidencePurchasePropertyInterface.h"

#include "platform/Format.h"
#include "platform/Node.h"
#include "residence/ResidenceOffers.h"

namespace {
constexpr const char* kCannotPay = "对不起，你的金钱无法购买此房产\n该房产在你没有重新摇骰子之前会一直留存在这个界面";
}

void ResidencePurchasePropertyInterface::OnShow() { Refresh(); }

// Looks the indexes up again each time, since the user's city or the list may have changed. For a
// city that lacks a kind this also adds a house to the list.
void ResidencePurchasePropertyInterface::Refresh() {
  residence::FindOffers(purchasePropertyList, UserCity(), Indexes());
  for (int k = 0; k < 4; ++k) {
    HouseRef house = residence::OfferAt(purchasePropertyList, Indexes(), k);
    if (house) residence::FillSlot(slots[static_cast<size_t>(k)], *house, allHouseImages, fc::FormatN0(house->housePrice));
  }
}

void ResidencePurchasePropertyInterface::PurchaseProperty(int index) {
  HouseRef house = residence::OfferAt(purchasePropertyList, Indexes(), index);
  if (!house) return;
  // Remembers the slot, not the house, so the confirmation acts on whatever the slot holds by
  // then.
  purchasePropertyIndex = index;
  if (residence::UserMoney() >= house->housePrice) {
    if (isPurchasePropertyPanel != nullptr) isPurchasePropertyPanel->Show();
  } else {
    residence::ShowPopup(popupPanel, popupText, kCannotPay);
  }
}

void ResidencePurchasePropertyInterface::PurchasePropertyYes() {
  if (isPurchasePropertyPanel != nullptr) isPurchasePropertyPanel->Hide();
  const std::string city = UserCity();
  // One home per city: an owned or a rented house there refuses the purchase before any money
  // moves. Only myPropertyList and myLeasePropertyList are looked at; a house already put on sale
  // does not count.
  if (FindIn(myPropertyList, city)) {
    residence::ShowPopup(popupPanel, popupText, "你在本地已有购买的房产，请出售该地房产后再进行购买");
    return;
  }
  if (FindIn(myLeasePropertyList, city)) {
    residence::ShowPopup(popupPanel, popupText, "你在本地已有租赁的房产，请退租该地房产后再进行购买");
    return;
  }
  // The slot may hold another offer than the one that passed the money test
  // at the buy button (a re-roll in between): test the money again.
  HouseRef house = residence::OfferAt(purchasePropertyList, Indexes(), purchasePropertyIndex);
  if (!house) return;
  if (residence::UserMoney() < house->housePrice) {
    residence::ShowPopup(popupPanel, popupText, kCannotPay);
    return;
  }
  residence::ShowPopup(popupPanel, popupText, "购买住宅成功\n请前往设置新的日程和各类计划。");
  residence::Pay(house->housePrice);
  // The owned list takes the same house that was on offer. The re-roll below then puts a new one
  // in its market entry, so the house is not owned and for sale at once.
  myPropertyList.push_back(house);
  RollHouse(purchasePropertyIndex);
}

// The new house takes the old one's index and is of the same kind and city, so the search in
// Refresh settles on that index again. A slot outside 0..3 changes no offer.
void ResidencePurchasePropertyInterface::RollHouse(int slot) {
  residence::Reroll(purchasePropertyList, Indexes(), slot);
  Refresh();
}

void ResidencePurchasePropertyInterface::RollHouse1() { RollHouse(0); }
void ResidencePurchasePropertyInterface::RollHouse2() { RollHouse(1); }
void ResidencePurchasePropertyInterface::RollHouse3() { RollHouse(2); }
void ResidencePurchasePropertyInterface::RollHouse4() { RollHouse(3); }

void ResidencePurchasePropertyInterface::BackBtn() {
  node()->Hide();
  if (residenceMainInterface != nullptr) residenceMainInterface->Show();
}
