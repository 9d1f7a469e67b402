#pragma once
// The developer log: one line per message to stderr and to a log file in the
// app data directory. Tests capture the lines instead.
#include <string>
#include <string_view>
#include <vector>

namespace fc {

class Log {
 public:
  static void Write(std::string_view line);
  // Lines written from now on are also kept in memory (and not echoed to
  // stderr while `quiet`); tests read them with Captured().
  static void StartCapture(bool quiet = true);
  static void StopCapture();
  static const std::vector<std::string>& Captured();
  static bool Contains(std::string_view fragment);
  // Echo to stderr (default on).
  static void SetEcho(bool echo);
  // Writes to <data dir>/football-career.log from now on (empty: no file).
  static void SetFile(const std::string& path);
};

}  // namespace fc
