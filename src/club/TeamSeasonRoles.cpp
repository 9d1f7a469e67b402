// The season roles of a club's members and the captain: trust admits members
// to the roles from core down to reserve, ratings order them within a role.
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "club/MemberRating.h"
#include "club/Team.h"
#include "club/TeamSheetOrder.h"
#include "footballer/Character.h"
#include "world/WorldState.h"

namespace {

const std::string kCaptainSuffix = "/队长";

bool Contains(const std::string& text, std::initializer_list<const char*> parts) {
  for (const char* p : parts)
    if (text.find(p) != std::string::npos) return true;
  return false;
}

// 0 front, 1 middle, 2 back (goalkeepers included), -1 none.
int SeasonZone(const std::string& position1) {
  // Matches are by substring and the first hit wins, so a text holding both ST and CM counts as
  // front.
  if (Contains(position1, {"ST", "LW", "RW", "CF"})) return 0;
  if (Contains(position1, {"AM", "LM", "RM", "CM", "DM"})) return 1;
  if (Contains(position1, {"CD", "RB", "LB", "GK"})) return 2;
  return -1;
}

// The rank of each role text, built afresh for every call.
std::map<std::string, int> SeasonTeamPositionSort() {
  // The captain's lookup uses at(), which throws on a missing key, so a role text added below
  // needs an entry here too.
  return {{"核心", 6}, {"主力", 5}, {"轮换", 4}, {"替补", 3}, {"潜力", 2}, {"预备队", 1}, {"", 0}};
}

// The ratings of one member, read once per call.
struct MemberKeys {
  double grade = 0;
  double ownRating = 0;
};

}  // namespace

void Team::CreateSeasonTeamPositioning() {
  const int n = static_cast<int>(characters.size());
  if (n == 0) return;
  std::vector<MemberKeys> keys(n);
  for (int i = 0; i < n; ++i) {
    // Old roles must go first, since admitted() takes an empty role to mean not yet placed.
    characters[i]->seasonTeamPosition = "";
    keys[i].grade = characters[i]->GetGrade();
    keys[i].ownRating = MemberRating::OwnRating(*characters[i]);
  }
  auto ratingOrder = [&](int i) {
    return std::make_tuple(keys[i].grade, characters[i]->reputation, characters[i]->fansNumber);
  };
  auto backZoneOrder = [&](int i) {
    return std::make_tuple(keys[i].ownRating, characters[i]->reputation, characters[i]->fansNumber);
  };
  // The user needs a stamina level of 8 for the core and the first team.
  auto admitted = [&](int i, int minTrust, bool staminaTest) {
    const Character& c = *characters[i];
    // A member who already has a role is refused, so the earlier, higher role stands.
    if (!c.seasonTeamPosition.empty() || c.trustValueOfHeadCoach < minTrust) return false;
    return !(staminaTest && &c == world::playerCharacter && c.characterSkeleton.stamina < 8);
  };

  std::vector<std::vector<int>> zones(3);
  for (int i = 0; i < n; ++i) {
    if (!admitted(i, 90, true)) continue;
    const int zone = SeasonZone(characters[i]->position.position1);
    // A member whose position matches no zone cannot become core but still competes for the later
    // roles.
    if (zone >= 0) zones[zone].push_back(i);
  }
  SortMembersDescending(zones[0], ratingOrder);
  SortMembersDescending(zones[1], ratingOrder);
  SortMembersDescending(zones[2], backZoneOrder);
  // One core per zone at most; the other candidates stay unplaced and go on to the next role.
  for (const auto& zone : zones)
    if (!zone.empty()) characters[zone[0]]->seasonTeamPosition = "核心";

  auto assign = [&](int minTrust, bool staminaTest, size_t most, const char* role) {
    std::vector<int> group;
    for (int i = 0; i < n; ++i)
      if (admitted(i, minTrust, staminaTest)) group.push_back(i);
    SortMembersDescending(group, ratingOrder);
    for (size_t k = 0; k < group.size() && k < most; ++k) characters[group[k]]->seasonTeamPosition = role;
  };
  // The order matters: members left over by one cap compete again at the next, lower threshold.
  // With ten unplaced members trusted 70 or more and passing the stamina test, eight are placed
  // here and two move on to the rotation. A user trusted 95 with stamina 7 misses both the core
  // and this role, but can still enter the rotation.
  assign(70, true, 8, "主力");
  assign(50, false, 7, "轮换");
  assign(30, false, 6, "替补");

  std::vector<int> prospects;
  // Age alone admits here, whatever the trust.
  for (int i = 0; i < n; ++i)
    if (characters[i]->seasonTeamPosition.empty() && characters[i]->GetAge() <= 22) prospects.push_back(i);
  SortMembersDescending(prospects, ratingOrder);
  for (size_t k = 0; k < prospects.size() && k < 2; ++k) characters[prospects[k]]->seasonTeamPosition = "潜力";

  for (Character* c : characters)
    if (c->seasonTeamPosition.empty()) c->seasonTeamPosition = "预备队";

  const std::map<std::string, int> rank = SeasonTeamPositionSort();
  std::vector<int> all(n);
  for (int i = 0; i < n; ++i) all[i] = i;
  SortMembersDescending(all, [&](int i) {
    const Character& c = *characters[i];
    // Role outweighs trust: a core member trusted 90 becomes captain ahead of a first-team member
    // trusted 99.
    return std::make_tuple(rank.at(c.seasonTeamPosition), c.trustValueOfHeadCoach, keys[i].ownRating,
                           c.reputation, c.fansNumber);
  });
  // This is an index into characters, so it holds only while their order is unchanged.
  captain = all[0];
  // Appended after the ranking, because the suffixed text is not a key of the rank map. Code
  // comparing roles must expect the suffix on the captain.
  characters[captain]->seasonTeamPosition += kCaptainSuffix;
}
