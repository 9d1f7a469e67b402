// The weekly settlement's files: one footballer record, and the money record
// followed by the 30 match lines as consecutive records.
#include "saves/SaveWeeklySettlement.h"

#include "footballer/Character.h"
#include "loop/WeeklySettlementSystem.h"
#include "platform/Log.h"
#include "platform/SaveFile.h"
#include "saves/LoadingInformation.h"
#include "saves/SaveSlot.h"
#include "world/LoadPlayer.h"

namespace {
constexpr const char* kCharacterFile = "weeklySettlement_Character.txt";
constexpr const char* kMatchAndMoneyFile = "weeklySettlement_MatchAndMoney.txt";
}  // namespace

std::string SaveWeeklySettlement::SlotFile(int slot, const char* file) { return SaveSlot::File(slot, file); }

void SaveWeeklySettlement::SaveCharacter() {
  if (LoadPlayer::playerCharacter == nullptr) {
    fc::Log::Write("SaveWeeklySettlement.SaveCharacter: no footballer loaded; nothing written");
    return;
  }
  const Character& user = *LoadPlayer::playerCharacter;
  const int slot = LoadingInformation::loadOrSavaIndex;
  auto write = [&] { fc::SaveFile::Write(SlotFile(slot, kCharacterFile), [&](fc::RecordWriter& w) { w.Write(user); }); };
  if (slot < 0) return write();
  // Alone, the snapshot is a transaction of its own; inside a road's
  // transaction of the same slot it joins that one.
  fc::SaveTransaction store(SaveSlot::Folder(slot), fc::SaveTransaction::Start::KeepingOtherFiles);
  write();
  store.Commit();
}

void SaveWeeklySettlement::SaveCharacterAs(const Character& snapshot) {
  fc::SaveFile::Write(SlotFile(LoadingInformation::index, kCharacterFile),
                      [&](fc::RecordWriter& w) { w.Write(snapshot); });
}

void SaveWeeklySettlement::LoadCharacter() {
  if (WeeklySettlementSystem::playerCharacter == nullptr) return;
  Character& snapshot = *WeeklySettlementSystem::playerCharacter;
  fc::SaveFile::Read(SlotFile(LoadingInformation::loadOrSavaIndex, kCharacterFile),
                     [&](fc::RecordReader& r) { r.Read(snapshot); });
}

void SaveWeeklySettlement::LoadMatchAndMoney(WeeklyState& into) {
  fc::SaveFile::Read(SlotFile(LoadingInformation::index, kMatchAndMoneyFile), [&](fc::RecordReader& r) {
    r.Read(into.playerMoney);
    for (auto& line : into.playerMatch) r.Read(line);
  });
}

void SaveWeeklySettlement::SaveMatchAndMoney() {
  fc::SaveFile::Write(SlotFile(LoadingInformation::index, kMatchAndMoneyFile), [](fc::RecordWriter& w) {
    w.Write(WeeklySettlementSystem::playerMoney);
    for (const auto& line : WeeklySettlementSystem::playerMatch) w.Write(line);
  });
}
