/*
 * Runs the lease offers of the user's city. Refresh finds the offers, stores their list positions
 * through Indexes and fills the slots; the other steps look an offer up by slot through those
 * positions. LeaseProperty remembers the slot and asks, and LeasePropertyYes checks again, takes
 * the rent and moves the house to the user's leases. Rolling or ending a lease finishes with
 * Refresh, so positions and widgets follow the lists.
 */
#include "residence/ResidenceLeaseOfHousesInterface.h"

#include <algorithm>

#include "platform/Format.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "residence/ResidenceOffers.h"

namespace {

using R = ResidencePurchasePropertyInterface;
constexpr const char* kCannotPay = "对不起，你的金钱无法租赁此房产\n该房产在你没有重新摇骰子之前会一直留存在这个界面";

}  // namespace

void ResidenceLeaseOfHousesInterface::OnShow() { Refresh(); }

void ResidenceLeaseOfHousesInterface::Refresh() {
  const std::string city = R::UserCity();
  residence::FindOffers(R::leasePropertyList, city, Indexes());
  for (int k = 0; k < 4; ++k) {
    residence::HouseRef house = residence::OfferAt(R::leasePropertyList, Indexes(), k);
    // A slot without an offer is skipped, so its widgets keep what they showed before.
    if (house)
      residence::FillSlot(slots[static_cast<size_t>(k)], *house, allHouseImages,
                          fc::FormatN0(R::GetWeeklyRent(*house)) + "每周");
  }
  // The button to end a lease is active only while the user has a lease in this city.
  if (terminateTheLeaseBtn != nullptr) terminateTheLeaseBtn->SetActive(R::FindIn(R::myLeasePropertyList, city) != nullptr);
}

void ResidenceLeaseOfHousesInterface::LeaseProperty(int index) {
  residence::HouseRef house = residence::OfferAt(R::leasePropertyList, Indexes(), index);
  if (!house) return;
  // Set only once an offer is found, since LeasePropertyYes and its roll both use this slot. Money
  // equal to the rent is enough.
  leasePropertyIndex = index;
  if (R::GetWeeklyRent(*house) <= residence::UserMoney()) {
    if (isLeasePropertyPanel != nullptr) isLeasePropertyPanel->Show();
  } else {
    residence::ShowPopup(popupPanel, popupText, kCannotPay);
  }
}

void ResidenceLeaseOfHousesInterface::LeasePropertyYes() {
  if (isLeasePropertyPanel != nullptr) isLeasePropertyPanel->Hide();
  const std::string city = R::UserCity();
  // The user may hold one home per city through this screen, so an owned or leased house here
  // stops the lease before any money is taken.
  if (R::FindIn(R::myPropertyList, city)) {
    residence::ShowPopup(popupPanel, popupText, "你在本地已有购买的房产，请出售该地房产后再进行租赁");
    return;
  }
  if (R::FindIn(R::myLeasePropertyList, city)) {
    residence::ShowPopup(popupPanel, popupText, "你在本地已有租赁的房产，请退租该地房产后再进行租赁");
    return;
  }
  // A re-roll behind the confirmation may have changed the slot's offer.
  residence::HouseRef house = residence::OfferAt(R::leasePropertyList, Indexes(), leasePropertyIndex);
  if (!house) return;
  const int64_t rent = R::GetWeeklyRent(*house);
  if (rent > residence::UserMoney()) {
    residence::ShowPopup(popupPanel, popupText, kCannotPay);
    return;
  }
  residence::ShowPopup(popupPanel, popupText, "租赁住宅成功\n请前往设置新的日程和各类计划。");
  residence::Pay(rent);
  R::myLeasePropertyList.push_back(house);
  // Comes last: the house must already be in the lease list when the Refresh inside RollHouse
  // decides whether to show the button for ending a lease. The local reference still holds the
  // leased house while its slot is rolled.
  RollHouse(leasePropertyIndex);
}

void ResidenceLeaseOfHousesInterface::TerminateTheLease() {
  if (isTerminateTheLeaseText != nullptr)
    isTerminateTheLeaseText->text = "你将要退租" + R::UserCity() +
                                    "的房产，这是你所属地的房产，如果你退租它，那么系统会重置你的日程表和各类计划，"
                                    "是否确定要退租房产。";
  if (isTerminateTheLeasePanel != nullptr) isTerminateTheLeasePanel->Show();
}

void ResidenceLeaseOfHousesInterface::TerminateTheLeaseYes() {
  if (isTerminateTheLeasePanel != nullptr) isTerminateTheLeasePanel->Hide();
  residence::ShowPopup(popupPanel, popupText, "退租住宅成功\n请前往设置新的日程和各类计划。");
  const std::string city = R::UserCity();
  auto& list = R::myLeasePropertyList;
  // Matches by the user's current city and skips null entries. Only the first match is erased, and
  // leases in other cities stay.
  auto it = std::find_if(list.begin(), list.end(), [&](const residence::HouseRef& h) { return h && h->location == city; });
  if (it != list.end()) list.erase(it);
  Refresh();
}

// Slots count from 0, so RollHouse1 passes 0. Refresh must follow the roll, as the stored
// positions may no longer fit the changed offers.
void ResidenceLeaseOfHousesInterface::RollHouse(int slot) {
  residence::Reroll(R::leasePropertyList, Indexes(), slot);
  Refresh();
}

void ResidenceLeaseOfHousesInterface::RollHouse1() { RollHouse(0); }
void ResidenceLeaseOfHousesInterface::RollHouse2() { RollHouse(1); }
void ResidenceLeaseOfHousesInterface::RollHouse3() { RollHouse(2); }
void ResidenceLeaseOfHousesInterface::RollHouse4() { RollHouse(3); }

void ResidenceLeaseOfHousesInterface::BackBtn() {
  node()->Hide();
  if (residenceMainInterface != nullptr) residenceMainInterface->Show();
}
