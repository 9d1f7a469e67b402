/*
 * Finds a text asset by trying a fixed list of folders in order and returns the first file that
 * opens, byte for byte.
 */
#include "tutorial/TextAsset.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

std::string TextAsset::Read(const std::string& name) {
  namespace fs = std::filesystem;
  std::error_code ec;
  std::vector<fs::path> dirs;
  // With an error code the call does not throw; if the link cannot be read, only the source folder
  // is tried.
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    dirs.push_back(exe.parent_path() / "assets");
    dirs.push_back(exe.parent_path().parent_path() / "share" / "football-career" / "assets");
  }
  dirs.push_back(fs::path(FC_SOURCE_DIR) / "assets");
  for (const auto& dir : dirs) {
    std::ifstream in(dir / name, std::ios::binary);
    if (!in) continue;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  throw std::runtime_error("text asset not found: " + name);
}
