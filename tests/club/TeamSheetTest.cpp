#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <limits>
#include <tuple>
#include <map>
#include <set>
#include <sstream>

#include "ClubTestSupport.h"
#include "club/MemberRating.h"
#include "club/TeamSheetOrder.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "game/CreateTeams.h"
#include "game/LoadPlayer.h"

using namespace clubtest;

namespace {

// Every place of the sheet, with the member who holds it.
std::vector<int> SheetPlaces(const Team& team) {
  std::vector<int> places;
  for (const auto* array : {&team.coreTeamMember, &team.keyTeamMember, &team.rotationTeamMembers,
                            &team.substituteTeamMember, &team.potentialTeamMember, &team.ReserveTeamMember})
    for (int i : *array)
      if (i != -1) places.push_back(i);
  return places;
}

std::vector<int> Starters(const Team& team) {
  std::vector<int> starters;
  for (const auto* array : {&team.coreTeamMember, &team.keyTeamMember})
    for (int i : *array)
      if (i != -1) starters.push_back(i);
  return starters;
}

std::string Describe(const Team& team) {
  std::ostringstream out;
  auto list = [&](const char* name, const std::vector<int>& places) {
    out << "  " << name << ":";
    for (int i : places) {
      out << " " << i;
      if (i >= 0) out << "(" << team.cloneCharacter[i]->position.position1 << " " << team.cloneCharacter[i]->position.position2 << ")";
    }
    out << "\n";
  };
  out << team.teamNumber << " " << team.teamName << " " << team.coach.lineup.lineupName << "\n";
  list("核心", team.coreTeamMember);
  list("主力", team.keyTeamMember);
  list("轮换", team.rotationTeamMembers);
  list("替补", team.substituteTeamMember);
  list("潜力", team.potentialTeamMember);
  list("预备队", team.ReserveTeamMember);
  out << "  标记:";
  for (size_t i = 0; i < team.characters.size(); ++i) {
    const std::string& role = team.characters[i]->teamPosition;
    if (role == "旷工" || role == "伤病" || role == "禁赛" || role == "剧情不上场") out << " " << i << role;
  }
  out << "\n";
  return out.str();
}

}  // namespace

// The sorts' written-out comparison answers as the tuple's own over keys
// with ties, signed zeros and unordered values, and so does the sort.
TEST(TeamSheetOrder, KeysCompareAsTheirTuples) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double grades[] = {1.5, -0.0, 0.0, nan, 2.25};
  std::vector<std::tuple<double, int, int>> keys;
  for (double g : grades)
    for (int rep : {0, 7})
      for (int fans : {3, 3, -1}) keys.emplace_back(g, rep, fans);
  for (const auto& a : keys)
    for (const auto& b : keys) {
      ASSERT_EQ(sheet_order::Greater(a, b), a > b);
      ASSERT_EQ(sheet_order::Greater(std::get<0>(a), std::get<0>(b)), std::get<0>(a) > std::get<0>(b));
    }
  std::vector<int> members(keys.size());
  for (size_t i = 0; i < members.size(); ++i) members[i] = static_cast<int>(keys.size() - 1 - i);
  std::vector<int> sorted = members;
  SortMembersDescending(sorted, [&](int m) { return keys[m]; });
  std::vector<std::pair<std::tuple<double, int, int>, int>> expected;
  for (int m : members) expected.emplace_back(keys[m], m);
  StableInsertionSort(expected, [](const auto& a, const auto& b) { return a.first > b.first; });
  for (size_t i = 0; i < sorted.size(); ++i) EXPECT_EQ(sorted[i], expected[i].second) << i;
}

