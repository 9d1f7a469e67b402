/*
 * Checks how houses are generated and priced, without opening a screen. Scripted draws pin the
 * order and bounds of the generator's requests, long unscripted runs check rooms, lots and prices
 * by kind, and hand-built houses give the price, fee and rent functions known numbers.
 * WorkedExample is the shared sound house: the scripted test draws the same one, the pricing test
 * stretches it and the HouseFault test damages copies of it. The random source and
 * LoadPlayer::playerCharacter are state outside the tests, so what one test sets there can reach
 * the next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>

#include "footballer/Character.h"
#include "platform/Node.h"
#include "platform/Random.h"
#include "residence/ResidencePurchasePropertyInterface.h"
#include "game/LoadPlayer.h"

namespace {

using R = ResidencePurchasePropertyInterface;

// A "公寓" of "普通" with base price 20,000: bedroom 15 "C", kitchen 10 "E",
// living room 18 "A", one guest room of 12, extra area 5.
R::House WorkedExample() {
  // Location, housePrice and housePropertyFee keep their defaults, so the results for this house
  // come from its rooms, grades and base price.
  R::House house;
  house.type = "公寓";
  house.houseLot = "普通";
  house.basePrice = 20000;
  house.houseBedRoomArea = 15;
  house.houseBedRoomGrade = "C";
  house.houseKitchenArea = 10;
  house.houseKitchenGrade = "E";
  house.houselivingRoomArea = 18;
  house.houselivingRoomGrade = "A";
  house.houseGuestRooms = {{12}};
  house.houseGymGrade = house.houseRecreationRoomGrade = house.houseTrainingGroundGrade = "无";
  // The total must agree with the rooms: 15 + 10 + 18 + 12 + 5 = 60. HouseFault accepts 5 to 15
  // beyond the rooms of an apartment.
  house.houseArea = 60;
  return house;
}

}  // namespace

TEST(HouseModel, WorkedExampleFromScriptedDraws) {
  fc::Node node("user");
  auto* user = node.AddComponent<Character>();
  user->location = "北京东";
  // The new house takes its location from the published footballer, so this must be set before
  // NewHouse1.
  LoadPlayer::playerCharacter = user;
  // lot 40 ("普通"), bedroom 15 grade 3 ("C"), kitchen 10 grade 5 ("E"),
  // living room 18 grade 1 ("A"), count 1 -> a guest room of 12, count 1 -> stop,
  // extra 5, base price 20 (thousands).
  fc::RandomSource::Script({40, 15, 3, 10, 5, 18, 1, 1, 12, 1, 5, 20});
  R::HouseRef house = R::NewHouse1();
  // The node and its Character end with this test, and the static pointer would outlive them.
  LoadPlayer::playerCharacter = nullptr;

  // Bounds are half-open: {12, 21} gives a bedroom of 12 to 20, and {20, 31} a base price of
  // 20,000 to 30,000. Scripted values are handed out in order, so a draw added or moved in the
  // generator changes what the later values mean.
  const std::vector<std::pair<int, int>> ranges = {{0, 100}, {12, 21}, {0, 6},  {8, 16}, {0, 6},  {15, 21},
                                                   {0, 6},   {1, 4},   {10, 16}, {1, 4}, {5, 16}, {20, 31}};
  const auto& asked = fc::RandomSource::Asked();
  // Stops here on a different number of draws, because the loop indexes both lists by the same i.
  ASSERT_EQ(asked.size(), ranges.size());
  for (size_t i = 0; i < ranges.size(); ++i) {
    EXPECT_EQ(asked[i].lo, ranges[i].first) << "draw " << i;
    EXPECT_EQ(asked[i].hi, ranges[i].second) << "draw " << i;
  }
  EXPECT_EQ(house->type, "公寓");
  EXPECT_EQ(house->location, "北京东");
  EXPECT_EQ(house->houseLot, "普通");
  EXPECT_EQ(house->houseBedRoomGrade, "C");
  EXPECT_EQ(house->houseKitchenGrade, "E");
  EXPECT_EQ(house->houselivingRoomGrade, "A");
  ASSERT_EQ(house->houseGuestRooms.size(), 1u);
  EXPECT_TRUE(house->houseGarages.empty());
  EXPECT_EQ(house->houseGymGrade, "无");
  EXPECT_EQ(house->houseRecreationRoomGrade, "无");
  EXPECT_EQ(house->houseTrainingGroundGrade, "无");
  EXPECT_EQ(house->houseGymArea + house->houseRecreationRoomArea + house->houseTrainingGroundArea, 0);
  EXPECT_EQ(house->houseArea, 60);
  EXPECT_EQ(house->basePrice, 20000);
  // Land part 60 x 20,000 x 0.52 = 624,000, plus 1,020,000 for the facilities.
  EXPECT_EQ(house->housePrice, 1644000);
  EXPECT_EQ(house->housePropertyFee, 96);
  // 1,644,000 / 1,560 = 1,053.8, rounded to 1,054.
  EXPECT_EQ(R::GetWeeklyRent(*house), 1054);

  // The same house built by hand gives the same price. Grades count E = 0 up to S = 5, and an
  // apartment pays 10,000 per unit of area and step: (15 x 2 + 10 x 0 + 18 x 4) x 10,000 =
  // 1,020,000.
  R::House example = WorkedExample();
  EXPECT_DOUBLE_EQ(R::GetHouseArearate("公寓", 60), 0.52);
  EXPECT_EQ(R::GetFacilitiesGradePrice(example), 1020000);
  EXPECT_EQ(R::GetHousePrice(example), 1644000);
}

// The lot is picked by where a draw of 0 to 99 falls in the kind's own bands. For an apartment 4
// is still "雅致" and 5 already "繁华"; for an estate "雅致" reaches at least 39.
TEST(HouseModel, LotClassesByDrawForEachKind) {
  struct Case {
    int kind;
    int draw;
    const char* lot;
  };
  const Case cases[] = {
      {0, 0, "雅致"},  {0, 4, "雅致"},  {0, 5, "繁华"},  {0, 19, "高新"}, {0, 29, "热闹"}, {0, 59, "普通"},
      {0, 79, "偏僻"}, {0, 80, "破败"}, {0, 99, "破败"}, {1, 9, "雅致"},  {1, 10, "繁华"}, {1, 69, "热闹"},
      {1, 79, "普通"}, {1, 89, "偏僻"}, {1, 90, "破败"}, {2, 19, "雅致"}, {2, 49, "繁华"}, {2, 89, "热闹"},
      {2, 94, "普通"}, {2, 99, "偏僻"}, {3, 39, "雅致"}, {3, 69, "繁华"}, {3, 89, "高新"}, {3, 99, "热闹"},
  };
  for (const Case& c : cases) {
    // Only the first draw is scripted; the rest come from the seeded source.
    fc::RandomSource::Script({static_cast<double>(c.draw)});
    EXPECT_EQ(R::NewHouse(c.kind)->houseLot, c.lot) << R::kKinds[c.kind] << " draw " << c.draw;
  }
}

// Runs the generator many times per kind and holds each house to that kind's room counts, lots and
// price ranges.
TEST(HouseModel, GeneratedHousesKeepTheirKindsRooms) {
  struct Limits {
    int guestLo, guestHi, garageLo, garageHi, garageArea;
    bool gym, recreation, training;
    std::set<std::string> lots;
  };
  const std::set<std::string> all(R::kLots.begin(), R::kLots.end());
  const Limits limits[4] = {
      {1, 3, 0, 0, 0, false, false, false, all},
      {2, 5, 1, 2, 12, false, false, false, all},
      {4, 8, 2, 6, 15, true, true, false, {"雅致", "繁华", "高新", "热闹", "普通", "偏僻"}},
      {7, 12, 4, 12, 20, true, true, true, {"雅致", "繁华", "高新", "热闹"}},
  };
  // Lowest and highest base price by lot, in the order of R::kLots; the lookup below relies on the
  // two orders matching.
  const std::pair<int, int> base[7] = {{200000, 300000}, {150000, 150000}, {80000, 100000}, {45000, 60000},
                                       {20000, 30000},   {12000, 15000},   {5000, 8000}};
  // A guest room is added while the freshly drawn count exceeds the rooms so far. With counts 1 to
  // 3 the first draw always adds one, the second stops at 1 (1/3), and the third stops at 1 or 2
  // (2/3 x 2/3 = 4/9).
  std::map<size_t, int> apartmentGuests;
  // With 1,800 apartments the standard deviation of a share is about 0.011, so the tolerance of
  // 0.04 below is more than three of them.
  constexpr int kEach = 1800;
  for (int kind = 0; kind < 4; ++kind) {
    const Limits& l = limits[kind];
    for (int n = 0; n < kEach; ++n) {
      R::HouseRef h = R::NewHouse(kind);
      SCOPED_TRACE(std::string(R::kKinds[kind]) + " #" + std::to_string(n));
      ASSERT_TRUE(l.lots.count(h->houseLot)) << h->houseLot;
      size_t guests = h->houseGuestRooms.size();
      ASSERT_GE(guests, static_cast<size_t>(l.guestLo));
      ASSERT_LE(guests, static_cast<size_t>(l.guestHi));
      ASSERT_GE(h->houseGarages.size(), static_cast<size_t>(l.garageLo));
      ASSERT_LE(h->houseGarages.size(), static_cast<size_t>(l.garageHi));
      for (const auto& g : h->houseGarages) ASSERT_EQ(g.garageArea, l.garageArea);
      ASSERT_EQ(h->houseGymGrade == "无", !l.gym);
      ASSERT_EQ(h->houseRecreationRoomGrade == "无", !l.recreation);
      ASSERT_EQ(h->houseTrainingGroundGrade == "无", !l.training);
      if (!l.gym) {
        ASSERT_EQ(h->houseGymArea, 0);
      }
      if (!l.training) {
        ASSERT_EQ(h->houseTrainingGroundArea, 0);
      }
      ASSERT_LE(R::GetHouseArearate(h->type, h->houseArea), 1.0);
      // This scan has no end check of its own; it depends on the lot having passed the assertion
      // above.
      size_t lot = 0;
      while (R::kLots[lot] != h->houseLot) ++lot;
      ASSERT_GE(h->basePrice, base[lot].first);
      ASSERT_LE(h->basePrice, base[lot].second);
      // A new house stores the computed price. A later upgrade does not refresh it, so this
      // equality is a rule for fresh houses only.
      ASSERT_EQ(h->housePrice, R::GetHousePrice(*h));
      if (kind == 0) ++apartmentGuests[guests];
    }
  }
  // A fresh count is drawn before each guest room: 1/3, 4/9 and 2/9.
  EXPECT_NEAR(apartmentGuests[1] / double(kEach), 1.0 / 3, 0.04);
  EXPECT_NEAR(apartmentGuests[2] / double(kEach), 4.0 / 9, 0.04);
  EXPECT_NEAR(apartmentGuests[3] / double(kEach), 2.0 / 9, 0.04);
}

TEST(HouseModel, LargestEstateDrawsTwelveGuestRooms) {
  // Lot, three rooms with grades, then the counts 7 12 12 12 12 12 12 12 12 12
  // 12 12 around the areas: twelve rooms, and a 13th count draw that stops.
  std::vector<double> script = {0, 40, 0, 30, 0, 150, 0};
  // The first count of 7 is the smallest an estate can draw. Repeating it would stop at seven
  // rooms, so the later counts are 12.
  for (int room = 0; room < 12; ++room) {
    script.push_back(room == 0 ? 7 : 12);
    script.push_back(30);
  }
  // With twelve rooms built, a count of 12 no longer exceeds them and the drawing of rooms ends.
  script.push_back(12);
  fc::RandomSource::Script(script);
  EXPECT_EQ(R::NewHouse4()->houseGuestRooms.size(), 12u);
}

TEST(HouseModel, PricesFeesAndRentRounding) {
  // An apartment of the largest area: rate 1.00 and a land part of area x base.
  R::House largest = WorkedExample();
  // 115 is the sum of the apartment's maxima: bedroom 20, kitchen 15, living room 20, three guest
  // rooms of 15 and 15 extra.
  largest.houseArea = 115;
  // Grade "E" is worth zero steps, which leaves the land part alone in the price.
  largest.houseBedRoomGrade = largest.houseKitchenGrade = largest.houselivingRoomGrade = "E";
  EXPECT_DOUBLE_EQ(R::GetHouseArearate("公寓", 115), 1.0);
  EXPECT_EQ(R::GetHousePrice(largest), 115 * 20000);

  struct Rate {
    const char* type;
    int area;
    double rate;
  };
  // The rate is the area over the kind's largest, rounded to two decimals: 1 / 115 = 0.0087
  // becomes 0.01. A type outside the four kinds gives -1.
  for (const Rate& r : {Rate{"平层", 123, 0.5}, Rate{"别墅", 390, 0.5}, Rate{"庄园", 3090, 1.0},
                        Rate{"公寓", 1, 0.01}, Rate{"别墅", 4, 0.01}, Rate{"球队宿舍", 10, -1}})
    EXPECT_DOUBLE_EQ(R::GetHouseArearate(r.type, r.area), r.rate) << r.type << " " << r.area;

  struct Fee {
    const char* lot;
    int area;
    int fee;
  };
  // Fees round to the nearest whole with halves going up: "偏僻" fits 1.3 per unit of area, so 5
  // gives 6.5 and then 7, and 15 gives 19.5 and then 20.
  for (const Fee& f : {Fee{"雅致", 10, 40}, Fee{"繁华", 57, 182}, Fee{"高新", 5, 13}, Fee{"热闹", 9, 18},
                       Fee{"普通", 60, 96}, Fee{"偏僻", 5, 7}, Fee{"偏僻", 15, 20}, Fee{"破败", 33, 33},
                       Fee{"其他", 10, -1}})
    EXPECT_EQ(R::GetHousePropertyFee(f.lot, f.area), f.fee) << f.lot << " " << f.area;

  // The divisor is 1,560 and halves round up: 780 is exactly 0.5 and pays 1, 779 pays 0, and 2,340
  // is 1.5 and pays 2.
  for (auto [price, rent] : std::vector<std::pair<int64_t, int64_t>>{
           {1644000, 1054}, {780, 1}, {779, 0}, {2340, 2}, {0, 0}, {1560, 1}}) {
    R::House h;
    h.housePrice = price;
    EXPECT_EQ(R::GetWeeklyRent(h), rent) << price;
  }

  // Facility steps per kind and grade; guest rooms and garages add nothing.
  R::House estate;
  estate.type = "庄园";
  // With every graded room at area 1, the expected price is the sum of the grade steps times the
  // kind's unit price.
  estate.houseBedRoomArea = estate.houseKitchenArea = estate.houselivingRoomArea = 1;
  estate.houseGymArea = estate.houseRecreationRoomArea = estate.houseTrainingGroundArea = 1;
  estate.houseBedRoomGrade = "S";
  estate.houseKitchenGrade = "D";
  estate.houselivingRoomGrade = "无";
  estate.houseGymGrade = "A";
  estate.houseRecreationRoomGrade = "B";
  estate.houseTrainingGroundGrade = "C";
  estate.houseGuestRooms = {{50}};
  estate.houseGarages = {{20}};
  EXPECT_EQ(R::GetFacilitiesGradePrice(estate), 25000 * (5 + 1 + 0 + 4 + 3 + 2));
  estate.type = "别墅";  // no training ground in a villa's price
  EXPECT_EQ(R::GetFacilitiesGradePrice(estate), 20000 * (5 + 1 + 4 + 3));
  // This kind counts bedroom, kitchen and living room; the living room is "无" here and adds
  // nothing, leaving 15,000 x 6.
  estate.type = "平层";
  EXPECT_EQ(R::GetFacilitiesGradePrice(estate), 15000 * (5 + 1));
  estate.type = "球队宿舍";
  EXPECT_EQ(R::GetFacilitiesGradePrice(estate), 0);

  // Unknown texts.
  EXPECT_EQ(R::GetBasePrice("其他"), -1);
  EXPECT_EQ(R::GethousePricesFluctuate("其他"), -1);
  EXPECT_EQ(R::GethousePricesFluctuate("繁华"), 1.0);
  // Repeated because a base price is a random draw within the lot's range, and this lot's range
  // holds a single value.
  for (int n = 0; n < 20; ++n) EXPECT_EQ(R::GetBasePrice("繁华"), 150000);
}

// HouseFault returns an empty text for a sound house, otherwise a message with the offending
// value.
TEST(HouseModel, StoredHouseCheckPassesWhatTheGeneratorMakesAndNamesEachFault) {
  for (int kind = 0; kind < 4; ++kind) {
    for (int n = 0; n < 500; ++n) {
      R::HouseRef h = R::NewHouse(kind);
      ASSERT_EQ(R::HouseFault(*h), "") << R::kKinds[kind] << " #" << n;
      h->houseBedRoomGrade = "S";  // an upgraded bedroom is still a sound house
      ASSERT_EQ(R::HouseFault(*h), "");
    }
  }
  // Passes with housePrice never filled in, so the check does not compare the stored price with
  // the computed one.
  ASSERT_EQ(R::HouseFault(WorkedExample()), "");
  struct Case {
    std::function<void(R::House&)> damage;
    const char* fault;
  };
  // Some damage breaks two rules at once. A bedroom of 21 also leaves 60 - 61 = -1 as extra area,
  // yet the bedroom is named, so rooms are checked before the total.
  const Case cases[] = {
      {[](R::House& h) { h.type = "球队宿舍"; }, "房屋类型不明（球队宿舍）"},
      {[](R::House& h) { h.houseLot = "豪华"; }, "地段不明（豪华）"},
      {[](R::House& h) { h.houseBedRoomArea = 21; }, "卧室面积超出范围（21）"},
      {[](R::House& h) { h.houseKitchenArea = -8; }, "厨房面积超出范围（-8）"},
      {[](R::House& h) { h.houselivingRoomGrade = "F"; }, "客厅等级不明（F）"},
      {[](R::House& h) { h.houseGymGrade = "S"; }, "健身房等级不明（S）"},  // an apartment has no gym
      {[](R::House& h) { h.houseGymArea = 5; }, "健身房面积超出范围（5）"},
      {[](R::House& h) { h.houseGuestRooms.assign(4, {12}); }, "客房数超出范围（4）"},
      {[](R::House& h) { h.houseGuestRooms.clear(); }, "客房数超出范围（0）"},
      {[](R::House& h) { h.houseGuestRooms = {{9}}; }, "客房面积超出范围（9）"},
      {[](R::House& h) { h.houseGarages = {{12}}; }, "车库数超出范围（1）"},
      {[](R::House& h) { h.houseArea = 59; }, "面积超出范围（59）"},   // 4 beyond the rooms, 5 the least
      {[](R::House& h) { h.houseArea = 71; }, "面积超出范围（71）"},   // 16 beyond the rooms, 15 the most
      {[](R::House& h) { h.basePrice = 19999; }, "地价超出范围（19999）"},
      {[](R::House& h) { h.basePrice = -2'000'000'000; }, "地价超出范围（-2000000000）"},
      {[](R::House& h) { h.housePrice = -1'000'000'000'000; }, "价格超出范围（-1000000000000）"},
      {[](R::House& h) { h.housePropertyFee = -1; }, "物业费超出范围（-1）"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    // A fresh copy for each case keeps one damage from hiding the next.
    R::House house = WorkedExample();
    c.damage(house);
    EXPECT_EQ(R::HouseFault(house), c.fault);
  }
  // A garage of an estate has the kind's one area.
  R::HouseRef estate = R::NewHouse4();
  // Index 0 exists because an estate has at least four garages, each generated with area 20.
  estate->houseGarages[0].garageArea = 19;
  EXPECT_EQ(R::HouseFault(*estate), "车库面积超出范围（19）");
}
