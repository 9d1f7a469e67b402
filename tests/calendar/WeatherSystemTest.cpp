/*
 * Pins down the monthly weather draw and the injury-rate addend against scripted random numbers.
 * The scripted values replace real draws, so a test can walk the whole draw range and compare
 * exact counts per weather text instead of sampling. The month is read from the shared GameDate
 * clock, so it has to be set before weather is asked for.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "calendar/GameDate.h"
#include "calendar/WeatherSystem.h"
#include "platform/Random.h"

namespace {

// The weather of every draw 0..99 (and, for heavy weather, every second draw
// 0..9) in one month, counted by text.
std::map<std::string, int> WeatherCounts(int month) {
  GameDate::month = month;
  std::map<std::string, int> counts;
  for (int r = 0; r < 100; ++r) {
    if (r < 90) {
      // Below 90 the first draw decides alone, so its result weighs 10, the same as the ten second
      // draws tried for each r from 90 up. The total is 90 * 10 + 10 * 10 = 1000, so a count of
      // 500 stands for 50%.
      fc::RandomSource::Script({double(r)});
      counts[WeatherSystem::GetWeather()] += 10;
      continue;
    }
    for (int s = 0; s < 10; ++s) {
      fc::RandomSource::Script({double(r), double(s)});
      counts[WeatherSystem::GetWeather()] += 1;
    }
  }
  return counts;
}

}  // namespace

TEST(WeatherSystem, FrequenciesPerMonth) {
  for (int month : {3, 8, 11}) {
    auto counts = WeatherCounts(month);
    EXPECT_EQ(counts, (std::map<std::string, int>{{"晴朗", 500}, {"阴天", 300}, {"小雨", 100}, {"大雨", 100}}))
        << month;
  }
  for (int month : {12, 1, 2}) {
    auto counts = WeatherCounts(month);
    EXPECT_EQ(counts, (std::map<std::string, int>{{"晴朗", 500}, {"阴天", 300}, {"小雨", 100}, {"小雪", 70},
                                                  {"大雪", 30}}))
        << month;
  }
}

TEST(WeatherSystem, DrawsAreInTheirRanges) {
  GameDate::month = 1;
  fc::RandomSource::Script({95, 6});
  EXPECT_EQ(WeatherSystem::GetWeather(), "小雪");
  const auto& asked = fc::RandomSource::Asked();
  // Stops the test here on a wrong count, as the indexing below would otherwise run past the end.
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[0].lo, 0);
  EXPECT_EQ(asked[0].hi, 100);
  EXPECT_EQ(asked[1].hi, 10);
  fc::RandomSource::Script({50});
  EXPECT_EQ(WeatherSystem::GetWeather(), "阴天");
  EXPECT_EQ(fc::RandomSource::Asked().size(), 1u);  // no second draw below 90
}

TEST(WeatherSystem, InjuryRateAddends) {
  struct Case {
    const char* text;
    double rate;
  };
  for (Case c : {Case{"晴朗", -0.05}, Case{"阴天", -0.03}, Case{"小雨", 0.01}, Case{"大雨", 0.02},
                 Case{"小雪", 0.03}, Case{"大雪", 0.04}, Case{"", 0}, Case{"雷雨", 0}})
    EXPECT_DOUBLE_EQ(WeatherSystem::GetWeatherInjuryRate(c.text), c.rate) << c.text;
}