// The first eligible member found in one pass is the one the sort puts
// first, over keys with ties, signed zeros and unordered values, whoever is
// eligible.
TEST(TeamSheetOrder, FirstInOrderIsTheSortsFirstEligible) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const std::vector<std::vector<double>> gradeSets = {
      {1.5, 2.25, 0.5, 2.25, 1.5}, {-0.0, 0.0, 0.0, -0.0}, {3, nan, 5, 1}, {nan, 4, 4, nan, 7}, {2}};
  for (const auto& grades : gradeSets) {
    const int n = static_cast<int>(grades.size());
    std::vector<std::tuple<double, int>> keys;
    for (int m = 0; m < n; ++m) keys.emplace_back(grades[m], m % 2);
    std::vector<int> members(n);
    for (int m = 0; m < n; ++m) members[m] = n - 1 - m;  // not in member order
    auto keyOf = [&](int m) { return keys[m]; };
    for (unsigned eligibleBits = 0; eligibleBits < (1u << n); ++eligibleBits) {
      auto eligible = [&](int m) { return (eligibleBits >> m & 1u) != 0; };
      std::vector<int> sorted = members;
      SortMembersDescending(sorted, keyOf);
      int expected = -1;
      for (int m : sorted)
        if (eligible(m)) {
          expected = m;
          break;
        }
      EXPECT_EQ(FirstInOrder(members, keyOf, eligible), expected) << "set " << grades.size() << " bits " << eligibleBits;
    }
  }
}

// The first places kept while members are offered one by one are the sort's
// first members, ties in member order included.
TEST(TeamSheetOrder, OfferTopKeepsTheSortsFirstPlaces) {
  const std::vector<std::tuple<double, int>> keys = {{1.5, 0}, {2.25, 3}, {-0.0, 1}, {1.5, 0}, {0.0, 1},
                                                     {2.25, 3}, {2.25, 4}, {-1, 0}, {1.5, 2}};
  std::vector<int> sorted(keys.size());
  for (size_t m = 0; m < keys.size(); ++m) sorted[m] = static_cast<int>(m);
  SortMembersDescending(sorted, [&](int m) { return keys[m]; });
  for (size_t places = 0; places <= keys.size() + 1; ++places) {
    using Keyed = std::pair<std::tuple<double, int>, int>;
    std::vector<Keyed> top(places);
    size_t size = 0;
    auto before = [](const Keyed& a, const Keyed& b) { return sheet_order::Greater(a.first, b.first); };
    for (size_t m = 0; m < keys.size(); ++m) OfferTop(top.data(), size, places, Keyed(keys[m], static_cast<int>(m)), before);
    ASSERT_EQ(size, std::min(places, keys.size()));
    for (size_t k = 0; k < size; ++k) EXPECT_EQ(top[k].second, sorted[k]) << places << " places, place " << k;
  }
}

// Prints every club's sheet and its trace lines (run club_tests with
// --gtest_filter=TeamSheet.EveryClub* to read them).
TEST(TeamSheet, EveryClubOfANewCareerFieldsElevenDistinctStarters) {
  WorldFixture world;
  Character& user = world.AddUser(6, ST);
  user.injury.injuryGrade = 3;
  user.injury.injuryTime = 10;
  std::ostringstream printout;
  for (Team* team : world.clubs()) {
    SCOPED_TRACE(team->teamName);
    fc::Log::StartCapture(true);
    team->CreateTeamPositioning(false);
    std::vector<int> starters = Starters(*team);
    EXPECT_EQ(starters.size(), 11u);
    EXPECT_EQ(std::set<int>(starters.begin(), starters.end()).size(), 11u);
    std::set<std::string> slots;
    for (int i : starters) {
      const std::string& role = team->characters[i]->teamPosition;
      EXPECT_TRUE(role == "核心" || role == "主力") << i << role;
      // Starters' copies play a position of the formation's slots.
      slots.insert(team->cloneCharacter[i]->position.position2);
    }
    EXPECT_NE(team->rotationTeamMembers[0], -1);
    EXPECT_FALSE(fc::Log::Contains("不足11人"));
    EXPECT_FALSE(fc::Log::Contains("错误"));
    // Every member holds exactly one place, except the injured user.
    std::vector<int> places = SheetPlaces(*team);
    std::set<int> distinct(places.begin(), places.end());
    EXPECT_EQ(distinct.size(), places.size());
    const size_t marked = team->teamNumber == 6 ? 1 : 0;
    EXPECT_EQ(places.size() + marked, team->characters.size());
    for (Character* m : team->characters) EXPECT_FALSE(m->teamPosition.empty());
    printout << Describe(*team);
    for (const std::string& line : fc::Log::Captured()) printout << "  | " << line << "\n";
    // The sheet's trace: the club, then one line per member.
    const auto& lines = fc::Log::Captured();
    auto at = std::find(lines.begin(), lines.end(), team->teamName);
    ASSERT_NE(at, lines.end());
    EXPECT_EQ(lines.end() - at, static_cast<long>(team->characters.size()) + 1);
    EXPECT_EQ(at[1].rfind("\t0" + team->characters[0]->characterName + "\t" +
                              team->characters[0]->position.position1 + "\t克隆球员位置\t", 0),
              0u);
  }
  EXPECT_EQ(user.teamPosition, "伤病");
  std::cout << printout.str();
}

