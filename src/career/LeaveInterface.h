#pragma once
// The leave screen's counters of the current season, cleared by every new
// season, and the date from which leave can be asked for again. The screen
// itself comes later.
class LeaveInterface {
 public:
  static inline int year = -1;
  static inline int month = -1;
  static inline int day = -1;
  static inline int leaveWeek1Count = 0;
  static inline int leaveWeek2Count = 0;
  static inline int allLeave1Count = 0;
  static inline int allLeave2Count = 0;
  static inline int leaveMonthCount = 0;

  static void Reset() {
    year = month = day = -1;
    leaveWeek1Count = leaveWeek2Count = allLeave1Count = allLeave2Count = leaveMonthCount = 0;
  }
};
