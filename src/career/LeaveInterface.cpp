/*
 * Handles a request for a day, a week or a month off, chosen by index. A granted request sets the
 * next open date, marks the coming plan days, takes trust and, for the longer leaves, a share of
 * reputation, fans and value. It then raises the season counters and checks them for traits.
 * Granted or refused, the request ends in ContinueBtn::Absenteeism.
 */
#include "career/LeaveInterface.h"

#include <array>
#include <string>

#include "calendar/GameDate.h"
#include "calendar/GameSchedule.h"
#include "career/OfficeRequest.h"
#include "footballer/Character.h"
#include "loop/ContinueBtn.h"
#include "platform/Node.h"
#include "platform/ScreenKit.h"
#include "platform/Random.h"
#include "platform/Rounding.h"
#include "platform/Text.h"
#include "game/LoadPlayer.h"

namespace {

constexpr int kIdle = 50;  // "闲散"
constexpr int kLazy = 51;  // "懒惰"
constexpr int kTraitDays = 728;

// The rates are fractions, so 0.05 takes 5%. The popup text spells out the same costs and has to
// be changed together with them.
struct LeaveKind {
  int coolDownDays;
  int markedDays;
  int trust;
  double reputationRate;
  double fansRate;
  double valueRate;
  const char* popup;
  const char* request;
  std::array<const char*, 3> answers;
};

const std::array<LeaveKind, 3>& Kinds() {
  static const std::array<LeaveKind, 3> kinds = {{
      {2, 1, 1, 0, 0, 0,
       "主教练信任度-1。\n单赛季内累计请假次数达到5次获得特性：闲散（含1周、1月），单赛季请假次数达到10次获得：懒惰（含1周、1月，若以获得特性，不重复获得）",
       "主教练，我需要休息一天处理一些小事务，希望你能批准。",
       {"快去快回", "路上别耽误了。", "尽快处理好你自己的事情。"}},
      {8, 7, 5, 0.05, 0.02, 0.02,
       "主教练信任度-5，名声-5%，球迷-2%，身价-2%。\n单赛季申请2次请假1周获得特性：闲散，单赛季申请3次请假1周获得：懒惰",
       "我可能会耽误一段时间，主教练，请你批准。",
       {"什么事情需要这么长的时间？算了，你去吧。", "一周的时间是不是长了点？哎。", "希望回来后你的状态不会有大的起伏。"}},
      {31, 30, 10, 0.1, 0.05, 0.05, "主教练信任度-10，名声-10%，球迷-5%，身价-5%。\n单赛季申请1次获得特性（懒惰）",
       "教练，一个月内我都不会在俱乐部，麻烦你重新安排下工作。",
       {"什么？一个月？你当球队是什么？", "我还记得当我父亲离去的时候我仍然坚守在自己的岗位。", "……"}},
  }};
  return kinds;
}

// The loss is rounded half to even before it is subtracted: 250 at 0.05 loses 12.5, rounded to 12,
// which leaves 238.
int Cut(int value, double rate) { return value - fc::RoundEvenToInt(value * rate); }

}  // namespace

// Covers 18 December to 5 January and 14 May to the end of July, both ends included.
bool LeaveInterface::IsOffSeasonDay(int month, int day) {
  return (month == 12 && day >= 18) || (month == 1 && day <= 5) || (month == 5 && day >= 14) || month == 6 ||
         month == 7;
}

void LeaveInterface::ClosePanel() {
  fc::SetShown(closePanel, false);
}