namespace {

// Club 8 of a new career plays 4-4-2/A; its members in order: RB 0-2, LB 3-5,
// CD 6-11, CM or DM 12-17, RM 18-20, LM 21-23, ST or CF 24-29, GK 30-32.
constexpr int kClub = 8;

bool Contains(const std::vector<int>& places, int i) {
  return std::find(places.begin(), places.end(), i) != places.end();
}

void SetAge(Character& ch, int age) {
  ch.year = std::to_string(GameDate::year - age);
  ch.month = "1";
  ch.day = "1";
}

}  // namespace

TEST(TeamSheet, UnavailableMembersStandInNoList) {
  WorldFixture world;
  Character& user = world.AddUser(kClub, ST);
  Team& team = world.club(kClub);
  Character& slight = *team.characters[6];
  slight.injury.injuryGrade = 1;
  slight.injury.injuryTime = 5;
  slight.trustValueOfHeadCoach = 100;
  Character& injured = *team.characters[7];
  injured.injury.injuryGrade = 2;
  injured.injury.injuryTime = 1;
  injured.trustValueOfHeadCoach = 100;
  Character& suspended = *team.characters[8];
  suspended.injury.injuryGrade = 4;
  suspended.injury.injuryTime = 30;
  suspended.numberOfSuspensions = 1;

  team.CreateTeamPositioning(true);
  EXPECT_EQ(user.teamPosition, "旷工");
  EXPECT_EQ(injured.teamPosition, "伤病");
  EXPECT_EQ(suspended.teamPosition, "禁赛");
  EXPECT_NE(slight.teamPosition, "伤病");
  std::vector<int> places = SheetPlaces(team);
  for (int marked : {7, 8, 33}) EXPECT_FALSE(Contains(places, marked)) << marked;
  EXPECT_TRUE(Contains(places, 6));
  EXPECT_EQ(places.size(), 31u);

  // The absence flag marks the user in his own club only.
  Team& other = world.club(2);
  other.CreateTeamPositioning(true);
  EXPECT_EQ(SheetPlaces(other).size(), 33u);
  // Injured beats absent; on 13 August 2022 the story leaves him out whatever the flag.
  user.injury.injuryGrade = 2;
  user.injury.injuryTime = 3;
  team.CreateTeamPositioning(true);
  EXPECT_EQ(user.teamPosition, "伤病");
  GameDate::year = 2022;
  GameDate::month = 8;
  GameDate::day = 13;
  team.CreateTeamPositioning(false);
  EXPECT_EQ(user.teamPosition, "剧情不上场");
  GameDate::year = 2023;
  team.CreateTeamPositioning(false);
  EXPECT_EQ(user.teamPosition, "伤病");
}

