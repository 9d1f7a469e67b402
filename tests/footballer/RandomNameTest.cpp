/*
 * Checks the name tables and the drawing of names from them. A name takes two draws, first a
 * surname and then a given name from the boys' or girls' table, so a script of draws fixes the
 * result. The tables contain repeats, which is why distinct counts and positions are checked
 * separately.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "footballer/RandomName.h"
#include "platform/Random.h"
#include "platform/Utf8.h"

TEST(RandomName, TablesHaveTheirSizesAndQuotedEntries) {
  const auto& s = RandomName::surName;
  // The table has 508 entries but 506 different ones, as two surnames stand in it twice; the set
  // drops the repeats.
  EXPECT_EQ(std::set<std::string>(s.begin(), s.end()).size(), 506u);
  EXPECT_EQ(s[0], "赵");
  EXPECT_EQ(s[7], "王");
  EXPECT_EQ(s[407], "公");
  EXPECT_EQ(s[408], "万俟");
  EXPECT_EQ(s[502], "言");
  EXPECT_EQ(s[507], "终");
  EXPECT_EQ(std::count(s.begin(), s.end(), "家"), 2);
  EXPECT_EQ(std::count(s.begin(), s.end(), "终"), 2);
  EXPECT_EQ(std::count_if(s.begin(), s.end(), [](const std::string& x) { return fc::Utf8Length(x) == 2; }), 60);

  const auto& b = RandomName::boyName;
  EXPECT_EQ(std::set<std::string>(b.begin(), b.end()).size(), 191u);
  EXPECT_EQ(b[0], "伟");
  EXPECT_EQ(b[7], "军");
  EXPECT_EQ(b[131], "晗昱");
  EXPECT_EQ(b[190], "鑫磊");
  for (int i = 0; i < 131; ++i) EXPECT_EQ(fc::Utf8Length(b[i]), i % 13 == 0 && i > 0 && i <= 117 ? 2u : 1u) << i;
  for (int i = 131; i < 191; ++i) EXPECT_EQ(fc::Utf8Length(b[i]), 2u) << i;

  const auto& g = RandomName::girlName;
  EXPECT_EQ(std::set<std::string>(g.begin(), g.end()).size(), 187u);
  EXPECT_EQ(g[0], "初晴");
  EXPECT_EQ(g[6], "雅寒");
  EXPECT_EQ(g[16], "雅寒");
  EXPECT_EQ(g[40], "筠");
  EXPECT_EQ(g[187], "滢");
  for (int i = 0; i < 188; ++i) EXPECT_EQ(fc::Utf8Length(g[i]), i < 40 ? 2u : 1u) << i;
}

TEST(RandomName, NameIsSurnameThenGivenName) {
  const auto& s = RandomName::surName;
  int fifth = static_cast<int>(std::find(s.begin(), s.end(), "第五") - s.begin());
  // Draws go in pairs: 504 and 0 give 百 and 伟. The upper limits asked for are one past the last
  // index, 508 for an index of 507.
  fc::RandomSource::Script({static_cast<double>(fifth), 190, 504, 0, 507, 187});
  EXPECT_EQ(RandomName::GetBoyName(), "第五鑫磊");
  EXPECT_EQ(RandomName::GetBoyName(), "百伟");
  EXPECT_EQ(RandomName::GetGirlName(), "终滢");
  const auto& asked = fc::RandomSource::Asked();
  ASSERT_EQ(asked.size(), 6u);
  EXPECT_EQ(asked[0].hi, 508);
  EXPECT_EQ(asked[1].hi, 191);
  EXPECT_EQ(asked[5].hi, 188);
}

TEST(RandomName, EverySurnameIsDrawnOverManyCalls) {
  std::set<std::string> seen;
  const auto& s = RandomName::surName;
  for (int i = 0; i < 20000; ++i) {
    std::string name = RandomName::GetGirlName();
    auto length = fc::Utf8Length(name);
    ASSERT_GE(length, 2u);
    ASSERT_LE(length, 4u);
    // Only the start of the name is compared, so a two-character surname also counts a
    // one-character surname it begins with. 20000 names give about 39 draws per entry, enough to
    // make a missed one very unlikely.
    for (const auto& surname : s)
      if (name.rfind(surname, 0) == 0) seen.insert(surname);
  }
  EXPECT_EQ(seen.size(), 506u);
}
