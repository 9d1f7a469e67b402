// The inline comparisons of short texts and int runs answer as == does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ShortCompare.h"

TEST(ShortCompare, TextsAnswerAsEquality) {
  // Every length from empty to past the word paths, each byte changed in
  // turn, and a text one byte longer or shorter.
  for (size_t n = 0; n <= 20; ++n) {
    std::string a;
    for (size_t i = 0; i < n; ++i) a += static_cast<char>('a' + i * 7 % 26);
    const std::string same = a;
    EXPECT_TRUE(fc::SameText(a, same)) << n;
    for (size_t i = 0; i < n; ++i) {
      std::string b = a;
      b[i] = static_cast<char>(b[i] ^ 0x20);
      EXPECT_FALSE(fc::SameText(a, b)) << n << " byte " << i;
      std::string to = b;
      fc::AssignText(to, a);
      EXPECT_EQ(to, a);
    }
    EXPECT_FALSE(fc::SameText(a, a + "x")) << n;
    if (n > 0) {
      EXPECT_FALSE(fc::SameText(a, a.substr(0, n - 1))) << n;
    }
  }
  EXPECT_TRUE(fc::SameText("右脚", std::string("右脚")));
}

TEST(ShortCompare, IntRunsAnswerAsEquality) {
  for (size_t n = 0; n <= 26; ++n) {
    std::vector<int> a(n);
    for (size_t i = 0; i < n; ++i) a[i] = static_cast<int>(i * 5 % 29);
    EXPECT_TRUE(fc::SameInts(a, std::vector<int>(a))) << n;
    for (size_t i = 0; i < n; ++i)
      for (int change : {1, -1, 1 << 20}) {
        std::vector<int> b = a;
        b[i] += change;
        EXPECT_FALSE(fc::SameInts(a, b)) << n << " at " << i;
      }
    std::vector<int> longer = a;
    longer.push_back(0);
    EXPECT_FALSE(fc::SameInts(a, longer)) << n;
  }
  // The counts fixed when compiling, as the skill groups use them.
  const std::vector<int> run{3, 1, 4, 1, 5, 9, 2, 6, 5, 3, 5, 8, 9, 7, 9, 3, 2, 3, 8, 4, 6, 2, 6, 4};
  for (size_t i = 0; i < run.size(); ++i) {
    std::vector<int> other = run;
    other[i] = -1;
    EXPECT_EQ(fc::SameIntsOf<3>(run.data(), other.data()), i >= 3) << i;
    EXPECT_EQ(fc::SameIntsOf<5>(run.data(), other.data()), i >= 5) << i;
    EXPECT_EQ(fc::SameIntsOf<10>(run.data(), other.data()), i >= 10) << i;
    EXPECT_EQ(fc::SameIntsOf<14>(run.data(), other.data()), i >= 14) << i;
    EXPECT_EQ(fc::SameIntsOf<24>(run.data(), other.data()), false) << i;
  }
  EXPECT_TRUE(fc::SameIntsOf<24>(run.data(), std::vector<int>(run).data()));
}
