#include "footballer/Skill.h"

#include "footballer/AttributeGrowth.h"
#include "platform/Log.h"

const std::array<std::string, Skill::kCount>& Skill::Names() {
  static const std::array<std::string, kCount> kNames{
      "基础盘带", "高速盘带", "带球速度", "花式盘带", "护球", "接球",   "反越位",   "射门", "临门", "终结",
      "远射",     "表演",     "头球",     "短传",     "长传", "传中",   "直塞",     "防守", "盯人", "协防",
      "抢断",     "铲球",     "侵略性",   "造越位",   "扑救", "门将站位", "任意球", "点球", "角球"};
  return kNames;
}

Skill::Skill() : skillStr(Names()) { skillProp.fill(1); }

bool Skill::ValidIndex(int skillIndex) {
  if (skillIndex >= 0 && skillIndex < kCount) return true;
  fc::Log::Write("Skill: no skill at index " + std::to_string(skillIndex));
  return false;
}

void Skill::AddSkillPropEXP(double EXP, int skillIndex) {
  if (!ValidIndex(skillIndex)) return;
  AttributeGrowth::Grow(skillPropEXP[skillIndex], skillProp[skillIndex], maxSkillProp[skillIndex], EXP);
}

void Skill::SubSkillPropEXP(double EXP, int skillIndex) {
  if (!ValidIndex(skillIndex)) return;
  AttributeGrowth::Shrink(skillPropEXP[skillIndex], skillProp[skillIndex], EXP);
}

void Skill::SetSkillTrait12() {
  for (int& potential : maxSkillProp)
    if (potential <= 11) potential = 12;
}
