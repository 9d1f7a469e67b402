// The daily loop over whole game years, every slot stepped as the continue
// button steps it (a league day the user travelled to is played as the match
// screen plays it, then the loop goes on).
//  - BM_GameYear: 1 August to the next 1 August on a new career's world.
//    Goal: under 0.1 s (printed beside it as goal_s).
//  - BM_LeagueDayPress: the press of the main screen's continue button that
//    plays a league round (slot 1 of a league day the user did not travel
//    to), through the driver, with the snapshot the page is then sent.
//    Goal: under 2 ms (goal_ms).
//  - BM_Career1998: a career begun on 1 August 1998, stepped to 13 May 2025
//    (27 seasons), with its time, the peak resident memory and the heap in use
//    after each season: the heap may grow only by the season history the game
//    keeps (one season record per footballer and club), so the growth of the
//    last ten seasons is printed beside that of the first ten.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>

#include <cstdio>
#include <vector>

#include "app/ScreenSetCatalog.h"
#include "calendar/GameDate.h"
#include "calendar/GameSchedule.h"
#include "career/MainScreen.h"
#include "platform/Driver.h"
#include "platform/Node.h"
#include "platform/Runtime.h"
#include "platform/Snapshot.h"
#include "loop/ContinueBtn.h"
#include "loop/LoopSeams.h"
#include "club/Team.h"
#include "club/TeamCompetitionInformation.h"
#include "footballer/Character.h"
#include "footballer/CompetitionInformation.h"
#include "platform/SaveRecord.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "game/CreateTeams.h"
#include "world/DevWorld.h"
#include "world/Statics.h"

