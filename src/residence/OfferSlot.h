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

// One offer slot's widgets under their screen names, as references into the
// screen's `slots`: house{n}Image, house{n}Area .. house{n}PropertyFee, with
// the price text named `priceName` (Price on the purchase screen, Rent on the
// lease screen).
#define FC_OFFER_SLOT_NAMES(n, priceName)                                     \
  fc::Image*& house##n##Image = slots[n - 1].image;                           \
  fc::Text*& house##n##Area = slots[n - 1].area;                              \
  fc::Text*& house##n##Lot = slots[n - 1].lot;                                \
  fc::Text*& house##n##BedRoomGrade = slots[n - 1].bedRoomGrade;              \
  fc::Text*& house##n##GuestRoomNumber = slots[n - 1].guestRoomNumber;        \
  fc::Text*& house##n##KitchenGrade = slots[n - 1].kitchenGrade;              \
  fc::Text*& house##n##livingRoomGrade = slots[n - 1].livingRoomGrade;        \
  fc::Text*& house##n##GarageNumber = slots[n - 1].garageNumber;              \
  fc::Text*& house##n##GymGrade = slots[n - 1].gymGrade;                      \
  fc::Text*& house##n##RecreationRoomGrade = slots[n - 1].recreationRoomGrade; \
  fc::Text*& house##n##TrainingGroundGrade = slots[n - 1].trainingGroundGrade; \
  fc::Text*& house##n##priceName = slots[n - 1].price;                        \
  fc::Text*& house##n##PropertyFee = slots[n - 1].propertyFee;
