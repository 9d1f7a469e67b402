/*
 * Converts the career's five house lists between shared objects and the plain values that the
 * slot's file stores. Saving copies the houses into this record and writes it; loading empties the
 * career's lists, reads the record and moves its houses into new shared objects.
 */
#include "saves/SaveHouses.h"

#include <memory>

#include "platform/SaveFile.h"
#include "saves/SaveSlot.h"
#include "saves/SlotState.h"

namespace {

std::string HousesFile() { return SaveSlot::File(SlotState::Running().index, "houses.txt"); }

// Skips null entries, so a list of three references with one null is stored as two houses.
std::vector<House> Copy(const HouseList& list) {
  std::vector<House> houses;
  for (const HouseRef& house : list)
    if (house) houses.push_back(*house);
  return houses;
}

// Moves the houses out of `houses`, leaving the record's values spent. Each gets an object of its
// own, so a house that stood in two lists before saving comes back as two separate objects.
HouseList Shared(std::vector<House>& houses) {
  HouseList list;
  for (House& house : houses) list.push_back(std::make_shared<House>(std::move(house)));
  return list;
}

}  // namespace

void SaveHouses::SaveHousesInformation(const HouseState& from) {
  purchasePropertyList = Copy(from.purchasePropertyList);
  leasePropertyList = Copy(from.leasePropertyList);
  myPropertyList = Copy(from.myPropertyList);
  mySellingPropertyList = Copy(from.mySellingPropertyList);
  myLeasePropertyList = Copy(from.myLeasePropertyList);
  fc::SaveFile::Write(HousesFile(), [&](fc::RecordWriter& w) { w.Write(*this); });
}

void SaveHouses::LoadHousesInformation(HouseState& into) {
  // A file that cannot be read leaves no houses of another career behind.
  into.purchasePropertyList.clear();
  into.leasePropertyList.clear();
  into.myPropertyList.clear();
  into.mySellingPropertyList.clear();
  into.myLeasePropertyList.clear();
  // With no file the lists stay empty, as cleared above.
  if (!fc::SaveFile::Read(HousesFile(), [&](fc::RecordReader& r) { r.Read(*this); })) return;
  into.purchasePropertyList = Shared(purchasePropertyList);
  into.leasePropertyList = Shared(leasePropertyList);
  into.myPropertyList = Shared(myPropertyList);
  into.mySellingPropertyList = Shared(mySellingPropertyList);
  into.myLeasePropertyList = Shared(myLeasePropertyList);
}
