// football-career: the game, served to a web browser on this machine.
#include <cstdio>
#include <filesystem>
#include <iostream>

#include "app/Options.h"
#include "app/Serve.h"
#include "calendar/YearPlanText.h"
#include "platform/AppData.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "saves/SlotSave.h"
#include "slot_screens/SlotScreen.h"
#include "world/DevWorld.h"

// Returns 2 for bad options, 0 after help, version or the year plan, 1 when the data folder cannot
// be made, and otherwise what Serve returns.
int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto options = fc::ParseOptions(args, error);
  if (!options) {
    std::cerr << "football-career: " << error << "\n\n" << fc::UsageText();
    return 2;
  }
  if (options->help) {
    std::cout << fc::UsageText();
    return 0;
  }
  if (options->version) {
    std::cout << "football-career " << FC_VERSION << "\n";
    return 0;
  }
  // Prints the plan and leaves before the data folder is created or any save is recovered.
  if (options->devYearPlan) {
    DevWorld::Build(*options->devYearPlan, 1);
    std::cout << year_plan_text::PlanText();
    return 0;
  }
  // Must come before the first use of Dir(), since the folder, the log file and the save recovery
  // all follow it.
  if (!options->dataDir.empty()) fc::AppData::SetDir(options->dataDir);
  std::error_code ec;
  std::filesystem::create_directories(fc::AppData::Dir(), ec);
  if (ec) {
    std::cerr << "football-career: cannot create the data folder " << fc::AppData::Dir() << ": " << ec.message()
              << "\n";
    return 1;
  }
  fc::Log::SetTrace(options->trace);
  fc::Log::SetFile((fc::AppData::Dir() / "football-career.log").string());
  // A save that the last run could not finish is completed or undone first.
  slot_save::RecoverSlots(slot_screen::kSlots);
  // A given seed makes the random sequence repeatable; without one each run is seeded afresh.
  if (options->seed) {
    fc::RandomSource::Seed(*options->seed);
  } else {
    fc::RandomSource::SeedFromEntropy();
  }
  return fc::Serve(*options);
}
