// Absences: the penalty of one missed camp training or match, and the office
// screens' wrapper that books one before it spends the slot.
#include "calendar/GameDate.h"
#include "calendar/GameSchedule.h"
#include "footballer/Character.h"
#include "loop/ContinueBtn.h"
#include "platform/Random.h"
#include "platform/Rounding.h"
#include "platform/Text.h"
#include "world/WorldLookups.h"

namespace {
constexpr int kIdleTrait = 50;  // "闲散"
constexpr int kLazyTrait = 51;  // "懒惰"
constexpr int kIdleTraitDays = 728;
const char* const kIdleTraitLine = "由于旷工，获得特性:闲散\n";
}  // namespace

void ContinueBtn::PlayerAbsenteeism() {
  // Marked before the user is looked up, so the day counts as an absence even when there is no
  // user to penalise.
  world::TodayPlan()->isAbsenteeism = true;
  Character* user = world::User();
  if (user == nullptr) return;
  user->ADDBrawn(15);
  user->SubTrustValueOfHeadCoach(3);
  // The loss follows the present value: 10,000 fans become 9,900, then 9,801 after a second
  // absence.
  user->fansNumber -= static_cast<int>(fc::RoundAway(user->fansNumber * 0.01));
  user->reputation -= static_cast<int>(fc::RoundAway(user->reputation * 0.01));
  fc::Random rng;
  // Values 0 to 19 of 100 pass, a 20 percent chance. A holder of the lazy trait is passed over; a
  // holder of the idle one has his days set back to 728.
  if (rng.Next(0, 100) < 20 && user->trait.traitIsTrue[kLazyTrait] <= 0) {
    user->trait.traitIsTrue[kIdleTrait] = 1;
    user->trait.traitTime[kIdleTrait] = kIdleTraitDays;
    // Appended, so text already in the popup is kept.
    if (fc::Text* popup = PanelText(playerPopupPanel, 0)) popup->text += kIdleTraitLine;
    ShowPanel(playerPopupPanel);
  }
}

void ContinueBtn::Absenteeism() {
  const GameSchedule::ScheduleDate& today = *world::TodayPlan();
  // Booked before the step, while the clock and plan still describe the missed slot.
  if (GameDate::currentTime == 0 && (today.time1 == "青训营技巧训练" || today.time1 == "青训营心理训练"))
    PlayerAbsenteeism();
  else if (GameDate::currentTime == 1 && today.time2.find("比赛日") != std::string::npos)
    PlayerAbsenteeism();
  // True makes the step skip the user's own activity.
  GameContinue(true);
}
