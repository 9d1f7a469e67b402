/*
 * Holds one directory path for the whole process, worked out from the environment at first use and
 * replaceable afterwards.
 */
#include "platform/AppData.h"

#include <cstdlib>

namespace fc {
namespace {

std::filesystem::path& Current() {
  static std::filesystem::path dir = AppData::DefaultDir();
  return dir;
}

}  // namespace

std::filesystem::path AppData::DefaultDir() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // A variable that is set but empty counts as unset, so the search moves on to HOME.
  if (xdg && *xdg) return std::filesystem::path(xdg) / "football-career";
  const char* home = std::getenv("HOME");
  if (home && *home) return std::filesystem::path(home) / ".local" / "share" / "football-career";
  return std::filesystem::current_path() / "football-career-data";
}

const std::filesystem::path& AppData::Dir() { return Current(); }
void AppData::SetDir(const std::filesystem::path& dir) { Current() = dir; }

}  // namespace fc
