// The calendar screen driven as the page drives it, on a new career's plan:
// the month grid, today's marker, paging, the cell texts and pictures, and the
// jump and continue buttons.
#include <gtest/gtest.h>

#include <string>

#include "CalendarFixture.h"
#include "calendar_screens/GameCalendarMainInterface.h"
#include "calendar_screens/GameCalendarScreen.h"
#include "calendar/GameDate.h"
#include "calendar/GameSchedule.h"
#include "platform/Button.h"
#include "platform/Driver.h"
#include "platform/Image.h"
#include "platform/Runtime.h"
#include "platform/ScreenSets.h"
#include "platform/Text.h"
#include "world/DevWorld.h"

namespace {

using Entry = GameSchedule::ScheduleDate;

// Fixture that owns a running page and leaves the starting date to each test through Open. The
// calendar reads static state, the clock in GameDate and the plan in GameSchedule, so a test can
// change either directly and see the result after a redraw.
class CalendarScreen : public testing::Test {
 protected:
  // dayOfYear is the zero-based plan index, where 0 is 1 August, so 2 means 3 August; slot is the
  // part of the day. The world and clock are set before the screen set loads, because the page
  // draws its month and today's marker from them when it is first shown.
  void Open(int dayOfYear, int slot) {
    DevWorld::Build(2022, 1);
    SetClockToDayOfYear(2022, dayOfYear, slot);
    fc::ScreenSets::Register("CalendarTest", game_calendar_screen::BuildDevScreenSet);
    ASSERT_TRUE(runtime.LoadScreenSet("CalendarTest"));
    // The pointer is borrowed from the loaded screen set, so it means nothing before Open has run.
    ui = driver.Find("calendarMainPanel")->GetComponent<GameCalendarMainInterface>();
  }
  // Takes a path below calendarMainPanel and requires the press to succeed. Presses on another
  // panel, or presses that should be refused, go to the driver directly.
  void Press(const std::string& path) {
    auto result = driver.Press("calendarMainPanel/" + path);
    ASSERT_TRUE(result) << path << ": " << result.message;
  }
  // Cells are numbered by grid position, not by day of the month: day d sits in cell startIndex +
  // d - 1.
  std::string CellPath(int c) { return "calendarMainPanel/calendarGrid/cell" + std::to_string(c); }
  bool CellShown(int c) { return driver.IsShown(CellPath(c)); }
  // Reads the button's own flag, so it tells whether a day can be chosen and not whether its cell
  // is visible.
  bool CellEnabled(int c) { return ui->calendarBtn[c]->interactable; }
  std::string Text(const std::string& path) { return driver.Find(path)->GetComponent<fc::Text>()->text; }

