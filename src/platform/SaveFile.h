#pragma once
// Save files under <data dir>/game_SaveData: written whole, read whole.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>

#include "platform/SaveRecord.h"

namespace fc {

class SaveFile {
 public:
  // <data dir>/game_SaveData/<relative>; `relative` such as "Loading0/player.txt".
  static std::filesystem::path PathOf(std::string_view relative);
  static bool Exists(std::string_view relative);
  // Creates missing folders, then writes the records that `fill` adds. The file
  // is replaced only once all of it is written, so a failure never leaves it
  // truncated. Throws SaveError.
  static void Write(std::string_view relative, const std::function<void(RecordWriter&)>& fill);
  // Returns false when the file does not exist; otherwise reads it with `read`.
  // Throws SaveError.
  static bool Read(std::string_view relative, const std::function<void(RecordReader&)>& read);
  // Files larger than this are refused rather than read into memory.
  static constexpr std::uintmax_t kMaxFileSize = 256u << 20;
};

}  // namespace fc
