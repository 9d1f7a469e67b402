/*
 * Keeps four offers, one for each kind of house, in a house list and writes them to the screen.
 * The caller owns the list and the four indexes; FindOffers must set the indexes before OfferAt or
 * Reroll can reach a house through them. The money helpers work on the loaded footballer and do
 * nothing, or answer 0, without one.
 */
#include "residence/ResidenceOffers.h"

#include "footballer/Character.h"
#include "platform/Format.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/ScreenKit.h"
#include "platform/Text.h"
#include "game/LoadPlayer.h"

namespace residence {

using R = ResidencePurchasePropertyInterface;

// Searches first and appends afterwards. Additions go to the end, so indexes found earlier stay
// right: with 10 houses and kinds 1 and 3 missing, the new ones land at 10 and 11.
void FindOffers(HouseList& list, const std::string& city, const std::array<int*, 4>& indexes) {
  for (size_t k = 0; k < indexes.size(); ++k) {
    *indexes[k] = -1;
    for (size_t i = 0; i < list.size(); ++i) {
      if (list[i] && list[i]->type == R::kKinds[k] && list[i]->location == city) {
        *indexes[k] = static_cast<int>(i);
        break;
      }
    }
  }
  for (size_t k = 0; k < indexes.size(); ++k) {
    if (*indexes[k] >= 0) continue;
    list.push_back(R::NewHouse(static_cast<int>(k)));
    *indexes[k] = static_cast<int>(list.size()) - 1;
  }
}

HouseRef OfferAt(const HouseList& list, const std::array<int*, 4>& indexes, int slot) {
  if (slot < 0 || slot >= static_cast<int>(indexes.size())) return nullptr;
  int i = *indexes[static_cast<size_t>(slot)];
  return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)] : nullptr;
}

// Only the list entry changes. A reference taken before the call still means the old house, which
// is how a bought one survives its slot's re-roll.
void Reroll(HouseList& list, const std::array<int*, 4>& indexes, int slot) {
  if (!OfferAt(list, indexes, slot)) return;
  list[static_cast<size_t>(*indexes[static_cast<size_t>(slot)])] = R::NewHouse(slot);
}

void FillSlot(const OfferSlot& slot, const House& house, const std::vector<std::string>& images,
              const std::string& priceText) {
  // A type outside kKinds, or a kind without a picture, leaves the slot's previous picture in
  // place.
  for (size_t k = 0; k < R::kKinds.size() && k < images.size(); ++k)
    if (house.type == R::kKinds[k]) fc::SetSprite(slot.image, images[k]);
  fc::SetText(slot.area, std::to_string(house.houseArea));
  fc::SetText(slot.lot, house.houseLot);
  fc::SetText(slot.bedRoomGrade, house.houseBedRoomGrade);
  fc::SetText(slot.guestRoomNumber, std::to_string(house.houseGuestRooms.size()));
  fc::SetText(slot.kitchenGrade, house.houseKitchenGrade);
  fc::SetText(slot.livingRoomGrade, house.houselivingRoomGrade);
  fc::SetText(slot.garageNumber, std::to_string(house.houseGarages.size()));
  fc::SetText(slot.gymGrade, house.houseGymGrade);
  fc::SetText(slot.recreationRoomGrade, house.houseRecreationRoomGrade);
  fc::SetText(slot.trainingGroundGrade, house.houseTrainingGroundGrade);
  fc::SetText(slot.price, priceText);
  fc::SetText(slot.propertyFee, fc::FormatN0(static_cast<int64_t>(house.housePropertyFee)));
}

void ShowPopup(fc::Node* popup, fc::Text* text, const std::string& message) {
  fc::SetText(text, message);
  if (popup != nullptr) popup->Show();
}

int64_t UserMoney() { return LoadPlayer::playerCharacter ? LoadPlayer::playerCharacter->money : 0; }

void Pay(int64_t amount) {
  if (LoadPlayer::playerCharacter) LoadPlayer::playerCharacter->money -= amount;
}

}  // namespace residence
