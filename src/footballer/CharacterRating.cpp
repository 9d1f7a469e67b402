// The rating and form operations of Character.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "footballer/Character.h"
#include "platform/Random.h"

namespace {

// Upper ends of the form bands "E", "D", "C", "B", "A" by attitude 1..15
// (-1: the letter does not occur); "S" takes the rest of 0..99.
constexpr std::array<std::array<int, 5>, 15> kFormBands{{{9, 29, 89, 96, 98},
                                                         {8, 26, 81, 93, 97},
                                                         {7, 23, 73, 90, 96},
                                                         {6, 20, 65, 87, 95},
                                                         {5, 17, 57, 84, 94},
                                                         {4, 14, 49, 81, 83},
                                                         {3, 11, 41, 78, 92},
                                                         {2, 8, 33, 75, 91},
                                                         {1, 5, 25, 72, 90},
                                                         {0, 2, 17, 69, 89},
                                                         {-1, -1, 9, 64, 87},
                                                         {-1, -1, 4, 59, 85},
                                                         {-1, -1, -1, 54, 83},
                                                         {-1, -1, -1, 49, 81},
                                                         {-1, -1, -1, 44, 79}}};
// The form letters by band.
constexpr char kFormLetters[] = "EDCBAS";

// Each row's ends rise (or stay), so a draw's band is the number of ends
// below it.
constexpr bool FormBandsRise() {
  for (const auto& row : kFormBands)
    for (std::size_t i = 1; i < row.size(); ++i)
      if (row[i] < row[i - 1]) return false;
  return true;
}
static_assert(FormBandsRise());

}  // namespace

namespace {

constexpr double Calibration(int value) { return value < 1 ? 0 : value + 0.1 * value * (value - 1); }

// The calibration of levels 0..15, worked out once.
constexpr std::array<double, 16> kCalibration{
    Calibration(0),  Calibration(1),  Calibration(2),  Calibration(3), Calibration(4),  Calibration(5),
    Calibration(6),  Calibration(7),  Calibration(8),  Calibration(9), Calibration(10), Calibration(11),
    Calibration(12), Calibration(13), Calibration(14), Calibration(15)};

// The same by a level clamped to 0..16: 0 below 1, 16 and above count as 15.
constexpr std::array<double, 17> kClampedCalibration{
    kCalibration[0],  kCalibration[1],  kCalibration[2],  kCalibration[3],  kCalibration[4],  kCalibration[5],
    kCalibration[6],  kCalibration[7],  kCalibration[8],  kCalibration[9],  kCalibration[10], kCalibration[11],
    kCalibration[12], kCalibration[13], kCalibration[14], kCalibration[15], kCalibration[15]};

}  // namespace

double Character::GetSkillOrTalentCalibrationValue(int value) {
  // Match-day copies can be boosted past 15; such a level counts as 15, so a
  // boost never makes a footballer worse. Below 1 the value is 0.
  return kClampedCalibration[std::clamp(value, 0, 16)];
}

double Character::SkillCalibration(int skillIndex) const {
  if (skillIndex < 0 || skillIndex >= Skill::kCount) return 0;
  return GetSkillOrTalentCalibrationValue(characterSkill.skillProp[skillIndex]);
}

double Character::OutfieldGroupGrade(const std::vector<int>& group) const {
  if (group.empty()) return 0;  // never written: nothing to rate
  double sum = 0;
  for (std::size_t i = 1; i < group.size(); ++i) sum += SkillCalibration(group[i]);
  switch (group[0]) {
    case 0: sum += GetSkillOrTalentCalibrationValue(mentality.offend); break;
    case 1: sum += GetSkillOrTalentCalibrationValue(mentality.defend); break;
    case 2: sum += GetSkillOrTalentCalibrationValue(mentality.pass); break;
    default: break;
  }
  return sum / static_cast<double>(group.size());
}

double Character::GetPrimaryGrade() const { return OutfieldGroupGrade(characterSkill.skillProp1); }
double Character::GetSecondaryGrade() const { return OutfieldGroupGrade(characterSkill.skillProp2); }
double Character::GetOtherGrade() const { return OutfieldGroupGrade(characterSkill.skillProp3); }

