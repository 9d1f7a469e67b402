#pragma once
// The office requests' cool-down dates and the leave counters of a slot
// ("coolingTime.txt"): twenty ints, each standing for one screen's static.
#include "platform/FieldList.h"

// Field and the static it stands for, in saved order: X(field, Owner::static).
#define FC_COOLING_TIME_FIELDS(X)                          \
  X(penaltyOrderYear, PenaltyOrderInterface::year)         \
  X(penaltyOrderMonth, PenaltyOrderInterface::month)       \
  X(penaltyOrderDay, PenaltyOrderInterface::day)           \
  X(freeKickOrderYear, FreeKickOrderInterface::year)       \
  X(freeKickOrderMonth, FreeKickOrderInterface::month)     \
  X(freeKickOrderDay, FreeKickOrderInterface::day)         \
  X(leaveYear, LeaveInterface::year)                       \
  X(leaveMonth, LeaveInterface::month)                     \
  X(leaveDay, LeaveInterface::day)                         \
  X(leaveAllLeave1Count, LeaveInterface::allLeave1Count)   \
  X(leaveAllLeave2Count, LeaveInterface::allLeave2Count)   \
  X(leaveLeaveWeek1Count, LeaveInterface::leaveWeek1Count) \
  X(leaveLeaveWeek2Count, LeaveInterface::leaveWeek2Count) \
  X(leaveLeaveMonthCount, LeaveInterface::leaveMonthCount) \
  X(locationChangeYear, LocationChangeInterface::year)     \
  X(locationChangeMonth, LocationChangeInterface::month)   \
  X(locationChangeDay, LocationChangeInterface::day)       \
  X(captainApplicationYear, CaptainApplicationInterface::year)   \
  X(captainApplicationMonth, CaptainApplicationInterface::month) \
  X(captainApplicationDay, CaptainApplicationInterface::day)

class SaveCoolingTime {
 public:
#define FC_COOLING_FIELD(field, source) int field = 0;
  FC_COOLING_TIME_FIELDS(FC_COOLING_FIELD)
#undef FC_COOLING_FIELD

#define FC_COOLING_ENTRY(field, source) ::fc::Field{#field, &SaveCoolingTime::field},
  static constexpr auto Fields() { return std::tuple{FC_COOLING_TIME_FIELDS(FC_COOLING_ENTRY)::fc::FieldEnd{}}; }
#undef FC_COOLING_ENTRY

  // Copies the twenty statics and writes slot LoadingInformation::index.
  void SaveCoolingTimeInformation();
  // Copies the slot's values back; twenty zeros when the file is missing.
  void LoadCoolingTimeInformation();
};
