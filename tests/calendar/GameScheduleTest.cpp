/*
 * Checks the year plan, a static array with one entry for each of the 364 days from 1 August to 30
 * July. Entry 0 is a Monday, so index % 7 + 1 gives an entry's weekday number. Tests first rebuild
 * a bare plan, because the array and the clock keep what earlier tests left in them, and then move
 * the clock to the day they need. Slices of the plan are copies, while personal activities are
 * written into the plan itself.
 */
#include <gtest/gtest.h>

#include "CalendarFixture.h"
#include "calendar/GameSchedule.h"

namespace {

using Entry = GameSchedule::ScheduleDate;

// Returns a reference into the live plan, so it shows later changes too.
const Entry& At(int index) { return GameSchedule::scheduleDates[index]; }

void ExpectDate(const Entry& e, int year, int month, int day, int weekNumber) {
  EXPECT_EQ(e.year, year);
  EXPECT_EQ(e.month, month);
  EXPECT_EQ(e.day, day);
  EXPECT_EQ(e.weekNumber, weekNumber);
}

// Puts the clock on day 0 before the plan is built, so that entry 0 and the clock stand for the
// same day.
void BarePlanOn1August2022() {
  SetClockToDayOfYear(2022, 0);
  GameSchedule::CreatYearCalendar();
}

}  // namespace

TEST(GameSchedule, BarePlanFollowsTheGameCalendar) {
  // Leaves old values in one entry to prove that building the plan clears texts and flags and does
  // not just set dates.
  GameSchedule::scheduleDates[5].time1 = "old";
  GameSchedule::scheduleDates[5].isLeave = true;
  BarePlanOn1August2022();
  ExpectDate(At(0), 2022, 8, 1, 1);
  // The indexes checked are the edges of months. January starts at 153, February at 153 + 31 =
  // 184, and March at 184 + 28 = 212.
  ExpectDate(At(152), 2022, 12, 31, 6);
  ExpectDate(At(153), 2023, 1, 1, 7);
  ExpectDate(At(184), 2023, 2, 1, 3);
  ExpectDate(At(211), 2023, 2, 28, 2);
  ExpectDate(At(212), 2023, 3, 1, 3);
  ExpectDate(At(363), 2023, 7, 30, 7);
  for (const Entry& e : GameSchedule::scheduleDates) {
    EXPECT_EQ(e.time1, "");
    EXPECT_EQ(e.time2, "");
    EXPECT_EQ(e.time3, "休息");
    EXPECT_FALSE(e.isLeave || e.isAbsenteeism || e.isYouthTrainingCampPlayer || e.isClubPlayer ||
                 e.isNationalPlayer);
  }
  // Entry k is the day the clock reaches after k day steps.
  for (int k = 1; k < GameSchedule::kDays; ++k) {
    // The plan and the clock each have their own day step, and this keeps the two in agreement
    // over the whole year.
    GameDate::ADDDay();
    ExpectDate(At(k), GameDate::year, GameDate::month, GameDate::day, GameDate::weekNumber);
  }
}

// An entry steps by itself, without the clock or the array. The weekday is simply counted on from
// the given number, 7 going to 1, so these dates need not carry their real weekdays.
TEST(GameSchedule, EntryDayStepWrapsMonthsYearAndWeekday) {
  auto make = [](int year, int month, int day, int weekNumber) {
    Entry e;
    e.year = year;
    e.month = month;
    e.day = day;
    e.weekNumber = weekNumber;
    return e;
  };
  Entry e = make(2022, 12, 31, 7);
  e.ADDDay();
  ExpectDate(e, 2023, 1, 1, 1);
  e = make(2023, 2, 28, 3);
  e.ADDDay();
  ExpectDate(e, 2023, 3, 1, 4);
  e = make(2023, 7, 30, 7);
  e.ADDDay();
  ExpectDate(e, 2023, 8, 1, 1);  // the plan itself never reaches 31 July
}

// Months are numbered from August as 1, weeks from 0. A number outside the plan gives an empty
// result.
TEST(GameSchedule, MonthAndWeekSlices) {
  BarePlanOn1August2022();
  struct Case {
    int month, first, count;
  };
  // first is the sum of the months before it: for December, 31 + 30 + 31 + 30 = 122. July has 30
  // days here, so it starts at 364 - 30 = 334.
  for (Case c : {Case{1, 0, 31}, Case{2, 31, 30}, Case{5, 122, 31}, Case{6, 153, 31}, Case{7, 184, 28},
                 Case{12, 334, 30}}) {
    auto days = GameSchedule::GetMonthCalendar(c.month);
    ASSERT_EQ(static_cast<int>(days.size()), c.count) << c.month;
    EXPECT_EQ(days.front().day, 1);
    EXPECT_EQ(days.front().month, At(c.first).month);
    EXPECT_EQ(days.back().day, c.count);
  }
  EXPECT_TRUE(GameSchedule::GetMonthCalendar(0).empty());
  EXPECT_TRUE(GameSchedule::GetMonthCalendar(13).empty());

  // Copies: changing one leaves the plan alone.
  auto february = GameSchedule::GetMonthCalendar(7);
  february[0].time1 = "x";
  EXPECT_EQ(At(184).time1, "");

  // Week 51 is the last one and starts at index 51 * 7 = 357, Monday 24 July.
  auto week = GameSchedule::GetWeekCalendar(51);
  ASSERT_EQ(week.size(), 7u);
  ExpectDate(week[0], 2023, 7, 24, 1);
  EXPECT_TRUE(GameSchedule::GetWeekCalendar(52).empty());
  EXPECT_TRUE(GameSchedule::GetWeekCalendar(-1).empty());
}

