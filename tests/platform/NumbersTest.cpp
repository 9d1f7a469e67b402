/*
 * Checks the number and text helpers that the rest of the program builds on: random draws,
 * rounding, number formatting and UTF-8. The random tests fix the outcome by seeding the shared
 * source or by scripting its draws, and they compare the block draws with a plain loop of single
 * ones. The rounding tests set the results against fixed values and the library's rounding, with
 * most care at ties, at the ends of int and at non-numbers. Seeds, scripts and the vector setting
 * are shared by all generators, so a test sets what it relies on before drawing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

#include "platform/Format.h"
#include "platform/Random.h"
#include "platform/Rounding.h"
#include "platform/Utf8.h"

using namespace fc;

TEST(Random, RangesIncludeLowerAndExcludeUpperBound) {
  Random rng;
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    int v = rng.Next(3, 7);
    ASSERT_GE(v, 3);
    ASSERT_LT(v, 7);
    seen.insert(v);
  }
  EXPECT_EQ(seen, (std::set<int>{3, 4, 5, 6}));
  // An empty range gives its lower bound instead of failing.
  EXPECT_EQ(rng.Next(5, 5), 5);
  EXPECT_EQ(rng.Next(-4, -3), -4);
  for (int i = 0; i < 1000; ++i) {
    double d = rng.NextDouble();
    ASSERT_GE(d, 0.0);
    ASSERT_LT(d, 1.0);
  }
}

TEST(Random, GeneratorsMadeInSuccessionDifferAndSeedReproduces) {
  // Makes four generators and takes one number from each, so it is the seeds handed out by the
  // source that are compared, not the sequence of a single generator.
  auto draws = [] {
    std::vector<int> out;
    for (int g = 0; g < 4; ++g) {
      Random rng;
      out.push_back(rng.Next(0, 1000000));
    }
    return out;
  };
  // With a fixed seed, the four values are the same in every run, so their being different can't
  // fail by chance.
  RandomSource::Seed(42);
  auto first = draws();
  EXPECT_EQ(std::set<int>(first.begin(), first.end()).size(), 4u);
  RandomSource::Seed(42);
  EXPECT_EQ(draws(), first);
  RandomSource::Seed(43);
  EXPECT_NE(draws(), first);
}

TEST(Random, ScriptReplacesDrawsAndRecordsAskedRanges) {
  // One script serves all generators in the order of the calls: 7 goes to a, 0.25 to b and 99 to a
  // again.
  RandomSource::Script({7, 0.25, 99});
  Random a;
  Random b;
  EXPECT_EQ(a.Next(0, 100), 7);
  EXPECT_DOUBLE_EQ(b.NextDouble(), 0.25);
  EXPECT_EQ(a.Next(50, 120), 99);
  EXPECT_EQ(RandomSource::ScriptRemaining(), 0u);
  // The range 10 to 11 holds the single value 10, so even a real draw has a known result. It is
  // recorded like the scripted ones, which makes four entries.
  int after = a.Next(10, 11);  // script exhausted: a real draw
  EXPECT_EQ(after, 10);
  const auto& asked = RandomSource::Asked();
  ASSERT_EQ(asked.size(), 4u);
  EXPECT_FALSE(asked[0].real);
  EXPECT_EQ(asked[0].lo, 0);
  EXPECT_EQ(asked[0].hi, 100);
  EXPECT_TRUE(asked[1].real);
  EXPECT_EQ(asked[2].lo, 50);
  EXPECT_EQ(asked[2].hi, 120);
  EXPECT_EQ(asked[3].value, 10);
}

TEST(Random, BlockDrawsEqualSingleDrawsOnBothPaths) {
  // Each block draw against the single draws it stands for, with the vector
  // path on (where the processor has it) and off: values, and where the
  // generator or the seed source ends (read by the next draw).
  struct Ranges {
    int n;
    int lo;
    int span;  // hi = lo + span + k % 5
  };
  // The sizes lie on and beside multiples of eight, so what is left over after whole groups is
  // covered too. The last row goes to the limits without overflow: k % 5 adds at most 4, so the
  // width peaks at INT_MAX, and lo - k goes no lower than INT_MIN + 8.
  const Ranges ranges[] = {{0, 0, 1}, {1, 0, 29}, {7, -3, 4}, {8, 0, 100}, {9, 5, 1}, {32, -2, 6},
                            {35, -1000, 1 << 30}, {9, INT_MIN + 16, INT_MAX - 4}};
  struct Distinct {
    int range;
    std::vector<int> counts;  // one generator per count
    // Bit v marks value v as used up before the first pick. 0x1FFFFFFC covers 29 values and leaves
    // just 0 and 1 free, for a count of 2. The counts of a case must not add up to more than its
    // free values, or the loop of single draws would never end.
    uint32_t taken;
  };
  const Distinct distinct[] = {
      {29, {}, 0},
      {29, {0}, 0},
      {29, {1}, 0},
      {29, {29}, 0},
      {29, {2}, 0x1FFFFFFCu},
      {29, {1}, 0x1FFFFFFEu},
      {29, {5, 0, 3}, 0x0F0F0F0Fu},
      {29, {12, 7, 5, 3, 2}, 0},
      {29, {2, 2, 8, 7, 10}, 0},
      {29, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0},
      {1, {1}, 0},
      {32, {32}, 0},
      {32, {1}, 0x7FFFFFFFu},
      {5, {3}, 0x4u},
  };
  // A wide range for the follow-up draw: two generators that have drifted apart would often agree
  // by chance in a narrow one.
  constexpr int kBig = 1 << 30;
  for (bool vectors : {true, false}) {
    Random::SetVectors(vectors);
    for (uint64_t seed : {0ull, 1ull, 42ull, 0x5EED5EED5EEDull, ~0ull, 0x9E3779B97F4A7C15ull * 3}) {
      SCOPED_TRACE(testing::Message() << "vectors " << Random::Vectors() << " seed " << seed);
      for (const Ranges& c : ranges) {
        SCOPED_TRACE(c.n);
        std::vector<int> lo, hi, block(static_cast<size_t>(c.n));
        for (int k = 0; k < c.n; ++k) {
          lo.push_back(c.lo - k);
          hi.push_back(c.lo - k + c.span + k % 5);
        }
        Random blocks(seed), singles(seed);
        blocks.NextQuiet(lo.data(), hi.data(), block.data(), c.n);
        for (int k = 0; k < c.n; ++k) ASSERT_EQ(block[k], singles.NextQuiet(lo[k], hi[k])) << k;
        EXPECT_EQ(blocks.NextQuiet(0, kBig), singles.NextQuiet(0, kBig));

        RandomSource::Seed(seed);
        {
          // The inner scope destroys fresh before the next generator is made, so the source is
          // compared once the block is finished with it.
          FreshGenerators fresh;
          fresh.Next(c.lo, c.lo + c.span, block.data(), c.n);
        }
        const int blockAfter = Random().NextQuiet(0, kBig);
        RandomSource::Seed(seed);
        for (int k = 0; k < c.n; ++k) ASSERT_EQ(block[k], Random().NextQuiet(c.lo, c.lo + c.span)) << k;
        EXPECT_EQ(blockAfter, Random().NextQuiet(0, kBig));
      }
      for (const Distinct& c : distinct) {
        SCOPED_TRACE(testing::Message() << "range " << c.range << " tiers " << c.counts.size() << " taken " << c.taken);
        RandomSource::Seed(seed);
        int picks[40];
        const uint32_t taken =
            Random::FreshDistinctQuiet(c.range, c.counts.data(), static_cast<int>(c.counts.size()), c.taken, picks);
        const int blockAfter = Random().NextQuiet(0, kBig);
        RandomSource::Seed(seed);
        uint32_t expected = c.taken;
        std::vector<int> values;
        for (int count : c.counts) {
          // Made even for a count of 0, because each count uses up one seed. Without it, the
          // counts after a 0 would draw from the wrong generator.
          Random singles;
          for (int found = 0; found < count;) {
            const int v = singles.NextQuiet(0, c.range);
            // The shift binds tighter than the &, so this tests bit v; 1u keeps the shift valid
            // for v = 31. A value already taken is dropped, but its draw is spent, and the block
            // version has to spend it too.
            if (expected & 1u << v) continue;
            expected |= 1u << v;
            values.push_back(v);
            ++found;
          }
        }
        EXPECT_EQ(taken, expected);
        // Compared in order, so the picks of each count must follow those of the count before it.
        EXPECT_EQ(std::vector<int>(picks, picks + values.size()), values);
        EXPECT_EQ(blockAfter, Random().NextQuiet(0, kBig));
      }
    }
  }
}

TEST(Rounding, AwayFromZeroAndToEven) {
  struct Case {
    double x;
    int decimals;
    double away;
    double even;
  };
  // Ties are judged after scaling. As a double, 2.675 lies just under the tie, but times 100 it
  // becomes exactly 267.5 and gives 2.68 both ways; 1.005 times 100 stays below 100.5 and gives
  // 1.0. True ties such as 1.25 separate the two functions.
  const Case cases[] = {
      {2.5, 0, 3, 2},     {3.5, 0, 4, 4},      {-2.5, 0, -3, -2},   {0.5, 0, 1, 0},
      {1.25, 1, 1.3, 1.2}, {1.35, 1, 1.4, 1.4}, {-0.25, 1, -0.3, -0.2}, {2.675, 2, 2.68, 2.68},
      {7.0, 1, 7.0, 7.0},  {1.005, 2, 1.0, 1.0},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(RoundAway(c.x, c.decimals), c.away) << c.x << " to " << c.decimals;
    EXPECT_DOUBLE_EQ(RoundEven(c.x, c.decimals), c.even) << c.x << " to " << c.decimals;
  }
  EXPECT_EQ(RoundEvenToInt(4.5), 4);
  EXPECT_EQ(RoundEvenToInt(5.5), 6);
  EXPECT_EQ(RoundEvenToInt(-1.5), -2);
  EXPECT_EQ(RoundAwayToInt(-1.5), -2);
  EXPECT_EQ(RoundEvenToInt(1e300), INT_MAX);
  // Around the ends of the int range, where the fast conversion hands over to
  // the saturating one.
  struct ToInt {
    double x;
    int even;
  };
  // The first value is a tie inside the range and goes to the even 2147483646; the third would
  // become 2147483648 and is held at INT_MAX. 0.49999999999999994 catches the shortcut of adding
  // 0.5 and cutting off, which would give 1.
  for (const ToInt& c : std::vector<ToInt>{{2147483646.5, 2147483646},
                                           {2147483647.25, INT_MAX},
                                           {2147483647.5, INT_MAX},
                                           {-2147483647.5, INT_MIN},
                                           {-2147483648.5, INT_MIN},
                                           {-1e300, INT_MIN},
                                           {0.49999999999999994, 0},
                                           {-0.5, 0},
                                           {std::nan(""), 0}})
    EXPECT_EQ(RoundEvenToInt(c.x), c.even) << c.x;
}

TEST(Rounding, AwayToIntAgreesWithRoundAndSaturates) {
  // Ties, values next to ties, large values and both signs, as round() gives them.
  for (double x : {0.0, -0.0, 0.49999999999999994, 0.5, 1.5, 2.5, -0.5, -2.5, -0.49999999999999994, 3.0000001,
                   -7.9999, 1e9 + 0.5, -1e9 - 0.5, 2147483646.5, -2147483647.5, 4503599627370495.5})
    EXPECT_EQ(RoundAwayToInt(x), static_cast<int>(std::max(std::min(std::round(x), 2147483647.0), -2147483648.0)))
        << x;
  EXPECT_EQ(RoundAwayToInt(2147483647.5), INT_MAX);
  EXPECT_EQ(RoundAwayToInt(-2147483648.5), INT_MIN);
  EXPECT_EQ(RoundAwayToInt(1e300), INT_MAX);
  EXPECT_EQ(RoundAwayToInt(-1e300), INT_MIN);
  // Kept out of the loop above, because converting a NaN to int there would be undefined.
  EXPECT_EQ(RoundAwayToInt(std::nan("")), 0);
}

// The inline rounding is the library's, bit for bit (the sign of a zero
// included), over ties, their neighbours, both signs, large values and
// non-numbers, and over many drawn values.
TEST(Rounding, InlineAwayIsTheLibrarys) {
  // 4503599627370495.5 is the largest double that still has a half; from 4503599627370496 upwards
  // doubles are whole numbers.
  std::vector<double> xs = {0.0, -0.0, 0.05, -0.05, 0.04999999999999999, 0.25, 1.25, -1.25, 2.675, 0.005, -0.005,
                            0.49999999999999994, -0.49999999999999994, 7.45, 1e15 + 0.5, 4503599627370495.5,
                            4503599627370496.0, -4503599627370497.0, 1e300, -1e300, HUGE_VAL, -HUGE_VAL,
                            std::nan(""), 1e-320};
  // Puts values at or right beside the ties for two decimals and for one: half = 0.5 gives 0.005,
  // -0.005 and 0.05.
  for (double half = 0.5; half < 5000; half += 1) xs.insert(xs.end(), {half / 100, -half / 100, half / 10});
  Random rng;
  for (int i = 0; i < 20000; ++i) xs.push_back((rng.NextDouble() - 0.5) * std::pow(10.0, rng.Next(-3, 17)));
  // Comparing with == would take 0.0 and -0.0 as equal and a NaN as different from itself. The
  // bits show the sign of a zero, and NaNs are let through separately below.
  auto bits = [](double v) {
    std::uint64_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
  };
  for (int decimals : {0, 1, 2, 3, -1})
    for (double x : xs) {
      const double library = RoundAwayByLibrary(x, decimals);
      const double inlined = RoundAway(x, decimals);
      ASSERT_TRUE(bits(inlined) == bits(library) || (std::isnan(inlined) && std::isnan(library)))
          << x << " to " << decimals << ": " << inlined << " against " << library;
    }
}

TEST(Format, NumberTexts) {
  EXPECT_EQ(FormatN0(0.0), "0");
  EXPECT_EQ(FormatN0(999.0), "999");
  EXPECT_EQ(FormatN0(1234567.0), "1,234,567");
  EXPECT_EQ(FormatN0(-1234.5), "-1,235");
  EXPECT_EQ(FormatN0(2.5), "3");
  // A negative value that rounds to zero loses its minus sign; FormatF1 and FormatDouble do the
  // same below.
  EXPECT_EQ(FormatN0(-0.4), "0");
  EXPECT_EQ(FormatN0(int64_t{-9876543210}), "-9,876,543,210");
  EXPECT_EQ(FormatF1(7.0), "7.0");
  EXPECT_EQ(FormatF1(0.25), "0.3");  // an exact tie rounds away from zero
  // This judges the exact binary value, unlike the scaled rounding above, where 0.15 times 10
  // would be a tie at 1.5.
  EXPECT_EQ(FormatF1(0.15), "0.1");  // 0.15 is just below the tie in binary
  EXPECT_EQ(FormatF1(9.96), "10.0");
  EXPECT_EQ(FormatF1(-3.45), "-3.5");
  EXPECT_EQ(FormatF1(-0.04), "0.0");
  EXPECT_EQ(FormatDouble(7.3 + 0.2), "7.5");
  // The sum is really 0.30000000000000004; keeping 15 significant digits hides the error, and also
  // gives one third its fifteen 3s.
  EXPECT_EQ(FormatDouble(0.1 + 0.2), "0.3");
  EXPECT_EQ(FormatDouble(12.0), "12");
  EXPECT_EQ(FormatDouble(-0.0), "0");
  EXPECT_EQ(FormatDouble(1.0 / 3.0), "0.333333333333333");
  EXPECT_EQ(FormatDouble(1e15), "1E+15");
}

TEST(Utf8, FirstAndLastCharacters) {
  const std::string name = "张伟Ab";
  // Counts characters and not bytes: two of three bytes and two of one make 8 bytes but a length
  // of 4.
  EXPECT_EQ(Utf8Length(name), 4u);
  EXPECT_EQ(Utf8First(name, 1), "张");
  EXPECT_EQ(Utf8First(name, 3), "张伟A");
  // Asking for more characters than there are returns the whole text.
  EXPECT_EQ(Utf8First(name, 10), name);
  EXPECT_EQ(Utf8Last(name, 3), "伟Ab");
  EXPECT_EQ(Utf8Last(name, 0), "");
  EXPECT_EQ(Utf8Last("", 2), "");
  EXPECT_TRUE(IsValidUtf8(name));
  EXPECT_FALSE(IsValidUtf8("\xE5\xBC"));         // cut in the middle
  EXPECT_FALSE(IsValidUtf8("\xC0\xAF"));         // overlong
  EXPECT_FALSE(IsValidUtf8("\xED\xA0\x80"));     // surrogate
  // The stray byte becomes U+FFFD, written as EF BF BD, and its neighbours stay. The literals are
  // split because b is a hex digit and would otherwise be read as part of the escape.
  EXPECT_EQ(ToValidUtf8("a\xFF" "b"), "a\xEF\xBF\xBD" "b");
}
