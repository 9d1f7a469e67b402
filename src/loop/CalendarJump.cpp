// The date jump: the world's daily life slot by slot, league rounds played
// silently, and no date events, screens or weekly settlement.
#include "loop/CalendarJump.h"

#include "calendar/GameDate.h"
#include "calendar/GameSchedule.h"
#include "loop/ContinueBtn.h"
#include "world/WorldLookups.h"

namespace {

// Keeps the order of GameContinue's opening: the user, the others, decay at slot 2, then the
// clock. The clock goes last because the work before it belongs to the slot being left.
void ReducedStep() {
  if (!world::TodayPlan()->isLeave) ContinueBtn::ADDGameDate();
  CalendarJump::ADDOtherMemberGameDate();
  if (GameDate::currentTime == 2) ContinueBtn::GetExperienceDecay();
  GameDate::ADDCurrentTime();
}

}  // namespace

void CalendarJump::ADDOtherMemberGameDate() { ContinueBtn::OthersSlot(false, true); }

// Repeats while the clock lands on slot 2, so a call never stops late at night: from slot 1 it
// steps to 2, then runs that slot as well.
void CalendarJump::GameJump() {
  do {
    ReducedStep();
  } while (GameDate::currentTime == 2);
}

CalendarJump::Outcome CalendarJump::JumpDateCalendar(int monthIndex, int dayIndex, int startIndex) {
  Outcome out;
  out.monthIndex = monthIndex;
  if (dayIndex < 0) {
    out.popup = "跳转失败\n（未选择想要前往的日期）";
    return out;
  }
  // startIndex is the grid cell of day 1: cell 9 with startIndex 3 gives day 7.
  const int day = dayIndex - startIndex + 1;
  const auto month = GameSchedule::GetMonthCalendar(monthIndex);
  const bool inMonth = day >= 1 && day <= static_cast<int>(month.size());
  const bool later = (monthIndex == GameDate::monthOfYearIndex && GameDate::day < day) ||
                     (GameDate::monthOfYearIndex < monthIndex && monthIndex <= 12);
  // The inMonth test also protects the loop below, which stops only on an exact date and would
  // never meet a day the month lacks.
  if (!later || !inMonth) {
    out.popup = "跳转失败\n（不能选择跳转到当前游戏时间之前的日期）";
    return out;
  }
  const int targetMonth = month.front().month;
  while (GameDate::month != targetMonth || GameDate::day != day) GameJump();
  out.popup = "跳转成功";
  return out;
}

CalendarJump::Outcome CalendarJump::ContinueGameBtn() {
  Outcome out;
  out.monthIndex = GameDate::monthOfYearIndex;
  const int monthLength = static_cast<int>(GameSchedule::GetMonthCalendar(GameDate::monthOfYearIndex).size());
  // Decided before the step, which moves the clock. Index 11 gives 12 % 12 = 0, put back to 12;
  // index 12 gives 1.
  if (monthLength == GameDate::day && GameDate::currentTime == 1) {
    out.monthIndex = (out.monthIndex + 1) % 12;
    if (out.monthIndex == 0) out.monthIndex = 12;
  }
  ContinueBtn::GameContinue(false);
  return out;
}
