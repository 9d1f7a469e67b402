// The weekly settlement's files: one footballer record, and the money record
// followed by the 30 match lines as consecutive records.
#include "saves/SaveWeeklySettlement.h"

#include "footballer/Character.h"
#include "loop/WeeklyRecords.h"
#include "platform/Log.h"
#include "platform/SaveFile.h"
#include "saves/SaveSlot.h"
#include "saves/SlotState.h"
#include "world/WorldState.h"

namespace {
constexpr const char* kCharacterFile = "weeklySettlement_Character.txt";
constexpr const char* kMatchAndMoneyFile = "weeklySettlement_MatchAndMoney.txt";
}  // namespace

std::string SaveWeeklySettlement::SlotFile(int slot, const char* file) { return SaveSlot::File(slot, file); }

// Writes to the running career's slot, loadOrSavaIndex, while SaveCharacterAs and the match and
// money methods use `index`. The two can differ once another slot is chosen on the screen.
void SaveWeeklySettlement::SaveCharacter() {
  if (world::playerCharacter == nullptr) {
    fc::Log::Write("SaveWeeklySettlement.SaveCharacter: no footballer loaded; nothing written");
    return;
  }
  const Character& user = *world::playerCharacter;
  const int slot = SlotState::Running().loadOrSavaIndex;
  auto write = [&] { fc::SaveFile::Write(SlotFile(slot, kCharacterFile), [&](fc::RecordWriter& w) { w.Write(user); }); };
  // With no career slot (-1) the file is written directly, without a transaction.
  if (slot < 0) return write();
  // Alone, the snapshot is a transaction of its own; inside a road's
  // transaction of the same slot it joins that one.
  fc::SaveTransaction store(SaveSlot::Folder(slot), fc::SaveTransaction::Start::KeepingOtherFiles);
  write();
  // The write has to stand between opening the transaction and this call to be part of it.
  store.Commit();
}

// Stores the footballer handed in, not the one being played, and leaves any transaction to the
// caller.
void SaveWeeklySettlement::SaveCharacterAs(const Character& snapshot) {
  fc::SaveFile::Write(SlotFile(SlotState::Running().index, kCharacterFile),
                      [&](fc::RecordWriter& w) { w.Write(snapshot); });
}

// Reads into the snapshot object that WeeklyState already holds, so that object must be made
// beforehand; with none, nothing is read. The slot is the one SaveCharacter writes.
void SaveWeeklySettlement::LoadCharacter() {
  if (WeeklyState::Running().playerCharacter == nullptr) return;
  Character& snapshot = *WeeklyState::Running().playerCharacter;
  fc::SaveFile::Read(SlotFile(SlotState::Running().loadOrSavaIndex, kCharacterFile),
                     [&](fc::RecordReader& r) { r.Read(snapshot); });
}

// The records carry no marks of their own here: money is read first, then the lines, in the order
// SaveMatchAndMoney writes them. The size of `playerMatch`, not the file, sets how many lines are
// read.
void SaveWeeklySettlement::LoadMatchAndMoney(WeeklyState& into) {
  fc::SaveFile::Read(SlotFile(SlotState::Running().index, kMatchAndMoneyFile), [&](fc::RecordReader& r) {
    r.Read(into.playerMoney);
    for (auto& line : into.playerMatch) r.Read(line);
  });
}

// One money record and 30 lines make 31 records. A change of order or number here needs the same
// change in LoadMatchAndMoney.
void SaveWeeklySettlement::SaveMatchAndMoney() {
  fc::SaveFile::Write(SlotFile(SlotState::Running().index, kMatchAndMoneyFile), [](fc::RecordWriter& w) {
    w.Write(WeeklyState::Running().playerMoney);
    for (const auto& line : WeeklyState::Running().playerMatch) w.Write(line);
  });
}
