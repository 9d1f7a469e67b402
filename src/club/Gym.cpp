/*
 * Runs one physical training: the gym's grade picks a table row, the training factor turns the
 * row's addition into an EXP amount, and that amount goes to randomly drawn attribute groups or to
 * the weaker foot. Stamina EXP and the stamina bar change follow, and nothing is kept between
 * trainings.
 */
#include "club/Gym.h"

#include <array>

#include "club/StaffTraining.h"
#include "footballer/Character.h"
#include "platform/Random.h"

namespace {

struct GymGrade {
  const char* rank;
  double addition;
  int groups;  // groups of physical attributes trained; -1 the weaker foot
  int brawn;
};
constexpr GymGrade kGymGrades[] = {{"S", 0.06, 4, 6},  {"A", 0.05, 3, 3},  {"B", 0.04, 2, 1},
                                   {"C", 0.03, 1, 0},  {"D", 0.02, -1, -1}, {"E", 0.01, 0, -3}};
constexpr int kTraitPhysicalTalent = 23;
constexpr int kGroupCount = 5;

}  // namespace

void Gym::ADDSkeleton(Character& ch, const std::string& rank) {
  const GymGrade* grade = nullptr;
  if (rank.size() == 1)
    for (const auto& row : kGymGrades)
      if (rank[0] == row.rank[0]) grade = &row;
  // Factor also refreshes the growth letters, so this call ahead of the grade check does that for
  // an unknown grade too.
  const double x = StaffTraining::Factor(ch, kTraitPhysicalTalent, grade ? grade->addition : 0);
  if (!grade) return;

  const int c = StaffTraining::Amount(ch.skeletonAddition, x, 1250);
  if (grade->groups > 0) {
    std::array<bool, kGroupCount> chosen{};
    // Draws repeat until a group not yet trained turns up, so each group trains at most once; this
    // ends only while a row asks for no more than the 5 groups there are.
    for (int k = 0; k < grade->groups; ++k) {
      fc::Random rng;
      int group = 0;
      do {
        group = rng.Next(0, kGroupCount);
      } while (chosen[group]);
      chosen[group] = true;
      ADDProp(ch, group, c);
    }
  } else if (grade->groups < 0) {
    ch.characterSkeleton.AddAntipodalEXP(c);
  }
  ch.AddStaminaEXP(StaffTraining::Amount(ch.skeletonAddition, x, 500));
  if (grade->brawn != 0) StaffTraining::ChangeBrawn(ch, grade->brawn);
}

// The shares of a group add up to 1, so 1250 EXP on group 0 splits into 500, 375, 250 and 125.
void Gym::ADDProp(Character& ch, int numberIndex, int EXP) {
  Skeleton& s = ch.characterSkeleton;
  switch (numberIndex) {
    case 0:
      s.AddReactionEXP(EXP * 0.4);
      s.AddFlexibleEXP(EXP * 0.3);
      s.AddBalenceEXP(EXP * 0.2);
      s.AddBounceEXP(EXP * 0.1);
      break;
    case 1:
      s.AddStrongEXP(EXP * 0.4);
      s.AddBalenceEXP(EXP * 0.3);
      s.AddReactionEXP(EXP * 0.2);
      s.AddLimitingVelocityEXP(EXP * 0.1);
      break;
    case 2:
      s.AddLegStrengthEXP(EXP * 0.4);
      s.AddLimitingVelocityEXP(EXP * 0.3);
      s.AddExplosivenessEXP(EXP * 0.2);
      s.AddStrongEXP(EXP * 0.1);
      break;
    case 3:
      s.AddExplosivenessEXP(EXP * 0.4);
      s.AddBounceEXP(EXP * 0.3);
      s.AddFlexibleEXP(EXP * 0.2);
      s.AddLegStrengthEXP(EXP * 0.1);
      break;
    case 4:
      s.AddAntipodalEXP(EXP * 1.0);
      break;
    default:
      break;
  }
}
