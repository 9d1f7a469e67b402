#pragma once
// Rounding modes of the game: half away from zero to n decimals (scale, round,
// unscale in double) and half to even to an integer or to one decimal.
#include <climits>
#include <cmath>
#if defined(__x86_64__)
#include <emmintrin.h>
#endif

namespace fc {

// RoundAway by the library's round, for any number of places.
double RoundAwayByLibrary(double x, int decimals);
// Half away from zero to `decimals` (0, 1 or 2) places: round(x * 10^d) / 10^d.
// Inline for 0 to 2 places: below 2^52 the whole part and the fraction of the
// scaled value are exact, so the half test gives what round() gives (a zero
// keeping the scaled value's sign), without a library call.
inline double RoundAway(double x, int decimals = 0) {
  if (decimals >= 0 && decimals <= 2) {
    const double scale = decimals == 0 ? 1.0 : decimals == 1 ? 10.0 : 100.0;
    const double y = x * scale;
    if (y > -0x1p52 && y < 0x1p52) {  // false for NaN
      const long long t = static_cast<long long>(y);
      const double fraction = y - static_cast<double>(t);
      const double whole = static_cast<double>(t + (fraction >= 0.5) - (fraction <= -0.5));
      return std::copysign(whole, y) / scale;
    }
  }
  return RoundAwayByLibrary(x, decimals);
}
// Half to even to an integer.
inline double RoundEven(double x) {
  // Below 2^51 adding and taking away 1.5 * 2^52 leaves x rounded to a whole
  // number half to even (the default rounding of every sum); zero keeps its sign.
  if (std::fabs(x) < 0x1p51) return x == 0 ? x : (x + 0x1.8p52) - 0x1.8p52;
  if (std::isnan(x) || std::isinf(x)) return x;
  double floor = std::floor(x);
  double diff = x - floor;
  if (diff > 0.5) return floor + 1.0;
  if (diff < 0.5) return floor;
  return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}
// Half to even to `decimals` places: the scaled value rounded half to even.
double RoundEven(double x, int decimals);
// Half to even, converted to an int (saturating at the int range).
inline int RoundEvenToInt(double x) {
#if defined(__x86_64__)
  // Inside these bounds the result fits an int, and the processor's own
  // conversion rounds half to even (the default rounding, as above) in one
  // instruction.
  if (x > -2147483648.5 && x < 2147483647.5) return static_cast<int>(_mm_cvtsd_si64(_mm_set_sd(x)));
#endif
  const double r = RoundEven(x);
  if (std::isnan(r)) return 0;
  if (r >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (r <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(r);
}
// Half away from zero, converted to an int (saturating at the int range).
// Below 2^52 the truncation and the fraction x - trunc(x) are exact, so the
// half test gives what round(x) gives, without a library call.
inline int RoundAwayToInt(double x) {
  if (x > -0x1p52 && x < 0x1p52) {  // false for NaN
    long long t = static_cast<long long>(x);
    const double fraction = x - static_cast<double>(t);
    t += (fraction >= 0.5) - (fraction <= -0.5);
    return t >= INT_MAX ? INT_MAX : t <= INT_MIN ? INT_MIN : static_cast<int>(t);
  }
  return std::isnan(x) ? 0 : x > 0 ? INT_MAX : INT_MIN;
}

}  // namespace fc
