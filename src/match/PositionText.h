#pragma once
// Tests on a position code as the match engine makes them: containment of a
// two-letter code, or equality of the code's first two characters.
#include <cstring>
#include <string>
#include <string_view>

class PositionText {
 public:
  // The texts tested are a few bytes long: a plain scan beats a library
  // search's set-up.
  static bool Contains(std::string_view code, std::string_view part) {
    if (part.size() > code.size()) return false;
    if (part.empty()) return true;
    const size_t rest = part.size() - 1;
    for (size_t i = 0, last = code.size() - part.size(); i <= last; ++i)
      if (code[i] == part[0] && std::memcmp(code.data() + i + 1, part.data() + 1, rest) == 0) return true;
    return false;
  }
  // A text shorter than two characters starts with no code.
  static bool StartsAs(const std::string& code, const char* two) {
    return code.size() >= 2 && code.compare(0, 2, two) == 0;
  }
  template <typename... Codes>
  static bool StartsAsAny(const std::string& code, Codes... twos) {
    return (StartsAs(code, twos) || ...);
  }
};

// Tests on a member's role text (his team sheet mark) as the match code makes
// them: a starter's text holds "核心" or "主力". The sheet's own texts are
// matched whole first; any other text is searched.
class RoleText {
 public:
  static bool Starter(std::string_view role) {
    if (role == "主力" || role == "核心") return true;
    if (SheetNonStarter(role)) return false;
    return PositionText::Contains(role, "核心") || PositionText::Contains(role, "主力");
  }
  // One of the sheet's texts for a member who does not start and is not
  // kept out (none of them holds a starter's or a kept-out member's part).
  static bool SheetNonStarter(std::string_view role) {
    return role.empty() || role == "轮换" || role == "替补" || role == "潜力" || role == "预备队";
  }
};
