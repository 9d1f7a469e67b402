/*
 * Sets up a footballer's skills and picks the three skill groups that belong to his main position.
 * The flat rows of kCodeGroups are cut once into vectors, which GetSkillProp copies into the
 * footballer and GroupsOf lends out by pointer. OutfieldGroupsAre works on the flat row instead,
 * in a vector and a plain version that must give the same answer.
 */
#include "footballer/Skill.h"

#include <memory>
#include <string_view>

#include "footballer/Character.h"
#include "platform/Log.h"
#include "platform/SplitMixLanes.h"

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

// Levels start at 1, while potentials and EXP stay 0 and the three groups stay empty until
// GetSkillProp fills them.
Skill::Skill() : skillStr(SharedNames()) { skillProp.fill(1); }

void Skill::RefuseIndex(int skillIndex) { fc::Log::Write("Skill: no skill at index " + std::to_string(skillIndex)); }

void Skill::SetSkillTrait12() {
  // This is a floor: a potential of 9 becomes 12, while 13 stays 13.
  for (int& potential : maxSkillProp)
    if (potential <= 11) potential = 12;
}

namespace {

// Rows are looked up by Position's code index, so a differing count or goalkeeper index has to
// stop the build.
static_assert(Skill::kCodeGroups.size() == Position::kCount && Skill::kGoalkeeperCode == Position::kGoalkeeperIndex);

// The three skill groups of each position code as vectors, cut from
// Skill::kCodeGroups.
struct SkillGroups {
  std::vector<int> primary;
  std::vector<int> secondary;
  std::vector<int> other;
};

const std::vector<SkillGroups>& GroupTable() {
  static const std::vector<SkillGroups> kTable = [] {
    std::vector<SkillGroups> table;
    for (int code = 0; code < static_cast<int>(Skill::kCodeGroups.size()); ++code) {
      // An outfield row is cut after 10 and 18 ints, the goalkeeper's after 5 and 8.
      const auto& sizes = code == Skill::kGoalkeeperCode ? Skill::kGoalkeeperGroupSizes : Skill::kOutfieldGroupSizes;
      const int* row = Skill::kCodeGroups[code].data();
      table.push_back({{row, row + sizes[0]},
                       {row + sizes[0], row + sizes[0] + sizes[1]},
                       {row + sizes[0] + sizes[1], row + Skill::kGroupInts}});
    }
    return table;
  }();
  return kTable;
}

}  // namespace

void Skill::GetSkillProp(const Character& character) {
  // The table's rows are in the codes' index order.
  const int code = Position::CodeIndex(character.position.position1);
  // An unknown position leaves the previous groups in place.
  if (code < 0) return;
  const SkillGroups& row = GroupTable()[code];
  skillProp1 = row.primary;
  skillProp2 = row.secondary;
  skillProp3 = row.other;
}

#ifdef FC_SPLITMIX_LANES
namespace {
FC_AVX2_LANE __m256i Xor8(const int* p, const int* q) {
  return _mm256_xor_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)),
                          _mm256_loadu_si256(reinterpret_cast<const __m256i*>(q)));
}
}  // namespace

// Eight ints at a time, the last eight of a group overlapping the ones before.
FC_AVX2 bool Skill::OutfieldGroupsAre(const int* primary, const int* secondary, const int* other, const int* row) {
  static_assert(kOutfieldGroupSizes[0] == 10 && kOutfieldGroupSizes[1] == 8 && kOutfieldGroupSizes[2] == 14);
  // XOR gives zero where ints agree, so one differing bit anywhere makes diff non-zero. Loads at 0
  // and 2 cover the 10 primary ints, loads at 0 and 6 the 14 others.
  const __m256i diff = _mm256_or_si256(
      _mm256_or_si256(Xor8(primary, row), Xor8(primary + 2, row + 2)),
      _mm256_or_si256(Xor8(secondary, row + 10), _mm256_or_si256(Xor8(other, row + 18), Xor8(other + 6, row + 24))));
  return _mm256_testz_si256(diff, diff) != 0;
}
#else
bool Skill::OutfieldGroupsAre(const int* primary, const int* secondary, const int* other, const int* row) {
  return fc::SameIntsOf<10>(primary, row) && fc::SameIntsOf<8>(secondary, row + 10) &&
         fc::SameIntsOf<14>(other, row + 18);
}
#endif

std::array<const std::vector<int>*, 3> Skill::GroupsOf(int code) {
  // The code is not range-checked here. The table never changes once built, so the pointers stay
  // valid.
  const SkillGroups& row = GroupTable()[code];
  return {&row.primary, &row.secondary, &row.other};
}
