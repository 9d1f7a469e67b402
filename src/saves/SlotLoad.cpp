#include "saves/SlotLoad.h"

#include <exception>

#include "saves/SaveBeginnerPanel.h"
#include "saves/SaveContractRecommend.h"
#include "saves/SaveCoolingTime.h"
#include "saves/SaveHotNews.h"
#include "saves/SaveHouses.h"
#include "saves/SaveLwzPlot.h"
#include "saves/SaveMail.h"
#include "saves/SaveSchedule.h"
#include "saves/SaveSlot.h"
#include "saves/SaveTime.h"
#include "saves/SaveTravel.h"
#include "saves/SaveWeekSchedule.h"
#include "saves/SaveWeeklySettlement.h"
#include "saves/SlotCheck.h"
#include "world/Career.h"

namespace slot_load {
namespace {

// One part of a career read from the running slot into `next`.
struct Part {
  const char* file;
  const char* problem;  // the player's words when the part cannot be read
  void (*read)(Career& next);
};

void ReadPlan(Career& next) {
  auto plan = SaveSchedule::LoadGameSchedule();
  if (plan == nullptr) throw slot_check::Damage("schedule.txt", "文件缺失");
  if (plan->scheduleDates.size() != next.yearPlan.scheduleDates.size())
    throw slot_check::Damage("schedule.txt", "天数不对");
  for (size_t j = 0; j < plan->scheduleDates.size(); ++j) next.yearPlan.scheduleDates[j] = plan->scheduleDates[j];
}

// The parts of a career beside the footballer and the clubs, in the order they are read.
constexpr Part kParts[] = {
    {"schedule.txt", "错误(Bug):加载游戏_日程加载", ReadPlan},
    {"time.txt", "错误(Bug):加载游戏_游戏时间加载",
     [](Career& next) {
       SaveTime time;
       SaveTime::LoadGameTime(next.slots.index, time);
       time.ToClock(next.clock);
     }},
    {"beginner.txt", nullptr,
     [](Career& next) {
       SaveBeginnerPanel flag;
       flag.LoadPanel();
       next.world.isBeginner = flag.isBeginner;
     }},
    {"weeklySettlement_MatchAndMoney.txt", nullptr, [](Career& next) { SaveWeeklySettlement::LoadMatchAndMoney(next.weekly); }},
    {"mail.txt", nullptr, [](Career& next) { SaveMail().LoadMailInformation(next.mail); }},
    {"hotNew.txt", nullptr, [](Career& next) { SaveHotNews().LoadHotNewsInformation(next.news); }},
    {"coolingTime.txt", nullptr, [](Career& next) { SaveCoolingTime().LoadCoolingTimeInformation(next.office); }},
    {"weekSchedule.txt", nullptr, [](Career& next) { SaveWeekSchedule().LoadWeekScheduleInformation(next.weekPlan); }},
    {"contractRecommend.txt", nullptr,
     [](Career& next) { SaveContractRecommend().LoadContractRecommendInformation(next.offers); }},
    {"lwzPlot.txt", nullptr, [](Career& next) { SaveLwzPlot().LoadLwzPlotInformation(next.story); }},
    {"houses.txt", nullptr, [](Career& next) { SaveHouses().LoadHousesInformation(next.houses); }},
    {"travel.txt", nullptr, [](Career& next) { SaveTravel().LoadTravelInformation(next.loop); }},
};

std::shared_ptr<Career> NewRecord(int slot, bool isCreate) {
  auto next = std::make_shared<Career>();
  next->slots.index = slot;
  next->slots.loadOrSavaIndex = slot;
  next->slots.IsCreate = isCreate;
  return next;
}

}  // namespace

std::shared_ptr<Career> Read(int slot) {
  const slot_check::Slot checked = slot_check::Check(slot);
  if (checked.kind == slot_check::Slot::Kind::Empty) return nullptr;
  // The savers read the slot that the slot screen chose.
  SlotState::Running().index = slot;
  auto next = NewRecord(slot, checked.kind == slot_check::Slot::Kind::NewFootballer);
  checked.time.ToClock(next->clock);
  if (!next->slots.IsCreate)
    for (const Part& part : kParts) part.read(*next);
  return next;
}

std::vector<std::string> Take() {
  Career& running = Career::Running();
  std::shared_ptr<Career> next = std::move(running.slots.loaded);
  std::vector<std::string> problems;
  if (next == nullptr || next->slots.index != running.slots.index) {
    // The career screens opened on a slot nobody read before (a new career,
    // or a developer's road): what can be read is, each part on its own.
    next = NewRecord(running.slots.index, running.slots.IsCreate);
    next->slots.loadOrSavaIndex = running.slots.loadOrSavaIndex;
    if (!next->slots.IsCreate) {
      for (const Part& part : kParts) {
        try {
          part.read(*next);
        } catch (const std::exception& e) {
          problems.push_back(part.problem != nullptr ? std::string(part.problem)
                                                     : std::string("错误(Bug):加载游戏_") + part.file + "\n" + e.what());
        }
      }
    }
  }
  Career taken = std::move(*next);
  // Set by the screens before the world is made, and the loop's stand-ins of tests.
  taken.world.playerCharacter = running.world.playerCharacter;
  taken.weekly.playerCharacter = running.weekly.playerCharacter;
  taken.loop.playerCompetitionPanel = running.loop.playerCompetitionPanel;
  taken.loop.playerDialoguePanel = running.loop.playerDialoguePanel;
  taken.loop.playerPopupPanel = running.loop.playerPopupPanel;
  taken.loop.playerEndPanel = running.loop.playerEndPanel;
  taken.loop.playerBeginnerEndPanel = running.loop.playerBeginnerEndPanel;
  taken.loop.playerPlotDialoguePanel = running.loop.playerPlotDialoguePanel;
  taken.loop.youthTrainingCampCompetition = std::move(running.loop.youthTrainingCampCompetition);
  taken.loop.lastRound = std::move(running.loop.lastRound);
  running = std::move(taken);
  return problems;
}

}  // namespace slot_load