double Character::GetGKPrimaryGrade() const {
  const std::vector<int>& g = characterSkill.skillProp1;
  if (g.empty()) return 0;
  double sum = GetSkillOrTalentCalibrationValue(mentality.pass);
  for (std::size_t i = 1; i < g.size(); ++i) sum += SkillCalibration(g[i]);
  return sum / static_cast<double>(g.size());
}

double Character::GetGKSecondaryGrade() const {
  const std::vector<int>& g = characterSkill.skillProp2;
  if (g.empty()) return 0;
  double sum = 0;
  for (int index : g) sum += SkillCalibration(index);
  return sum / static_cast<double>(g.size());
}

double Character::GetGKOtherGrade() const {
  const std::vector<int>& g = characterSkill.skillProp3;
  if (g.empty()) return 0;
  double sum = GetSkillOrTalentCalibrationValue(mentality.offend) + GetSkillOrTalentCalibrationValue(mentality.defend);
  for (std::size_t i = 2; i < g.size(); ++i) sum += SkillCalibration(g[i]);
  return sum / static_cast<double>(g.size());
}

double Character::GetCalibrationGrade() const {
  const Skeleton& s = characterSkeleton;
  double m = (GetSkillOrTalentCalibrationValue(s.explosiveness) + GetSkillOrTalentCalibrationValue(s.limitingVelocity) +
              GetSkillOrTalentCalibrationValue(s.reaction) + GetSkillOrTalentCalibrationValue(s.bounce) +
              GetSkillOrTalentCalibrationValue(s.strong) + GetSkillOrTalentCalibrationValue(s.flexible) +
              GetSkillOrTalentCalibrationValue(s.balence) + GetSkillOrTalentCalibrationValue(s.legStrength) +
              GetSkillOrTalentCalibrationValue(s.stamina)) /
             9;
  return (m + m * (s.antipodal * 0.04 + 0.4)) * 0.5;
}

double Character::GetMentalityGrade() const {
  return (mentality.determinacy * 0.04 + 0.4) * 0.8 + (mentality.attitude * 0.04 + 0.4) * 0.2;
}

Character::RatingParts Character::ReadRatingParts() const {
  RatingParts parts;
  ReadRatingParts(parts);
  return parts;
}

void Character::ReadRatingParts(RatingParts& parts) const {
  for (int k = 0; k < Skill::kCount; ++k)
    parts.skill[k] = kClampedCalibration[std::clamp(characterSkill.skillProp[k], 0, 16)];
  parts.skill[Skill::kCount] = 0;
  parts.offend = GetSkillOrTalentCalibrationValue(mentality.offend);
  parts.defend = GetSkillOrTalentCalibrationValue(mentality.defend);
  parts.pass = GetSkillOrTalentCalibrationValue(mentality.pass);
  parts.body = GetCalibrationGrade();
  parts.mental = GetMentalityGrade();
}

