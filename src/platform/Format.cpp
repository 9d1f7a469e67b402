/*
 * Turns numbers into display text by working on their decimal digits instead of rounding the
 * double itself. RoundedDigits makes an unsigned digit string, GroupThousands adds commas and the
 * sign, and AllZero stops a result that rounded to zero from carrying a minus. NaN and infinity
 * are answered before that path, because RoundedDigits needs a decimal point to search for.
 */
#include "platform/Format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace fc {
namespace {

std::string GroupThousands(std::string digits, bool negative) {
  std::string out;
  int count = 0;
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (count > 0 && count % 3 == 0) out.push_back(',');
    out.push_back(*it);
    ++count;
  }
  if (negative) out.push_back('-');
  return std::string(out.rbegin(), out.rend());
}

// Rounds the exact decimal expansion of |value| to `decimals` places, half up.
std::string RoundedDigits(double value, int decimals) {
  char buf[512];
  std::snprintf(buf, sizeof buf, "%.*f", decimals + 30, std::fabs(value));
  std::string s = buf;
  size_t dot = s.find('.');
  size_t keep = dot + (decimals > 0 ? decimals + 1 : 0);
  // The first dropped digit alone decides: 2.5 with 0 decimals sees '5' and gives 3.
  bool up = s[dot + decimals + 1] >= '5';
  std::string head = s.substr(0, decimals > 0 ? keep : dot);
  if (up) {
    int i = static_cast<int>(head.size()) - 1;
    for (; i >= 0; --i) {
      if (head[i] == '.') continue;
      if (head[i] == '9') {
        head[i] = '0';
      } else {
        ++head[i];
        break;
      }
    }
    // Running off the front means every digit was 9: 999.5 turns "999" into "000", then "1000".
    if (i < 0) head.insert(head.begin(), '1');
  }
  return head;
}

bool AllZero(const std::string& s) {
  for (char c : s)
    if (c != '0' && c != '.' && c != ',') return false;
  return true;
}

}  // namespace

std::string FormatN0(double value) {
  if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value > 0 ? "∞" : "-∞");
  std::string digits = RoundedDigits(value, 0);
  return GroupThousands(digits, value < 0 && !AllZero(digits));
}

std::string FormatN0(int64_t value) {
  // Negating in unsigned arithmetic keeps the lowest int64_t from overflowing.
  uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  return GroupThousands(std::to_string(magnitude), value < 0);
}

std::string FormatF1(double value) {
  if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value > 0 ? "∞" : "-∞");
  std::string digits = RoundedDigits(value, 1);
  if (value < 0 && !AllZero(digits)) return "-" + digits;
  return digits;
}

std::string FormatDouble(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "∞" : "-∞";
  // Catches -0.0 too, which %G would print as "-0".
  if (value == 0) return "0";
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.15G", value);
  return buf;
}

}  // namespace fc
