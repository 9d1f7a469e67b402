#include "saves/SlotCheck.h"

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "calendar/GameDate.h"
#include "calendar/GameSchedule.h"
#include "calendar/WeekPlan.h"
#include "club/Team.h"
#include "loop/WeeklyRecords.h"
#include "platform/FieldList.h"
#include "platform/Log.h"
#include "platform/SaveFile.h"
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
#include "saves/SaveTravel.h"
#include "saves/SaveWeekSchedule.h"
#include "saves/SlotSave.h"

namespace slot_check {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFiles[] = {
    "player.txt",   "time.txt",     "schedule.txt",    "teams.txt",       "weeklySettlement_Character.txt",
    "weeklySettlement_MatchAndMoney.txt", "mail.txt", "hotNew.txt", "coolingTime.txt", "weekSchedule.txt",
    "contractRecommend.txt", "lwzPlot.txt", "beginner.txt", "houses.txt", "travel.txt"};

// Only a save of the whole career writes these; it writes the mail and the
// news with them (the club choice writes those two alone). A career slot that
// holds one of them without all the others lost a file. ("houses.txt" and
// "travel.txt" are newer than the rest, so a slot without them is an older
// one; the weekly snapshot is made anew whenever a career starts.)
constexpr const char* kSavedOnlyWhole[] = {"weeklySettlement_MatchAndMoney.txt", "coolingTime.txt",
                                           "weekSchedule.txt", "contractRecommend.txt", "lwzPlot.txt"};
constexpr const char* kSavedWithThem[] = {"mail.txt", "hotNew.txt"};

constexpr int kClubs = 16;
constexpr int kMaxMembers = 200;

void InRange(const char* file, const char* what, long long value, long long lo, long long hi) {
  if (value < lo || value > hi)
    throw Damage(file, std::string(what) + "超出范围（" + std::to_string(value) + "）");
}

// A birth date part that is a number must be a sane one (the list's age is
// counted from it); one that is no number shows no age.
void BirthDatePart(const char* file, const char* what, const std::string& text, long long lo, long long hi) {
  try {
    size_t used = 0;
    long long value = std::stoll(text, &used);
    if (used == text.size()) InRange(file, what, value, lo, hi);
  } catch (const std::logic_error&) {
  }
}

// The slot's files, read whole.
class Files {
 public:
  explicit Files(int slot) : slot_(slot) {}
  const std::string* Get(const char* file) {
    auto it = bytes_.find(file);
    if (it == bytes_.end()) {
      // A file that is a symbolic link is not one the game wrote.
      std::error_code ec;
      if (fs::is_symlink(fs::symlink_status(fc::SaveFile::PathOf(SaveSlot::File(slot_, file)), ec)))
        throw Damage(file, "是符号链接");
      std::optional<std::string> bytes;
      try {
        bytes = fc::SaveFile::ReadBytes(SaveSlot::File(slot_, file));
      } catch (const fc::SaveError& e) {
        fc::Log::Write(e.what());
        throw Damage(file, "无法读取（不是文件，或没有读取权限）");
      }
      it = bytes_.emplace(file, std::move(bytes)).first;
    }
    return it->second ? &*it->second : nullptr;
  }
  bool Has(const char* file) { return Get(file) != nullptr; }
  // Reads the file's records with `read`; then the file must have ended.
  bool Read(const char* file, const std::function<void(fc::RecordReader&)>& read) {
    const std::string* bytes = Get(file);
    if (bytes == nullptr) return false;
    fc::RecordReader reader(*bytes, file);
    try {
      read(reader);
    } catch (const fc::SaveError& e) {
      fc::Log::Write(e.what());
      throw Damage(file, "内容已损坏或不完整");
    }
    if (!reader.AtEnd()) throw Damage(file, "记录比应有的多");
    return true;
  }