namespace {

using Groups = std::array<const std::vector<int>*, 3>;

// The rating's terms besides the skills (see RatingParts).
struct Terms {
  double offend, defend, pass, body, mental;
};

Terms TermsOf(const Character::RatingParts& parts) {
  return {parts.offend, parts.defend, parts.pass, parts.body, parts.mental};
}

// The terms as ReadRatingParts reads them.
Terms TermsOfRecord(const Character& c) {
  return {Character::GetSkillOrTalentCalibrationValue(c.mentality.offend),
          Character::GetSkillOrTalentCalibrationValue(c.mentality.defend),
          Character::GetSkillOrTalentCalibrationValue(c.mentality.pass), c.GetCalibrationGrade(),
          c.GetMentalityGrade()};
}

// A skill's calibration from the parts read before.
struct SkillFromParts {
  const Character::RatingParts& parts;
  double operator()(unsigned index) const { return parts.skill[index]; }
};

// A skill's calibration read from the footballer at once: the value the
// parts hold for it.
struct SkillFromRecord {
  const Skill& skill;
  double operator()(unsigned index) const { return kClampedCalibration[std::clamp(skill.skillProp[index], 0, 16)]; }
};

// Adds the skill calibrations of each group from entry from[j] on to sum[j],
// each in the group's own order of additions, so each ends bit for bit where
// the group's own getter above ends (an index that is no skill adds 0).
// Entries before from[j] are not skills (see the group getters above).
template <class SkillAt>
void SumGroups(const SkillAt& at, const Groups& groups, const std::array<std::size_t, 3>& from,
               std::array<double, 3>& sum) {
  for (int j = 0; j < 3; ++j) {
    const std::vector<int>& group = *groups[j];
    double total = sum[j];
    for (std::size_t i = from[j]; i < group.size(); ++i) {
      const unsigned index = static_cast<unsigned>(group[i]);
      total += index < static_cast<unsigned>(Skill::kCount) ? at(index) : 0.0;
    }
    sum[j] = total;
  }
}

double Combine(const Terms& terms, double primary, double secondary, double other) {
  return terms.mental * ((1.5 * primary + 0.7 * secondary + 0.3 * other + 1.5 * terms.body) * 0.25);
}

template <class SkillAt>
double GradeWith(const SkillAt& at, const Terms& terms, const Groups& groups) {
  std::array<double, 3> sum{0, 0, 0};
  SumGroups(at, groups, {1, 1, 1}, sum);
  double grade[3];
  for (int j = 0; j < 3; ++j) {
    const std::vector<int>& group = *groups[j];
    if (group.empty()) {
      grade[j] = 0;
      continue;
    }
    switch (group[0]) {
      case 0: sum[j] += terms.offend; break;
      case 1: sum[j] += terms.defend; break;
      case 2: sum[j] += terms.pass; break;
      default: break;
    }
    grade[j] = sum[j] / static_cast<double>(group.size());
  }
  return Combine(terms, grade[0], grade[1], grade[2]);
}

template <class SkillAt>
double GKGradeWith(const SkillAt& at, const Terms& terms, const Groups& groups) {
  std::array<double, 3> sum{terms.pass, 0, terms.offend + terms.defend};
  SumGroups(at, groups, {1, 0, 2}, sum);
  auto mean = [](double total, const std::vector<int>& group) {
    return group.empty() ? 0 : total / static_cast<double>(group.size());
  };
  return Combine(terms, mean(sum[0], *groups[0]), mean(sum[1], *groups[1]), mean(sum[2], *groups[2]));
}

double GradeWith(const Character::RatingParts& parts, const Groups& groups) {
  return GradeWith(SkillFromParts{parts}, TermsOf(parts), groups);
}

double GKGradeWith(const Character::RatingParts& parts, const Groups& groups) {
  return GKGradeWith(SkillFromParts{parts}, TermsOf(parts), groups);
}

// The ratings by a position code's own groups, which are fixed: each group as
// its list of skill indexes (all valid), read without the checks and the
// selector cases above. The additions are the ones GradeWith and GKGradeWith
// make, in the same order, so the results are the same bit for bit.
struct GroupPlan {
  // The skills, then the zero slot up to a multiple of four entries.
  std::array<std::uint8_t, Skill::kCount + 3> skill{};
  int count = 0;  // entries with the padding
  int mental = -1;  // added after the skills: 0 offend, 1 defend, 2 pass
  double size = 0;  // the group's length; 0 for an empty group
};

struct CodePlan {
  std::array<GroupPlan, 3> outfield;  // GradeWith's reading of the groups
  std::array<GroupPlan, 3> keeper;    // GKGradeWith's
};

// Fills `plan` with the group's entries from `from` on; false when one is no skill.
bool PlanGroup(const std::vector<int>& group, std::size_t from, GroupPlan& plan) {
  plan.size = static_cast<double>(group.size());
  for (std::size_t i = from; i < group.size(); ++i) {
    if (group[i] < 0 || group[i] >= Skill::kCount) return false;
    plan.skill[plan.count++] = static_cast<std::uint8_t>(group[i]);
  }
  // Sums start at 0 or above and add calibrations, never below 0: adding
  // the zero slot's 0 leaves each exactly as it is (no -0 to turn into +0).
  while (plan.count % 4 != 0) plan.skill[plan.count++] = Skill::kCount;
  return true;
}

struct CodePlans {
  std::array<CodePlan, Position::kCount> code;
  bool usable = true;
  CodePlans() {
    for (int k = 0; k < Position::kCount; ++k) {
      const Groups groups = Skill::GroupsOf(k);
      for (int j = 0; j < 3; ++j) {
        const std::vector<int>& group = *groups[j];
        GroupPlan& outfield = code[k].outfield[j];
        usable = usable && PlanGroup(group, 1, outfield);
        if (!group.empty() && group[0] >= 0 && group[0] <= 2) outfield.mental = group[0];
        usable = usable && PlanGroup(group, j == 0 ? 1 : j == 1 ? 0 : 2, code[k].keeper[j]);
      }
    }
  }
};

// Inline: every rating at a code asks for the plans.
[[gnu::always_inline]] inline const CodePlans& Plans() {
  static const CodePlans plans;
  return plans;
}

// The additions one after the other, four to a step (the plan is padded).
inline double SumPlan(const Character::RatingParts& parts, const GroupPlan& plan, double start) {
  double total = start;
  const std::uint8_t* at = plan.skill.data();
  for (int i = 0; i < plan.count; i += 4) {
    total += parts.skill[at[i]];
    total += parts.skill[at[i + 1]];
    total += parts.skill[at[i + 2]];
    total += parts.skill[at[i + 3]];
  }
  return total;
}

double PlannedGrade(const Character::RatingParts& parts, const CodePlan& plan) {
  const double mental[3] = {parts.offend, parts.defend, parts.pass};
  double grade[3];
  for (int j = 0; j < 3; ++j) {
    const GroupPlan& g = plan.outfield[j];
    if (g.size == 0) {
      grade[j] = 0;
      continue;
    }
    double sum = SumPlan(parts, g, 0);
    if (g.mental >= 0) sum += mental[g.mental];
    grade[j] = sum / g.size;
  }
  return Combine(TermsOf(parts), grade[0], grade[1], grade[2]);
}

double PlannedGKGrade(const Character::RatingParts& parts, const CodePlan& plan) {
  const double start[3] = {parts.pass, 0, parts.offend + parts.defend};
  double grade[3];
  for (int j = 0; j < 3; ++j) {
    const GroupPlan& g = plan.keeper[j];
    grade[j] = g.size == 0 ? 0 : SumPlan(parts, g, start[j]) / g.size;
  }
  return Combine(TermsOf(parts), grade[0], grade[1], grade[2]);
}

}  // namespace

