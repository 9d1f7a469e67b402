/*
 * Checks how the game clock steps through slots, days, months and years. The clock is held in
 * static fields of GameDate that every test shares, so SetClock writes the whole state before a
 * test steps it. The game year runs from 1 August to 30 July, 364 days or exactly 52 weeks, and
 * its day and week indexes start at 0 while the month index starts at 1. The start values can only
 * be checked before something has moved the clock, so that test comes first.
 */
#include <gtest/gtest.h>

#include "calendar/GameDate.h"

namespace {

// Sets the fields independently and does not check that they agree, which lets a test build
// impossible dates. Only the weekday text is derived, from weekNumber.
void SetClock(int year, int month, int day, int weekNumber, int slot, int dayIndex, int weekIndex, int monthIndex) {
  GameDate::year = year;
  GameDate::month = month;
  GameDate::day = day;
  GameDate::weekNumber = weekNumber;
  GameDate::week = GameDate::WeekText(weekNumber);
  GameDate::currentTime = slot;
  GameDate::dayOfYearIndex = dayIndex;
  GameDate::weekOfYearIndex = weekIndex;
  GameDate::monthOfYearIndex = monthIndex;
}

}  // namespace

TEST(GameDate, ProgramStartValues) {
  EXPECT_EQ(GameDate::year, 0);
  EXPECT_EQ(GameDate::month, 8);
  EXPECT_EQ(GameDate::day, 1);
  EXPECT_EQ(GameDate::week, "周一");
  EXPECT_EQ(GameDate::monthOfYearIndex, 1);
}

TEST(GameDate, SlotsAndDayBoundaries) {
  // Slot 2 is the last of the day, so one step leads to slot 0 of the next day and moves the
  // weekday too.
  SetClock(2025, 5, 13, 2, 2, 285, 40, 10);
  GameDate::ADDCurrentTime();
  EXPECT_EQ(GameDate::day, 14);
  EXPECT_EQ(GameDate::currentTime, 0);
  EXPECT_EQ(GameDate::week, "周三");

  SetClock(2023, 2, 28, 2, 0, 211, 30, 7);
  GameDate::ADDDay();
  EXPECT_EQ(GameDate::month, 3);
  EXPECT_EQ(GameDate::day, 1);
  EXPECT_EQ(GameDate::monthOfYearIndex, 8);
  EXPECT_EQ(GameDate::dayOfYearIndex, 212);

  // August to December fill 153 entries, so 31 December is index 152. The calendar year changes
  // here while the plan's indexes run on.
  SetClock(2022, 12, 31, 6, 1, 152, 21, 5);
  GameDate::ADDDay();
  EXPECT_EQ(GameDate::year, 2023);
  EXPECT_EQ(GameDate::month, 1);
  EXPECT_EQ(GameDate::day, 1);
  EXPECT_EQ(GameDate::monthOfYearIndex, 6);
  EXPECT_EQ(GameDate::dayOfYearIndex, 153);
  EXPECT_EQ(GameDate::currentTime, 1);  // a day step keeps the slot

  // The plan ends on 30 July, and the next day restarts its indexes. The year stays 2023 because
  // it already went up on 1 January.
  SetClock(2023, 7, 30, 7, 0, 363, 51, 12);
  GameDate::ADDDay();
  EXPECT_EQ(GameDate::year, 2023);
  EXPECT_EQ(GameDate::month, 8);
  EXPECT_EQ(GameDate::day, 1);
  EXPECT_EQ(GameDate::dayOfYearIndex, 0);
  EXPECT_EQ(GameDate::weekOfYearIndex, 0);
  EXPECT_EQ(GameDate::monthOfYearIndex, 1);
  EXPECT_EQ(GameDate::weekNumber, 1);
  EXPECT_EQ(GameDate::week, "周一");
}

// Stepping 364 days crosses one New Year and a whole number of weeks, so everything but the year
// must return. The three starts cover the first day of the plan, the first day after New Year and
// the last day of the plan.
TEST(GameDate, AYearOfDaysComesBackToTheSameDay) {
  for (auto start : {std::pair{8, 1}, std::pair{1, 1}, std::pair{7, 30}}) {
    // Walking from 1 August lets the clock work out matching indexes for each start.
    SetClock(2022, 8, 1, 1, 0, 0, 0, 1);
    while (GameDate::month != start.first || GameDate::day != start.second) GameDate::ADDDay();
    int month = GameDate::month, day = GameDate::day, weekNumber = GameDate::weekNumber;
    int dayIndex = GameDate::dayOfYearIndex, weekIndex = GameDate::weekOfYearIndex;
    int monthIndex = GameDate::monthOfYearIndex, year = GameDate::year;
    bool sawJuly31 = false;
    for (int i = 0; i < 364; ++i) {
      GameDate::ADDDay();
      sawJuly31 |= GameDate::month == 7 && GameDate::day == 31;
    }
    EXPECT_FALSE(sawJuly31);
    EXPECT_EQ(GameDate::year, year + 1);
    EXPECT_EQ(GameDate::month, month);
    EXPECT_EQ(GameDate::day, day);
    EXPECT_EQ(GameDate::weekNumber, weekNumber);
    EXPECT_EQ(GameDate::dayOfYearIndex, dayIndex);
    EXPECT_EQ(GameDate::weekOfYearIndex, weekIndex);
    EXPECT_EQ(GameDate::monthOfYearIndex, monthIndex);
  }
}

// A month outside 1 to 12 must not stop the clock. Month 0 keeps its date while the day index
// still moves from 10 to 11, and month 13 rolls over to January of the next year with the day left
// at 5.
TEST(GameDate, DamagedMonthOrWeekday) {
  SetClock(2022, 0, 5, 9, 0, 10, 1, 3);
  GameDate::week = "x";
  GameDate::ADDDay();
  EXPECT_EQ(GameDate::month, 0);
  EXPECT_EQ(GameDate::day, 5);
  EXPECT_EQ(GameDate::dayOfYearIndex, 11);
  EXPECT_EQ(GameDate::weekNumber, 1);  // 10 wraps to 1
  SetClock(2022, 13, 5, 3, 0, 10, 1, 3);
  GameDate::ADDDay();
  EXPECT_EQ(GameDate::year, 2023);
  EXPECT_EQ(GameDate::month, 1);
  EXPECT_EQ(GameDate::day, 5);
}
