/*
 * Draws a weather text by cumulative limits on one random number, such as 85 passing 50 and 80 to
 * give light rain, and finds its injury addend by exact text.
 */
#include "calendar/WeatherSystem.h"

#include <array>

#include "calendar/GameDate.h"
#include "platform/Random.h"

namespace {

struct WeatherRate {
  const char* text;
  double injuryRate;
};
constexpr std::array<WeatherRate, 6> kWeatherRates = {{
    {"晴朗", -0.05}, {"阴天", -0.03}, {"小雨", 0.01}, {"大雨", 0.02}, {"小雪", 0.03}, {"大雪", 0.04},
}};

}  // namespace

std::string WeatherSystem::GetWeather() {
  fc::Random rng;
  int r = rng.Next(0, 100);
  if (r < 50) return "晴朗";
  if (r < 80) return "阴天";
  if (r < 90) return "小雨";
  int month = GameDate::month;
  if (month >= 3 && month <= 11) return "大雨";
  if (month == 12 || month == 1 || month == 2) return rng.Next(0, 10) < 7 ? "小雪" : "大雪";
  // Reached only with a month outside 1..12; the lookup below gives this empty text the rate 0.
  return "";
}

double WeatherSystem::GetWeatherInjuryRate(const std::string& weather) {
  for (const WeatherRate& rate : kWeatherRates)
    if (weather == rate.text) return rate.injuryRate;
  return 0;
}
