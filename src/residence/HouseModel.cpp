// The house generators and the price model.
#include <cmath>
#include <string>
#include <string_view>

#include "footballer/Character.h"
#include "platform/Random.h"
#include "platform/Rounding.h"
#include "residence/ResidencePurchasePropertyInterface.h"
#include "game/LoadPlayer.h"

using House = ResidencePurchasePropertyInterface::House;
using HouseRef = ResidencePurchasePropertyInterface::HouseRef;

namespace {

// A closed range of a draw, times a multiplier; {0, 0, 0} is a room the kind lacks.
struct Span {
  int lo = 0;
  int hi = 0;
  int times = 1;
  bool Has() const { return hi > 0; }
  // Next leaves out its upper end, hence hi + 1. The multiplier comes after the draw: {4, 8, 10}
  // gives 40, 50, 60, 70 or 80, while {12, 20} keeps times at 1.
  int Draw(fc::Random& rng) const { return times * rng.Next(lo, hi + 1); }
};

// One row describes a kind for both the generator and HouseFault, so narrowing a span here also
// makes stored houses outside it faulty.
struct Kind {
  std::string_view type;
  // Upper ends (exclusive) of the draw 0..99 for each lot class in kLots order.
  std::array<int, 7> lotCuts;
  Span bedroom, kitchen, livingRoom;
  Span guestCount, guestArea;
  Span garageCount;
  int garageArea;
  Span gym, recreationRoom, trainingGround;
  Span extra;
  // Has to follow the spans when they change. For the first row it is 20 + 15 + 20 + 3 * 15 + 15 =
  // 115: bedroom, kitchen, living room, three guest rooms and the extra.
  int areaDivisor;      // the largest area the generator can make
  int64_t gradeStep;    // facility price per area unit and grade step
};

constexpr Span kNone{0, 0, 0};

// A row's position is the kindIndex that NewHouse takes, so reordering the rows changes what
// NewHouse1 to NewHouse4 make.
constexpr std::array<Kind, 4> kKindTable = {{
    {"公寓", {5, 10, 20, 30, 60, 80, 100}, {12, 20}, {8, 15}, {15, 20}, {1, 3}, {10, 15}, kNone, 0, kNone, kNone,
     kNone, {5, 15}, 115, 10000},
    {"平层", {10, 30, 50, 70, 80, 90, 100}, {20, 30}, {15, 22}, {20, 50}, {2, 5}, {12, 18}, {1, 2}, 12, kNone, kNone,
     kNone, {15, 30}, 246, 15000},
    {"别墅", {20, 50, 70, 90, 95, 100, 100}, {25, 40}, {22, 30}, {50, 100}, {4, 8}, {20, 30}, {2, 6}, 15,
     {4, 8, 10}, {8, 15, 10}, kNone, {30, 50}, 780, 20000},
    {"庄园", {40, 70, 90, 100, 100, 100, 100}, {40, 100}, {30, 50}, {150, 500}, {7, 12}, {30, 50}, {4, 12}, 20,
     {8, 20, 10}, {15, 40, 10}, {2, 8, 100}, {5, 20, 10}, 3090, 25000},
}};

constexpr std::array<const char*, 6> kGradeLetters = {"S", "A", "B", "C", "D", "E"};

// Gives null for a type without a row, such as the dormitory's; callers test for it before using
// the row.
const Kind* KindOf(std::string_view type) {
  for (const Kind& kind : kKindTable)
    if (kind.type == type) return &kind;
  return nullptr;
}

// The index serves the tables kept in kLots order; -1 marks an unknown lot and must be caught
// before indexing.
int LotIndex(std::string_view lot) {
  for (size_t i = 0; i < ResidencePurchasePropertyInterface::kLots.size(); ++i)
    if (lot == ResidencePurchasePropertyInterface::kLots[i]) return static_cast<int>(i);
  return -1;
}

// Land price draw ranges per area unit, in thousands, in kLots order; "繁华"
// has the single value 150.
constexpr std::array<std::array<int, 2>, 7> kBasePriceRanges = {
    {{200, 300}, {150, 150}, {80, 100}, {45, 60}, {20, 30}, {12, 15}, {5, 8}}};

std::string DrawGrade(fc::Random& rng) { return kGradeLetters[static_cast<size_t>(rng.Next(0, 6))]; }

// A graded room: its area draw, then its grade draw; a room the kind lacks
// is 0 and "无" without draws.
void Room(fc::Random& rng, const Span& span, int& area, std::string& grade) {
  if (!span.Has()) {
    area = 0;
    grade = "无";
    return;
  }
  area = span.Draw(rng);
  grade = DrawGrade(rng);
}

// Before each room a fresh count is drawn; a room is added while fewer have
// been added than that draw.
template <class F>
void CountedRooms(fc::Random& rng, const Span& count, F add) {
  if (!count.Has()) return;
  // The condition draws again at each pass. With {1, 3} the first room is certain, a second needs
  // a draw of 2 or 3, a third needs a 3, and no draw allows a fourth.
  for (int added = 0; added < count.Draw(rng); ++added) add();
}

}  // namespace