  fc::Runtime runtime;
  // Members are constructed in declaration order, so the runtime has to stay above the driver that
  // is built from it.
  fc::Driver driver{runtime};
  GameCalendarMainInterface* ui = nullptr;
};

// Slot 1 is the night, as the time text at the end of the test spells out. August 2022 starts on a
// Monday, so startIndex is 0 and 3 August falls in cell 2.
TEST_F(CalendarScreen, ShownAtNightOfThirdAugustMarksTodayAndGreysEarlierDays) {
  Open(2, 1);
  EXPECT_EQ(ui->monthIndex, 1);
  EXPECT_EQ(ui->startIndex, 0);
  EXPECT_EQ(Text("calendarMainPanel/titleBar/dateText"), "2022年8月");
  EXPECT_TRUE(driver.IsShown(CellPath(2) + "/concreteArrangementBtn"));
  EXPECT_FALSE(driver.IsShown(CellPath(3) + "/concreteArrangementBtn"));
  // Each cell has three markers, one per slot, at 3 * cell + slot. Cell 2 at night gives 3 * 2 + 1
  // = 7, and every other marker must be transparent.
  for (int marker = 0; marker < 3 * 31; ++marker) {
    const fc::Image* image = ui->selectImages[marker];
    EXPECT_EQ(image->color.a > 0, marker == 7) << marker;
  }
  EXPECT_EQ(ui->selectImages[7]->sprite, "schedule/highlight");
  for (int c : {0, 1}) {
    EXPECT_FALSE(CellEnabled(c));
    // rfind with position 0 can only match at the very start, which makes this a prefix test.
    EXPECT_EQ(ui->calendarImages[c]->sprite.rfind("bg/calendar-past-", 0), 0u) << ui->calendarImages[c]->sprite;
  }
  EXPECT_TRUE(CellEnabled(2));
  EXPECT_EQ(ui->calendarImages[2]->sprite.find("past"), std::string::npos);
  const std::string now = Text("calendarMainPanel/currentTimeText");
  EXPECT_EQ(now, "当前时间为：2022年8月3日夜晚");
  EXPECT_EQ(Text(CellPath(2) + "/calendarBtn/day"), "3");
  // Thirty-one days from cell 0 end at cell 30, so cell 31 has no day to show.
  EXPECT_FALSE(CellShown(31));
}

// Months count from August as 1, so six presses lead to 7, February. Its first day is a Wednesday,
// which leaves cells 0 and 1 blank and puts the 28 days in cells 2 to 29.
TEST_F(CalendarScreen, FebruaryStartsOnWednesdayAndHas28Cells) {
  Open(0, 0);
  for (int i = 0; i < 6; ++i) Press("titleBar/nextMonthBtn");
  EXPECT_EQ(ui->monthIndex, 7);
  EXPECT_EQ(ui->startIndex, 2);
  EXPECT_EQ(Text("calendarMainPanel/titleBar/dateText"), "2023年2月");
  EXPECT_FALSE(CellShown(0));
  EXPECT_FALSE(CellShown(1));
  EXPECT_TRUE(CellShown(2));
  EXPECT_TRUE(CellShown(29));
  EXPECT_FALSE(CellShown(30));
  EXPECT_EQ(Text(CellPath(29) + "/calendarBtn/day"), "28");
  // A later month: every day can be chosen; no marker and no open detail.
  for (int c = 2; c <= 29; ++c) EXPECT_TRUE(CellEnabled(c)) << c;
  // Markers belong to the current day, so a month without it must leave them all transparent,
  // including any lit while August was shown.
  for (const fc::Image* marker : ui->selectImages) EXPECT_EQ(marker->color.a, 0);
}

// Paging stays inside the one plan: from July, month 12, the next page is month 1 of the same plan
// and not the August of the following year. That is why its days count as earlier once the clock
// stands in October.
TEST_F(CalendarScreen, PagingPastJulyReturnsToAugustOfThePlanWithEveryDayEarlier) {
  // August and September take 31 + 30 = 61 entries, so index 61 is the first day of October.
  Open(61, 0);  // 1 October
  ASSERT_EQ(ui->monthIndex, 3);
  Press("titleBar/lastMonthBtn");
  EXPECT_EQ(ui->monthIndex, 2);
  for (int c = ui->startIndex; c < ui->startIndex + 30; ++c) EXPECT_FALSE(CellEnabled(c)) << c;
  // A day is chosen before paging so that the later check on dayIndex proves that changing the
  // month drops the choice.
  ui->SelectDay(5);
  // From month 2, ten presses reach July at 12 and the eleventh wraps to 1.
  for (int i = 0; i < 11; ++i) Press("titleBar/nextMonthBtn");
  EXPECT_EQ(ui->monthIndex, 1);
  EXPECT_EQ(ui->dayIndex, -1);
  EXPECT_EQ(Text("calendarMainPanel/titleBar/dateText"), "2022年8月");
  for (int c = 0; c < 31; ++c) EXPECT_FALSE(CellEnabled(c)) << c;
  // The wrap works backwards as well, from month 1 to month 12.
  Press("titleBar/lastMonthBtn");
  EXPECT_EQ(ui->monthIndex, 12);
}

// The words searched for depend on the slot. The camp's psychology training is shortened in slot 0
// but shown whole in slot 1, and the slot 2 rows come back whole. A text without a known word is
// returned unchanged, and an empty one stays empty.
TEST(CalendarCellText, ShowsTheFirstKnownWordOfEachSlot) {
  struct Case {
    int slot;
    const char* text;
    const char* shown;
  } cases[] = {
      {0, "青训营技巧训练", "技巧训练"}, {0, "青训营心理训练", "心理训练"}, {0, "俱乐部心理室", "心理室"},
      {0, "俱乐部健身房", "健身房"},     {0, "家庭休息", "休息"},           {0, "旅程时间", "旅程时间"},
      {0, "", ""},                       {1, "青训营比赛日", "比赛日"},     {1, "城市训练场", "训练场"},
      {1, "青训营心理训练", "青训营心理训练"}, {2, "旅程时间", "旅程时间"}, {2, "俱乐部健身房", "俱乐部健身房"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(GameCalendarMainInterface::SlotText(c.slot, c.text), c.shown) << c.slot << " " << c.text;
}

// A day can meet several conditions at once, so the cases pair them to pin which one wins. Sunday
// beats a match, the break beats a planned activity, absence beats the break, and leave beats
// absence.
TEST(CalendarCellPicture, FollowsTheDayStatusInOrder) {
  // Builds an entry with only the date fields set; its status flags and texts keep their defaults,
  // so each case adds just what it tests.
  auto day = [](int month, int d, int weekNumber) {
    Entry e;
    e.month = month;
    e.day = d;
    e.weekNumber = weekNumber;
    return e;
  };
  Entry camp = day(9, 6, 2);
  camp.isYouthTrainingCampPlayer = true;
  Entry club = day(9, 6, 2);
  club.isClubPlayer = true;
  // Later entries are copied from earlier ones. This one keeps the camp flag, which shows that the
  // match picture 4 replaces the camp picture 0.
  Entry match = camp;
  match.time2 = "青训营比赛日";
  Entry sunday = day(9, 11, 7);
  sunday.time2 = "青训营比赛日";
  Entry breakDay = day(12, 19, 1);
  breakDay.isYouthTrainingCampPlayer = true;
  // The activity is there to be overruled: a day in the winter break gets picture 6 even with a
  // training planned.
  breakDay.time1 = "俱乐部训练场";
  Entry absentInBreak = breakDay;
  absentInBreak.isAbsenteeism = true;
  Entry leaveAndAbsent = camp;
  leaveAndAbsent.isAbsenteeism = true;
  leaveAndAbsent.isLeave = true;
  // The same 1 June entry is tried with and without national status. Without it the off season
  // hides the leave and gives 6; with it the day gives 3, or 7 when on leave. By 29 June national
  // status no longer counts and the picture is 6 again.
  Entry offSeason = day(6, 1, 4);
  offSeason.isLeave = true;
  Entry national = day(6, 1, 4);
  national.isNationalPlayer = true;
  Entry nationalLeave = national;
  nationalLeave.isLeave = true;
  Entry nationalLate = day(6, 29, 4);
  nationalLate.isNationalPlayer = true;
  struct Case {
    const char* what;
    Entry entry;
    int picture;
  } cases[] = {
      {"camp", camp, 0},           {"no status", day(9, 6, 2), 1},      {"club", club, 2},
      {"match", match, 4},         {"sunday over match", sunday, 5},    {"break over entry", breakDay, 6},
      {"absence in break", absentInBreak, 8}, {"leave over absence", leaveAndAbsent, 7},
      {"5 January", day(1, 5, 4), 6}, {"6 January", day(1, 6, 5), 1},  {"13 May", day(5, 13, 6), 1},
      {"off season, leave not drawn", offSeason, 6}, {"national window", national, 3},
      {"national window, leave", nationalLeave, 7},  {"after the window", nationalLate, 6},
  };
  for (const Case& c : cases) EXPECT_EQ(GameCalendarMainInterface::PictureOf(c.entry), c.picture) << c.what;
}

// The sprite depends on more than the date: 11 August is later than today, yet without any status
// it takes a picture from the past set. A leave day keeps its day number but blanks its activity
// texts.
TEST_F(CalendarScreen, NoStatusDaysUseTheEarlierSetAndLeaveDaysShowNoActivities) {
  Open(0, 0);
  GameSchedule::scheduleDates[10].isYouthTrainingCampPlayer = false;
  GameSchedule::scheduleDates[10].isClubPlayer = false;
  GameSchedule::scheduleDates[10].time2 = "";
  GameSchedule::scheduleDates[10].weekNumber = 4;
  GameSchedule::scheduleDates[12].isLeave = true;
  // The plan was edited behind the page's back, so the test pages away and back to make it draw
  // August again.
  Press("titleBar/nextMonthBtn");
  Press("titleBar/lastMonthBtn");
  EXPECT_EQ(ui->calendarImages[10]->sprite, "bg/calendar-past-none");
  EXPECT_EQ(ui->calendarImages[12]->sprite, "bg/calendar-leave");
  EXPECT_EQ(ui->time1[12]->text, "");
  EXPECT_EQ(ui->time3[12]->text, "");
  EXPECT_EQ(ui->day[12]->text, "13");
}

// Follows the page through its panels in one run, so each step relies on the panel the previous
// one left open.
TEST_F(CalendarScreen, PanelsPopupAndReturn) {
  Open(0, 0);
  // Opening the detail of one cell closes the one shown for today, so only one is open at a time.
  Press("calendarGrid/cell5/detailBtn");
  EXPECT_TRUE(driver.IsShown(CellPath(5) + "/concreteArrangementBtn"));
  EXPECT_FALSE(driver.IsShown(CellPath(0) + "/concreteArrangementBtn"));
  // A day is chosen first so that closing the detail can be seen to clear the choice to -1.
  ui->SelectDay(5);
  Press("calendarGrid/cell5/concreteArrangementBtn/closeBtn");
  EXPECT_FALSE(driver.IsShown(CellPath(5) + "/concreteArrangementBtn"));
  EXPECT_EQ(ui->dayIndex, -1);
  Press("titleBar/helpBtn");
  EXPECT_EQ(Text("calendarMainPanel/popupPanel/popupText"),
            "在这里，你可以点击任意日期来安排你接下来的日程，也可以选中一个你想要前往的日期来快速的模拟一段时间。");
  Press("popupPanel/popupCloseBtn");
  Press("titleBar/setScheduleBtn");
  EXPECT_TRUE(driver.IsShown("schedulePanel"));
  EXPECT_FALSE(driver.IsShown("calendarMainPanel"));
  // The schedule panel lies outside calendarMainPanel, so Press, which adds that prefix, cannot
  // reach its button.
  ASSERT_TRUE(driver.Press("schedulePanel/titleBar/closeBtn"));
  EXPECT_TRUE(driver.IsShown("calendarMainPanel"));
  Press("titleBar/closeBtn");
  EXPECT_FALSE(driver.IsShown("calendarMainPanel"));
  EXPECT_TRUE(driver.IsShown("gameMainInterfacePanel"));
  ASSERT_TRUE(driver.Press("gameMainInterfacePanel/calendarBtn"));
  EXPECT_TRUE(driver.IsShown("calendarMainPanel"));
}

// Runs through both refusals before the jump that succeeds. Each result appears in a popup that
// has to be closed before the next press on the calendar.
TEST_F(CalendarScreen, JumpToAChosenLaterDayAndRefusals) {
  Open(2, 1);  // 3 August, night
  Press("actionBar/jumpBtn");
  EXPECT_EQ(Text("calendarMainPanel/popupPanel/popupText"), "跳转失败\n（未选择想要前往的日期）");
  Press("popupPanel/popupCloseBtn");  // the message covers the calendar until it is closed
  EXPECT_FALSE(driver.Press(CellPath(1) + "/calendarBtn"));  // an earlier day cannot be chosen
  // Today's own cell is enabled and can be chosen, but jumping to it is refused, and the refusal
  // also clears the choice.
  Press("calendarGrid/cell2/calendarBtn");
  Press("actionBar/jumpBtn");
  EXPECT_EQ(Text("calendarMainPanel/popupPanel/popupText"), "跳转失败\n（不能选择跳转到当前游戏时间之前的日期）");
  EXPECT_EQ(ui->dayIndex, -1);
  Press("popupPanel/popupCloseBtn");
  Press("calendarGrid/cell3/calendarBtn");
  Press("actionBar/jumpBtn");
  EXPECT_EQ(Text("calendarMainPanel/popupPanel/popupText"), "跳转成功");
  EXPECT_EQ(GameDate::day, 4);
  // A jump lands on slot 0 of the chosen day. The marker therefore moves from 7 to 3 * 3 + 0 = 9,
  // and 3 August becomes an earlier day.
  EXPECT_EQ(GameDate::currentTime, 0);
  EXPECT_EQ(ui->dayIndex, -1);
  EXPECT_EQ(ui->selectImages[9]->color.a, 1);
  EXPECT_EQ(ui->selectImages[7]->color.a, 0);
  EXPECT_FALSE(CellEnabled(2));
}

// Continuing from the night slot goes on to slot 0 of the next day. Here that day is in another
// month, so the page has to turn as well as move the marker.
TEST_F(CalendarScreen, ContinueOnTheLastNightOfJanuaryShowsFebruary) {
  Open(183, 1);  // 31 January
  ASSERT_EQ(GameDate::month, 1);
  ASSERT_EQ(GameDate::day, 31);
  Press("actionBar/continueBtn");
  EXPECT_EQ(GameDate::month, 2);
  EXPECT_EQ(ui->monthIndex, 7);
  EXPECT_EQ(Text("calendarMainPanel/titleBar/dateText"), "2023年2月");
  // 1 February is in cell 2 because of the two blank cells before it, so the marker index uses the
  // cell and not the day.
  EXPECT_EQ(ui->selectImages[3 * 2 + 0]->color.a, 1);
}

}  // namespace
