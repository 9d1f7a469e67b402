/*
 * Fills the slot list from the files on disk and carries out the loads, deletions and saves chosen
 * there. A row press sets index, a reference into the shared SlotState, and the buttons then act
 * on that slot. Look sorts a slot into empty, sound or damaged, and the list, the confirmations
 * and the first store decide by that answer. Loading reads the slot into a separate Career and
 * parks it in SlotState before the Game screen set is requested.
 */
#include "slot_screens/LoadingInformation.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <stdexcept>

#include "calendar/GameDate.h"
#include "footballer/Character.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Routine.h"
#include "platform/Runtime.h"
#include "platform/SaveFile.h"
#include "platform/ScreenKit.h"
#include "platform/Text.h"
#include "saves/SaveSlot.h"
#include "saves/SaveTime.h"
#include "slot_screens/ScreenParts.h"
#include "saves/SlotCheck.h"
#include "saves/SlotLoad.h"
#include "saves/SlotMemo.h"
#include "saves/SlotSave.h"
#include "world/Career.h"

namespace {

namespace fs = std::filesystem;

// A file whose time can't be read gives the smallest time instead of an exception, so the listing
// goes on.
fs::file_time_type PlayerFileTime(int slot) {
  std::error_code ec;
  auto written = fs::last_write_time(fc::SaveFile::PathOf(SaveSlot::File(slot, "player.txt")), ec);
  return ec ? fs::file_time_type::min() : written;
}

// The full date and time of a file's last write, in local time.
std::string FullDateTime(fs::file_time_type when) {
  auto system = std::chrono::file_clock::to_sys(when);
  std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::time_point_cast<std::chrono::system_clock::duration>(system));
  std::tm local{};
  localtime_r(&t, &local);
  char text[64];
  // The minus in %-m and %-d drops the leading zero: March is 3, not 03, while hours, minutes and
  // seconds keep two digits.
  std::strftime(text, sizeof text, "%Y年%-m月%-d日 %H:%M:%S", &local);
  return text;
}

// stoi alone would read "12a" as 12; comparing used (2) with the length (3) refuses it. Empty text
// and numbers too large for int throw from stoi itself, and all these exceptions are logic_errors,
// which ShowRow catches.
int ToInt(const std::string& text) {
  size_t used = 0;
  int value = std::stoi(text, &used);
  if (used != text.size()) throw std::invalid_argument("not a number: " + text);
  return value;
}

}  // namespace

// The year difference is one too many until the birthday comes: for a birth on 8/20 of 2000, the
// age on 8/19 of 2018 is 18 - 1 = 17, and a day later it is 18.
int LoadingInformation::AgeOn(const std::string& birthYear, const std::string& birthMonth,
                              const std::string& birthDay, int year, int month, int day) {
  const int by = ToInt(birthYear), bm = ToInt(birthMonth), bd = ToInt(birthDay);
  int age = year - by;
  if (month < bm || (month == bm && day < bd)) --age;
  return age;
}

std::string LoadingInformation::GameTimeText(int year, int month, int day, int currentTime) {
  static constexpr const char* kSlots[3] = {"白天", "夜晚", "深夜"};
  // 0, 1 and 2 choose a word; another value leaves the date without one.
  std::string slot = currentTime >= 0 && currentTime < 3 ? kSlots[currentTime] : "";
  return "游戏内时间:" + std::to_string(year) + "年" + std::to_string(month) + "月" + std::to_string(day) + slot;
}

// Forgetting the choice makes the load, delete and save buttons do nothing until a row is pressed
// again.
void LoadingInformation::OnShow() {
  index = -1;
  GetLoadingInformation();
}

void LoadingInformation::OnHide() {
  for (int k = 0; k < SlotCount(); ++k) ClearRow(k);
}

void LoadingInformation::ClearRow(int k) {
  if (auto* image = fc::At(characterImage, k)) image->sprite.clear();
  for (const auto* row : {&playerName, &country, &year, &loadFileTime, &gameTimeText, &club}) fc::SetText(fc::At(*row, k), "");
  if (auto* marker = fc::At(newLoadTime, k)) marker->Hide();
}

