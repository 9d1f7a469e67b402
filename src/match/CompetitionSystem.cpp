#include "match/CompetitionSystem.h"

#include <cstddef>
#include <cstdlib>
#include <cstring>

#include "club/Team.h"
#include "footballer/Character.h"
#include "footballer/Position.h"
#include "match/PositionText.h"
#include "platform/Log.h"
#include "platform/Rounding.h"
#include "platform/ShortCompare.h"

namespace {

// The head coach's factor on all three powers; -1 for an unknown rank.
double CoachFactor(const std::string& rank) {
  if (rank == "S") return 1.1;
  if (rank == "A") return 1.0;
  if (rank == "B") return 0.9;
  if (rank == "C") return 0.8;
  fc::Log::Write("主教练等级错误");
  return -1;
}

// The ratings of one zone's starters: their sum and count.
struct ZoneGroup {
  double sum = 0;
  int count = 0;
  void Add(double rating) {
    sum += rating;
    ++count;
  }
  // An empty zone adds nothing to the powers.
  double Mean() const { return count > 0 ? sum / count : 0.0; }
};

// Whether the member starts: the sheet's two starter texts are six bytes
// long, and a six-byte text holds one of them only by being it; any other
// text is tested as the match code tests roles.
bool IsStarter(const Character& footballer) {
  const std::string& role = footballer.teamPosition;
  static_assert(sizeof("主力") == 7 && sizeof("核心") == 7);
  if (role.size() == 6) return std::memcmp(role.data(), "主力", 6) == 0 || std::memcmp(role.data(), "核心", 6) == 0;
  return RoleText::Starter(role);
}

// Whether the copy rates as his member does: the same position text, skill
// groups and every level a rating reads. A boosted copy fails at once (its
// body levels come first). The ten body levels and the five mental ones
// each lie side by side in their records and are compared as runs.
bool RatesAlike(const Character& copy, const Character& member) {
  static_assert(offsetof(Skeleton, antipodal) - offsetof(Skeleton, explosiveness) == 9 * sizeof(int));
  static_assert(offsetof(Mentality, attitude) - offsetof(Mentality, determinacy) == 4 * sizeof(int));
  const Skill& s = copy.characterSkill;
  const Skill& t = member.characterSkill;
  return fc::SameIntsOf<10>(&copy.characterSkeleton.explosiveness, &member.characterSkeleton.explosiveness) &&
         fc::SameIntsOf<5>(&copy.mentality.determinacy, &member.mentality.determinacy) &&
         fc::SameIntsOf<Skill::kCount>(s.skillProp.data(), t.skillProp.data()) &&
         fc::SameText(copy.position.position1, member.position.position1) && fc::SameInts(s.skillProp1, t.skillProp1) &&
         fc::SameInts(s.skillProp2, t.skillProp2) && fc::SameInts(s.skillProp3, t.skillProp3);
}

// Whether the copy's skill groups are those of the code `code`.
bool HoldsCodeGroups(const Character& copy, int code) { return copy.characterSkill.HoldsGroupsOf(code); }

// The code's rating of the copy's parts: at a code whose own groups he
// holds, the same as his own rating.
double RatingAtCode(const Character& copy, int code, bool keeper) {
  const Character::RatingParts parts = copy.ReadRatingParts();
  return keeper ? Character::GKGradeFrom(parts, code) : Character::GradeFrom(parts, code);
}

// A rating reused or worked out other than by the copy's own rating. In
// Debug builds (the tests) it is checked against a fresh one: a copy changed
// unseen stops the program instead of the game playing on with a stale rating.
double Checked(double rating, [[maybe_unused]] const Character& copy, [[maybe_unused]] bool keeper,
               [[maybe_unused]] const char* mismatch) {
#ifndef NDEBUG
  if (rating != (keeper ? copy.GetGKGrade() : copy.GetGrade())) {
    fc::Log::Write(mismatch);
    std::abort();
  }
#endif
  return rating;
}

// The rating of member i's copy, at the code `code` (-1: his text is no
// code), `keeper` as the combat power chose it. A copy is made from his
// member when the team sheet begins, which reads the member's rating, and it
// changes afterwards only by the sheet's moves (which it puts back) and in a
// match: a copy that still rates as his member does holds the levels the
// sheet read, and the sheet's rating is his. Any other copy is rated anew; at
// a code whose own groups he holds (a boosted starter at his code), by the
// code's rating of his parts, the same as his own rating.
double StarterRating(const Team& club, size_t i, const Character& copy, int code, bool keeper,
                     const std::vector<signed char>* heldCodes) {
  const Character& member = *club.characters[i];
  const double* sheet = club.SheetRating(i);
  // At a code (never a text holding "GK" besides the goalkeeper's) the keeper
  // choice is the sheet's: his own rating.
  const char* mismatch = "GetCombatPowerScore: a starter's rating differs from the copy's own";
  if (sheet != nullptr && code >= 0 && RatesAlike(copy, member)) return Checked(*sheet, copy, keeper, mismatch);
  if (code >= 0 &&
      (heldCodes != nullptr ? i < heldCodes->size() && (*heldCodes)[i] == code : HoldsCodeGroups(copy, code)))
    return Checked(RatingAtCode(copy, code, keeper), copy, keeper, mismatch);
  return keeper ? copy.GetGKGrade() : copy.GetGrade();
}

}  // namespace

