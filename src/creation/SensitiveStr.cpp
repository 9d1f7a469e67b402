/*
 * Reads the banned fragments from a text asset once, on first use, and tests names by plain
 * substring search.
 */
#include "creation/SensitiveStr.h"

#include "tutorial/TextAsset.h"

const std::vector<std::string>& SensitiveStr::sensitive() {
  static const std::vector<std::string> kEntries = [] {
    std::vector<std::string> entries;
    std::string text = TextAsset::Read("names/sensitive.txt");
    size_t start = 0;
    while (start <= text.size()) {
      size_t end = text.find('\n', start);
      std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
      // Files with CRLF line ends leave a '\r' that would keep the fragment from matching.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      // An empty entry would be found in every text, so blank lines are dropped.
      if (!line.empty()) entries.push_back(line);
      if (end == std::string::npos) break;
      start = end + 1;
    }
    return entries;
  }();
  return kEntries;
}

bool SensitiveStr::GetHasSensitive(const std::string& checkStr) {
  for (const std::string& entry : sensitive())
    if (checkStr.find(entry) != std::string::npos) return true;
  return false;
}
