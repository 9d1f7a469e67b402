#pragma once
// The widgets of one offer slot of the purchase and lease screens.
namespace fc {
class Image;
class Text;
}  // namespace fc

namespace residence {

// One offer slot's picture and twelve texts (the price text holds the rent on
// the lease screen).
struct OfferSlot {
  fc::Image* image = nullptr;
  fc::Text* area = nullptr;
  fc::Text* lot = nullptr;
  fc::Text* bedRoomGrade = nullptr;
  fc::Text* guestRoomNumber = nullptr;
  fc::Text* kitchenGrade = nullptr;
  fc::Text* livingRoomGrade = nullptr;
  fc::Text* garageNumber = nullptr;
  fc::Text* gymGrade = nullptr;
  fc::Text* recreationRoomGrade = nullptr;
  fc::Text* trainingGroundGrade = nullptr;
  fc::Text* price = nullptr;
  fc::Text* propertyFee = nullptr;
};

}  // namespace residence
