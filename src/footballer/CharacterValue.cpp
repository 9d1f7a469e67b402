// The market value of a footballer: the season's worth added to the stored
// value, then a factor by age.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "footballer/Character.h"
#include "platform/Rounding.h"

namespace {

// The stored value is a 32-bit integer: a long career of a highly rated
// footballer can outgrow it, so the value stops at the largest one instead of
// wrapping round. A value is never below 0.
int SaturateValue(double v) {
  constexpr double kMax = std::numeric_limits<int>::max();
  if (v >= kMax) return std::numeric_limits<int>::max();
  if (v <= 0) return 0;
  return static_cast<int>(v);
}

double RatingWorth(double g) {
  const double g1 = fc::RoundAway(g, 1);
  double part = 0;
  if (g <= 7.0) {
    part = g1 * 100000 * 2;
  } else if (g <= 20.0) {
    const double gi = fc::RoundEven(g);
    part = g1 * (gi * 100000 - 600000) * 2;
  } else {
    part = g1 * 1300000 * 2;
  }
  return fc::RoundAway(part);
}

// 1 where the age takes no factor.
double AgeFactor(int age) {
  if (age >= 18 && age <= 22) return 1.2;
  if (age >= 23 && age <= 26) return 1.1;
  if (age >= 31 && age <= 36) return 1 - 0.05 * (age - 30);
  if (age >= 37) return std::max(0.0, 0.65 - 0.1 * (age - 36));  // 0 from 43 on
  return 1;
}

}  // namespace

int Character::NextCharacterValue(int value, int fans, int reputationValue, double grade,
                                  const std::vector<CompetitionInformation::Information>& matches, int age) {
  double v = value;
  v += fc::RoundAway(fans * 0.2) + static_cast<double>(reputationValue) * 10000;
  v += RatingWorth(grade);
  if (!matches.empty()) {
    double sum = 0;
    for (const auto& m : matches) sum += m.competitionGrade;
    const double mean = fc::RoundAway(sum / static_cast<double>(matches.size()), 1);
    v += fc::RoundEven((mean - 9) * 10 * (v * 0.005));
  }
  const double factor = AgeFactor(age);
  if (factor != 1) v = fc::RoundAway(v * factor);
  return SaturateValue(v);
}

void Character::GetCharacterValue() {
  const double g = position.position1.find("GK") != std::string::npos ? GetGKGrade() : GetGrade();
  characterValue = NextCharacterValue(characterValue, fansNumber, reputation, g,
                                      competitionInformation.competitionInformation, GetAge());
}
