#pragma once
// Number texts as the screens show them.
#include <cstdint>
#include <string>

namespace fc {

// "N0": rounded half away from zero to an integer, thousands separated by ",".
std::string FormatN0(double value);
std::string FormatN0(int64_t value);
// "F1" and "0.0": one decimal, rounded half away from zero on the exact value.
std::string FormatF1(double value);
// The default text of a double: 15 significant digits, trailing zeros dropped
// (7.3 + 0.2 shows as "7.5"), exponent form as "1E+15" for very large or small.
std::string FormatDouble(double value);

}  // namespace fc
