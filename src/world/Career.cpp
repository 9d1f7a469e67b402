#include "world/Career.h"

Career& Career::Running() {
  // Made on first use, so that the statics bound to it at start-up never see
  // it unmade, whatever the order in which the program's files start.
  static Career running;
  return running;
}

void Career::Restart() { Running() = Career{}; }

// Each group of the running record, for the statics that name its fields.
ClockState& ClockState::Running() { return Career::Running().clock; }
YearPlanState& YearPlanState::Running() { return Career::Running().yearPlan; }
WeekPlanState& WeekPlanState::Running() { return Career::Running().weekPlan; }
WorldState& WorldState::Running() { return Career::Running().world; }
LeagueState& LeagueState::Running() { return Career::Running().league; }
LoopState& LoopState::Running() { return Career::Running().loop; }
WeeklyState& WeeklyState::Running() { return Career::Running().weekly; }
MailState& MailState::Running() { return Career::Running().mail; }
NewsState& NewsState::Running() { return Career::Running().news; }
OfficeState& OfficeState::Running() { return Career::Running().office; }
StoryState& StoryState::Running() { return Career::Running().story; }
OfferState& OfferState::Running() { return Career::Running().offers; }
HouseState& HouseState::Running() { return Career::Running().houses; }
SlotState& SlotState::Running() { return Career::Running().slots; }
ScreenChoices& ScreenChoices::Running() { return Career::Running().screens; }
