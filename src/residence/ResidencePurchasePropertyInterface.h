#pragma once
// Houses: the house record with its rooms, the four generators of a new house
// for the user's city, the price model, and the five lists that hold houses
// (market offers for sale and for rent, owned, on sale, rented). The class is
// also the purchase screen, which shows one offer of each kind.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "residence/House.h"
#include "residence/OfferSlot.h"

namespace fc {
class Image;
class Node;
class Text;
}  // namespace fc

class ResidencePurchasePropertyInterface : public fc::Component {
 public:
  using GuestRoom = ::GuestRoom;
  using Garage = ::Garage;
  using House = ::House;
  using HouseRef = ::HouseRef;
  using HouseList = ::HouseList;

  // The four kinds in offer-slot order.
  static constexpr std::array<const char*, 4> kKinds = {"公寓", "平层", "别墅", "庄园"};
  // The lot classes, best first.
  static constexpr std::array<const char*, 7> kLots = {"雅致", "繁华", "高新", "热闹", "普通", "偏僻", "破败"};

  // Price fluctuation of the lot classes, in kLots order; nothing changes them.
  static inline double& housePricesFluctuate1 = HouseState::Running().housePricesFluctuate1;
  static inline double& housePricesFluctuate2 = HouseState::Running().housePricesFluctuate2;
  static inline double& housePricesFluctuate3 = HouseState::Running().housePricesFluctuate3;
  static inline double& housePricesFluctuate4 = HouseState::Running().housePricesFluctuate4;
  static inline double& housePricesFluctuate5 = HouseState::Running().housePricesFluctuate5;
  static inline double& housePricesFluctuate6 = HouseState::Running().housePricesFluctuate6;
  static inline double& housePricesFluctuate7 = HouseState::Running().housePricesFluctuate7;

  static inline HouseList& purchasePropertyList = HouseState::Running().purchasePropertyList;
  static inline HouseList& leasePropertyList = HouseState::Running().leasePropertyList;
  static inline HouseList& myPropertyList = HouseState::Running().myPropertyList;
  static inline HouseList& mySellingPropertyList = HouseState::Running().mySellingPropertyList;
  static inline HouseList& myLeasePropertyList = HouseState::Running().myLeasePropertyList;

  // A new house of each kind in the user's city.
  static HouseRef NewHouse1();
  static HouseRef NewHouse2();
  static HouseRef NewHouse3();
  static HouseRef NewHouse4();
  // The generator of kind index 0..3 (kKinds order).
  static HouseRef NewHouse(int kind);

  // A fresh draw of the land price per area unit; -1 for an unknown lot.
  static int GetBasePrice(const std::string& lot);
  static double GethousePricesFluctuate(const std::string& lot);
  // Area over the kind's largest area, to 2 decimals; -1 for an unknown kind.
  static double GetHouseArearate(const std::string& type, int houseArea);
  // Graded rooms' area x the kind's step x the grade's value.
  static int64_t GetFacilitiesGradePrice(const House& house);
  // Land part plus facility price, from the house's current fields.
  static int64_t GetHousePrice(const House& house);
  static int GetHousePropertyFee(const std::string& lot, int area);
  // The rent of a week (charged once, when a lease begins).
  static int64_t GetWeeklyRent(const House& house);
  // "S" 5 .. "E" 0; -1 for any other text.
  static int GradeValue(const std::string& grade);

  // What is wrong with a stored house, in the player's words, or "" when the
  // generator could have made it (kind, lot and grades from their sets,
  // areas and counts within the kind's draws, prices and fees not negative).
  static std::string HouseFault(const House& house);

  // Finds the first house of `list` in `city`, or null.
  static HouseRef FindIn(const HouseList& list, const std::string& city);
  // The user's city; empty when no footballer is loaded.
  static std::string UserCity();

  // The program-start values: factors 1.0, every list empty.
  static void Reset();

  // The purchase screen: slot k (0..3) shows the offer of kind k.
  std::array<residence::OfferSlot, 4> slots;
  // The slots' picture and texts under their screen names (the nodes carry
  // the same names): house1Image, house1Area .. house1PropertyFee, and so on
  // to house4.
  FC_OFFER_SLOT_NAMES(1, Price)
  FC_OFFER_SLOT_NAMES(2, Price)
  FC_OFFER_SLOT_NAMES(3, Price)
  FC_OFFER_SLOT_NAMES(4, Price)
  int house1Index = -1;  // indexes in purchasePropertyList, found at every showing
  int house2Index = -1;
  int house3Index = -1;
  int house4Index = -1;
  int purchasePropertyIndex = 0;  // the slot whose purchase awaits confirmation
  std::vector<std::string> allHouseImages;  // the kinds' pictures, kKinds order
  fc::Node* popupPanel = nullptr;
  fc::Text* popupText = nullptr;
  fc::Node* isPurchasePropertyPanel = nullptr;  // the confirmation
  fc::Node* residenceMainInterface = nullptr;   // the hub, for the way back

  void OnShow() override;
  void PurchaseProperty(int index);
  void PurchasePropertyYes();
  void RollHouse1();
  void RollHouse2();
  void RollHouse3();
  void RollHouse4();
  void RollHouse(int slot);
  void BackBtn();
  // Finds the four offers again and fills the slots.
  void Refresh();
  std::array<int*, 4> Indexes() { return {&house1Index, &house2Index, &house3Index, &house4Index}; }
};
