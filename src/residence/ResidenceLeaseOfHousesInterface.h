#pragma once
// The lease screen: four offers for rent in the user's city, leasing one (a
// single payment of a week's rent), re-rolling, and ending the lease.
#include <array>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "residence/OfferSlot.h"

namespace fc {
class Image;
class Node;
class Text;
}  // namespace fc

class ResidenceLeaseOfHousesInterface : public fc::Component {
 public:
  std::array<residence::OfferSlot, 4> slots;  // the price text shows the weekly rent
  // The slots' picture and texts under their screen names (the nodes carry
  // the same names): house1Image, house1Area .. house1Rent, house1PropertyFee,
  // and so on to house4.
  fc::Image*& house1Image = slots[0].image;
  fc::Text*& house1Area = slots[0].area;
  fc::Text*& house1Lot = slots[0].lot;
  fc::Text*& house1BedRoomGrade = slots[0].bedRoomGrade;
  fc::Text*& house1GuestRoomNumber = slots[0].guestRoomNumber;
  fc::Text*& house1KitchenGrade = slots[0].kitchenGrade;
  fc::Text*& house1livingRoomGrade = slots[0].livingRoomGrade;
  fc::Text*& house1GarageNumber = slots[0].garageNumber;
  fc::Text*& house1GymGrade = slots[0].gymGrade;
  fc::Text*& house1RecreationRoomGrade = slots[0].recreationRoomGrade;
  fc::Text*& house1TrainingGroundGrade = slots[0].trainingGroundGrade;
  fc::Text*& house1Rent = slots[0].price;
  fc::Text*& house1PropertyFee = slots[0].propertyFee;
  fc::Image*& house2Image = slots[1].image;
  fc::Text*& house2Area = slots[1].area;
  fc::Text*& house2Lot = slots[1].lot;
  fc::Text*& house2BedRoomGrade = slots[1].bedRoomGrade;
  fc::Text*& house2GuestRoomNumber = slots[1].guestRoomNumber;
  fc::Text*& house2KitchenGrade = slots[1].kitchenGrade;
  fc::Text*& house2livingRoomGrade = slots[1].livingRoomGrade;
  fc::Text*& house2GarageNumber = slots[1].garageNumber;
  fc::Text*& house2GymGrade = slots[1].gymGrade;
  fc::Text*& house2RecreationRoomGrade = slots[1].recreationRoomGrade;
  fc::Text*& house2TrainingGroundGrade = slots[1].trainingGroundGrade;
  fc::Text*& house2Rent = slots[1].price;
  fc::Text*& house2PropertyFee = slots[1].propertyFee;
  fc::Image*& house3Image = slots[2].image;
  fc::Text*& house3Area = slots[2].area;
  fc::Text*& house3Lot = slots[2].lot;
  fc::Text*& house3BedRoomGrade = slots[2].bedRoomGrade;
  fc::Text*& house3GuestRoomNumber = slots[2].guestRoomNumber;
  fc::Text*& house3KitchenGrade = slots[2].kitchenGrade;
  fc::Text*& house3livingRoomGrade = slots[2].livingRoomGrade;
  fc::Text*& house3GarageNumber = slots[2].garageNumber;
  fc::Text*& house3GymGrade = slots[2].gymGrade;
  fc::Text*& house3RecreationRoomGrade = slots[2].recreationRoomGrade;
  fc::Text*& house3TrainingGroundGrade = slots[2].trainingGroundGrade;
  fc::Text*& house3Rent = slots[2].price;
  fc::Text*& house3PropertyFee = slots[2].propertyFee;
  fc::Image*& house4Image = slots[3].image;
  fc::Text*& house4Area = slots[3].area;
  fc::Text*& house4Lot = slots[3].lot;
  fc::Text*& house4BedRoomGrade = slots[3].bedRoomGrade;
  fc::Text*& house4GuestRoomNumber = slots[3].guestRoomNumber;
  fc::Text*& house4KitchenGrade = slots[3].kitchenGrade;
  fc::Text*& house4livingRoomGrade = slots[3].livingRoomGrade;
  fc::Text*& house4GarageNumber = slots[3].garageNumber;
  fc::Text*& house4GymGrade = slots[3].gymGrade;
  fc::Text*& house4RecreationRoomGrade = slots[3].recreationRoomGrade;
  fc::Text*& house4TrainingGroundGrade = slots[3].trainingGroundGrade;
  fc::Text*& house4Rent = slots[3].price;
  fc::Text*& house4PropertyFee = slots[3].propertyFee;
  int house1Index = -1;  // indexes in leasePropertyList, found at every showing
  int house2Index = -1;
  int house3Index = -1;
  int house4Index = -1;
  int leasePropertyIndex = 0;  // the slot whose lease awaits confirmation
  std::vector<std::string> allHouseImages;
  fc::Node* terminateTheLeaseBtn = nullptr;
  fc::Node* isLeasePropertyPanel = nullptr;
  fc::Node* isTerminateTheLeasePanel = nullptr;
  fc::Text* isTerminateTheLeaseText = nullptr;
  fc::Node* popupPanel = nullptr;
  fc::Text* popupText = nullptr;
  fc::Node* residenceMainInterface = nullptr;

  void OnShow() override;
  void LeaseProperty(int index);
  void LeasePropertyYes();
  void TerminateTheLease();
  void TerminateTheLeaseYes();
  void RollHouse1();
  void RollHouse2();
  void RollHouse3();
  void RollHouse4();
  void RollHouse(int slot);
  void BackBtn();
  void Refresh();
  std::array<int*, 4> Indexes() { return {&house1Index, &house2Index, &house3Index, &house4Index}; }
};