 private:
  int slot_;
  std::map<std::string, std::optional<std::string>> bytes_;
};

// Money and the counters the career adds to are held far enough from the
// ends of their types that the game's sums on them cannot overflow: a week's
// allowance, a rent or a house price on money; fans, reputation, cards and
// match figures on the counters.
constexpr long long kMoneyBound = 1'000'000'000'000'000;  // 10^15
constexpr long long kCounterBound = 1'000'000'000;        // 10^9, about half an int

// Every whole number of a record and of the records and lists inside it.
template <class T>
void CountersInRange(const char* file, const char* what, const T& value) {
  if constexpr (std::is_same_v<T, int>) {
    InRange(file, what, value, -kCounterBound, kCounterBound);
  } else if constexpr (fc::SavedRecord<T>) {
    fc::ForEachField(value, [&](const char*, const auto& member) { CountersInRange(file, what, member); });
  } else if constexpr (requires { value.begin(); typename T::value_type; } && !std::is_same_v<T, std::string>) {
    for (const auto& item : value) CountersInRange(file, what, item);
  }
}

// What the game's arithmetic adds to of any footballer, the user or a member.
void CheckCounters(const char* file, const Character& p) {
  InRange(file, "金钱", p.money, -kMoneyBound, kMoneyBound);
  const std::pair<const char*, int> counters[] = {
      {"主教练信任值", p.trustValueOfHeadCoach}, {"粉丝数", p.fansNumber},
      {"声望", p.reputation},                    {"体力值", p.brawn},
      {"体力上限", p.maxBrawn},                  {"黄牌", p.currentYellowCard},
      {"黄牌", p.yellowCard},                    {"红牌", p.redCard},
      {"停赛次数", p.numberOfSuspensions},       {"受伤次数", p.allInjuryCount},
      {"受伤时间", p.allInjuryTime}};
  for (const auto& [what, value] : counters) InRange(file, what, value, -kCounterBound, kCounterBound);
  CountersInRange(file, "比赛数据", p.competitionInformation);
}

void CheckPlayer(const char* file, const Character& p) {
  BirthDatePart(file, "出生年份", p.year, 1000, 9999);
  BirthDatePart(file, "出生月份", p.month, 1, 12);
  BirthDatePart(file, "出生日期", p.day, 1, 31);
  InRange(file, "球队编号", p.youthTrainingCampTeamNumber, 0, kClubs);
  CheckCounters(file, p);
}

void CheckTime(const SaveTime& t) {
  const char* file = "time.txt";
  InRange(file, "年份", t.year, 1900, 9999);
  InRange(file, "月份", t.month, 1, 12);
  InRange(file, "日期", t.day, 1, GameDate::MonthLength(t.month));
  InRange(file, "星期", t.weekNumber, 1, 7);
  InRange(file, "时段", t.currentTime, 0, 2);
  InRange(file, "年内日序号", t.dayOfYearIndex, 0, GameSchedule::kDays - 1);
  InRange(file, "年内周序号", t.weekOfYearIndex, 0, GameSchedule::kDays / 7 - 1);
  InRange(file, "年内月序号", t.monthOfYearIndex, 1, 12);
}

// The number of clubs.
int CheckTeams(Files& files) {
  int clubs = 0;
  files.Read("teams.txt", [&](fc::RecordReader& r) {
    SaveTeams list;
    r.Read(list);
    InRange("teams.txt", "球队数", static_cast<long long>(list.teams.size()), 0, kClubs);
    clubs = static_cast<int>(list.teams.size());
    for (size_t i = 0; i < list.teams.size(); ++i) {
      Team club;
      r.Read(club);
      InRange("teams.txt", "球队编号", club.teamNumber, static_cast<long long>(i) + 1, static_cast<long long>(i) + 1);
      InRange("teams.txt", "球员数", static_cast<long long>(club.characters.size()), 1, kMaxMembers);
      for (size_t j = 0; j < club.characters.size(); ++j) {
        Character member;
        r.Read(member);
        CheckCounters("teams.txt", member);
      }
    }
  });
  return clubs;
}

template <class Record>
void CheckOne(Files& files, const char* file, const std::function<void(const Record&)>& check = nullptr) {
  files.Read(file, [&](fc::RecordReader& r) {
    Record record;
    r.Read(record);
    if (check) check(record);
  });
}

}  // namespace

