// Makes a save slot from arbitrary bytes and has the slot loader read and check
// it whole, then read it into a new career record as a load does: a damaged
// slot must be refused with its reason, never crash, hang or allocate without
// bound. The input is a run of files, each one byte
// choosing the file name, four bytes of length (little-endian) and the bytes.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/AppData.h"
#include "platform/Log.h"
#include "platform/SaveFile.h"
#include "saves/SlotCheck.h"
#include "saves/SlotLoad.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kNames[] = {
    "player.txt", "time.txt", "schedule.txt", "teams.txt", "weeklySettlement_Character.txt",
    "weeklySettlement_MatchAndMoney.txt", "mail.txt", "hotNew.txt", "coolingTime.txt", "weekSchedule.txt",
    "contractRecommend.txt", "lwzPlot.txt", "beginner.txt", "houses.txt", "travel.txt"};
constexpr size_t kNameCount = sizeof kNames / sizeof kNames[0];

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fc::AppData::SetDir(fs::temp_directory_path() / ("slot-loader-fuzz-" + std::to_string(::getpid())));
  fc::Log::SetEcho(false);  // every refused slot logs its reason
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fs::path slot = fc::SaveFile::PathOf("Loading0");
  fs::remove_all(slot);
  fs::create_directories(slot);
  size_t at = 0;
  while (at + 5 <= size) {
    const char* name = kNames[data[at] % kNameCount];
    uint32_t length = 0;
    for (int i = 0; i < 4; ++i) length |= static_cast<uint32_t>(data[at + 1 + i]) << (8 * i);
    at += 5;
    length = static_cast<uint32_t>(std::min<size_t>(length, size - at));
    fs::remove_all(slot / name);  // a later entry of the same name replaces it
    if (data[at - 5] >= 0xF0) {
      fs::create_directories(slot / name);  // a folder where the file should be
    } else {
      std::ofstream(slot / name, std::ios::binary | std::ios::trunc)
          .write(reinterpret_cast<const char*>(data + at), length);
    }
    at += length;
  }
  try {
    (void)slot_load::Read(0);
  } catch (const slot_check::Damage&) {
  }
  return 0;
}
