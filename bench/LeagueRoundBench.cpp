// A whole league round of 8 matches as a league day plays it: every club's
// team sheet and combat power, the weather, and the round driver (matches
// with substitutions, bookings, ratings, effects, history, result rows,
// news, ticker and table). The round counter stays at 0, and result rows,
// histories, injuries and suspensions are cleared before each iteration, so
// that every iteration plays the same kind of round. Goal: under 50 ms for the round in release
// mode on one core.
#include <benchmark/benchmark.h>

#include <string>

#include "WorldFixture.h"
#include "calendar/GameDate.h"
#include "calendar/WeatherSystem.h"
#include "club/Team.h"
#include "footballer/Character.h"
#include "match/CompetitionSystem.h"
#include "platform/Log.h"

namespace {

void BM_LeagueRound(benchmark::State& state) {
  fc::Log::SetEcho(false);
  GameDate::year = 2022;
  GameDate::month = 8;
  GameDate::day = 15;
  WorldFixture world;
  world.AddUser(1, 0);
  CompetitionSystem::CreateYouthTrainingCampCompetition();
  const auto& clubs = world.clubs();
  for (Team* club : clubs) {
    club->CreatePenaltyOrder();
    club->CreateFreeKickOrder();
  }
  for (auto _ : state) {
    for (size_t i = 0; i < clubs.size(); ++i) {
      Team& club = *clubs[i];
      club.teamCompetitionInformation.competitionInformation.clear();
      club.CreateTeamPositioning(false);
      const auto power = CompetitionSystem::GetCombatPowerScore(clubs, static_cast<int>(i));
      club.frontCourtCombatPowerScore = power[0];
      club.middleCourtCombatPowerScore = power[1];
      club.backCourtCombatPowerScore = power[2];
      for (Character* member : club.characters) {  // the same fit squad every time
        member->brawn = member->maxBrawn;
        member->injury.injuryGrade = member->injury.injuryTime = 0;
        member->numberOfSuspensions = 0;
        member->competitionInformation.competitionInformation.clear();
      }
    }
    for (std::string& weather : CompetitionSystem::weather) weather = WeatherSystem::GetWeather();
    CompetitionSystem::YouthTrainingCampCompetition(clubs);
    benchmark::ClobberMemory();
  }
  state.counters["matches"] = 8;
}
BENCHMARK(BM_LeagueRound)->Unit(benchmark::kMillisecond);

}  // namespace
