#pragma once
// Save files under <data dir>/game_SaveData: written whole, read whole. A
// folder of files (a save slot) can be replaced as one transaction, so that it
// always holds either all of its old files or all of its new ones.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/SaveRecord.h"

namespace fc {

// The seam between the save files and the disk: every step that changes the
// disk (writing, flushing, linking, renaming or removing) is announced here
// first. Tests stop a save at any step, either as a failure (the hook throws)
// or as the program dying there (the hook sets `crashed` and throws: from then
// on nothing reaches the disk and no clean-up runs).
struct FileSteps {
  static inline std::function<void(std::string_view step, const std::filesystem::path& path)> before;
  static inline bool crashed = false;
  static void Step(std::string_view step, const std::filesystem::path& path);
  static void Reset() {
    before = nullptr;
    crashed = false;
  }
};

class SaveFile {
 public:
  // <data dir>/game_SaveData/<relative>; `relative` such as "Loading0/player.txt".
  static std::filesystem::path PathOf(std::string_view relative);
  static bool Exists(std::string_view relative);
  // Creates missing folders, then writes the records that `fill` adds. The file
  // is replaced only once all of it is written and flushed to the disk, so a
  // failure never leaves it truncated. Inside an open transaction of its
  // folder the file goes into the transaction. Throws SaveError.
  static void Write(std::string_view relative, const std::function<void(RecordWriter&)>& fill);
  // Returns false when the file does not exist; otherwise reads it with `read`.
  // Inside an open transaction of its folder the transaction's file is read.
  // Throws SaveError.
  static bool Read(std::string_view relative, const std::function<void(RecordReader&)>& read);
  // The whole file, or nothing when it does not exist. Throws SaveError when it
  // exists but cannot be read (not a file, too large, unreadable).
  static std::optional<std::string> ReadBytes(std::string_view relative);
  // Files larger than this are refused rather than read into memory.
  static constexpr std::uintmax_t kMaxFileSize = 256u << 20;
};

// Replaces a folder under game_SaveData (such as "Loading2") as one step. While
// it is open, SaveFile writes and reads of that folder go to a staging folder
// beside it ("Loading2.new"), which starts as the old folder's files (linked,
// not copied) or empty. Commit flushes it, moves the old folder aside
// ("Loading2.old"), renames the staging folder into place and removes the old
// one. Dropped without Commit, the staging folder is removed and the old folder
// stays as it was. Recover finishes or cleans up after a program that died
// half-way, so the folder is always the whole old or the whole new one.
class SaveTransaction {
 public:
  enum class Start { KeepingOtherFiles, Empty };
  // Throws SaveError when the staging folder cannot be made.
  SaveTransaction(std::string folder, Start start);
  SaveTransaction(const SaveTransaction&) = delete;
  SaveTransaction& operator=(const SaveTransaction&) = delete;
  ~SaveTransaction();
  // Throws SaveError; on a failure the old folder stays in place.
  void Commit();

  // Completes an interrupted commit or removes its leftovers. Throws SaveError.
  static void Recover(std::string_view folder);
  // Empties the folder in one step (renamed away, then removed). Throws SaveError.
  static void Clear(std::string_view folder);
  // The path that a file of an open transaction has, else PathOf(relative).
  static std::filesystem::path Target(std::string_view relative);

 private:
  std::string folder_;
  std::filesystem::path slot_;
  std::filesystem::path staging_;
  bool joined_ = false;  // an outer transaction of the same folder commits
  bool done_ = false;
  static inline std::vector<SaveTransaction*> open_;
};

}  // namespace fc
