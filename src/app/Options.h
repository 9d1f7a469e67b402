#pragma once
// The program's command-line options.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace fc {

struct Options {
  int port = 8080;
  std::string host = "127.0.0.1";
  std::string dataDir;  // empty: the default app data directory
  std::optional<uint64_t> seed;
  bool help = false;
  bool version = false;
  // Developer aid: also log the trace lines (team sheets member by member, match lines).
  bool trace = false;
  // Developer aid: print the year plan of a new career begun on 1 August of this year.
  std::optional<int> devYearPlan;
  // Developer aid: opens this registered screen set instead of the first one.
  std::string devScreen;
  // Developer aid: prints the registered screen sets' names and exits.
  bool devListScreens = false;
};

// Parses argv; on a bad option returns nothing and sets `error`.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);
std::string UsageText();

}  // namespace fc
