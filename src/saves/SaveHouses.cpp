#include "saves/SaveHouses.h"

#include <memory>

#include "platform/SaveFile.h"
#include "saves/LoadingInformation.h"
#include "saves/SaveSlot.h"

namespace {

using R = ResidencePurchasePropertyInterface;

std::string HousesFile() { return SaveSlot::File(LoadingInformation::index, "houses.txt"); }

std::vector<R::House> Copy(const R::HouseList& list) {
  std::vector<R::House> houses;
  for (const R::HouseRef& house : list)
    if (house) houses.push_back(*house);
  return houses;
}

R::HouseList Shared(std::vector<R::House>& houses) {
  R::HouseList list;
  for (R::House& house : houses) list.push_back(std::make_shared<R::House>(std::move(house)));
  return list;
}

}  // namespace

void SaveHouses::SaveHousesInformation() {
  purchasePropertyList = Copy(R::purchasePropertyList);
  leasePropertyList = Copy(R::leasePropertyList);
  myPropertyList = Copy(R::myPropertyList);
  mySellingPropertyList = Copy(R::mySellingPropertyList);
  myLeasePropertyList = Copy(R::myLeasePropertyList);
  fc::SaveFile::Write(HousesFile(), [&](fc::RecordWriter& w) { w.Write(*this); });
}

void SaveHouses::LoadHousesInformation() {
  // A file that cannot be read leaves no houses of another career behind.
  R::purchasePropertyList.clear();
  R::leasePropertyList.clear();
  R::myPropertyList.clear();
  R::mySellingPropertyList.clear();
  R::myLeasePropertyList.clear();
  if (!fc::SaveFile::Read(HousesFile(), [&](fc::RecordReader& r) { r.Read(*this); })) return;
  R::purchasePropertyList = Shared(purchasePropertyList);
  R::leasePropertyList = Shared(leasePropertyList);
  R::myPropertyList = Shared(myPropertyList);
  R::mySellingPropertyList = Shared(mySellingPropertyList);
  R::myLeasePropertyList = Shared(myLeasePropertyList);
}
