#pragma once
// The head coach's office's part of the career record: the dates from which
// each request is open again (-1: open), the season's leave counters, the
// question cool-down and the lines the coach dialogue box shows next.
#include <string>
#include <vector>

// The saved values in saved order ("coolingTime.txt"), by their field names.
#define FC_COOLING_TIME_FIELDS(X)                                                         \
  X(penaltyOrderYear, -1) X(penaltyOrderMonth, -1) X(penaltyOrderDay, -1)                  \
  X(freeKickOrderYear, -1) X(freeKickOrderMonth, -1) X(freeKickOrderDay, -1)               \
  X(leaveYear, -1) X(leaveMonth, -1) X(leaveDay, -1)                                       \
  X(leaveAllLeave1Count, 0) X(leaveAllLeave2Count, 0) X(leaveLeaveWeek1Count, 0)           \
  X(leaveLeaveWeek2Count, 0) X(leaveLeaveMonthCount, 0)                                    \
  X(locationChangeYear, -1) X(locationChangeMonth, -1) X(locationChangeDay, -1)            \
  X(captainApplicationYear, -1) X(captainApplicationMonth, -1) X(captainApplicationDay, -1)

struct OfficeState {
#define FC_COOLING_STATE_FIELD(field, start) int field = start;
  FC_COOLING_TIME_FIELDS(FC_COOLING_STATE_FIELD)
#undef FC_COOLING_STATE_FIELD
  // From this date a question to the head coach is possible again.
  int questionYear = -1;
  int questionMonth = -1;
  int questionDay = -1;
  // One line of the coach dialogue box.
  struct DialogueText {
    std::string Type;  // "Coach" or "Member"
    std::string Text;
  };
  // The lines the box shows next, in speaking order; every request refills them.
  std::vector<DialogueText> dialogueTexts;
  static OfficeState& Running();
};
