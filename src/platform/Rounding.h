#pragma once
// Rounding modes of the game: half away from zero to n decimals (scale, round,
// unscale in double) and half to even to an integer or to one decimal.
namespace fc {

// Half away from zero to `decimals` (0, 1 or 2) places: round(x * 10^d) / 10^d.
double RoundAway(double x, int decimals = 0);
// Half to even to an integer.
double RoundEven(double x);
// Half to even to `decimals` places: the scaled value rounded half to even.
double RoundEven(double x, int decimals);
// Half to even, converted to an int (saturating at the int range).
int RoundEvenToInt(double x);
// Half away from zero, converted to an int (saturating at the int range).
int RoundAwayToInt(double x);

}  // namespace fc
