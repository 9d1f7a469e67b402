/*
 * Gathers log lines in two memory buffers, one for stderr and one for the file, and writes both
 * out together. Log::Write appends and calls FlushLocked once the buffers are large or old enough;
 * Flush, SetEcho and SetFile call it too. One mutex guards the shared LogState in all of these.
 * Age is tested only when a line is written, as no timer runs.
 */
#include "platform/Log.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace fc {
namespace {

using Clock = std::chrono::steady_clock;
constexpr std::size_t kBufferBytes = 64 * 1024;
constexpr auto kLongestWait = std::chrono::seconds(1);

struct LogState {
  std::mutex mutex;
  bool echo = true;
  bool capturing = false;
  bool quiet = false;
  std::vector<std::string> captured;
  std::string path;
  std::FILE* file = nullptr;
  std::size_t fileBytes = 0;  // the file's size, as far as this program wrote it
  std::string toEcho;         // lines waiting for stderr
  std::string toFile;         // lines waiting for the file
  Clock::time_point oldest;   // when the oldest waiting line came
  bool exitHook = false;
};

LogState& State() {
  static LogState state;
  return state;
}

void OpenFile(LogState& s) {
  s.file = std::fopen(s.path.c_str(), "a");
  s.fileBytes = 0;
  if (s.file == nullptr) return;
  // Where an append stream first stands is up to the platform, so seek before asking for the size;
  // text from earlier runs then counts towards the bound.
  std::fseek(s.file, 0, SEEK_END);
  const long size = std::ftell(s.file);
  if (size > 0) s.fileBytes = static_cast<std::size_t>(size);
}

// The file has grown past its bound: it becomes "<file>.1" and a new one begins.
void Rotate(LogState& s) {
  std::fclose(s.file);
  s.file = nullptr;
  const std::string older = s.path + ".1";
  // On Windows rename fails when the target exists, so the older file goes first.
  std::remove(older.c_str());
  std::rename(s.path.c_str(), older.c_str());
  OpenFile(s);
}

// The caller holds the mutex, which is not recursive: calling Log::Flush from here would deadlock.
void FlushLocked(LogState& s) {
  if (!s.toEcho.empty()) {
    std::fwrite(s.toEcho.data(), 1, s.toEcho.size(), stderr);
    s.toEcho.clear();
  }
  if (!s.toFile.empty() && s.file) {
    std::fwrite(s.toFile.data(), 1, s.toFile.size(), s.file);
    std::fflush(s.file);
    // Tested after the write, so a file may pass the bound by one flush: 2,097,000 bytes plus 500
    // exceeds 2,097,152 and rotates.
    s.fileBytes += s.toFile.size();
    if (s.fileBytes > Log::kMaxFileBytes) Rotate(s);
  }
  s.toFile.clear();
}

}  // namespace

void Log::Write(std::string_view line) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  if (s.capturing) s.captured.emplace_back(line);
  const bool echo = s.echo && !(s.capturing && s.quiet);
  if (!echo && !s.file) return;
  const auto now = Clock::now();
  if (s.toEcho.empty() && s.toFile.empty()) s.oldest = now;
  if (echo) {
    s.toEcho.append(line);
    s.toEcho.push_back('\n');
  }
  if (s.file) {
    s.toFile.append(line);
    s.toFile.push_back('\n');
  }
  // Both buffers count together: a 99-character line bound for both adds 200 bytes.
  if (s.toEcho.size() + s.toFile.size() >= kBufferBytes || now - s.oldest >= kLongestWait) FlushLocked(s);
  // Registered after State() has built its static, so at exit the flush runs before that static is
  // destroyed.
  if (!s.exitHook) {
    s.exitHook = true;
    std::atexit(Log::Flush);
  }
}

void Log::Flush() {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  FlushLocked(s);
}

void Log::StartCapture(bool quiet) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  s.capturing = true;
  s.quiet = quiet;
  s.captured.clear();
}

void Log::StopCapture() {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  s.capturing = false;
  s.captured.clear();
}

const std::vector<std::string>& Log::Captured() { return State().captured; }

bool Log::Contains(std::string_view fragment) {
  for (const auto& line : State().captured)
    if (line.find(fragment) != std::string::npos) return true;
  return false;
}

void Log::SetEcho(bool echo) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  FlushLocked(s);
  s.echo = echo;
}

void Log::SetFile(const std::string& path) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  FlushLocked(s);
  if (s.file) std::fclose(s.file);
  s.file = nullptr;
  s.path = path;
  if (!path.empty()) OpenFile(s);
}

}  // namespace fc