// The lot, rooms and extra area share one generator, so moving a draw changes what the later ones
// get; GetBasePrice makes its own. Price and fee come last because they read the lot, areas and
// grades set before. An index outside 0..3 makes at() throw std::out_of_range.
HouseRef ResidencePurchasePropertyInterface::NewHouse(int kindIndex) {
  const Kind& kind = kKindTable.at(static_cast<size_t>(kindIndex));
  fc::Random rng;
  auto house = std::make_shared<House>();
  house->type = std::string(kind.type);
  house->location = UserCity();
  int lotDraw = rng.Next(0, 100);
  for (size_t i = 0; i < kind.lotCuts.size(); ++i) {
    // The first cut above the draw wins. In the fourth row a draw of 95 passes 40, 70 and 90 and
    // takes the class at index 3; the later cuts, also 100, are never reached. Each row ends in
    // 100, so a lot is always set.
    if (lotDraw < kind.lotCuts[i]) {
      house->houseLot = kLots[i];
      break;
    }
  }
  Room(rng, kind.bedroom, house->houseBedRoomArea, house->houseBedRoomGrade);
  Room(rng, kind.kitchen, house->houseKitchenArea, house->houseKitchenGrade);
  Room(rng, kind.livingRoom, house->houselivingRoomArea, house->houselivingRoomGrade);
  CountedRooms(rng, kind.guestCount, [&] { house->houseGuestRooms.push_back({kind.guestArea.Draw(rng)}); });
  CountedRooms(rng, kind.garageCount, [&] { house->houseGarages.push_back({kind.garageArea}); });
  Room(rng, kind.gym, house->houseGymArea, house->houseGymGrade);
  Room(rng, kind.recreationRoom, house->houseRecreationRoomArea, house->houseRecreationRoomGrade);
  Room(rng, kind.trainingGround, house->houseTrainingGroundArea, house->houseTrainingGroundGrade);
  int area = house->houseBedRoomArea + house->houseKitchenArea + house->houselivingRoomArea + house->houseGymArea +
             house->houseRecreationRoomArea + house->houseTrainingGroundArea;
  for (const Garage& garage : house->houseGarages) area += garage.garageArea;
  for (const GuestRoom& room : house->houseGuestRooms) area += room.guestRoomArea;
  // The extra area belongs to no room; HouseFault recovers it as the total less the rooms.
  house->houseArea = area + kind.extra.Draw(rng);
  house->basePrice = GetBasePrice(house->houseLot);
  house->housePrice = GetHousePrice(*house);
  house->housePropertyFee = GetHousePropertyFee(house->houseLot, house->houseArea);
  return house;
}

HouseRef ResidencePurchasePropertyInterface::NewHouse1() { return NewHouse(0); }
HouseRef ResidencePurchasePropertyInterface::NewHouse2() { return NewHouse(1); }
HouseRef ResidencePurchasePropertyInterface::NewHouse3() { return NewHouse(2); }
HouseRef ResidencePurchasePropertyInterface::NewHouse4() { return NewHouse(3); }

// Draws anew at each call, so NewHouse stores the result and GetHousePrice reads the stored one. A
// lot at index 2 with a draw of 90 gives 90,000 per area unit; an unknown lot gives -1.
int ResidencePurchasePropertyInterface::GetBasePrice(const std::string& lot) {
  int i = LotIndex(lot);
  if (i < 0) return -1;
  fc::Random rng;
  const auto& range = kBasePriceRanges[static_cast<size_t>(i)];
  return rng.Next(range[0], range[1] + 1) * 1000;
}

