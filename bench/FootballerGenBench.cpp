// Generating the 528 youth footballers of a new career (16 clubs of 33), each
// record attached to its own node as the squad builder does.
// Goal: under 20 ms for the whole set in release mode on one core.
#include <benchmark/benchmark.h>

#include "calendar/GameDate.h"
#include "footballer/Character.h"
#include "platform/Node.h"
#include "platform/Random.h"

namespace {

void BM_Generate528Footballers(benchmark::State& state) {
  fc::RandomSource::Seed(2022);
  GameDate::year = 2022;
  GameDate::month = 8;
  GameDate::day = 1;
  for (auto _ : state) {
    fc::Node root("teams");
    for (int i = 0; i < 16 * 33; ++i) {
      Character* c = root.AddChild("member")->AddComponent<Character>();
      c->CreatCharacter(i % 13);
    }
    benchmark::DoNotOptimize(root.ChildCount());
  }
  state.counters["footballers"] = 528;
}
BENCHMARK(BM_Generate528Footballers)->Unit(benchmark::kMillisecond);

}  // namespace
