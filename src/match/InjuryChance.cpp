// Whether a footballer is injured in a match: one draw against a threshold
// set by his stamina, lowered by bad weather, a light injury and frail traits.
#include "calendar/WeatherSystem.h"
#include "club/Team.h"
#include "footballer/Character.h"
#include "match/CompetitionSystem.h"
#include "match/LineDraws.h"
#include "match/MatchTables.h"
#include "platform/Rounding.h"

int linedraws::WeatherInjuryTerm(const std::string& weather) {
  // Every line of a match asks for its weather: the last answer is kept.
  static std::string lastWeather;
  static int lastTerm = fc::RoundEvenToInt(WeatherSystem::GetWeatherInjuryRate(lastWeather) * 100);
  if (weather != lastWeather) {
    lastWeather = weather;
    lastTerm = fc::RoundEvenToInt(WeatherSystem::GetWeatherInjuryRate(weather) * 100);
  }
  return lastTerm;
}

int linedraws::InjuryModifier(const Character& footballer, const std::string& weather) {
  const auto& traits = footballer.trait.traitIsTrue;
  return InjuryModifierOf(WeatherInjuryTerm(weather), footballer.injury.injuryGrade == 1, traits[kGlassTrait] > 0,
                          traits[kWeakTrait] > 0, traits[kToughTrait] > 0);
}

bool CompetitionSystem::GetInjury(const std::vector<Team*>& team, int teamIndex, int characterIndex,
                                  int competitionInformationIndex) {
  fc::Random rng;
  const Character& footballer = *team.at(teamIndex)->characters.at(characterIndex);
  const int a = linedraws::InjuryModifier(footballer, weather.at(competitionInformationIndex));
  const MatchTables::InjuryRow row = MatchTables::kInjury.ForGrade(footballer.characterSkeleton.stamina);
  return linedraws::Injured(rng, row, a);
}
