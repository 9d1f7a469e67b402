/*
 * Writes saves in steps that an interruption can cut short. A single file goes whole to a
 * temporary name, is flushed and then renamed over the target. A transaction does the same with a
 * folder: Target sends reads and writes to a staging folder while the transaction is in the shared
 * list, and Commit swaps that folder in by renames. Which of the slot, .new and .old exist tells
 * Recover how far a commit got. The main steps are announced to FileSteps::Step, which may throw
 * to stop the work there.
 */
#include "platform/SaveFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <system_error>

#include "platform/AppData.h"
#include "platform/Log.h"

namespace fc {
namespace fs = std::filesystem;

namespace {

std::error_code LastError() { return {errno, std::generic_category()}; }

[[noreturn]] void Fail(const fs::path& path, const std::string& what, std::error_code cause) {
  throw SaveError(path.string() + ": " + what + ": " + cause.message(), cause);
}

// Makes a folder's entries (new names, renames) last across a power cut.
void SyncFolder(const fs::path& folder) {
  FileSteps::Step("flush", folder);
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) Fail(folder, "cannot open the folder", LastError());
  int rc = ::fsync(fd);
  // Taken before close, which may change errno; it counts only when rc is not 0.
  std::error_code cause = LastError();
  ::close(fd);
  // Some file systems cannot flush a folder and answer with invalid argument, which is let pass.
  if (rc != 0 && cause != std::errc::invalid_argument) Fail(folder, "cannot flush the folder", cause);
}

void WriteWhole(const fs::path& path, const std::string& bytes) {
  // The temporary file lies beside the target, so the rename stays within one folder.
  fs::path temp = path;
  temp += ".tmp";
  FileSteps::Step("write", temp);
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) Fail(temp, "cannot create the file", LastError());
  const char* data = bytes.data();
  size_t left = bytes.size();
  std::error_code cause;
  while (left > 0 && !cause) {
    ssize_t n = ::write(fd, data, left);
    // A signal came before anything was written: try again. A short write only moves data and left
    // on, and the loop writes the rest.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A write of 0 bytes sets no errno, so an error is made up to end the loop.
      cause = n < 0 ? LastError() : std::make_error_code(std::errc::io_error);
    } else {
      data += n;
      left -= static_cast<size_t>(n);
    }
  }
  if (!cause) {
    try {
      FileSteps::Step("flush", temp);
    } catch (...) {
      ::close(fd);
      // Only the descriptor is released; the temporary file stays, as after a real stop, and
      // Recover clears it from a slot folder.
      throw;
    }
    // Flushed before the rename, or a power cut could leave the final name on a file without its
    // data.
    if (::fsync(fd) != 0) cause = LastError();
  }
  // Closing can report a late write error; an earlier cause takes precedence.
  if (::close(fd) != 0 && !cause) cause = LastError();
  if (cause) {
    std::error_code ignored;
    fs::remove(temp, ignored);
    Fail(temp, "cannot write the file", cause);
  }
  FileSteps::Step("rename", path);
  std::error_code renameError;
  fs::rename(temp, path, renameError);
  if (renameError) {
    std::error_code ignored;  // the clean-up's own result must not hide the cause
    fs::remove(temp, ignored);
    Fail(path, "cannot replace the file", renameError);
  }
  SyncFolder(path.parent_path());
}

bool IsFolder(const fs::path& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

// A symbolic link, whatever it points to (or nothing).
bool IsLink(const fs::path& path) {
  std::error_code ec;
  return fs::is_symlink(fs::symlink_status(path, ec));
}

// Does not follow links, so a link to nothing still counts as present.
bool Present(const fs::path& path) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(path, ec));
}

void RemoveAll(const fs::path& path) {
  if (!Present(path)) return;
  FileSteps::Step("remove", path);
  std::error_code ec;
  fs::remove_all(path, ec);
  if (ec) Fail(path, "cannot remove", ec);
}

void Rename(const fs::path& from, const fs::path& to) {
  FileSteps::Step("rename", to);
  std::error_code ec;
  fs::rename(from, to, ec);
  if (ec) Fail(from, "cannot rename to " + to.filename().string(), ec);
}

fs::path Beside(const fs::path& folder, const char* ending) {
  fs::path path = folder;
  // Joins the ending to the name without a separator: "slot1" becomes its neighbour "slot1.new".
  path += ending;
  return path;
}

// The first part of a relative path and the rest.
std::pair<std::string, fs::path> SplitFolder(std::string_view relative) {
  // "slot1/a.txt" gives "slot1" and "a.txt"; "slot1" alone leaves the rest empty.
  fs::path rel(relative);
  auto it = rel.begin();
  if (it == rel.end()) return {};
  std::string first = it->string();
  fs::path rest;
  for (++it; it != rel.end(); ++it) rest /= *it;
  return {first, rest};
}

}  // namespace

