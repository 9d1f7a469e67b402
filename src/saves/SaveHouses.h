#pragma once
// The houses of a slot ("houses.txt"): the market offers for sale and for
// rent, and the houses the user owns, has put up for sale and rents. Every
// save that writes the slot writes it, every load reads it; a slot without
// the file loads with no houses.
#include <vector>

#include "platform/FieldList.h"
#include "residence/House.h"

class SaveHouses {
 public:
  std::vector<House> purchasePropertyList;
  std::vector<House> leasePropertyList;
  std::vector<House> myPropertyList;
  std::vector<House> mySellingPropertyList;
  std::vector<House> myLeasePropertyList;
  SAVE_FIELDS(SaveHouses, purchasePropertyList, leasePropertyList, myPropertyList, mySellingPropertyList,
              myLeasePropertyList)

  // Copies the five lists and writes slot LoadingInformation::index.
  void SaveHousesInformation(const HouseState& from = HouseState::Running());
  // The slot's lists replace the five lists; all empty when the file is missing.
  void LoadHousesInformation(HouseState& into = HouseState::Running());
};