double ResidencePurchasePropertyInterface::GethousePricesFluctuate(const std::string& lot) {
  switch (LotIndex(lot)) {
    case 0: return housePricesFluctuate1;
    case 1: return housePricesFluctuate2;
    case 2: return housePricesFluctuate3;
    case 3: return housePricesFluctuate4;
    case 4: return housePricesFluctuate5;
    case 5: return housePricesFluctuate6;
    case 6: return housePricesFluctuate7;
    default: return -1;
  }
}

double ResidencePurchasePropertyInterface::GetHouseArearate(const std::string& type, int houseArea) {
  const Kind* kind = KindOf(type);
  if (kind == nullptr) return -1;
  // The house's size relative to the largest of its kind, to two decimals: 92 / 115 gives 0.8. The
  // cast keeps the division from being done in integers.
  return fc::RoundAway(static_cast<double>(houseArea) / kind->areaDivisor, 2);
}

// S gives 5, down to 0 for E, so the order of kGradeLetters sets prices; other texts, "无" among
// them, give -1.
int ResidencePurchasePropertyInterface::GradeValue(const std::string& grade) {
  for (size_t i = 0; i < kGradeLetters.size(); ++i)
    if (grade == kGradeLetters[i]) return 5 - static_cast<int>(i);
  return -1;
}

// Prices the graded rooms as area * gradeStep * grade value: a bedroom of 15 in the first row at
// grade B adds 15 * 10,000 * 3 = 450,000. Grade E and unknown grades add nothing. Guest rooms and
// garages carry no grade and count only through the house's whole area.
int64_t ResidencePurchasePropertyInterface::GetFacilitiesGradePrice(const House& house) {
  const Kind* kind = KindOf(house.type);
  if (kind == nullptr) return 0;
  auto part = [&](int area, const std::string& grade) -> int64_t {
    int value = GradeValue(grade);
    return value > 0 ? static_cast<int64_t>(area) * kind->gradeStep * value : 0;
  };
  int64_t sum = part(house.houseBedRoomArea, house.houseBedRoomGrade) +
                part(house.houseKitchenArea, house.houseKitchenGrade) +
                part(house.houselivingRoomArea, house.houselivingRoomGrade);
  if (kind->gym.Has()) sum += part(house.houseGymArea, house.houseGymGrade);
  if (kind->recreationRoom.Has()) sum += part(house.houseRecreationRoomArea, house.houseRecreationRoomGrade);
  if (kind->trainingGround.Has()) sum += part(house.houseTrainingGroundArea, house.houseTrainingGroundGrade);
  return sum;
}

int64_t ResidencePurchasePropertyInterface::GetHousePrice(const House& house) {
  // The land product is 32-bit: at most 3090 x 300,000 for a generated house.
  const int land = static_cast<int>(static_cast<int64_t>(house.houseArea) * house.basePrice);
  // Area counts twice, in the land product and in the rate. An area of 92 at 20,000 in the first
  // row gives 1,840,000 * 0.8 = 1,472,000 while the factor is 1.
  const double landPart = GethousePricesFluctuate(house.houseLot) * land * GetHouseArearate(house.type, house.houseArea);
  return static_cast<int64_t>(fc::RoundAway(landPart)) + GetFacilitiesGradePrice(house);
}

int ResidencePurchasePropertyInterface::GetHousePropertyFee(const std::string& lot, int area) {
  static constexpr std::array<double, 7> kFactors = {4, 3.2, 2.6, 2, 1.6, 1.3, 1};
  int i = LotIndex(lot);
  if (i < 0) return -1;
  return fc::RoundAwayToInt(area * kFactors[static_cast<size_t>(i)]);
}

int64_t ResidencePurchasePropertyInterface::GetWeeklyRent(const House& house) {
  // Follows the stored price, not a fresh one: 1,560,000 gives a rent of 1,000.
  return static_cast<int64_t>(fc::RoundAway(static_cast<double>(house.housePrice) / 1560));
}

