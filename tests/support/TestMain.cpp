// Test main: every case starts from the program-start values of the game's
// statics, with a fresh temporary data directory and the log captured.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/AppData.h"
#include "platform/Log.h"
#include "world/Statics.h"

namespace {

class FreshStatics : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo& info) override {
    fc::ResetAllStatics();
    const char* base = std::getenv("FC_TEST_TMP");
    std::filesystem::path dir = base ? base : std::filesystem::temp_directory_path() / "fc-tests";
    dir /= std::string(info.test_suite_name()) + "." + info.name();
    for (auto& c : const_cast<std::string&>(dir.native()))
      if (c == '*' || c == '?') c = '_';
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    fc::AppData::SetDir(dir);
    fc::Log::SetTrace(true);  // cases read the trace lines too
    fc::Log::StartCapture(true);
  }
  void OnTestEnd(const testing::TestInfo&) override { fc::Log::StopCapture(); }
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new FreshStatics);
  return RUN_ALL_TESTS();
}