namespace {

// One press of continue, and the match screen's own steps when the press
// opened it.
void Step() {
  ContinueBtn::GameContinue(false);
  if (!ContinueBtn::isCompetition) return;
  LoopSeams::PlayRound(CreateTeams::playerteams);
  for (Team* team : CreateTeams::playerteams) team->numberOfYouthTrainingCampCompetitions += 1;
  ContinueBtn::isCompetition = false;
  ContinueBtn::GameContinue(false);
}

bool Before(int year, int month, int day) {
  if (GameDate::year != year) return GameDate::year < year;
  if (GameDate::month != month) return GameDate::month < month;
  return GameDate::day < day;
}

void StepTo(int year, int month, int day) {
  while (Before(year, month, day)) Step();
}

// A hash of every club and footballer record, to see that a fixed seed
// still plays the same year.
std::string WorldHash() {
  uint64_t h = 1469598103934665603ull;
  auto mix = [&h](const std::string& text) {
    for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
  };
  for (const Team* club : CreateTeams::playerteams) {
    mix(fc::ToJson(*club));
    for (const Character* member : club->characters) mix(fc::ToJson(*member));
  }
  char text[32];
  std::snprintf(text, sizeof text, "world %016llx", static_cast<unsigned long long>(h));
  return text;
}

double HeapInUseMb() { return static_cast<double>(mallinfo2().uordblks) / (1024.0 * 1024.0); }

double PeakRssMb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_GameYear(benchmark::State& state) {
  fc::Log::SetEcho(false);
  for (auto _ : state) {
    state.PauseTiming();
    fc::ResetAllStatics();
    fc::RandomSource::StopRecording();
    DevWorld::Build(2022, 1);
    state.ResumeTiming();
    StepTo(2023, 8, 1);
    benchmark::ClobberMemory();
    state.PauseTiming();
    state.SetLabel(WorldHash());
    state.ResumeTiming();
  }
  state.counters["goal_s"] = 0.1;
  fc::ResetAllStatics();
  DevWorld::Reset();
}
BENCHMARK(BM_GameYear)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Career1998(benchmark::State& state) {
  fc::Log::SetEcho(false);
  std::vector<double> heap;
  for (auto _ : state) {
    state.PauseTiming();
    fc::ResetAllStatics();
    fc::RandomSource::StopRecording();
    DevWorld::Build(1998, 1);
    heap.assign(1, HeapInUseMb());
    state.ResumeTiming();
    for (int year = 1999; year <= 2024; ++year) {
      StepTo(year, 8, 1);
      heap.push_back(HeapInUseMb());
    }
    StepTo(2025, 5, 13);
    heap.push_back(HeapInUseMb());
    benchmark::ClobberMemory();
  }
  state.counters["seasons"] = 27;
  state.counters["peak_rss_mb"] = PeakRssMb();
  state.counters["heap_end_mb"] = heap.back();
  // Heap growth a season, over seasons 1-10 and 16-25.
  state.counters["heap_mb_per_season_first10"] = (heap[10] - heap[0]) / 10;
  state.counters["heap_mb_per_season_last10"] = (heap[25] - heap[15]) / 10;
  // What the season history adds a season: one season record per footballer
  // and per club (their fixed part; texts are short).
  double history = 0;
  for (const Team* club : CreateTeams::playerteams)
    history += sizeof(TeamCompetitionInformation::CompetitionSeason) +
               static_cast<double>(club->characters.size()) * sizeof(CompetitionInformation::CompetitionSeason);
  state.counters["season_history_mb"] = history / (1024.0 * 1024.0);
  fc::ResetAllStatics();
  DevWorld::Reset();
}
fc::Node* FindNamed(fc::Node& node, const std::string& name) {
  if (node.name() == name) return &node;
  for (const auto& child : node.children())
    if (fc::Node* found = FindNamed(*child, name)) return found;
  return nullptr;
}

void BM_LeagueDayPress(benchmark::State& state) {
  fc::Log::SetEcho(false);
  fc::ResetAllStatics();
  fc::RandomSource::StopRecording();
  fc::RegisterScreenSets();
  fc::Runtime runtime;
  if (!runtime.LoadScreenSet(main_screen::kScreenSetName)) {
    state.SkipWithError("no main screen set");
    return;
  }
  fc::Driver driver(runtime);
  fc::Node* button = FindNamed(*runtime.root(), "continueBtn");
  // The first league day of the plan.
  int leagueDay = -1;
  for (size_t i = 0; i < GameSchedule::scheduleDates.size() && leagueDay < 0; ++i)
    if (GameSchedule::scheduleDates[i].time2 == "青训营比赛日") leagueDay = static_cast<int>(i);
  if (button == nullptr || leagueDay < 0) {
    state.SkipWithError("no continue button or no league day");
    return;
  }
  const auto& clubs = CreateTeams::playerteams;
  size_t bytes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // The same round every time: the clock on the league day's slot 1, the
    // round counter at 0, every squad fit and without records.
    GameDate::Reset();
    GameDate::year = 2022;
    for (int i = 0; i < leagueDay; ++i) GameDate::ADDDay();
    GameDate::currentTime = 1;
    ContinueBtn::isParticipateInPreompetitionTrainingOrTravelTime = false;
    for (Team* club : clubs) {
      club->numberOfYouthTrainingCampCompetitions = 0;
      club->teamCompetitionInformation.competitionInformation.clear();
      for (Character* member : club->characters) {
        member->brawn = member->maxBrawn;
        member->injury.injuryGrade = member->injury.injuryTime = 0;
        member->numberOfSuspensions = 0;
        member->competitionInformation.competitionInformation.clear();
      }
    }
    // What the last press (or the first day) opened over the main screen is
    // closed, as a player closes it: a press under an open dialog is refused.
    for (fc::Node* panel : {ContinueBtn::playerDialoguePanel, ContinueBtn::playerPopupPanel,
                            ContinueBtn::playerPlotDialoguePanel, ContinueBtn::playerCompetitionPanel})
      if (panel != nullptr) panel->Hide();
    state.ResumeTiming();
    if (!driver.Press(button->id())) {
      state.SkipWithError("the press was refused");
      break;
    }
    std::string json = fc::SnapshotJson(runtime);
    bytes = json.size();
    benchmark::DoNotOptimize(json.data());
  }
  state.counters["goal_ms"] = 2;
  state.counters["json_bytes"] = static_cast<double>(bytes);
  fc::ResetAllStatics();
}
BENCHMARK(BM_LeagueDayPress)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_Career1998)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
