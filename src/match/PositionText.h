#pragma once
// Tests on a position code as the match engine makes them: containment of a
// two-letter code, or equality of the code's first two characters.
#include <string>

class PositionText {
 public:
  static bool Contains(const std::string& code, const char* part) { return code.find(part) != std::string::npos; }
  // A text shorter than two characters starts with no code.
  static bool StartsAs(const std::string& code, const char* two) {
    return code.size() >= 2 && code.compare(0, 2, two) == 0;
  }
  template <typename... Codes>
  static bool StartsAsAny(const std::string& code, Codes... twos) {
    return (StartsAs(code, twos) || ...);
  }
};
