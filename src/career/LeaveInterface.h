#pragma once
// The leave screen's counters of the current season, cleared by every new
// season. The screen itself comes later.
class LeaveInterface {
 public:
  static inline int leaveWeek1Count = 0;
  static inline int leaveWeek2Count = 0;
  static inline int allLeave1Count = 0;
  static inline int allLeave2Count = 0;
  static inline int leaveMonthCount = 0;

  static void Reset() { leaveWeek1Count = leaveWeek2Count = allLeave1Count = allLeave2Count = leaveMonthCount = 0; }
};
