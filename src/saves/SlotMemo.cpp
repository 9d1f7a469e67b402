#include "saves/SlotMemo.h"

#include <sys/stat.h>

#include <ctime>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/SaveFile.h"
#include "saves/SaveSlot.h"

namespace slot_check {
namespace {

namespace fs = std::filesystem;

// What lstat says of one path: enough that a rewrite, a replacement, a removal,
// a new file, a change of kind or of permissions shows as a different stamp.
// Rewriting a file in place to the same size within one tick of the file
// system's clock keeps size and times; the inode and times then match, which
// is why a result is remembered only once every file has settled (see
// `settleTime`): a change after that gets a later ctime, which no program can
// set back. What remains is the system clock being set back.
struct Stamp {
  bool present = false;
  dev_t device = 0;
  ino_t inode = 0;
  mode_t mode = 0;
  off_t size = 0;
  long long modified = 0;  // nanoseconds
  long long changed = 0;   // ctime, nanoseconds
  bool operator==(const Stamp&) const = default;
};

long long Nanoseconds(const timespec& t) { return static_cast<long long>(t.tv_sec) * 1'000'000'000LL + t.tv_nsec; }

Stamp StampOf(const fs::path& path) {
  struct stat s {};
  Stamp stamp;
  if (::lstat(path.c_str(), &s) != 0) return stamp;
  stamp.present = true;
  stamp.device = s.st_dev;
  stamp.inode = s.st_ino;
  stamp.mode = s.st_mode;
  stamp.size = s.st_size;
  stamp.modified = Nanoseconds(s.st_mtim);
  stamp.changed = Nanoseconds(s.st_ctim);
  return stamp;
}

// The folder first, then every file of `FileNames()` in order.
std::vector<Stamp> StampsOf(int slot) {
  std::vector<Stamp> stamps;
  stamps.reserve(FileNames().size() + 1);
  stamps.push_back(StampOf(fc::SaveFile::PathOf(SaveSlot::Folder(slot))));
  for (const std::string& file : FileNames()) stamps.push_back(StampOf(fc::SaveFile::PathOf(SaveSlot::File(slot, file))));
  return stamps;
}

long long Now() {
  timespec t{};
  ::clock_gettime(CLOCK_REALTIME, &t);
  return Nanoseconds(t);
}

struct Entry {
  std::vector<Stamp> stamps;
  Slot slot;
  std::optional<Damage> damage;
};

std::mutex memoLock;
std::map<std::string, Entry>& Memo() {
  static std::map<std::string, Entry> memo;  // by the slot folder's path
  return memo;
}
std::uint64_t checks = 0;

Slot Answer(const Entry& entry) {
  if (entry.damage) throw *entry.damage;
  return entry.slot;
}

Slot CountedCheck(int slot) {
  {
    std::lock_guard lock(memoLock);
    ++checks;
  }
  return Check(slot);
}

}  // namespace

Slot Remembered(int slot) {
  const std::string folder = SaveSlot::Folder(slot);
  const fs::path path = fc::SaveFile::PathOf(folder);
  // Inside an open save of the slot its files are the staging ones: read them.
  if (fc::SaveTransaction::Target(folder) != path) return CountedCheck(slot);
  // A linked folder, and an interrupted save that cannot be finished, are for
  // the check itself to report.
  std::error_code ec;
  if (fs::is_symlink(fs::symlink_status(path, ec))) return CountedCheck(slot);
  try {
    fc::SaveTransaction::Recover(folder);
  } catch (const fc::SaveError&) {
    return CountedCheck(slot);
  }

  // The stamps are taken before the check: a change while it reads gives
  // different stamps at the next look.
  const long long now = Now();
  std::vector<Stamp> stamps = StampsOf(slot);
  const std::string key = path.string();
  {
    std::lock_guard lock(memoLock);
    auto it = Memo().find(key);
    if (it != Memo().end()) {
      if (it->second.stamps == stamps) return Answer(it->second);
      Memo().erase(it);
    }
  }

  Entry entry;
  entry.stamps = std::move(stamps);
  try {
    entry.slot = CountedCheck(slot);
  } catch (const Damage& damage) {
    entry.damage = damage;
  }
  bool settled = true;
  for (const Stamp& stamp : entry.stamps)
    if (stamp.present && (stamp.changed > now - settleTime.count() || stamp.modified > now - settleTime.count()))
      settled = false;
  if (settled) {
    std::lock_guard lock(memoLock);
    Memo()[key] = entry;
  }
  return Answer(entry);
}

std::uint64_t WholeChecks() {
  std::lock_guard lock(memoLock);
  return checks;
}

}  // namespace slot_check
