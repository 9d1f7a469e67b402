#pragma once
// The weather of a league match, drawn before each round, and its addend to a
// footballer's injury chance.
#include <string>

class WeatherSystem {
 public:
  // One drawn weather text: sunny, overcast or light rain in every month, the
  // heavy tenth heavy rain from March to November and snow in winter.
  static std::string GetWeather();
  // The injury-rate addend of a weather text; 0 for any other text.
  static double GetWeatherInjuryRate(const std::string& weather);
};
