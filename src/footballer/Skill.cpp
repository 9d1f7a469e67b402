#include "footballer/Skill.h"

#include <memory>
#include <string_view>

#include "footballer/Character.h"
#include "platform/Log.h"

const std::array<std::string, Skill::kCount>& Skill::Names() {
  static const std::array<std::string, kCount> kNames{
      "基础盘带", "高速盘带", "带球速度", "花式盘带", "护球", "接球",   "反越位",   "射门", "临门", "终结",
      "远射",     "表演",     "头球",     "短传",     "长传", "传中",   "直塞",     "防守", "盯人", "协防",
      "抢断",     "铲球",     "侵略性",   "造越位",   "扑救", "门将站位", "任意球", "点球", "角球"};
  return kNames;
}

namespace {

// The name table every new footballer shares.
const std::shared_ptr<const std::array<std::string, Skill::kCount>>& SharedNames() {
  static const auto kNames = std::make_shared<const std::array<std::string, Skill::kCount>>(Skill::Names());
  return kNames;
}

}  // namespace

Skill::Skill() : skillStr(SharedNames()) { skillProp.fill(1); }

void Skill::RefuseIndex(int skillIndex) { fc::Log::Write("Skill: no skill at index " + std::to_string(skillIndex)); }

void Skill::SetSkillTrait12() {
  for (int& potential : maxSkillProp)
    if (potential <= 11) potential = 12;
}

namespace {

// The three skill groups of each position code: entry 0 of an outfield group
// selects a mental attribute (0 offend, 1 defend, 2 pass), the rest are skill
// indexes; together the groups name every skill once.
struct SkillGroups {
  std::string_view code;
  std::vector<int> primary;
  std::vector<int> secondary;
  std::vector<int> other;
};

const std::vector<SkillGroups>& GroupTable() {
  static const std::vector<SkillGroups> kTable{
    {"ST(中锋)", {0, 4, 5, 6, 7, 8, 9, 10, 12, 27}, {2, 0, 1, 2, 3, 11, 13, 16}, {1, 14, 15, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 28}},
    {"CF(影锋)", {0, 0, 1, 2, 3, 4, 5, 7, 10, 27}, {2, 8, 9, 11, 12, 13, 14, 16}, {1, 6, 15, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 28}},
    {"RW(右边锋)", {0, 0, 1, 2, 3, 7, 8, 9, 15, 27}, {2, 4, 5, 6, 10, 11, 12, 13}, {1, 14, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 28}},
    {"LW(左边锋)", {0, 0, 1, 2, 3, 7, 8, 9, 15, 27}, {2, 4, 5, 6, 10, 11, 12, 13}, {1, 14, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 28}},
    {"AM(前腰)", {2, 0, 3, 7, 9, 10, 13, 14, 16, 26}, {0, 1, 2, 4, 5, 8, 11, 15}, {1, 6, 12, 17, 18, 19, 20, 21, 22, 23, 24, 25, 27, 28}},
    {"CM(中卫)", {2, 4, 5, 9, 10, 13, 14, 16, 18, 26}, {0, 0, 1, 7, 11, 12, 20, 27}, {1, 2, 3, 6, 8, 15, 17, 19, 21, 22, 23, 24, 25, 28}},
    {"RM(右前卫)", {2, 0, 1, 4, 7, 13, 14, 15, 19, 28}, {0, 2, 3, 5, 10, 11, 20, 26}, {1, 6, 8, 9, 12, 16, 17, 18, 21, 22, 23, 24, 25, 27}},
    {"LM(左前卫)", {2, 0, 1, 4, 7, 13, 14, 15, 19, 28}, {0, 2, 3, 5, 10, 11, 20, 26}, {1, 6, 8, 9, 12, 16, 17, 18, 21, 22, 23, 24, 25, 27}},
    {"DM(后腰)", {2, 4, 5, 10, 11, 12, 13, 14, 20, 21}, {1, 0, 9, 16, 17, 18, 19, 22}, {0, 1, 2, 3, 6, 7, 8, 15, 23, 24, 25, 26, 27, 28}},
    {"CD(中后卫)", {1, 4, 12, 17, 18, 19, 20, 21, 22, 23}, {2, 0, 3, 5, 11, 13, 14, 16}, {0, 1, 2, 6, 7, 8, 9, 10, 15, 24, 25, 26, 27, 28}},
    {"RB(右边后卫)", {1, 1, 2, 4, 15, 17, 18, 20, 21, 23}, {0, 0, 3, 11, 13, 14, 19, 22}, {2, 5, 6, 7, 8, 9, 10, 12, 16, 24, 25, 26, 27, 28}},
    {"LB(左边后卫)", {1, 1, 2, 4, 15, 17, 18, 20, 21, 23}, {0, 0, 3, 11, 13, 14, 19, 22}, {2, 5, 6, 7, 8, 9, 10, 12, 16, 24, 25, 26, 27, 28}},
    {"GK(门将)", {2, 24, 25, 26, 28}, {13, 14, 22}, {0, 1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 15, 16, 17, 18, 19, 20, 21, 23, 27}},
  };
  return kTable;
}

}  // namespace

void Skill::GetSkillProp(const Character& character) {
  // The table's rows are in the codes' index order.
  const int code = Position::CodeIndex(character.position.position1);
  if (code < 0) return;
  const SkillGroups& row = GroupTable()[code];
  skillProp1 = row.primary;
  skillProp2 = row.secondary;
  skillProp3 = row.other;
}

std::array<const std::vector<int>*, 3> Skill::GroupsOf(int code) {
  const SkillGroups& row = GroupTable()[code];
  return {&row.primary, &row.secondary, &row.other};
}
