#include "platform/Log.h"

#include <cstdio>
#include <mutex>

namespace fc {
namespace {

struct LogState {
  std::mutex mutex;
  bool echo = true;
  bool capturing = false;
  bool quiet = false;
  std::vector<std::string> captured;
  std::FILE* file = nullptr;
};

LogState& State() {
  static LogState state;
  return state;
}

}  // namespace

void Log::Write(std::string_view line) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  if (s.capturing) s.captured.emplace_back(line);
  if (s.echo && !(s.capturing && s.quiet)) {
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
  }
  if (s.file) {
    std::fwrite(line.data(), 1, line.size(), s.file);
    std::fputc('\n', s.file);
    std::fflush(s.file);
  }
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

void Log::SetEcho(bool echo) { State().echo = echo; }

void Log::SetFile(const std::string& path) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  if (s.file) std::fclose(s.file);
  s.file = path.empty() ? nullptr : std::fopen(path.c_str(), "a");
}

}  // namespace fc
