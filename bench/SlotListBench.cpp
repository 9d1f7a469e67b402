// The save-slot screen's list with three full slots (a career begun in
// 2022 saved in May 2027, its fifth season, into slots 1-3, about 11 MB
// each; slots 4 and 5 empty).
//  - BM_SlotList: a showing of the list once the slots were looked at before
//    (what a player meets each time the screen opens). Goal: at most 10 ms
//    (goal_ms), printed beside the floor of reading the three slots' bytes
//    (floor_read_ms) and the slots' size (slots_mb).
//  - BM_SlotWholeCheck: the three slots read and checked whole, as every
//    showing did before the checks were remembered, and as the first showing
//    after a change still does.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "calendar/GameDate.h"
#include "club/Team.h"
#include "footballer/Character.h"
#include "game/CreateTeams.h"
#include "game/LoadPlayer.h"
#include "loop/ContinueBtn.h"
#include "loop/LoopSeams.h"
#include "platform/AppData.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Random.h"
#include "platform/SaveFile.h"
#include "saves/SaveSlot.h"
#include "saves/SlotCheck.h"
#include "saves/SlotMemo.h"
#include "saves/SlotSave.h"
#include "saves/SlotState.h"
#include "slot_screens/LoadingInformation.h"
#include "slot_screens/SlotScreen.h"
#include "world/DevWorld.h"
#include "world/Statics.h"

namespace {

namespace fs = std::filesystem;
constexpr int kFull = 3;

void Step() {
  ContinueBtn::GameContinue(false);
  if (!ContinueBtn::isCompetition) return;
  LoopSeams::PlayRound(CreateTeams::playerteams);
  for (Team* team : CreateTeams::playerteams) team->numberOfYouthTrainingCampCompetitions += 1;
  ContinueBtn::isCompetition = false;
  ContinueBtn::GameContinue(false);
}

// Three slots of a career in its fifth season, written once for the run, in a
// data folder of its own.
struct Slots {
  fs::path dir = fs::temp_directory_path() / "fc-bench-slotlist";
  double megabytes = 0;
  Slots() {
    fc::Log::SetEcho(false);
    fs::remove_all(dir);
    fs::create_directories(dir);
    fc::ResetAllStatics();
    fc::RandomSource::StopRecording();
    fc::AppData::SetDir(dir);
    DevWorld::Build(2022, 1);
    while (GameDate::year < 2027 || GameDate::month < 5) Step();
    for (int k = 0; k < kFull; ++k) {
      SlotState::Running().index = k;
      slot_save::SaveCareer(slot_save::Road::SlotScreen, *LoadPlayer::playerCharacter);
    }
    for (int k = 0; k < kFull; ++k)
      for (const auto& entry : fs::directory_iterator(fc::SaveFile::PathOf(SaveSlot::Folder(k))))
        megabytes += static_cast<double>(entry.file_size()) / (1024.0 * 1024.0);
    // The list makes the folders of the empty slots; they are made here, so
    // that they too have settled before the list is timed.
    for (int k = kFull; k < slot_screen::kSlots; ++k) fs::create_directories(fc::SaveFile::PathOf(SaveSlot::Folder(k)));
    // A slot's check is remembered once its files have settled.
    std::this_thread::sleep_for(slot_check::settleTime + std::chrono::milliseconds(100));
  }
};

Slots& TheSlots() {
  static Slots slots;
  return slots;
}

// Every file of the three slots read whole: the floor of any look at them.
double ReadMs() {
  const auto start = std::chrono::steady_clock::now();
  size_t bytes = 0;
  for (int k = 0; k < kFull; ++k)
    for (const std::string& file : slot_check::FileNames())
      if (auto read = fc::SaveFile::ReadBytes(SaveSlot::File(k, file))) bytes += read->size();
  benchmark::DoNotOptimize(bytes);
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double FloorMs() {
  double best = 1e9;
  for (int i = 0; i < 20; ++i) best = std::min(best, ReadMs());
  return best;
}

void BM_SlotList(benchmark::State& state) {
  Slots& slots = TheSlots();
  fc::Node root{"Root"};
  fc::Node* loading = root.AddChild("Loading");
  loading->SetActiveFlag(false);
  Character player;
  LoadingInformation* screen = slot_screen::Build(root, slot_screen::Buttons{true, true, true, true}, &player, loading);
  screen->OnShow();  // the first look reads every slot whole
  const auto checks = slot_check::WholeChecks();
  for (auto _ : state) screen->OnShow();
  if (slot_check::WholeChecks() != checks) state.SkipWithError("a showing read a slot whole again");
  state.counters["goal_ms"] = 10;
  state.counters["floor_read_ms"] = FloorMs();
  state.counters["slots_mb"] = slots.megabytes;
}
BENCHMARK(BM_SlotList)->Unit(benchmark::kMillisecond);

void BM_SlotWholeCheck(benchmark::State& state) {
  Slots& slots = TheSlots();
  for (auto _ : state)
    for (int k = 0; k < kFull; ++k) benchmark::DoNotOptimize(slot_check::Check(k));
  state.counters["floor_read_ms"] = FloorMs();
  state.counters["slots_mb"] = slots.megabytes;
}
BENCHMARK(BM_SlotWholeCheck)->Unit(benchmark::kMillisecond);

}  // namespace