void FileSteps::Step(std::string_view step, const fs::path& path) {
  // Once crashed is set, every further step throws, and the clean-ups that test it leave the disk
  // as it was at that moment.
  if (crashed) throw SaveError("the program has stopped");
  if (before) before(step, path);
}

fs::path SaveFile::PathOf(std::string_view relative) {
  // Leading slashes are stripped below, so "/slot1/a" means "slot1/a" in the save folder.
  fs::path rel(relative);
  while (!rel.empty() && rel.has_root_path()) rel = rel.relative_path();
  for (const auto& part : rel)
    if (part == "..") throw SaveError(std::string(relative) + ": path leaves the save folder");
  return AppData::Dir() / "game_SaveData" / rel;
}

bool SaveFile::Exists(std::string_view relative) {
  std::error_code ec;
  return fs::is_regular_file(SaveTransaction::Target(relative), ec);
}

void SaveFile::Write(std::string_view relative, const std::function<void(RecordWriter&)>& fill) {
  fs::path path = SaveTransaction::Target(relative);
  // The record is filled in memory first, so if fill throws, the old file is untouched.
  RecordWriter writer;
  fill(writer);
  std::error_code ec;
  if (!IsFolder(path.parent_path())) {
    FileSteps::Step("write", path.parent_path());
    fs::create_directories(path.parent_path(), ec);
    if (ec) Fail(path, "cannot create the folder", ec);
  }
  WriteWhole(path, writer.Bytes());
}

std::optional<std::string> SaveFile::ReadBytes(std::string_view relative) {
  fs::path path = SaveTransaction::Target(relative);
  std::error_code ec;
  auto status = fs::status(path, ec);
  if (!fs::exists(status)) return std::nullopt;
  if (!fs::is_regular_file(status)) throw SaveError(path.string() + ": not a file");
  auto size = fs::file_size(path, ec);
  if (ec) Fail(path, "cannot read the file", ec);
  if (size > kMaxFileSize) throw SaveError(path.string() + ": file too large (" + std::to_string(size) + " bytes)");
  std::string bytes(static_cast<size_t>(size), '\0');
  std::ifstream in(path, std::ios::binary);
  if (!in) throw SaveError(path.string() + ": cannot open the file", std::make_error_code(std::errc::permission_denied));
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // The peek looks for a byte beyond the size measured above, which catches a file that grew.
  if (in.gcount() != static_cast<std::streamsize>(bytes.size()) || in.peek() != std::char_traits<char>::eof())
    throw SaveError(path.string() + ": cannot read the file (it changed while being read)");
  return bytes;
}

bool SaveFile::Read(std::string_view relative, const std::function<void(RecordReader&)>& read) {
  std::optional<std::string> bytes = ReadBytes(relative);
  if (!bytes) return false;
  RecordReader reader(*bytes, SaveTransaction::Target(relative).string());
  read(reader);
  return true;
}

fs::path SaveTransaction::Target(std::string_view relative) {
  // While a transaction on "slot1" is open, "slot1/a.txt" means slot1.new/a.txt, so reads see what
  // was written but not yet committed. Joined transactions are passed over for the one that owns
  // the staging folder.
  if (!open_.empty()) {
    auto [first, rest] = SplitFolder(relative);
    for (auto it = open_.rbegin(); it != open_.rend(); ++it)
      if (!(*it)->joined_ && (*it)->folder_ == first) {
        SaveFile::PathOf(relative);  // refuses paths that leave the save folder
        return rest.empty() ? (*it)->staging_ : (*it)->staging_ / rest;
      }
  }
  return SaveFile::PathOf(relative);
}

SaveTransaction::SaveTransaction(std::string folder, Start start) : folder_(std::move(folder)) {
  slot_ = SaveFile::PathOf(folder_);
  staging_ = Beside(slot_, ".new");
  // A transaction on a folder that is already open joins it: it creates no staging folder, and its
  // Commit and destructor leave the files to the owner.
  joined_ = std::any_of(open_.begin(), open_.end(), [&](SaveTransaction* t) { return t->folder_ == folder_; });
  if (!joined_) {
    // Settles what an earlier run left, so that staging starts out empty.
    Recover(folder_);
    std::error_code ec;
    FileSteps::Step("write", staging_);
    fs::create_directories(staging_, ec);
    if (ec) Fail(staging_, "cannot create the folder", ec);
    try {
      // A slot that is a symbolic link keeps nothing: linking its files would
      // make the new save share the files of the folder it points to. The
      // commit puts a folder of its own in the link's place.
      const bool linked = IsLink(slot_);
      if (linked) Log::Write(slot_.string() + ": the slot is a symbolic link; the save replaces it whole");
      // Commit only renames the slot, which the slot's own permissions may not prevent, so a
      // read-only folder is refused here.
      if (!linked && IsFolder(slot_) && ::access(slot_.c_str(), W_OK) != 0)
        Fail(slot_, "the folder is not writable", LastError());
      if (start == Start::KeepingOtherFiles && IsFolder(slot_) && !linked) {
        for (const auto& entry : fs::directory_iterator(slot_)) {
          if (entry.is_symlink() || !entry.is_regular_file() || entry.path().extension() == ".tmp") continue;
          fs::path to = staging_ / entry.path().filename();
          FileSteps::Step("link", to);
          // A link costs no copying and leaves the old save intact: WriteWhole renames a new file
          // over the name and never writes into the linked one.
          fs::create_hard_link(entry.path(), to, ec);
          if (ec) {
            // No hard links here: copy the file, flushed like every other.
            auto bytes = SaveFile::ReadBytes(folder_ + "/" + entry.path().filename().string());
            if (bytes) WriteWhole(to, *bytes);
          }
        }
      }
    } catch (const fs::filesystem_error& e) {
      // The destructor does not run when the constructor throws, so staging is removed here.
      if (!FileSteps::crashed) fs::remove_all(staging_, ec);
      throw SaveError(slot_.string() + ": cannot read the folder: " + e.code().message(), e.code());
    } catch (...) {
      if (!FileSteps::crashed) fs::remove_all(staging_, ec);
      throw;
    }
  }
  // Listed last: until now Target still led to the slot, from which the copying above must read.
  open_.push_back(this);
}