std::string ResidencePurchasePropertyInterface::HouseFault(const House& house) {
  const auto outside = [](const char* what, long long value) {
    return std::string(what) + "超出范围（" + std::to_string(value) + "）";
  };
  // Kind and lot are settled first, because the later checks read the tables through them.
  const Kind* kind = KindOf(house.type);
  if (kind == nullptr) return "房屋类型不明（" + house.type + "）";
  const int lot = LotIndex(house.houseLot);
  if (lot < 0) return "地段不明（" + house.houseLot + "）";
  // A graded room of the kind has an area from its draw and a grade (an
  // upgrade raises the bedroom's within the letters); a room the kind lacks
  // is 0 and "无".
  struct Graded {
    const char* area;
    const char* grade;
    const Span& span;
    int value;
    const std::string& letter;
  };
  const Graded rooms[] = {
      {"卧室面积", "卧室等级", kind->bedroom, house.houseBedRoomArea, house.houseBedRoomGrade},
      {"厨房面积", "厨房等级", kind->kitchen, house.houseKitchenArea, house.houseKitchenGrade},
      {"客厅面积", "客厅等级", kind->livingRoom, house.houselivingRoomArea, house.houselivingRoomGrade},
      {"健身房面积", "健身房等级", kind->gym, house.houseGymArea, house.houseGymGrade},
      {"娱乐室面积", "娱乐室等级", kind->recreationRoom, house.houseRecreationRoomArea, house.houseRecreationRoomGrade},
      {"训练场面积", "训练场等级", kind->trainingGround, house.houseTrainingGroundArea,
       house.houseTrainingGroundGrade}};
  long long roomsArea = 0;
  for (const Graded& room : rooms) {
    // The limits take the multiplier in: the fourth row's gym must be 80 to 200.
    const int lo = room.span.Has() ? room.span.lo * room.span.times : 0;
    const int hi = room.span.Has() ? room.span.hi * room.span.times : 0;
    if (room.value < lo || room.value > hi) return outside(room.area, room.value);
    // Grade E is 0 and valid, so only a negative value is refused; a room the kind lacks needs
    // exactly "无".
    if (room.span.Has() ? GradeValue(room.letter) < 0 : room.letter != "无")
      return std::string(room.grade) + "不明（" + room.letter + "）";
    roomsArea += room.value;
  }
  const auto count = static_cast<long long>(house.houseGuestRooms.size());
  if (count < kind->guestCount.lo || count > kind->guestCount.hi) return outside("客房数", count);
  for (const GuestRoom& room : house.houseGuestRooms) {
    if (room.guestRoomArea < kind->guestArea.lo || room.guestRoomArea > kind->guestArea.hi)
      return outside("客房面积", room.guestRoomArea);
    roomsArea += room.guestRoomArea;
  }
  const auto garages = static_cast<long long>(house.houseGarages.size());
  const int garagesLo = kind->garageCount.Has() ? kind->garageCount.lo : 0;
  // For a kind without garages hi is 0, so one stored garage is already too many.
  if (garages < garagesLo || garages > kind->garageCount.hi) return outside("车库数", garages);
  for (const Garage& garage : house.houseGarages) {
    if (garage.garageArea != kind->garageArea) return outside("车库面积", garage.garageArea);
    roomsArea += garage.garageArea;
  }
  // The whole area is the rooms' and the extra draw.
  const long long extra = house.houseArea - roomsArea;
  // In the first row, rooms adding up to 45 allow a total of 50 to 60.
  if (extra < kind->extra.lo * kind->extra.times || extra > kind->extra.hi * kind->extra.times)
    return outside("面积", house.houseArea);
  const auto& land = kBasePriceRanges[static_cast<size_t>(lot)];
  if (house.basePrice < land[0] * 1000 || house.basePrice > land[1] * 1000) return outside("地价", house.basePrice);
  // Only the sign is checked: the price dates from when the house was made and is not worked out
  // again here.
  if (house.housePrice < 0) return outside("价格", house.housePrice);
  if (house.housePropertyFee < 0) return outside("物业费", house.housePropertyFee);
  return "";
}

// Null entries are skipped and the first match wins. The caller gets the stored house itself, not
// a copy, or null when the city has none.
HouseRef ResidencePurchasePropertyInterface::FindIn(const HouseList& list, const std::string& city) {
  for (const HouseRef& house : list)
    if (house && house->location == city) return house;
  return nullptr;
}

std::string ResidencePurchasePropertyInterface::UserCity() {
  return LoadPlayer::playerCharacter ? LoadPlayer::playerCharacter->location : std::string();
}

// Overwrites the running state in place, so references to it stay valid while its lists let go of
// their houses.
void ResidencePurchasePropertyInterface::Reset() { HouseState::Running() = HouseState{}; }

std::string HouseFault(const House& house) { return ResidencePurchasePropertyInterface::HouseFault(house); }