std::vector<CompetitionSystem::TeamMemberInformation>& CompetitionSystem::MembersOf(CompetitionInformation& match,
                                                                                    int side) {
  return side == 1 ? match.team1Members : match.team2Members;
}

std::array<double, 3> CompetitionSystem::GetCombatPowerScore(const std::vector<Team*>& team, int teamIndex,
                                                             std::vector<TeamMemberInformation>* lines,
                                                             const std::vector<signed char>* heldCodes) {
  const Team& club = *team.at(teamIndex);
  ZoneGroup front, middle, back;
  for (size_t i = 0; i < club.characters.size(); ++i) {
    if (!IsStarter(*club.characters[i]) || i >= club.cloneCharacter.size() || club.cloneCharacter[i] == nullptr)
      continue;
    const Character& copy = *club.cloneCharacter[i];
    // A code's zone and keeper test by its index (only the goalkeeper's code
    // text holds "GK"); any other text as AreasOnTheFootballField reads it.
    const int code = Position::CodeIndex(copy.position.position1);
    const int zone = code >= 0 ? Position::kZoneOfCode[code] : copy.AreasOnTheFootballField();
    if (zone < 0 || zone > 3) continue;
    const bool keeper = zone == 3 && (code >= 0 || PositionText::Contains(copy.position.position1, "GK"));
    const double rating = StarterRating(club, i, copy, code, keeper, heldCodes);
    (zone == 0 ? front : zone == 1 ? middle : back).Add(rating);
    if (lines != nullptr && i < lines->size()) {
      (*lines)[i].keptRatingKind = keeper ? 2 : 1;
      (*lines)[i].keptRating = rating;
    }
  }
  return CombatPowerOf(CoachFactor(club.coach.rank), front.Mean(), middle.Mean(), back.Mean(), front.count,
                       middle.count, back.count);
}

double CompetitionSystem::CopyRating(const Character& copy, const TeamMemberInformation& line, bool keeper) {
  if (line.keptRatingKind == (keeper ? 2 : 1))
    return Checked(line.keptRating, copy, keeper, "CopyRating: the kept rating differs from the copy's own");
  // At a code whose own groups he holds, the code's rating of his parts is
  // his own rating.
  const int code = Position::CodeIndex(copy.position.position1);
  if (code < 0 || !HoldsCodeGroups(copy, code)) return keeper ? copy.GetGKGrade() : copy.GetGrade();
  return Checked(RatingAtCode(copy, code, keeper), copy, keeper,
                 "CopyRating: the code's rating differs from the copy's own");
}

std::array<double, 3> CompetitionSystem::CombatPowerOf(double k, double F, double M, double B, int nF, int nM,
                                                       int nB) {
  const double frontCourt = k * ((1.7 * F + M + B) / 3 * (0.1 * nF + 0.8));
  const double middleCourt = k * ((0.6 * F + 1.8 * M + 0.6 * B) / 3 * (0.1 * nM + 0.6));
  const double backCourt = k * ((0.3 * F + M + 1.7 * B) / 3 * (0.1 * (nB - 1) + 0.6));
  return {fc::RoundAway(frontCourt, 1), fc::RoundAway(middleCourt, 1), fc::RoundAway(backCourt, 1)};
}

double CompetitionSystem::GetBallControlRate(int competitionInformationIndex) {
  const CompetitionInformation& m = competitionInformation.at(competitionInformationIndex);
  double x = 0.5 + 0.1 * (0.2 * m.team1FrontCourtCombatPowerScore + 0.6 * m.team1MiddleCourtCombatPowerScore +
                          0.2 * m.team1BackCourtCombatPowerScore - 0.2 * m.team2FrontCourtCombatPowerScore -
                          0.6 * m.team2MiddleCourtCombatPowerScore - 0.2 * m.team2BackCourtCombatPowerScore);
  if (x < 0.3)
    x = 0.3;
  else if (x > 0.7)
    x = 0.7;
  return fc::RoundAway(x, 2);
}
