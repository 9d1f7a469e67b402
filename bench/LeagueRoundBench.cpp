// A whole league round of 8 matches as a league day plays it: every club's
// team sheet and combat power, the weather, and the round driver (matches
// with substitutions, bookings, ratings, effects, history, result rows,
// news, ticker and table). The round counter stays at 0, and result rows,
// histories, injuries and suspensions are cleared before each iteration, so
// that every iteration plays the same kind of round. Goal: the round at most
// 3 times its floor, both measured in this run (release mode, one core).
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <string>
#include <vector>

#include "WorldFixture.h"
#include "calendar/GameDate.h"
#include "calendar/WeatherSystem.h"
#include "club/Team.h"
#include "footballer/Character.h"
#include "match/CompetitionSystem.h"
#include "platform/Log.h"
#include "platform/Random.h"

namespace {

double ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

// What a round cannot do without: `draws` draws of a bare splitmix step, one
// rating of every footballer, and one match line for each of them.
double FloorMs(const std::vector<Team*>& clubs, size_t draws) {
  std::vector<CompetitionSystem::TeamMemberInformation> lines;
  lines.reserve(600);
  std::vector<double> times;
  for (int run = 0; run < 51; ++run) {
    lines.clear();
    const double start = ThreadCpuMs();
    uint64_t x = 0x5EED, sum = 0;
    for (size_t i = 0; i < draws; ++i) {
      uint64_t z = (x += 0x9E3779B97F4A7C15ull);
      z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
      z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
      sum += ((((z ^ (z >> 31)) >> 32) * 90) >> 32);
    }
    double ratings = 0;
    for (const Team* club : clubs)
      for (const Character* member : club->characters) {
        ratings += member->GetGrade();
        lines.emplace_back().competitionGrade = ratings;
      }
    benchmark::DoNotOptimize(sum);
    benchmark::DoNotOptimize(ratings);
    benchmark::DoNotOptimize(lines.data());
    times.push_back(ThreadCpuMs() - start);
  }
  return Median(times);
}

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
  size_t draws = 0;
  std::vector<double> times;
  auto round = [&] {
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
  };
  // One round with the draws recorded, to count them.
  fc::RandomSource::Reset();
  round();
  draws = fc::RandomSource::Asked().size();
  fc::RandomSource::StopRecording();
  for (auto _ : state) {
    const double start = ThreadCpuMs();
    round();
    benchmark::ClobberMemory();
    times.push_back(ThreadCpuMs() - start);
  }
  const double floor = FloorMs(clubs, draws);
  const double median = Median(times);
  state.counters["matches"] = 8;
  state.counters["draws"] = static_cast<double>(draws);
  state.counters["round_ms"] = median;
  state.counters["floor_ms"] = floor;
  state.counters["times_floor"] = floor > 0 ? median / floor : 0;
  state.counters["goal_times_floor"] = 3;
}
BENCHMARK(BM_LeagueRound)->Unit(benchmark::kMillisecond);

}  // namespace
