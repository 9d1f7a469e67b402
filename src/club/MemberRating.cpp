#include "club/MemberRating.h"

#include "footballer/Character.h"

double MemberRating::OwnRating(const Character& ch) {
  return ch.position.position1.find("GK") != std::string::npos ? ch.GetGKGrade() : ch.GetGrade();
}

void MemberRating::RerateAs(Character& copy, const std::string& position) {
  copy.position.position1 = position;
  copy.characterSkill.GetSkillProp(copy);
}

void MemberRating::Restore(Character& copy, const Character& member) { RerateAs(copy, member.position.position1); }
