/*
 * Turns the argument strings into an Options value in one left-to-right pass, and holds the help
 * text. ParseOptions compares an argument with exact option names, takes a value from the argument
 * after it, and passes numbers through ParseNumber before a range check. The first bad argument
 * ends the parse with an empty result and a message in `error`. Help, version and the developer
 * options are only recorded here, so acting on them is left to the caller.
 */
#include "app/Options.h"

#include <charconv>

namespace fc {
namespace {

// from_chars stops at the first character that does not fit, so the end pointer must also reach
// the end of the text: "80x" fails although 80 was read. An empty text, a leading space, a plus
// sign or a number too large for T fails too, and so does "-1" when T is unsigned.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
  auto res = std::from_chars(text.data(), text.data() + text.size(), out);
  return res.ec == std::errc() && res.ptr == text.data() + text.size();
}

}  // namespace

std::string UsageText() {
  return "Usage: football-career [options]\n"
         "  --port P        port of the web page (default 8080)\n"
         "  --host H        address to serve on (default 127.0.0.1)\n"
         "  --data-dir DIR  where saves and the log are kept\n"
         "                  (default $XDG_DATA_HOME/football-career or ~/.local/share/football-career)\n"
         "  --seed N        fix the random seed, for a reproducible run\n"
         "  --version       print the version\n"
         "  --trace         developer aid: also write the trace lines (team sheets member\n"
         "                  by member, every footballer's match line) to the log\n"
         "  --dev-year-plan YEAR  developer aid: print the year plan of a new career\n"
         "                  begun on 1 August YEAR (trainings, league days, travel), then exit\n"
         "  --dev-screen NAME  developer aid: open the registered screen set NAME\n"
         "                  (such as a test or developer screen) instead of the title screen\n"
         "  --dev-list-screens  developer aid: print the registered screen sets, one a line, then exit\n"
         "  --help          print this text\n";
}

// The loop starts at index 0, so `args` must not contain the program's own name, which would be
// refused as an unknown option. When an option is repeated, the last value wins.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
  Options options;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Moves `i` onto the value, so the loop's next turn goes on after it.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = arg + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (arg == "--version") {
      options.version = true;
    } else if (arg == "--trace") {
      options.trace = true;
    } else if (arg == "--port") {
      if (!value(v)) return std::nullopt;
      int port = 0;
      if (!ParseNumber(v, port) || port < 0 || port > 65535) {
        error = "--port needs a number from 0 to 65535, not \"" + v + "\"";
        return std::nullopt;
      }
      options.port = port;
    } else if (arg == "--host") {
      if (!value(options.host)) return std::nullopt;
      // A shell can pass an empty argument, which counts as a value above and has to be refused
      // here.
      if (options.host.empty()) {
        error = "--host needs an address";
        return std::nullopt;
      }
    } else if (arg == "--data-dir") {
      if (!value(options.dataDir)) return std::nullopt;
      // An empty dataDir stands for the default directory, so an empty value would otherwise pass
      // as if the option had not been given.
      if (options.dataDir.empty()) {
        error = "--data-dir needs a folder";
        return std::nullopt;
      }
    } else if (arg == "--seed") {
      if (!value(v)) return std::nullopt;
      uint64_t seed = 0;
      if (!ParseNumber(v, seed)) {
        error = "--seed needs a whole number, not \"" + v + "\"";
        return std::nullopt;
      }
      options.seed = seed;
    } else if (arg == "--dev-year-plan") {
      if (!value(v)) return std::nullopt;
      int year = 0;
      if (!ParseNumber(v, year) || year < 1 || year > 9999) {
        error = "--dev-year-plan needs a year from 1 to 9999, not \"" + v + "\"";
        return std::nullopt;
      }
      options.devYearPlan = year;
    } else if (arg == "--dev-list-screens") {
      options.devListScreens = true;
    } else if (arg == "--dev-screen") {
      if (!value(options.devScreen)) return std::nullopt;
      if (options.devScreen.empty()) {
        error = "--dev-screen needs a screen set name";
        return std::nullopt;
      }
    } else {
      error = "unknown option \"" + arg + "\"";
      return std::nullopt;
    }
  }
  return options;
}

}  // namespace fc
