#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <set>
#include <sstream>

#include "ClubTestSupport.h"
#include "club/MemberRating.h"
#include "platform/Log.h"
#include "world/CreateTeams.h"
#include "world/LoadPlayer.h"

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
