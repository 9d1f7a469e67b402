#include "club/MemberRating.h"

#include "footballer/Character.h"

// Until the footballer model rates by position, a footballer is rated by the
// mean of his skill and mental levels on the rating's 0..36 scale.
namespace {

double StandInRating(const Character& ch) {
  double sum = 0;
  for (int level : ch.characterSkill.skillProp) sum += level;
  const Mentality& m = ch.mentality;
  sum += m.determinacy + m.offend + m.defend + m.pass + m.attitude;
  return sum / 34.0 * 36.0 / 15.0;
}

}  // namespace

double MemberRating::Grade(const Character& ch) { return StandInRating(ch); }

double MemberRating::GKGrade(const Character& ch) { return StandInRating(ch); }

double MemberRating::OwnRating(const Character& ch) {
  return ch.position.position1.find("GK") != std::string::npos ? GKGrade(ch) : Grade(ch);
}

void MemberRating::RerateAs(Character& copy, const std::string& position) { copy.position.position1 = position; }
