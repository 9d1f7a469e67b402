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
  FC_OFFER_SLOT_NAMES(1, Rent)
  FC_OFFER_SLOT_NAMES(2, Rent)
  FC_OFFER_SLOT_NAMES(3, Rent)
  FC_OFFER_SLOT_NAMES(4, Rent)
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
