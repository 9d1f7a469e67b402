/*
 * Writes the running career into its slot as one transaction and words the outcome for the player.
 * SaveCareer checks the slot, opens the transaction, runs the table of writers its road selects
 * and commits; an exception from a writer leaves before the commit. The writers are given no slot
 * number, so the running slot index has to be set beforehand. StoreNewFootballer fills a slot with
 * just two files.
 */
#include "saves/SlotSave.h"

#include <system_error>

#include "loop/WeeklyRecords.h"
#include "platform/Log.h"
#include "platform/SaveFile.h"
#include "saves/Save.h"
#include "saves/SaveBeginnerPanel.h"
#include "saves/SaveContractRecommend.h"
#include "saves/SaveCoolingTime.h"
#include "saves/SaveHotNews.h"
#include "saves/SaveHouses.h"
#include "saves/SaveLwzPlot.h"
#include "saves/SaveMail.h"
#include "saves/SaveSchedule.h"
#include "saves/SaveSlot.h"
#include "saves/SaveTeams.h"
#include "saves/SaveTime.h"
#include "saves/SaveTravel.h"
#include "saves/SaveWeekSchedule.h"
#include "saves/SaveWeeklySettlement.h"
#include "saves/SlotCheck.h"
#include "saves/SlotMemo.h"
#include "saves/SlotState.h"
#include "world/WorldState.h"

