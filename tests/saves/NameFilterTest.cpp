// The banned name fragments: the list's shape and how names are matched.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>

#include "creation/SensitiveStr.h"
#include "platform/Utf8.h"

TEST(NameFilter, TheListHas664SlotsOf640DistinctFragments) {
  const auto& slots = SensitiveStr::sensitive();
  ASSERT_EQ(slots.size(), 664u);
  const std::set<std::string> distinct(slots.begin(), slots.end());
  EXPECT_EQ(distinct.size(), 640u);
  std::map<size_t, int> byLength;
  int withLatin = 0, latinOnly = 0;
  const std::regex latin("[A-Za-z]"), onlyLatin("[A-Za-z]+"), banned("[\\s0-9]");
  for (const std::string& entry : distinct) {
    EXPECT_FALSE(std::regex_search(entry, banned)) << entry;
    ++byLength[fc::Utf8Length(entry)];
    if (std::regex_search(entry, latin)) ++withLatin;
    if (std::regex_match(entry, onlyLatin)) ++latinOnly;
  }
  const std::map<size_t, int> expected{{1, 17}, {2, 329}, {3, 230}, {4, 46}, {5, 13}, {6, 1}, {7, 3}, {8, 1}};
  EXPECT_EQ(byLength, expected);
  EXPECT_EQ(withLatin, 60);
  EXPECT_EQ(latinOnly, 12);
}

TEST(NameFilter, NamesAreMatchedByExactContiguousFragments) {
  const struct {
    const char* name;
    bool refused;
  } cases[] = {
      {"", false},
      {"他", true},           // a banned single character alone
      {"李他明", true},       // and between other characters
      {"张伟", false},
      {"sb", true}, {"SB", true}, {"Sb", true}, {"sB", true},  // every spelling of the abbreviation is listed
      {"Fuck", false},        // the listed spelling only
      {"傻 逼", false},       // an interrupted fragment
      {"ｓｂ", false},        // full-width letters are other characters
      {"王八蛋", true},
  };
  for (const auto& c : cases) EXPECT_EQ(SensitiveStr::GetHasSensitive(c.name), c.refused) << c.name;
}
