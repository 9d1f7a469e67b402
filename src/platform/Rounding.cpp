/*
 * Rounds to a given number of decimals by scaling up by a power of ten, rounding to a whole number
 * and dividing back.
 */
#include "platform/Rounding.h"

#include <climits>
#include <cmath>

namespace fc {
namespace {

double Scale(int decimals) {
  static const double kPowers[] = {1.0, 10.0, 100.0, 1000.0, 10000.0};
  if (decimals < 0) decimals = 0;
  // The table ends at 10^4, so more places need pow.
  if (decimals > 4) return std::pow(10.0, decimals);
  return kPowers[decimals];
}

}  // namespace

double RoundAwayByLibrary(double x, int decimals) {
  if (decimals == 0) return std::round(x);
  double scale = Scale(decimals);
  return std::round(x * scale) / scale;
}

double RoundEven(double x, int decimals) {
  if (decimals == 0) return RoundEven(x);
  double scale = Scale(decimals);
  return RoundEven(x * scale) / scale;
}


}  // namespace fc