// The call takes a weekday number, a slot and a text, and writes that text on each such weekday
// from today to the end of the plan. A slot is written only if it is empty or holds a personal
// activity; camp trainings, match days and travel stay.
TEST(GameSchedule, PersonalBrokerWritesOnlyFreeOrPersonalSlotsFromToday) {
  BarePlanOn1August2022();
  // Index 100 is Wednesday 9 November; 107 is one week later.
  GameSchedule::scheduleDates[107].time1 = "青训营心理训练";
  // Three Wednesdays get different contents: a camp training at 107, a personal activity at 114
  // and travel at 121. Only the one at 114 may be replaced.
  GameSchedule::scheduleDates[114].time1 = "城市训练场";
  GameSchedule::scheduleDates[121].time1 = "旅程时间";
  GameSchedule::scheduleDates[93].time1 = "earlier";
  SetClockToDayOfYear(2022, 100);
  GameSchedule::PersonalBroker(3, 0, "俱乐部健身房");
  EXPECT_EQ(At(100).time1, "俱乐部健身房");
  EXPECT_EQ(At(107).time1, "青训营心理训练");
  EXPECT_EQ(At(114).time1, "俱乐部健身房");
  EXPECT_EQ(At(121).time1, "旅程时间");
  EXPECT_EQ(At(93).time1, "earlier");
  // 359 is the last Wednesday of the plan, 37 weeks after index 100.
  EXPECT_EQ(At(359).time1, "俱乐部健身房");
  EXPECT_EQ(At(101).time1, "");  // a Thursday
  EXPECT_EQ(At(100).time2, "");

  // An empty text clears by the same rule, so personal activities go and the camp training stays.
  GameSchedule::PersonalBroker(3, 0, "");
  EXPECT_EQ(At(100).time1, "");
  EXPECT_EQ(At(114).time1, "");
  EXPECT_EQ(At(107).time1, "青训营心理训练");

  // Slot 1 keeps a match day; slot 2 holds "休息" and is not written.
  GameSchedule::scheduleDates[103].time2 = "青训营比赛日";
  GameSchedule::PersonalBroker(6, 1, "家庭休息");
  EXPECT_EQ(At(103).time2, "青训营比赛日");
  EXPECT_EQ(At(110).time2, "家庭休息");
  GameSchedule::PersonalBroker(6, 2, "俱乐部训练场");
  // There is no slot 3, and such a call must change nothing. The empty time1 afterwards shows that
  // neither call ended up in slot 0.
  GameSchedule::PersonalBroker(6, 3, "俱乐部训练场");
  EXPECT_EQ(At(110).time3, "休息");
  EXPECT_EQ(At(110).time1, "");
}

// Both ends of the window count. With today at index 20 and 7 days back, it covers indexes 13 to
// 20, 14 to 21 August. The year must match, and a negative length matches nothing.
TEST(GameSchedule, DateWindowCoversTodayAndTheDaysBefore) {
  BarePlanOn1August2022();
  SetClockToDayOfYear(2022, 20);  // 21 August
  EXPECT_TRUE(GameSchedule::IsGameDateBeforeOfTime(2022, 8, 21, 7));
  EXPECT_TRUE(GameSchedule::IsGameDateBeforeOfTime(2022, 8, 14, 7));
  EXPECT_FALSE(GameSchedule::IsGameDateBeforeOfTime(2022, 8, 13, 7));
  EXPECT_FALSE(GameSchedule::IsGameDateBeforeOfTime(2022, 8, 22, 7));
  EXPECT_FALSE(GameSchedule::IsGameDateBeforeOfTime(2021, 8, 21, 7));
  EXPECT_FALSE(GameSchedule::IsGameDateBeforeOfTime(2022, 8, 21, -1));
  // Seven days before index 3 would start at -4, so the window has to stop at the first entry, 1
  // August.
  SetClockToDayOfYear(2022, 3);
  EXPECT_TRUE(GameSchedule::IsGameDateBeforeOfTime(2022, 8, 1, 7));
  EXPECT_TRUE(GameSchedule::IsGameDateBeforeOfTime(2022, 8, 4, 7));
  EXPECT_FALSE(GameSchedule::IsGameDateBeforeOfTime(2022, 7, 28, 7));  // not in this plan
}
