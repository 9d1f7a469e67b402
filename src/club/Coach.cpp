#include "club/Coach.h"

#include <array>
#include <cstdint>

#include "club/StaffTraining.h"
#include "footballer/AttributeGrowth.h"
#include "footballer/Character.h"
#include "platform/Rounding.h"

namespace {

struct CoachGrade {
  const char* rank;
  int skillBase;
  int positionEXP;
};
constexpr CoachGrade kCoachGrades[] = {{"S", 6400, 800}, {"A", 6050, 750}, {"B", 5700, 700},
                                       {"C", 5350, 650}, {"D", 5000, 600}, {"E", 4650, 550}};

// A group's share of the total, spread over its entries.
int Share(int total, double part, const std::vector<int>& group) {
  if (group.empty()) return 0;
  return fc::RoundEvenToInt(total * part / static_cast<double>(group.size()));
}

}  // namespace

void Coach::ADDSkill(Character& ch, double facilityLevelAddition) {
  ADDSkillWithFactor(ch, StaffTraining::Factor(ch, StaffTraining::kSkillTalentTrait, facilityLevelAddition));
}

void Coach::ADDSkillWithFactor(Character& ch, double x) {
  const CoachGrade* grade = nullptr;
  if (rank.size() == 1)
    for (const auto& row : kCoachGrades)
      if (rank[0] == row.rank[0]) grade = &row;
  if (!grade) return;

  const int total = StaffTraining::Amount(ch.skillAddition, x, grade->skillBase);
  const Skill& skill = ch.characterSkill;
  // The groups are only read: the training changes EXP, not the groups.
  const std::vector<int>& group1 = skill.skillProp1;
  const std::vector<int>& group2 = skill.skillProp2;
  const std::vector<int>& group3 = skill.skillProp3;
  const int s1 = Share(total, 0.5, group1);
  const int s2 = Share(total, 0.3, group2);
  const int s3 = Share(total, 0.2, group3);

  // Entry 0 of a group (two entries of the goalkeeper's third group) names a
  // mental attribute; the goalkeeper's second group has no selector.
  const bool goalkeeper = ch.position.position1.find("GK") != std::string::npos;
  // The skills' gains at once where they can be (each skill of the groups
  // once: no gain depends on another); else group by group below.
  const bool atOnce = SkillGainsAtOnce(ch, goalkeeper, s1, s2, s3);
  if (!group1.empty()) {
    if (!atOnce) AddGroupSkills(ch, group1, 1, s1);
    AddMentalityProp1(ch, group1[0], s1);
  }
  if (goalkeeper) {
    if (!atOnce) AddGroupSkills(ch, group2, 0, s2);
    if (group3.size() >= 2) {
      if (!atOnce) AddGroupSkills(ch, group3, 2, s3);
      AddMentalityGKProp3(ch, group3[0], s3);
      AddMentalityGKProp3(ch, group3[1], s3);
    }
  } else {
    if (!group2.empty()) {
      if (!atOnce) AddGroupSkills(ch, group2, 1, s2);
      AddMentalityProp2(ch, group2[0], s2);
    }
    if (!group3.empty()) {
      if (!atOnce) AddGroupSkills(ch, group3, 1, s3);
      AddMentalityProp3(ch, group3[0], s3);
    }
  }
  ADDPosition(ch, grade->positionEXP);
}

bool Coach::SkillGainsAtOnce(Character& ch, bool goalkeeper, int s1, int s2, int s3) {
  Skill& skill = ch.characterSkill;
  std::array<int, Skill::kCount> amount{};
  uint32_t chosen = 0;
  int entries = 0;
  // The gains of a group's skills from entry `first` on; false where an entry
  // is no skill (a skill named twice shows in the count below).
  auto take = [&](const std::vector<int>& group, size_t first, int EXP) {
    for (size_t i = first; i < group.size(); ++i) {
      const int s = group[i];
      if (static_cast<unsigned>(s) >= static_cast<unsigned>(Skill::kCount)) return false;
      chosen |= 1u << s;
      amount[s] = EXP;
      ++entries;
    }
    return true;
  };
  const std::vector<int>& group1 = skill.skillProp1;
  const std::vector<int>& group2 = skill.skillProp2;
  const std::vector<int>& group3 = skill.skillProp3;
  if (!take(group1, 1, s1)) return false;
  if (goalkeeper) {
    if (!take(group2, 0, s2)) return false;
    if (group3.size() >= 2 && !take(group3, 2, s3)) return false;
  } else {
    if (!take(group2, 1, s2) || !take(group3, 1, s3)) return false;
  }
  if (__builtin_popcount(chosen) != entries) return false;
  return AttributeGrowth::GrowEach(skill.skillPropEXP, skill.skillProp, skill.maxSkillProp, amount, chosen);
}

void Coach::AddGroupSkills(Character& ch, const std::vector<int>& group, size_t firstSkill, int EXP) {
  for (size_t i = firstSkill; i < group.size(); ++i) ch.characterSkill.AddSkillPropEXP(EXP, group[i]);
}

void Coach::AddMentalityProp1(Character& ch, int prop, int EXP) { AddMentalityProp(ch, prop, EXP); }
void Coach::AddMentalityProp2(Character& ch, int prop, int EXP) { AddMentalityProp(ch, prop, EXP); }
void Coach::AddMentalityProp3(Character& ch, int prop, int EXP) { AddMentalityProp(ch, prop, EXP); }
void Coach::AddMentalityGKProp3(Character& ch, int prop, int EXP) { AddMentalityProp(ch, prop, EXP); }

void Coach::AddMentalityProp(Character& ch, int prop, int EXP) {
  switch (prop) {
    case 0: ch.mentality.AddOffendEXP(EXP); break;
    case 1: ch.mentality.AddDefendEXP(EXP); break;
    case 2: ch.mentality.AddPassEXP(EXP); break;
    default: break;
  }
}

void Coach::ADDPosition(Character& ch, int positionEXP) {
  ch.position.AddPosition2EXP(positionEXP * 0.65);
  ch.position.AddPosition3EXP(positionEXP * 0.35);
}
