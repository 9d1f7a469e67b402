// Feeds arbitrary request bodies, one a line, to the event reader and the
// events it accepts to the driver on a fresh widget test screen, a frame
// after each: a bad event must be refused with its reason, never crash or
// hang the game. Node ids below 4096 count from the screen's root, so that
// inputs can name its widgets from run to run.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>

#include "app/EventReader.h"
#include "app/WidgetTestScreen.h"
#include "platform/AppData.h"
#include "platform/Driver.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Runtime.h"
#include "platform/ScreenSets.h"

namespace fs = std::filesystem;

namespace {

constexpr int kMostEvents = 16;
constexpr uint64_t kRelativeIds = 4096;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fc::AppData::SetDir(fs::temp_directory_path() / ("event-driver-fuzz-" + std::to_string(::getpid())));
  fc::Log::SetEcho(false);
  fc::ScreenSets::Register("WidgetTest", fc::BuildWidgetTestScreen);
  fc::ScreenSets::Register("WidgetTestNext", fc::BuildWidgetTestNextScreen);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fc::Runtime runtime;
  fc::Driver driver(runtime);
  if (!runtime.LoadScreenSet("WidgetTest")) __builtin_trap();
  const uint64_t first = runtime.root()->id();
  std::string_view input(reinterpret_cast<const char*>(data), size);
  for (int n = 0; n < kMostEvents && !input.empty() && !runtime.quitRequested(); ++n) {
    size_t end = input.find('\n');
    std::string line(input.substr(0, end));
    input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
    fc::GameHost::Event event;
    std::string error;
    if (!fc::ReadEvent(line, event, error)) {
      if (error.empty()) __builtin_trap();
      continue;
    }
    uint64_t node = event.node < kRelativeIds ? first + event.node : event.node;
    try {
      fc::DriverResult result = driver.Apply(event.kind, node, event.value);
      if (!result.ok() && result.message.empty()) __builtin_trap();
    } catch (const std::exception&) {
      // The game thread logs such an event and answers it refused.
    }
    driver.Frame(1.0 / 60);
  }
  return 0;
}