TEST(TeamSheet, TooFewFitMembersGiveAShortSheetAndTheBuildCompletes) {
  WorldFixture world;
  Team& team = world.club(kClub);
  for (Character* m : team.characters) m->brawn = 80;  // nobody is fit (90)
  team.CreateTeamPositioning(false);
  EXPECT_TRUE(fc::Log::Contains("人数都不够核心阵容，错误"));
  EXPECT_TRUE(fc::Log::Contains("轮换GK错误"));
  EXPECT_TRUE(fc::Log::Contains("因为伤病禁赛，体力值大于90人数不足11人，错误"));
  EXPECT_TRUE(Starters(team).empty());
  EXPECT_EQ(team.rotationTeamMembers[0], -1);
  // The rest of the sheet is still built: rotation, bench, prospects, reserves.
  for (int place = 1; place < 7; ++place) EXPECT_NE(team.rotationTeamMembers[place], -1);
  EXPECT_EQ(SheetPlaces(team).size(), 33u);
  for (Character* m : team.characters) EXPECT_FALSE(m->teamPosition.empty());
  EXPECT_TRUE(fc::Log::Contains(team.teamName));  // the sheet's trace

  // With eight fit members the sheet is short but has no error.
  fc::Log::StartCapture(true);
  for (int i : {0, 3, 6, 7, 12, 18, 24, 30}) team.characters[i]->brawn = 100;
  team.CreateTeamPositioning(false);
  EXPECT_FALSE(fc::Log::Contains("人数都不够核心阵容"));
  EXPECT_TRUE(fc::Log::Contains("因为伤病禁赛，体力值大于90人数不足11人，错误"));
  EXPECT_EQ(Starters(team).size() + (team.rotationTeamMembers[0] != -1), 8u);
}

TEST(TeamSheet, Goalkeepers) {
  WorldFixture world;
  Team& team = world.club(kClub);
  // No goalkeeper has the trust: a back-zone outfield member starts in goal.
  team.characters[30]->trustValueOfHeadCoach = 69;
  team.CreateTeamPositioning(false);
  int starting = -1;
  for (int i : team.keyTeamMember)
    if (i != -1 && team.cloneCharacter[i]->position.position2 == "GK") starting = i;
  ASSERT_NE(starting, -1);
  EXPECT_LT(starting, 12);
  EXPECT_EQ(team.cloneCharacter[starting]->position.position1, "GK(门将)");
  EXPECT_TRUE(fc::Log::Contains("进行了首发位置GK补位"));
  // The rotation goalkeeper needs no trust.
  EXPECT_GE(team.rotationTeamMembers[0], 30);
  EXPECT_EQ(team.cloneCharacter[team.rotationTeamMembers[0]]->position.position1, "GK(门将)");

  // A trusted goalkeeper starts (the back core is a trusted defender).
  team.characters[30]->trustValueOfHeadCoach = 70;
  team.characters[9]->trustValueOfHeadCoach = 95;
  fc::Log::StartCapture(true);
  team.CreateTeamPositioning(false);
  EXPECT_EQ(team.coreTeamMember[2], 9);
  EXPECT_TRUE(Contains(team.keyTeamMember, 30));
  EXPECT_EQ(team.characters[30]->teamPosition, "主力");
  EXPECT_FALSE(fc::Log::Contains("GK补位"));

  // A goalkeeper as the back core: no starting goalkeeper, outfield starters only.
  team.characters[9]->trustValueOfHeadCoach = 0;
  team.characters[31]->trustValueOfHeadCoach = 95;
  team.CreateTeamPositioning(false);
  EXPECT_EQ(team.coreTeamMember[2], 31);
  EXPECT_EQ(team.cloneCharacter[31]->position.position2, "GK");
  for (int i : team.keyTeamMember) {
    ASSERT_NE(i, -1);
    EXPECT_EQ(team.characters[i]->position.position1.find("GK"), std::string::npos) << i;
  }
  EXPECT_EQ(Starters(team).size(), 11u);

  // With no fit back-zone member left (the only one is the core), the best
  // keeper of the whole club starts, goalkeepers without the trust included.
  team.characters[31]->trustValueOfHeadCoach = 0;
  team.characters[30]->trustValueOfHeadCoach = 0;
  for (int i = 0; i < 12; ++i) team.characters[i]->brawn = 70;
  team.characters[9]->brawn = 100;
  team.characters[9]->trustValueOfHeadCoach = 95;
  team.CreateTeamPositioning(false);
  EXPECT_EQ(team.coreTeamMember[2], 9);
  starting = -1;
  for (int i : team.keyTeamMember)
    if (i != -1 && team.cloneCharacter[i]->position.position2 == "GK") starting = i;
  EXPECT_GE(starting, 12);
  double best = 0;
  for (int i = 12; i < 33; ++i) {
    if (team.characters[i]->brawn < 90 || Contains(team.coreTeamMember, i)) continue;
    MemberRating::RerateAs(*team.cloneCharacter[i], "GK(门将)");
    best = std::max(best, team.cloneCharacter[i]->GetGKGrade());
  }
  EXPECT_EQ(team.cloneCharacter[starting]->GetGKGrade(), best);
}

