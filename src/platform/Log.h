#pragma once
// The developer log: one line per message to stderr and to a log file in the
// app data directory. Tests capture the lines instead.
//
// Writes are buffered: lines go out when the buffer fills, a second after the
// oldest line waiting, on Flush() and at exit. The file is kept bounded: once
// it passes kMaxFileBytes it is renamed to "<file>.1" (replacing the older one)
// and a fresh file begins, so at most about twice that is kept.
//
// Trace lines (member-by-member team sheets and match lines) are written only
// while tracing is on (the program's --trace; off by default). Callers test
// Tracing() before building such a line, so that nothing is built for nobody.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace fc {

class Log {
 public:
  static constexpr std::size_t kMaxFileBytes = 2 * 1024 * 1024;

  static void Write(std::string_view line);
  // Writes out every buffered line.
  static void Flush();
  // Trace lines are wanted (default off).
  static bool Tracing() { return tracing_; }
  static void SetTrace(bool on) { tracing_ = on; }
  // Lines written from now on are also kept in memory (and not echoed to
  // stderr while `quiet`); tests read them with Captured().
  static void StartCapture(bool quiet = true);
  static void StopCapture();
  static const std::vector<std::string>& Captured();
  static bool Contains(std::string_view fragment);
  // Echo to stderr (default on).
  static void SetEcho(bool echo);
  // Writes to this file from now on (empty: no file); the buffered lines go
  // out first, to where they were meant for.
  static void SetFile(const std::string& path);

 private:
  static inline bool tracing_ = false;
};

}  // namespace fc
