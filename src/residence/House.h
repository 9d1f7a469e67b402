#pragma once
// The house record with its rooms, and the residence's part of the career
// record: the price factors, the five lists that hold houses (market offers
// for sale and for rent, owned, on sale, rented), the home entered and the
// kitchen's marked plan.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/FieldList.h"

struct GuestRoom {
  int guestRoomArea = 0;
  SAVE_FIELDS(GuestRoom, guestRoomArea)
};
struct Garage {
  int garageArea = 0;
  SAVE_FIELDS(Garage, garageArea)
};
struct House {
  std::string type;      // "公寓", "平层", "别墅", "庄园"; the dormitory is "球队宿舍"
  std::string location;  // the user's city when the house was made
  int houseArea = 0;
  std::string houseLot;  // lot class, "雅致" .. "破败"
  int houseBedRoomArea = 0;
  std::string houseBedRoomGrade;
  int houseKitchenArea = 0;
  std::string houseKitchenGrade;
  int houselivingRoomArea = 0;
  std::string houselivingRoomGrade;
  int houseGymArea = 0;
  std::string houseGymGrade;  // "无" where the kind has no gym
  int houseRecreationRoomArea = 0;
  std::string houseRecreationRoomGrade;
  int houseTrainingGroundArea = 0;
  std::string houseTrainingGroundGrade;
  std::vector<GuestRoom> houseGuestRooms;
  std::vector<Garage> houseGarages;
  int basePrice = 0;          // land price per area unit
  int64_t housePrice = 0;     // the price when it was made
  int housePropertyFee = 0;   // shown, never charged
  SAVE_FIELDS(House, type, location, houseArea, houseLot, houseBedRoomArea, houseBedRoomGrade, houseKitchenArea,
              houseKitchenGrade, houselivingRoomArea, houselivingRoomGrade, houseGymArea, houseGymGrade,
              houseRecreationRoomArea, houseRecreationRoomGrade, houseTrainingGroundArea, houseTrainingGroundGrade,
              houseGuestRooms, houseGarages, basePrice, housePrice, housePropertyFee)
};
// Houses are shared: an offer bought or leased is the same object in the
// user's list, and the home screen changes the stored house through it.
using HouseRef = std::shared_ptr<House>;
using HouseList = std::vector<HouseRef>;

// What is wrong with a stored house, in the player's words: a kind, lot or
// grade outside its set, or an area, count or price outside what the
// generators make; empty for a sound house.
std::string HouseFault(const House& house);

struct HouseState {
  // Price fluctuation of the lot classes, best lot first; nothing changes them.
  double housePricesFluctuate1 = 1.0;
  double housePricesFluctuate2 = 1.0;
  double housePricesFluctuate3 = 1.0;
  double housePricesFluctuate4 = 1.0;
  double housePricesFluctuate5 = 1.0;
  double housePricesFluctuate6 = 1.0;
  double housePricesFluctuate7 = 1.0;
  HouseList purchasePropertyList;   // offers for sale, one per kind and city
  HouseList leasePropertyList;      // offers for rent, likewise
  HouseList myPropertyList;         // owned
  HouseList mySellingPropertyList;  // put up for sale
  HouseList myLeasePropertyList;    // rented
  // The home the home screen shows; for an owned or rented house the stored house itself.
  HouseRef house;
  // The nutrition plan the kitchen marks.
  int changeNutritionPlanIndex = 0;
  static HouseState& Running();
};
