/*
 * Rates a member with the goalkeeper or the outfield grade by his own position, and re-rates
 * match-day copies as another position and back.
 */
#include "club/MemberRating.h"

#include "footballer/Character.h"
#include "match/PositionText.h"

bool MemberRating::IsGoalkeeper(const Character& ch) { return PositionText::Contains(ch.position.position1, "GK"); }

double MemberRating::OwnRating(const Character& ch) { return IsGoalkeeper(ch) ? ch.GetGKGrade() : ch.GetGrade(); }

void MemberRating::RerateAs(Character& copy, const std::string& position) {
  copy.position.position1 = position;
  // GetSkillProp works on the copy as it now stands, so position1 has to be set first.
  copy.characterSkill.GetSkillProp(copy);
}

void MemberRating::Restore(Character& copy, const Character& member) { RerateAs(copy, member.position.position1); }
