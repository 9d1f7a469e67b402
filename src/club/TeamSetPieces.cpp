// The club's penalty and free-kick orders.
#include <algorithm>

#include "club/Team.h"
#include "footballer/Character.h"

namespace {

constexpr int kSkillFreeKick = 26;
constexpr int kSkillPenalty = 27;

// Rebuilds `order` with every member index, best taker of `skill` first (the
// skill's level, then the head coach's trust, then the outfield rating), and
// writes each member's place from 1 through `place`.
void BuildOrder(const std::vector<Character*>& members, std::vector<int>& order, int skill, int Character::*place) {
  order.clear();
  for (int i = 0; i < static_cast<int>(members.size()); ++i) order.push_back(i);
  std::vector<double> grades;
  for (const Character* member : members) grades.push_back(member->GetGrade());
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    const Character& x = *members[a];
    const Character& y = *members[b];
    if (x.characterSkill.skillProp[skill] != y.characterSkill.skillProp[skill])
      return x.characterSkill.skillProp[skill] > y.characterSkill.skillProp[skill];
    if (x.trustValueOfHeadCoach != y.trustValueOfHeadCoach) return x.trustValueOfHeadCoach > y.trustValueOfHeadCoach;
    return grades[a] > grades[b];
  });
  for (int i = 0; i < static_cast<int>(order.size()); ++i) members[order[i]]->*place = i + 1;
}

}  // namespace

void Team::CreatePenaltyOrder() { BuildOrder(characters, penaltyOrderList, kSkillPenalty, &Character::penaltyOrder); }

void Team::CreateFreeKickOrder() {
  BuildOrder(characters, freeKickOrderList, kSkillFreeKick, &Character::freeKickOrder);
}