// A whole rating reads every skill once: each is calibrated where its group
// adds it, without the parts (the same values, added in the same order).
double Character::GetGrade() const {
  const Skill& k = characterSkill;
  return GradeWith(SkillFromRecord{k}, TermsOfRecord(*this), {&k.skillProp1, &k.skillProp2, &k.skillProp3});
}

double Character::GetGKGrade() const {
  const Skill& k = characterSkill;
  return GKGradeWith(SkillFromRecord{k}, TermsOfRecord(*this), {&k.skillProp1, &k.skillProp2, &k.skillProp3});
}

double Character::OwnGradeFrom(const RatingParts& parts) const {
  const Skill& k = characterSkill;
  return GradeWith(parts, {&k.skillProp1, &k.skillProp2, &k.skillProp3});
}

double Character::OwnGKGradeFrom(const RatingParts& parts) const {
  const Skill& k = characterSkill;
  return GKGradeWith(parts, {&k.skillProp1, &k.skillProp2, &k.skillProp3});
}

double Character::UngroupedGradeFrom(const RatingParts& parts) { return Combine(TermsOf(parts), 0, 0, 0); }

double Character::GradeAs(int code) const { return GradeFrom(ReadRatingParts(), code); }

double Character::GKGradeAs(int code) const { return GKGradeFrom(ReadRatingParts(), code); }

double Character::GradeFrom(const RatingParts& parts, int code) {
  const CodePlans& plans = Plans();
  if (!plans.usable) return GradeWith(parts, Skill::GroupsOf(code));
  return PlannedGrade(parts, plans.code[code]);
}

double Character::GKGradeFrom(const RatingParts& parts, int code) {
  const CodePlans& plans = Plans();
  if (!plans.usable) return GKGradeWith(parts, Skill::GroupsOf(code));
  return PlannedGKGrade(parts, plans.code[code]);
}

void Character::GetState(int playerAttitude) {
  if (playerAttitude < 1) return;
  fc::Random rng;
  int r = rng.Next(0, 100);
  const auto& bands = kFormBands[playerAttitude >= 15 ? 14 : playerAttitude - 1];
  // The first band whose end is not below the draw ("S" past them all).
  const int band = (r > bands[0]) + (r > bands[1]) + (r > bands[2]) + (r > bands[3]) + (r > bands[4]);
  // Most days draw the letter the footballer already has: the text is
  // written only when it changes.
  const char letter = kFormLetters[band];
  if (state.size() != 1 || state[0] != letter) state.assign(1, letter);
}
