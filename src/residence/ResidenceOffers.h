#pragma once
// The four offer slots shared by the purchase and lease screens: finding each
// kind's offer for the user's city (making one where the city has none),
// filling a slot's texts, the popups and the money test.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "residence/OfferSlot.h"
#include "residence/ResidencePurchasePropertyInterface.h"

namespace fc {
class Node;
class Text;
}  // namespace fc

namespace residence {

using House = ResidencePurchasePropertyInterface::House;
using HouseRef = ResidencePurchasePropertyInterface::HouseRef;
using HouseList = ResidencePurchasePropertyInterface::HouseList;

// For each kind in slot order, the index of the first offer of `list` in
// `city`; kinds without one get a new house appended.
void FindOffers(HouseList& list, const std::string& city, const std::array<int*, 4>& indexes);
// The offer of slot 0..3, or null when the slot has none.
HouseRef OfferAt(const HouseList& list, const std::array<int*, 4>& indexes, int slot);
// Replaces the offer of slot 0..3 in its list, at its index, by a new house of its kind.
void Reroll(HouseList& list, const std::array<int*, 4>& indexes, int slot);
// Fills a slot; `priceText` is the price or the rent as shown.
void FillSlot(const OfferSlot& slot, const House& house, const std::vector<std::string>& images,
              const std::string& priceText);
// Sets the popup's message and shows it.
void ShowPopup(fc::Node* popup, fc::Text* text, const std::string& message);
// The user's money; 0 without a footballer.
int64_t UserMoney();
// Takes `amount` from the user's money.
void Pay(int64_t amount);

}  // namespace residence
