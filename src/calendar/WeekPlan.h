#pragma once
// The weekly personal schedule: for each weekday one activity for the day slot
// and one for the night slot, each at a place (the schedule panel edits it, the
// year plan takes its texts).
#include <array>

#include "platform/FieldList.h"

// One cell of the weekly schedule.
struct WeekScheDule {
  int type = 0;      // 0 nothing, 1 "训练场", 2 "健身房", 3 "心理室", 4 "休息"
  int location = 0;  // 0 "俱乐部", 1 "城市", 2 "家庭"
  SAVE_FIELDS(WeekScheDule, type, location)
};

// The weekly schedule's part of the career record.
struct WeekPlanState {
  static constexpr int kCells = 14;
  // Cell k is weekday k % 7 + 1 (1 = Monday) and slot k / 7 (0 day, 1 night).
  std::array<WeekScheDule, kCells> weekScheDules{};
  static WeekPlanState& Running();
};