Slot Check(int slot) {
  Slot result;
  const fs::path folder = fc::SaveFile::PathOf(SaveSlot::Folder(slot));
  // A slot folder that is a symbolic link is listed as damaged: nothing is
  // read through it, and a save replaces it with a folder of its own.
  {
    std::error_code ec;
    if (fs::is_symlink(fs::symlink_status(folder, ec))) throw Damage(SaveSlot::Folder(slot), "是符号链接");
  }
  try {
    fc::SaveTransaction::Recover(SaveSlot::Folder(slot));
  } catch (const fc::SaveError& e) {
    fc::Log::Write(e.what());
    throw Damage(SaveSlot::Folder(slot), "中断的存档无法整理");
  }
  std::error_code ec;
  if (!fs::exists(folder, ec)) return result;
  if (!fs::is_directory(folder, ec)) throw Damage(SaveSlot::Folder(slot), "不是文件夹");
  Files files(slot);
  bool any = false;
  for (const char* file : kFiles) any = files.Has(file) || any;
  if (!any) return result;

  if (!files.Read("player.txt", [&](fc::RecordReader& r) { r.Read(result.player); }))
    throw Damage("player.txt", "文件缺失");
  CheckPlayer("player.txt", result.player);
  if (!files.Read("time.txt", [&](fc::RecordReader& r) { r.Read(result.time); })) throw Damage("time.txt", "文件缺失");
  CheckTime(result.time);

  bool onlyStored = true;
  for (const char* file : kFiles)
    if (std::string(file) != "player.txt" && std::string(file) != "time.txt" && files.Has(file)) onlyStored = false;
  if (onlyStored) {
    result.kind = Slot::Kind::NewFootballer;
    return result;
  }
  result.kind = Slot::Kind::Career;
  if (!files.Has("teams.txt")) throw Damage("teams.txt", "文件缺失");
  bool saved = false;
  for (const char* file : kSavedOnlyWhole) saved = files.Has(file) || saved;
  if (saved) {
    for (const char* file : kSavedOnlyWhole)
      if (!files.Has(file)) throw Damage(file, "文件缺失");
    for (const char* file : kSavedWithThem)
      if (!files.Has(file)) throw Damage(file, "文件缺失");
  }
  // The club choice writes the footballer's club and the tutorial flag together:
  // a footballer in a club without the flag would start the tutorial again.
  if (result.player.youthTrainingCampTeamNumber > 0 && !files.Has("beginner.txt"))
    throw Damage("beginner.txt", "文件缺失");
  CheckTeams(files);
  if (!files.Has("schedule.txt")) throw Damage("schedule.txt", "文件缺失");
  files.Read("schedule.txt", [](fc::RecordReader& r) {
    auto plan = std::make_unique<SaveSchedule>();
    r.Read(*plan);  // exactly the 364 days of the year
  });
  CheckOne<Character>(files, "weeklySettlement_Character.txt",
                      [](const Character& c) { CheckPlayer("weeklySettlement_Character.txt", c); });
  files.Read("weeklySettlement_MatchAndMoney.txt", [](fc::RecordReader& r) {
    WeeklyMoney money;
    r.Read(money);
    for (int i = 0; i < WeeklyState::kRounds; ++i) {
      WeeklyMatch match;
      r.Read(match);
    }
  });
  CheckOne<SaveMail>(files, "mail.txt", [](const SaveMail& m) {
    for (const auto& mail : m.mails) InRange("mail.txt", "回复", mail.attitudeForMail, 0, 2);
  });
  CheckOne<SaveHotNews>(files, "hotNew.txt", [](const SaveHotNews& n) {
    for (const auto& news : n.hotNews) InRange("hotNew.txt", "回复", news.attitudeForMail, 0, 2);
  });
  CheckOne<SaveCoolingTime>(files, "coolingTime.txt");
  CheckOne<SaveWeekSchedule>(files, "weekSchedule.txt", [](const SaveWeekSchedule& w) {
    for (const auto& cell : w.week) {
      InRange("weekSchedule.txt", "活动", cell.type, 0, 4);
      InRange("weekSchedule.txt", "地点", cell.location, 0, 2);
    }
  });
  CheckOne<SaveContractRecommend>(files, "contractRecommend.txt");
  CheckOne<SaveLwzPlot>(files, "lwzPlot.txt");
  CheckOne<SaveHouses>(files, "houses.txt", [](const SaveHouses& h) {
    for (const auto* list : {&h.purchasePropertyList, &h.leasePropertyList, &h.myPropertyList,
                             &h.mySellingPropertyList, &h.myLeasePropertyList}) {
      for (const House& house : *list) {
        const std::string fault = HouseFault(house);
        if (!fault.empty()) throw Damage("houses.txt", fault);
        // A price the user pays from money stays within what money can hold.
        InRange("houses.txt", "价格", house.housePrice, 0, kMoneyBound);
      }
    }
  });
  CheckOne<SaveTravel>(files, "travel.txt");
  SaveBeginnerPanel flag;
  files.Read("beginner.txt", [&](fc::RecordReader& r) { r.Read(flag); });
  result.clubChosen = flag.isBeginner;
  return result;
}

const std::vector<std::string>& FileNames() {
  static const std::vector<std::string> names(std::begin(kFiles), std::end(kFiles));
  return names;
}

std::string Damaged(int slot, const Damage& damage) {
  return slot_save::SlotName(slot) + "已损坏，无法读取：" + damage.what() + "。";
}

}  // namespace slot_check
