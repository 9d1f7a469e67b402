#pragma once
// The banned name fragments (assets/names/sensitive.txt, one per line) and
// the one question asked of them: does a text contain any?
#include <string>
#include <vector>

class SensitiveStr {
 public:
  static const std::vector<std::string>& sensitive();
  static bool GetHasSensitive(const std::string& checkStr);
};
