// The developer log: buffered writes to its file, the bounded file, the trace
// option and the program's --trace.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "TestDir.h"
#include "WorldFixture.h"
#include "club/Team.h"
#include "app/Options.h"
#include "platform/Log.h"

namespace {

// Binary mode keeps line ends and byte counts as written. A file that is empty or can't be opened
// both give an empty string.
std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class LogFile : public ::testing::Test {
 protected:
  void SetUp() override { fc::Log::SetFile(path.string()); }
  // The log belongs to the whole process, so each test lets go of its file and later tests don't
  // write into it.
  void TearDown() override { fc::Log::SetFile(""); }
  std::filesystem::path path = TestDataDir() / "football-career.log";
};

}  // namespace

TEST_F(LogFile, LinesWaitInTheBufferUntilFlushedAndKeepTheirOrder) {
  fc::Log::Write("第一行");
  fc::Log::Write("second");
  EXPECT_EQ(ReadAll(path), "");
  fc::Log::Flush();
  EXPECT_EQ(ReadAll(path), "第一行\nsecond\n");
  fc::Log::Write("third");
  fc::Log::SetFile("");  // closing writes what waits
  EXPECT_EQ(ReadAll(path), "第一行\nsecond\nthird\n");
}

TEST_F(LogFile, PastItsBoundTheFileMovesAsideAndANewOneBegins) {
  const std::string line(1000, 'x');
  // Each line takes 1001 bytes with its newline, so one more than the whole lines that fit passes
  // the bound.
  const int lines = static_cast<int>(fc::Log::kMaxFileBytes / 1001) + 1;  // just past the bound
  for (int i = 0; i < lines; ++i) fc::Log::Write(line);
  fc::Log::Flush();
  const auto older = std::filesystem::path(path.string() + ".1");
  ASSERT_TRUE(std::filesystem::exists(older));
  EXPECT_GT(std::filesystem::file_size(older), fc::Log::kMaxFileBytes);
  // The bound is checked after writing: the lines that crossed it went into the older file, and
  // the new one starts empty.
  EXPECT_EQ(std::filesystem::file_size(path), 0u);
  // Five more bounds' worth keep two files only, each near the bound.
  for (int i = 0; i < 5 * lines; ++i) fc::Log::Write(line);
  fc::Log::Write("last");
  fc::Log::Flush();
  EXPECT_FALSE(std::filesystem::exists(path.string() + ".2"));
  // A file can overrun the bound by what one write of the buffer adds, and 70 KiB is the room
  // allowed for that.
  EXPECT_LE(std::filesystem::file_size(older), fc::Log::kMaxFileBytes + 70 * 1024);
  EXPECT_LE(std::filesystem::file_size(path), fc::Log::kMaxFileBytes + 70 * 1024);
  const std::string text = ReadAll(path);
  EXPECT_EQ(text.substr(text.size() - 5), "last\n");
  // Reopening an existing file appends and counts what it holds.
  fc::Log::SetFile(path.string());
  fc::Log::Write("again");
  fc::Log::Flush();
  EXPECT_EQ(ReadAll(path).substr(text.size()), "again\n");
}

TEST(LogTrace, OffUnlessTheProgramIsAskedFor) {
  std::string error;
  auto plain = fc::ParseOptions({}, error);
  auto traced = fc::ParseOptions({"--trace"}, error);
  // Asserted before the two results are dereferenced below, since a failed parse leaves nothing to
  // read.
  ASSERT_TRUE(plain && traced);
  EXPECT_FALSE(plain->trace);
  EXPECT_TRUE(traced->trace);
  EXPECT_NE(fc::UsageText().find("--trace"), std::string::npos);
}

TEST(LogTrace, ATeamSheetTracesItsMembersOnlyWhileTracing) {
  WorldFixture world;
  Team& club = world.club(3);
  for (bool tracing : {false, true}) {
    fc::Log::SetTrace(tracing);
    // Capture starts again in each pass, so the second is judged by its own lines. The same call
    // must leave the team's name out while tracing is off and write it while it is on.
    fc::Log::StartCapture(true);
    club.CreateTeamPositioning(false);
    EXPECT_EQ(fc::Log::Contains(club.teamName), tracing);
  }
}