void LoadingInformation::GetLoadingInformation() {
  for (fc::Node* marker : newLoadTime)
    if (marker != nullptr) marker->Hide();
  int newest = -1;
  auto newestTime = fs::file_time_type::min();
  for (int k = 0; k < SlotCount(); ++k) {
    std::error_code ec;
    fs::create_directories(fc::SaveFile::PathOf(SaveSlot::Folder(k)), ec);
    // Each row on its own: one unreadable slot never blanks the others.
    Looked looked = Look(k);
    if (looked.state == Looked::Empty) {
      ClearRow(k);
      continue;
    }
    if (looked.state == Looked::Damaged) {
      ShowDamagedRow(k, looked.problem);
      continue;
    }
    auto written = PlayerFileTime(k);
    // Strictly later wins, so equal times keep the lower slot: times 10, 30, 30 mark slot 1. The
    // test for newest < 0 lets the first sound slot in even with the smallest time. Empty and
    // damaged slots never get here.
    if (newest < 0 || written > newestTime) {
      newestTime = written;
      newest = k;
    }
    ShowRow(k, looked.slot);
  }
  if (newest >= 0)
    if (auto* marker = fc::At(newLoadTime, newest)) marker->Show();
}

// Damage brings its own wording for row and panel; other standard exceptions are logged and get a
// fixed text, so callers can branch on state without a try.
LoadingInformation::Looked LoadingInformation::Look(int k) {
  Looked looked;
  try {
    // Read whole only when the slot's files changed since it was last looked at.
    looked.slot = slot_check::Remembered(k);
    looked.state = looked.slot.kind == slot_check::Slot::Kind::Empty ? Looked::Empty : Looked::Sound;
  } catch (const slot_check::Damage& damage) {
    looked.state = Looked::Damaged;
    looked.problem = damage.what();
    looked.message = slot_check::Damaged(k, damage);
  } catch (const std::exception& e) {
    fc::Log::Write(slot_save::SlotName(k) + ": " + e.what());
    looked.state = Looked::Damaged;
    looked.problem = "存档无法读取";
    looked.message = slot_save::SlotName(k) + "已损坏，无法读取。";
  }
  return looked;
}

void LoadingInformation::ShowRow(int k, const slot_check::Slot& slot) {
  const Character& footballer = slot.player;
  if (auto* image = fc::At(characterImage, k)) {
    int i = footballer.characterImageIndex;
    image->sprite = i >= 0 && i < static_cast<int>(allcharacterImages.size()) ? allcharacterImages[i] : "";
  }
  fc::SetText(fc::At(playerName, k), footballer.characterName);
  fc::SetText(fc::At(country, k), footballer.country);
  fc::SetText(fc::At(club, k), footballer.teamName);
  fc::SetText(fc::At(loadFileTime, k), "存档时间:" + FullDateTime(PlayerFileTime(k)));
  const SaveTime& time = slot.time;
  std::string age;
  try {
    age = std::to_string(AgeOn(footballer.year, footballer.month, footballer.day, time.year, time.month, time.day));
  } catch (const std::logic_error&) {
    // No birth date on record: no age.
  }
  fc::SetText(fc::At(year, k), age);
  fc::SetText(fc::At(gameTimeText, k), GameTimeText(time.year, time.month, time.day, time.currentTime));
}

void LoadingInformation::ShowDamagedRow(int k, const std::string& problem) {
  ClearRow(k);
  fc::SetText(fc::At(playerName, k), "存档已损坏");
  fc::SetText(fc::At(gameTimeText, k), problem);
}