SaveTransaction::~SaveTransaction() {
  open_.erase(std::remove(open_.begin(), open_.end(), this), open_.end());
  // Without a Commit the staged files are discarded and the slot stays as it was.
  if (joined_ || done_ || FileSteps::crashed) return;
  std::error_code ec;
  fs::remove_all(staging_, ec);
  if (ec) Log::Write(staging_.string() + ": cannot remove the unfinished save: " + ec.message());
}

void SaveTransaction::Commit() {
  if (joined_ || done_) return;
  const fs::path aside = Beside(slot_, ".old");
  // The staged names must be on disk before the renames make them the save.
  SyncFolder(staging_);
  RemoveAll(aside);
  const bool hadOld = Present(slot_);
  // A folder cannot be renamed over one that has files, so the old one steps aside first. Between
  // the two renames there is no slot, a state that Recover resolves.
  if (hadOld) Rename(slot_, aside);
  try {
    Rename(staging_, slot_);
  } catch (...) {
    std::error_code ec;
    if (hadOld && !FileSteps::crashed) fs::rename(aside, slot_, ec);
    throw;
  }
  // Set as soon as the slot is replaced, even if the flush below throws.
  done_ = true;
  SyncFolder(slot_.parent_path());
  try {
    RemoveAll(aside);
  } catch (const SaveError& e) {
    if (FileSteps::crashed) throw;
    // The new save is in place; the next start removes what is left of the old one.
    Log::Write(std::string("the old save stays beside the new one: ") + e.what());
  }
}

void SaveTransaction::Recover(std::string_view folder) {
  const fs::path slot = SaveFile::PathOf(folder);
  const fs::path staging = Beside(slot, ".new");
  const fs::path aside = Beside(slot, ".old");
  // A .gone folder is a save that Clear had already taken away, so it is never brought back.
  RemoveAll(Beside(slot, ".gone"));
  if (!Present(slot)) {
    if (Present(aside)) {
      // The old folder was moved aside only once the new one was whole: finish.
      if (Present(staging)) {
        Log::Write(slot.string() + ": finishing a save that was interrupted");
        Rename(staging, slot);
      } else {
        // Only the old save is left, so it goes back in place.
        Rename(aside, slot);
      }
    }
    // Staging without an .old folder may be incomplete, so it is dropped.
    RemoveAll(staging);
  } else if (Present(staging)) {
    Log::Write(slot.string() + ": removing an unfinished save");
    RemoveAll(staging);
  }
  RemoveAll(aside);
  // Left-over temporary files are removed from a slot folder of our own only,
  // never from a folder that a linked slot points to.
  if (IsFolder(slot) && !IsLink(slot)) {
    std::error_code ec;
    // Collected first, because removing entries during the walk could upset it.
    std::vector<fs::path> temps;
    for (const auto& entry : fs::directory_iterator(slot, ec))
      if (entry.path().extension() == ".tmp") temps.push_back(entry.path());
    for (const auto& temp : temps) RemoveAll(temp);
  }
}

void SaveTransaction::Clear(std::string_view folder) {
  // Must come first: an .old folder left behind would otherwise be taken for the save once the
  // slot is gone.
  Recover(folder);
  const fs::path slot = SaveFile::PathOf(folder);
  if (!Present(slot)) return;
  const fs::path gone = Beside(slot, ".gone");
  // One rename takes the whole save away, so an interrupted removal cannot leave half of it in the
  // slot.
  Rename(slot, gone);
  SyncFolder(slot.parent_path());
  try {
    RemoveAll(gone);
  } catch (const SaveError& e) {
    if (FileSteps::crashed) throw;
    Log::Write(std::string("the deleted save is removed at the next start: ") + e.what());
  }
}

}  // namespace fc
