#pragma once
// The app's private data directory: $XDG_DATA_HOME/football-career, else
// ~/.local/share/football-career; the program's --data-dir overrides it.
#include <filesystem>

namespace fc {

class AppData {
 public:
  static const std::filesystem::path& Dir();
  static void SetDir(const std::filesystem::path& dir);
  // The default location from the environment.
  static std::filesystem::path DefaultDir();
};

}  // namespace fc