TEST(TeamSheet, TrustedCandidatesComeFirst) {
  WorldFixture world;
  Team& team = world.club(kClub);
  team.CreateTeamPositioning(false);
  const std::vector<int> byRating = team.RBList;
  ASSERT_EQ(byRating.size(), 3u);
  const int last = byRating.back();
  team.characters[last]->trustValueOfHeadCoach = 69;
  team.CreateTeamPositioning(false);
  EXPECT_EQ(team.RBList.back(), last);
  team.characters[last]->trustValueOfHeadCoach = 70;
  team.CreateTeamPositioning(false);
  EXPECT_EQ(team.RBList.front(), last);
  // A member whose own position is DM enters the CM/DM list at DM.
  for (size_t k = 0; k < team.CM_DMList.size(); ++k) {
    const Character& m = *team.characters[team.CM_DMList[k]];
    if (m.position.position1 == "DM(后腰)") {
      EXPECT_EQ(team.CM_DMPositionList[k], "DM(后腰)");
    }
  }
}

TEST(TeamSheet, StaminaAndAgeDecideRotationBenchAndProspects) {
  GameDate::year = 2022;
  WorldFixture world;
  Team& team = world.club(kClub);
  auto unfit = [&](int i, int brawn, int trust) {
    team.characters[i]->brawn = brawn;
    team.characters[i]->trustValueOfHeadCoach = trust;
  };
  unfit(12, 60, 100);  // rotation: stamina 60 and trust 50 or more
  unfit(13, 59, 100);  // no rotation, the first substitute
  unfit(14, 49, 100);  // no substitute; the first prospect
  unfit(32, 70, 99);   // a goalkeeper: substitute, never a rotation player
  unfit(15, 40, 98);
  SetAge(*team.characters[15], 23);  // too old for a prospect
  unfit(16, 40, 97);
  SetAge(*team.characters[16], 22);  // a prospect
  team.CreateTeamPositioning(false);
  EXPECT_EQ(team.rotationTeamMembers[1], 12);
  EXPECT_EQ(team.characters[12]->teamPosition, "轮换");
  EXPECT_FALSE(Contains(team.rotationTeamMembers, 13));
  EXPECT_EQ(team.substituteTeamMember[0], 13);
  EXPECT_EQ(team.substituteTeamMember[1], 32);
  EXPECT_FALSE(Contains(team.substituteTeamMember, 14));
  EXPECT_EQ(team.potentialTeamMember[0], 14);
  EXPECT_EQ(team.potentialTeamMember[1], 16);
  EXPECT_EQ(team.characters[15]->teamPosition, "预备队");
  EXPECT_TRUE(Contains(team.ReserveTeamMember, 15));
  // Each rotation place holds a different member, though the first list was short.
  std::set<int> rotation(team.rotationTeamMembers.begin() + 1, team.rotationTeamMembers.end());
  EXPECT_EQ(rotation.size(), 6u);
  EXPECT_FALSE(rotation.count(-1));
}