void LeaveInterface::LeaveConfirmBtn() {
  if (index < 0 || index > 2) return;
  Character* user = LoadPlayer::playerCharacter;
  if (user == nullptr) return;
  fc::Random rng;
  office::WeeklySettlementFirst(weeklySettlementPanel);
  if (!office::IsOpen(year, month, day)) {
    office::CoachSays("你已经请过假了。");
    fc::SetShown(Dialogue, true);
    ContinueBtn::Absenteeism();
    return;
  }
  const LeaveKind& kind = Kinds()[index];
  office::Set(year, month, day, office::PlanDaysAhead(kind.coolDownDays));
  // Counting starts with tomorrow. Off-season days use up the span without being marked: a week
  // asked for on 15 December marks only the 16th and 17th.
  for (int n = 1; n <= kind.markedDays; ++n) {
    const int planDay = GameDate::dayOfYearIndex + n;
    if (planDay >= GameSchedule::kDays) break;  // the plan ends with July's off-season
    auto& entry = GameSchedule::scheduleDates[planDay];
    if (!IsOffSeasonDay(entry.month, entry.day)) entry.isLeave = true;
  }
  user->SubTrustValueOfHeadCoach(kind.trust);
  if (index > 0) {
    user->reputation = Cut(user->reputation, kind.reputationRate);
    user->fansNumber = Cut(user->fansNumber, kind.fansRate);
    user->characterValue = Cut(user->characterValue, kind.valueRate);
  }
  // Has to come before the trait checks, which append their lines to this text.
  fc::SetText(popupText, kind.popup);
  fc::SetShown(popupPanel, true);
  office::Exchange(kind.request, kind.answers[rng.Next(0, 3)]);
  fc::SetShown(Dialogue, true);
  ++allLeave1Count;
  ++allLeave2Count;
  if (index == 0) {
    GetAllLeaveCountTrait();
  } else if (index == 1) {
    ++leaveWeek1Count;
    ++leaveWeek2Count;
    GetLeaveWeekCountTrait();
  } else {
    ++leaveMonthCount;
    GetLeaveMonthCountTrait();
  }
  ContinueBtn::Absenteeism();
}

// Lazy replaces idle, so the two are not held together. The callers check that the footballer
// exists.
void LeaveInterface::AwardLazy() {
  Character* user = LoadPlayer::playerCharacter;
  user->trait.traitIsTrue[kLazy] = 1;
  user->trait.traitTime[kLazy] = kTraitDays;
  if (popupText != nullptr) popupText->text += "\n获得特性:懒惰";
  if (user->trait.traitIsTrue[kIdle] == 1) {
    user->trait.traitIsTrue[kIdle] = 0;
    user->trait.traitTime[kIdle] = 0;
  }
}

void LeaveInterface::AwardIdle() {
  Character* user = LoadPlayer::playerCharacter;
  if (user->trait.traitIsTrue[kLazy] == 1) return;
  user->trait.traitIsTrue[kIdle] = 1;
  user->trait.traitTime[kIdle] = kTraitDays;
  if (popupText != nullptr) popupText->text += "\n获得特性:闲散";
}

// Each threshold has its own counter, so resetting one leaves the other running. The fifth leave
// gives idle and clears the first counter. At the tenth both are due, and lazy goes first so that
// AwardIdle then does nothing.
void LeaveInterface::GetAllLeaveCountTrait() {
  if (LoadPlayer::playerCharacter == nullptr) return;
  if (allLeave2Count >= 10) {
    AwardLazy();
    allLeave2Count = 0;
  }
  if (allLeave1Count >= 5) {
    AwardIdle();
    allLeave1Count = 0;
  }
}

// The second week gives idle. The third gives lazy and leaves leaveWeek1Count at 1.
void LeaveInterface::GetLeaveWeekCountTrait() {
  if (LoadPlayer::playerCharacter == nullptr) return;
  if (leaveWeek2Count >= 3) {
    AwardLazy();
    leaveWeek2Count = 0;
  }
  if (leaveWeek1Count >= 2) {
    AwardIdle();
    leaveWeek1Count = 0;
  }
}

void LeaveInterface::GetLeaveMonthCountTrait() {
  if (LoadPlayer::playerCharacter == nullptr) return;
  if (leaveMonthCount >= 1) {
    AwardLazy();
    leaveMonthCount = 0;
  }
}