namespace slot_save {
namespace {

// One file of the career's save: its writer and the roads that write it. A
// file that a road leaves as it is stands in the slot already; when the slot
// is replaced whole, that road writes it too (`whole`).
struct Writer {
  const char* file;
  bool weeklySave;
  bool slotScreen;
  void (*write)(const Character& player);
  // Null for a file that both roads write, since its write runs on either road.
  void (*whole)(const Character& player) = nullptr;
};

// The weekly snapshot as the settlement holds it, else the footballer as he is.
void WriteSnapshot(const Character& player) {
  // The settlement may hold no snapshot; the footballer being saved is then written, so a replaced
  // slot still gets this file.
  const Character* snapshot = WeeklyState::Running().playerCharacter;
  SaveWeeklySettlement::SaveCharacterAs(snapshot != nullptr ? *snapshot : player);
}

// The career's files in the order they are written.
constexpr Writer kWriters[] = {
    {"player.txt", true, true, [](const Character& p) { Save::SavePlayer(p); }},
    {"time.txt", true, true, [](const Character&) { SaveTime::SaveGameTime(SaveTime::FromGameDate()); }},
    {"schedule.txt", true, true, [](const Character&) { SaveSchedule::SaveGameSchedule(); }},
    {"teams.txt", true, true,
     [](const Character&) {
       SaveTeams teams;
       teams.teams = world::playerteams;
       teams.SaveTeam();
     }},
    {"weeklySettlement_Character.txt", false, false, nullptr, WriteSnapshot},
    {"weeklySettlement_MatchAndMoney.txt", true, true, [](const Character&) { SaveWeeklySettlement::SaveMatchAndMoney(); }},
    {"beginner.txt", false, true, [](const Character&) { SaveBeginnerPanel().SavePanel(); },
     [](const Character&) {
       // The slot check reports a footballer in a club without beginner.txt as damaged, so a
       // weekly save that replaces the slot has to put the file back when the flag is set.
       if (WorldState::Running().isBeginner) SaveBeginnerPanel().SavePanelAsIs();
     }},
    {"mail.txt", true, true, [](const Character&) { SaveMail().SaveMailInformation(); }},
    {"hotNew.txt", true, true, [](const Character&) { SaveHotNews().SaveHotNewsInformation(); }},
    {"coolingTime.txt", true, true, [](const Character&) { SaveCoolingTime().SaveCoolingTimeInformation(); }},
    {"weekSchedule.txt", true, true, [](const Character&) { SaveWeekSchedule().SaveWeekScheduleInformation(); }},
    {"contractRecommend.txt", true, true,
     [](const Character&) { SaveContractRecommend().SaveContractRecommendInformation(); }},
    {"lwzPlot.txt", true, true, [](const Character&) { SaveLwzPlot().SaveLwzPlotInformation(); }},
    {"houses.txt", true, true, [](const Character&) { SaveHouses().SaveHousesInformation(); }},
    {"travel.txt", true, true, [](const Character&) { SaveTravel().SaveTravelInformation(); }},
};

}  // namespace

void SaveCareer(Road road, const Character& player) {
  const int slot = SlotState::Running().index;
  if (slot < 0) throw fc::SaveError("no slot chosen");
  // A damaged slot is replaced whole: none of its files is kept beside the new ones.
  auto start = fc::SaveTransaction::Start::KeepingOtherFiles;
  try {
    // Only the throw matters here. The check has to come before the transaction opens, because
    // inside an open save Remembered reads the staging files instead of the slot as it stands.
    slot_check::Remembered(slot);
  } catch (const slot_check::Damage& damage) {
    fc::Log::Write(SlotName(slot) + " is damaged (" + damage.what() + "); the save replaces all of it");
    start = fc::SaveTransaction::Start::Empty;
  }
  const bool whole = start == fc::SaveTransaction::Start::Empty;
  fc::SaveTransaction save(SaveSlot::Folder(slot), start);
  for (const Writer& writer : kWriters) {
    // A weekly save of a sound slot skips beginner.txt, whose weeklySave is false; on a damaged
    // slot the same road reaches its whole writer. The snapshot entry has both flags false, so its
    // null write is never called.
    if (road == Road::WeeklySave ? writer.weeklySave : writer.slotScreen) {
      writer.write(player);
    } else if (whole && writer.whole != nullptr) {
      writer.whole(player);
    }
  }
  save.Commit();
}

void StoreNewFootballer(const Character& player) {
  const int slot = SlotState::Running().index;
  if (slot < 0) throw fc::SaveError("no slot chosen");
  // Starts empty because the slot check sees a new footballer only when player.txt and time.txt
  // are the sole files; one left from an earlier career would make the slot count as a career.
  fc::SaveTransaction store(SaveSlot::Folder(slot), fc::SaveTransaction::Start::Empty);
  SaveTime::SaveGameTime(SaveTime::CareerStart());
  Save::SavePlayer(player);
  store.Commit();
}

void DeleteSlot(int slot) { fc::SaveTransaction::Clear(SaveSlot::Folder(slot)); }

void RecoverSlots(int slots) {
  for (int k = 0; k < slots; ++k) {
    // Each slot has its own try, so one that cannot be finished does not keep the later ones from
    // recovery. The log counts from zero: slot 0 there is 存档1 in SlotName.
    try {
      fc::SaveTransaction::Recover(SaveSlot::Folder(k));
    } catch (const std::exception& e) {
      fc::Log::Write(std::string("slot ") + std::to_string(k) + ": cannot finish an interrupted save: " + e.what());
    }
  }
}

std::string SlotName(int slot) { return "存档" + std::to_string(slot + 1); }

std::string WriteCause(const std::exception& e) {
  const auto* error = dynamic_cast<const fc::SaveError*>(&e);
  // An exception that is no SaveError gives an empty error code, which matches none of the
  // conditions below and ends in the general message.
  std::error_code cause = error ? error->cause : std::error_code{};
  if (cause == std::errc::read_only_file_system) return "存档文件夹是只读的";
  if (cause == std::errc::permission_denied || cause == std::errc::operation_not_permitted) return "没有写入存档文件夹的权限";
  if (cause == std::errc::no_space_on_device || cause == std::errc::file_too_large) return "磁盘空间不足";
  return "无法写入存档文件";
}

std::string SaveFailed(int slot, const std::exception& e) {
  fc::Log::Write(SlotName(slot) + " not saved: " + e.what());
  return SlotName(slot) + "保存失败：" + WriteCause(e) + "。原有存档没有改变。";
}

std::string Saved(int slot) { return SlotName(slot) + "保存成功。"; }

std::string DeleteFailed(int slot, const std::exception& e) {
  fc::Log::Write(SlotName(slot) + " not deleted: " + e.what());
  return SlotName(slot) + "删除失败：" + WriteCause(e) + "。";
}

}  // namespace slot_save