TEST(TeamSheet, ANinthStarterGoesToTheBench) {
  WorldFixture world;
  Team& team = world.club(kClub);
  // The front core plays on the right wing, which 4-4-2/A has no place for:
  // his place lowers no open slot, so the slots leave one starter too many.
  Character& winger = *team.characters[24];
  winger.position.position1 = "RW(右边锋)";
  winger.position.SetPosition1("RW(右边锋)");
  winger.trustValueOfHeadCoach = 95;
  team.characters[9]->trustValueOfHeadCoach = 95;  // an outfield back core
  team.CreateTeamPositioning(false);
  EXPECT_EQ(team.coreTeamMember[0], 24);
  EXPECT_EQ(team.cloneCharacter[24]->position.position2, "RW");
  std::vector<int> starters = Starters(team);
  EXPECT_EQ(starters.size(), 11u);
  EXPECT_EQ(std::set<int>(starters.begin(), starters.end()).size(), 11u);
  int marked = 0;
  for (Character* m : team.characters) marked += m->teamPosition == "主力" || m->teamPosition == "核心";
  EXPECT_EQ(marked, 11);
  EXPECT_FALSE(fc::Log::Contains("不足11人"));
  std::vector<int> places = SheetPlaces(team);
  EXPECT_EQ(std::set<int>(places.begin(), places.end()).size(), 33u);
}

TEST(TeamSheet, RemadeCopiesAreFreshCopies) {
  WorldFixture world;
  Team& team = world.club(kClub);
  team.CreateTeamPositioning(false);
  // A match changes the copies as a match day does: boosted levels, other
  // positions and groups, the substitutes' used mark. The next sheet starts
  // from fresh ones.
  for (Character* copy : team.cloneCharacter) {
    copy->characterSkill.skillProp.fill(15);
    copy->characterSkeleton.stamina += 2;
    copy->mentality.pass += 5;
    copy->position.position1 = "LB(左边后卫)";
    copy->characterSkill.GetSkillProp(*copy);
    copy->position.position2 = "LB";
    copy->position.position3 = "True";
  }
  team.characters[3]->characterSkill.skillProp[4] = 14;
  team.characters[5]->mentality.offend = 3;
  team.CreateTeamPositioning(false);
  std::vector<std::string> reused;
  for (Character* copy : team.cloneCharacter) reused.push_back(fc::ToJson(*copy));
  const std::vector<int> key = team.keyTeamMember;

  team.cloneCharacter[0] = nullptr;  // forces brand-new copies
  team.CreateTeamPositioning(false);
  ASSERT_EQ(team.cloneCharacter.size(), reused.size());
  for (size_t i = 0; i < reused.size(); ++i) EXPECT_EQ(fc::ToJson(*team.cloneCharacter[i]), reused[i]) << i;
  EXPECT_EQ(team.keyTeamMember, key);
  EXPECT_EQ(team.cloneCharacter[3]->characterSkill.skillProp[4], 14);
  EXPECT_EQ(team.cloneCharacter[5]->mentality.offend, 3);
}

#ifndef NDEBUG
// A copy is made fresh again by resetting only what team sheets and matches
// change on it; Debug builds check that against a brand-new copy, so a change
// anywhere else stops the next sheet instead of living on in the copy.
TEST(TeamSheetDeathTest, ACopyChangedOutsideWhatAMatchChangesStopsTheNextSheet) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const std::pair<const char*, void (*)(Character&)> kChanges[] = {
      {"injury.injuryGrade", [](Character& c) { c.injury.injuryGrade = 3; }},
      {"trait.traitIsTrue", [](Character& c) { c.trait.traitIsTrue[5] = 1; }},
      {"trustValueOfHeadCoach", [](Character& c) { c.trustValueOfHeadCoach = 77; }},
      {"competitionInformation", [](Character& c) { c.competitionInformation.competitionInformation.emplace_back(); }},
  };
  for (const auto& [field, change] : kChanges) {
    EXPECT_DEATH(
        {
          WorldFixture world;
          Team& team = world.club(kClub);
          team.CreateTeamPositioning(false);
          change(*team.cloneCharacter[7]);
          team.CreateTeamPositioning(false);
        },
        std::string("left field ") + field)
        << field;
  }
}
#endif

