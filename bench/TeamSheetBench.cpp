// Team sheets of all 16 clubs of a new career, as every league day builds
// them. Goal: under 0.2 ms for the 16 sheets in release mode on one core,
// printed beside it as goal_ms (the Time column is the time of one league
// day's 16 sheets).
#include <benchmark/benchmark.h>

#include "WorldFixture.h"
#include "club/Team.h"
#include "platform/Log.h"

namespace {

void BM_TeamSheetsOfAllClubs(benchmark::State& state) {
  fc::Log::SetEcho(false);  // the sheet's developer trace is not what is measured
  WorldFixture world;
  world.AddUser(1);
  for (auto _ : state) {
    for (Team* team : world.clubs()) team->CreateTeamPositioning(false);
    benchmark::ClobberMemory();
  }
  state.counters["goal_ms"] = 0.2;
}
BENCHMARK(BM_TeamSheetsOfAllClubs)->Unit(benchmark::kMillisecond);

}  // namespace
