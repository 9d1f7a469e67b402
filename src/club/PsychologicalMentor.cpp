/*
 * Trains composure and mental state: the mentor's grade sets the range of two separate draws, each
 * draw is scaled by the training factor into EXP, and a stamina bar gain follows.
 */
#include "club/PsychologicalMentor.h"

#include "club/StaffTraining.h"
#include "footballer/Character.h"
#include "platform/Random.h"

namespace {

struct MentorGrade {
  const char* rank;
  int minDraw;  // included
  int maxDraw;  // excluded
  int brawn;
};
constexpr MentorGrade kMentorGrades[] = {{"S", 7, 11, 5}, {"A", 6, 10, 4}, {"B", 5, 9, 3},
                                         {"C", 4, 8, 2},  {"D", 3, 7, 1},  {"E", 2, 6, 0}};
constexpr int kTraitMentalTalent = 24;

}  // namespace

void PsychologicalMentor::ADDMentality(Character& ch, double facilityLevelAddition) {
  const double x = StaffTraining::Factor(ch, kTraitMentalTalent, facilityLevelAddition);
  // An unknown grade stops here, after Factor has already refreshed the growth letters.
  if (rank.size() != 1) return;
  for (const auto& row : kMentorGrades)
    if (rank[0] == row.rank[0]) return ADDProp(ch, row.minDraw, row.maxDraw, row.brawn, x);
}

void PsychologicalMentor::ADDProp(Character& ch, int min, int max, int addBrawn, double otherAddition) {
  fc::Random rng;
  const int composure = rng.Next(min, max);
  // With a draw of 8, a mentality addition of 1 and a factor of 0.25 this is 1.25 * 200 = 250 EXP.
  ch.mentality.AddDeterminacyEXP(StaffTraining::Amount(ch.mentalityAddition, otherAddition, composure * 25));
  const int mentalState = rng.Next(min, max);
  ch.mentality.AddAttitudeEXP(StaffTraining::Amount(ch.mentalityAddition, otherAddition, mentalState * 25));
  ch.ADDBrawn(addBrawn);
}