TEST(TeamSheet, SlotsWithoutCandidatesTakeTheZoneThenAnyMember) {
  WorldFixture world;
  Team& team = world.club(kClub);
  for (Character* m : team.characters) {  // each proficient at his own position only
    m->position.position.fill(0);
    m->position.SetPosition1(m->position.position1);
  }
  for (int rb : {0, 1, 2}) team.characters[rb]->brawn = 89;  // unfit right backs
  team.CreateTeamPositioning(false);
  // The right-back place goes to a fit back-zone member by his rating there.
  int rightBack = -1;
  for (int i : team.keyTeamMember)
    if (i != -1 && team.cloneCharacter[i]->position.position2 == "RB") rightBack = i;
  ASSERT_GE(rightBack, 3);
  EXPECT_LT(rightBack, 12);
  EXPECT_EQ(team.cloneCharacter[rightBack]->position.position1, "RB(右边后卫)");
  EXPECT_TRUE(fc::Log::Contains(team.teamName + team.characters[rightBack]->characterName +
                                std::to_string(rightBack) + "进行了相同球员类型RB(右边后卫)补位"));

  // With the whole back zone unfit but its core, the back slots go to anybody.
  fc::Log::StartCapture(true);
  for (int i = 0; i < 12; ++i) team.characters[i]->brawn = i == 9 ? 100 : 80;
  team.characters[9]->trustValueOfHeadCoach = 95;
  team.CreateTeamPositioning(false);
  EXPECT_TRUE(fc::Log::Contains("进行了其他球员类型RB(右边后卫)补位"));
  EXPECT_TRUE(fc::Log::Contains("进行了其他球员类型LB(左边后卫)补位"));
  EXPECT_EQ(Starters(team).size(), 11u);
}

TEST(TeamSheet, FrontFallbackCore) {
  WorldFixture world;
  Team& team = world.club(kClub);
  for (int i = 24; i < 30; ++i) team.characters[i]->brawn = 80;  // no fit forward
  team.CreateTeamPositioning(false);
  EXPECT_TRUE(fc::Log::Contains("前场体力值大于90的人数为0，中场，后场球员进行了替补，错误"));
  const int core = team.coreTeamMember[0];
  ASSERT_NE(core, -1);
  // The best of every fit member by the core order plays up front, where 4-4-2/A has places.
  double best = 0;
  for (int i = 0; i < 24; ++i) best = std::max(best, team.characters[i]->GetGrade());
  for (int i = 30; i < 33; ++i) best = std::max(best, team.characters[i]->GetGrade());
  EXPECT_EQ(team.characters[core]->GetGrade(), best);
  const std::string& plays = team.cloneCharacter[core]->position.position1;
  EXPECT_TRUE(plays == "ST(中锋)" || plays == "CF(影锋)") << plays;
  EXPECT_EQ(team.cloneCharacter[core]->position.position2, "ST_CF");
}

TEST(TeamSheet, ThreePositionCandidates) {
  WorldFixture world;
  Team& team = world.club(3);  // 3-4-3/A: slots CM_AM_RM and CM_AM_LM
  auto onlyProficientAt = [&](int i, const char* own, std::vector<int> flags) {
    Character& m = *team.characters[i];
    m.position.position1 = own;
    m.position.position.fill(0);
    for (int f : flags) m.position.position[f] = 1;
  };
  onlyProficientAt(24, "LW(左边锋)", {LW, RM});  // proficient only at the third position: no candidate
  onlyProficientAt(25, "RM(右前卫)", {RM});      // his own position is the third: a candidate there
  onlyProficientAt(26, "LW(左边锋)", {LW, AM});  // rated at AM
  team.CreateTeamPositioning(false);
  auto entry = [&](int i) -> std::string {
    for (size_t k = 0; k < team.CM_AM_RMList.size(); ++k)
      if (team.CM_AM_RMList[k] == i) return team.CM_AM_RMPositionList[k];
    return "";
  };
  EXPECT_EQ(entry(24), "");
  EXPECT_EQ(entry(25), "RM(右前卫)");
  EXPECT_EQ(entry(26), "AM(前腰)");
  EXPECT_EQ(team.CM_AM_RMList.size(), team.CM_AM_RMPositionList.size());
}