void LoadingInformation::LoadPlayer() {
  if (index < 0) return;
  // index is shared with the rest of the game, so a copy keeps the read, the messages and
  // loadOrSavaIndex on one slot.
  const int slot = index;
  // The whole slot is read into a new record before the running game is left;
  // the career screens take it when they open.
  std::shared_ptr<Career> next;
  try {
    next = slot_load::Read(slot);
    if (next == nullptr) return;  // an empty slot
  } catch (const slot_check::Damage& damage) {
    screen_parts::ReportError(messagePanel, slot_check::Damaged(slot, damage));
    return;
  } catch (const std::exception& e) {
    fc::Log::Write(slot_save::SlotName(slot) + ": " + e.what());
    screen_parts::ReportError(messagePanel, slot_save::SlotName(slot) + "已损坏，无法读取。");
    return;
  }
  // A footballer stored without his career made: the career is made now.
  IsCreate = next->slots.IsCreate;
  // IsCreate had to be read before this move, which leaves next null. A failed read has returned
  // above, before SlotState was changed.
  SlotState::Running().loaded = std::move(next);
  if (loadBtn != nullptr) loadBtn->interactable = false;
  loadOrSavaIndex = slot;
  StartRoutine(LoadGame());
}

fc::Routine LoadingInformation::LoadGame() {
  auto load = fc::Runtime::Current()->LoadScreenSetAsync("Game", true);
  if (load->progress() == 1 && loadBtn != nullptr) loadBtn->interactable = true;
  co_await fc::NextFrame();
}

// Only an empty slot is refused, so a damaged save can still be deleted.
void LoadingInformation::OpenDeletePanel() {
  if (index >= 0 && Look(index).state != Looked::Empty && deletepanel != nullptr) deletepanel->Show();
}

// After a failure the whole list is read again, to show what the slots still hold; after a success
// CheckFile just blanks the row.
void LoadingInformation::DeleteFile() {
  if (deletepanel != nullptr) deletepanel->Hide();
  if (index >= 0) {
    try {
      slot_save::DeleteSlot(index);
    } catch (const std::exception& e) {
      screen_parts::ReportError(messagePanel, slot_save::DeleteFailed(index, e));
      GetLoadingInformation();
      return;
    }
  }
  CheckFile();
}

void LoadingInformation::CheckFile() {
  if (index >= 0) ClearRow(index);
}

// A sound or damaged slot asks first; an empty one is saved at once. With no slot chosen the call
// falls through to SaveFile, which returns.
void LoadingInformation::OpenCoverPanel() {
  if (index >= 0 && Look(index).state != Looked::Empty && coverPanel != nullptr) {
    coverPanel->Show();
    return;
  }
  SaveFile();
}

void LoadingInformation::SaveFile() {
  if (index < 0) return;
  const int slot = index;
  try {
    if (player == nullptr) throw fc::SaveError("no footballer to save");
    slot_save::SaveCareer(slot_save::Road::SlotScreen, *player);
  } catch (const std::exception& e) {
    GetLoadingInformation();
    screen_parts::ReportError(messagePanel, slot_save::SaveFailed(slot, e));
    return;
  }
  // Read again before the message appears, so the row and the newest marker already match the
  // files.
  GetLoadingInformation();
  screen_parts::ShowMessage(messagePanel, slot_save::Saved(slot));
}

void LoadingInformation::SavePlayerFile() {
  if (index < 0) return;
  const int slot = index;
  Looked looked = Look(slot);
  if (looked.state == Looked::Damaged) {
    screen_parts::ReportError(messagePanel, looked.message + "请选择其他存档位，或在主菜单的读取界面删除这个存档。");
    return;
  }
  // Only an empty slot takes a new footballer: a sound one is left alone without a word, since
  // StoreNewFootballer would keep nothing of its old contents.
  if (looked.state != Looked::Empty) return;
  try {
    if (player == nullptr) throw fc::SaveError("no footballer to store");
    slot_save::StoreNewFootballer(*player);
  } catch (const std::exception& e) {
    screen_parts::ReportError(messagePanel, slot_save::SaveFailed(slot, e));
    return;
  }
  if (auto* image = fc::At(characterImage, index)) {
    int i = player->characterImageIndex;
    image->sprite = i >= 0 && i < static_cast<int>(allcharacterImages.size()) ? allcharacterImages[i] : "";
  }
  fc::SetText(fc::At(playerName, index), player->characterName);
  fc::SetText(fc::At(country, index), player->country);
  // Set only after the store succeeded: a failure returns earlier and leaves both values as they
  // were.
  IsCreate = true;
  loadOrSavaIndex = index;
  if (loadingInterface != nullptr) loadingInterface->Show();
}
