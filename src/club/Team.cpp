/*
 * Takes a footballer into a club: he is put on the member list, given the club's data, rated for
 * the head coach's trust and handed a shirt number. The same code answers what a facility grade
 * adds to training and what it costs, from one table.
 */
#include "club/Team.h"

#include <algorithm>

#include "club/MemberRating.h"
#include "footballer/Character.h"
#include "platform/Random.h"
#include "platform/Rounding.h"

namespace {

// The training-ground / counselling addition and the facility costs by grade.
struct FacilityGrade {
  const char* grade;
  double addition;
  int upgradeCost;
  int maintenanceCost;
};
constexpr FacilityGrade kFacilityGrades[] = {
    {"S", 0.06, 0, 40000},        {"A", 0.05, 50000000, 35000}, {"B", 0.04, 40000000, 31000},
    {"C", 0.03, 30000000, 27000}, {"D", 0.02, 20000000, 23000}, {"E", 0.01, 10000000, 19000}};
// An unknown grade adds nothing to training, and its costs of -1 set it apart from the 0 upgrade
// cost of S.
constexpr FacilityGrade kUnknownFacilityGrade{"", 0, -1, -1};

const FacilityGrade& FacilityOf(const std::string& grade) {
  for (const auto& row : kFacilityGrades)
    if (grade == row.grade) return row;
  return kUnknownFacilityGrade;
}

}  // namespace

void Team::JoinTheTeam(Character& character) {
  characters.push_back(&character);
  character.location = teamLocation;
  character.isYouthTrainingCampPlayer = true;
  character.youthTrainingCampTeamNumber = teamNumber;
  character.teamName = teamName;
  // He is already on the list, so the mean he is measured against counts him too: with members at
  // 60 and 60 and an outfield newcomer at 66 the mean is 62, the difference 4 and the trust 40.
  GetTrustValueOfHeadCoach(character);
  GetUniformNumber(character);
}

// Each area of the pitch has its own list of numbers and its own count of those handed out; an
// area outside 0..3 leaves the footballer's number as it was.
void Team::GetUniformNumber(Character& character) {
  int* pool = nullptr;
  int poolSize = 0;
  int* handedOut = nullptr;
  switch (character.AreasOnTheFootballField()) {
    case 0:
      pool = frontCourtUniformNumber.data();
      poolSize = static_cast<int>(frontCourtUniformNumber.size());
      handedOut = &frontCourtNumberOfPeople;
      break;
    case 1:
      pool = middleCourtUniformNumber.data();
      poolSize = static_cast<int>(middleCourtUniformNumber.size());
      handedOut = &middleCourtNumberOfPeople;
      break;
    case 2:
      pool = backCourtUniformNumber.data();
      poolSize = static_cast<int>(backCourtUniformNumber.size());
      handedOut = &backCourtNumberOfPeople;
      break;
    case 3:
      pool = GKUniformNumber.data();
      poolSize = static_cast<int>(GKUniformNumber.size());
      handedOut = &GKNumberOfPeople;
      break;
    default:
      return;
  }
  int number = 0;
  // The count is also the index of the next number: after two it is pool[2]. Once the list is used
  // up, a random free number from 1 to 99 is taken instead.
  if (*handedOut >= 0 && *handedOut < poolSize) {
    number = pool[*handedOut];
  } else {
    // Every number of 1..99 taken would never end the search; a club never
    // holds that many members, but keep the game from hanging all the same.
    bool anyFree = false;
    for (int n = 1; n < 100; ++n) anyFree = anyFree || !uniformNumber100[n];
    if (!anyFree) return;
    fc::Random rng;
    do {
      number = rng.Next(1, 100);
    } while (uniformNumber100[number]);
  }
  character.uniformNumber = number;
  uniformNumber100[number] = true;
  *handedOut += 1;
}

double Team::GetTrainingGroundAddition() const { return FacilityOf(trainingGroundRank).addition; }

double Team::GetpsychologicalCounselingRoomAddition() const {
  return FacilityOf(psychologicalCounselingRoomRank).addition;
}

int Team::GetTrainingGroundOrGymOrPsychologicalCounselingRoomUpgradeCost(const std::string& rank) {
  return FacilityOf(rank).upgradeCost;
}

int Team::GetTrainingGroundOrGymOrPsychologicalCounselingRoomMaintenanceCost(const std::string& rank) {
  return FacilityOf(rank).maintenanceCost;
}

void Team::GetTrustValueOfHeadCoach(Character& character) {
  double sum = 0;
  for (const Character* member : characters) sum += MemberRating::OwnRating(*member);
  const double mean = characters.empty() ? 0 : sum / static_cast<double>(characters.size());
  character.trustValueOfHeadCoach = TrustFromGradeDifference(character.GetGrade() - mean);
}

// A difference of 3.24 is rounded to 3.2 and gives 32; from 10 up the result is 100.
int Team::TrustFromGradeDifference(double gradeDifference) {
  // The negated test lets a NaN difference give 0 as well.
  if (!(gradeDifference > 0)) return 0;
  // The trust's range is 0..100: a newcomer far above the squad starts at 100.
  return std::min(fc::RoundEvenToInt(fc::RoundEven(gradeDifference, 1) * 10), 100);
}
