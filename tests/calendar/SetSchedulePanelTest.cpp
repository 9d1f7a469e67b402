// The weekly schedule panel driven as the page drives it: cells, rows and
// place buttons pressed on the running screen set, checked against the cells
// and the year plan of a new career.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "CalendarFixture.h"
#include "calendar/GameSchedule.h"
#include "calendar_screens/SetSchedulePanel.h"
#include "calendar_screens/WeeklyScheduleScreen.h"
#include "platform/Driver.h"
#include "platform/Image.h"
#include "platform/Runtime.h"
#include "platform/ScreenSets.h"
#include "world/DevWorld.h"

namespace {

using Cell = SetSchedulePanel::WeekScheDule;

// Fixture with the clock on a Tuesday, so that the next day is the first Wednesday a change can
// reach. The cells in weekScheDules and the plan are static and outlive each test, so set-up has
// to bring both back to a new career.
class SchedulePanel : public testing::Test {
 protected:
  // A new career's plan with the camp calendar, today Tuesday 2 August 2022.
  void SetUp() override {
    // Building the world comes first, as the panel draws the cells when its screen set loads.
    DevWorld::Build(2022, 1);
    SetClockToDayOfYear(2022, 1);
    fc::ScreenSets::Register("ScheduleTest", weekly_schedule_screen::BuildDevScreenSet);
    ASSERT_TRUE(runtime.LoadScreenSet("ScheduleTest"));
    panel = driver.Find("schedulePanel")->GetComponent<SetSchedulePanel>();
  }

  void Press(const std::string& path) { auto result = driver.Press("schedulePanel/" + path);
    ASSERT_TRUE(result) << path << ": " << result.message; }
  // Cells 0 to 6 are Monday to Sunday in the daytime and 7 to 13 the same days at night: Wednesday
  // is cell 2 by day and cell 9 by night.
  void PressCell(int cell) { Press("dayTimeSchedule/cell" + std::to_string(cell)); }
  // Rows are training ground, gym, psychology room and rest; places are club, city and home. The
  // panel stores row + 1 as the type, because type 0 stands for an empty cell.
  void PressPlace(int row, int place) {
    Press("chooseSchedulePanel/chooseSchedule" + std::to_string(row) + "/chooseBtn" + std::to_string(row) + "/place" +
          std::to_string(place));
  }
  // Presses the row itself and not one of its places. Row 4, nothing planned, is chosen this way.
  void PressRow(int row) { Press("chooseSchedulePanel/chooseSchedule" + std::to_string(row) + "/type"); }
  const fc::Image* Picture(const std::string& path) {
    return driver.Find("schedulePanel/" + path)->GetComponent<fc::Image>();
  }
  // Tests the picture's alpha, not whether the object is shown: these pictures are hidden by
  // making them transparent.
  bool Visible(const std::string& path) { return Picture(path)->color.a > 0; }

  // The member pointer picks the slot to search, such as time1 or time2. Comparing the whole set
  // of days also catches entries written where they should not be.
  std::set<int> DaysWith(std::string GameSchedule::ScheduleDate::*slot, const std::string& text) {
    std::set<int> days;
    for (int i = 0; i < GameSchedule::kDays; ++i)
      if (GameSchedule::scheduleDates[i].*slot == text) days.insert(i);
    return days;
  }

  fc::Runtime runtime;
  fc::Driver driver{runtime};
  SetSchedulePanel* panel = nullptr;
};

// Both ends are included. Index 0 is a Monday, so Wednesdays leave remainder 2.
std::set<int> Wednesdays(int from, int to) {
  std::set<int> days;
  for (int i = from; i <= to; ++i)
    if (i % 7 == 2) days.insert(i);
  return days;
}

}  // namespace

TEST_F(SchedulePanel, ShownWithEveryCellEmptyAndTheChoiceHidden) {
  EXPECT_TRUE(driver.IsShown("schedulePanel"));
  EXPECT_FALSE(driver.IsShown("schedulePanel/chooseSchedulePanel"));
  EXPECT_FALSE(driver.IsShown("schedulePanel/confirmBtn"));
  EXPECT_FALSE(driver.IsShown("schedulePanel/helpPanel"));
  for (int i = 0; i < SetSchedulePanel::kCells; ++i) {
    std::string cell = "dayTimeSchedule/cell" + std::to_string(i);
    EXPECT_EQ(Picture(cell + "/activity")->sprite, "schedule/none");
    EXPECT_FALSE(Visible(cell + "/place"));
    EXPECT_FALSE(Visible(cell + "/highlight"));
  }
  Press("titleBar/helpBtn");
  EXPECT_TRUE(driver.IsShown("schedulePanel/helpPanel"));
}

// A weekly choice fills only the days the camp leaves free. From August until the break each
// Wednesday daytime holds a camp training, so the gym may appear only in the winter break and
// after the camp season.
TEST_F(SchedulePanel, GymOnWednesdaysFromATuesdayLeavesTheCampTrainings) {
  PressCell(2);
  EXPECT_TRUE(driver.IsShown("schedulePanel/chooseSchedulePanel"));
  EXPECT_TRUE(Visible("dayTimeSchedule/cell2/highlight"));
  PressPlace(1, 0);
  Press("confirmBtn");

  // The range yields indexes 142, 149 and 156. The second one, starting at 13 May, adds 289 to
  // 359.
  std::set<int> expected = Wednesdays(138, 157);  // the winter break
  for (int i : Wednesdays(285, 363)) expected.insert(i);  // after 12 May
  EXPECT_EQ(DaysWith(&GameSchedule::ScheduleDate::time1, "俱乐部健身房"), expected);
  EXPECT_EQ(GameSchedule::scheduleDates[2].time1, "青训营心理训练");
  // The cell remembers the choice itself, gym in row 1 as type 2, even though many of its days
  // kept their camp training.
  EXPECT_EQ(SetSchedulePanel::weekScheDules[2].type, 2);
  EXPECT_EQ(SetSchedulePanel::weekScheDules[2].location, 0);
  EXPECT_FALSE(driver.IsShown("schedulePanel/chooseSchedulePanel"));
  EXPECT_FALSE(driver.IsShown("schedulePanel/confirmBtn"));
  EXPECT_EQ(Picture("dayTimeSchedule/cell2/activity")->sprite, "schedule/gym");
  EXPECT_EQ(Picture("dayTimeSchedule/cell2/place")->sprite, "place/club-chosen");
  EXPECT_TRUE(Visible("dayTimeSchedule/cell2/place"));
  EXPECT_FALSE(Visible("dayTimeSchedule/cell2/highlight"));

  // Nothing planned clears those entries again and resets the cell.
  PressCell(2);
  // Confirming the row for nothing planned writes an empty text, which removes the personal
  // entries and leaves the camp's own. The cell goes back to type 0 and place 0.
  PressRow(4);
  Press("confirmBtn");
  EXPECT_TRUE(DaysWith(&GameSchedule::ScheduleDate::time1, "俱乐部健身房").empty());
  EXPECT_EQ(GameSchedule::scheduleDates[142].time1, "");
  EXPECT_EQ(GameSchedule::scheduleDates[2].time1, "青训营心理训练");
  EXPECT_EQ(SetSchedulePanel::weekScheDules[2].type, 0);
  EXPECT_EQ(SetSchedulePanel::weekScheDules[2].location, 0);
  EXPECT_EQ(Picture("dayTimeSchedule/cell2/activity")->sprite, "schedule/none");
  EXPECT_FALSE(Visible("dayTimeSchedule/cell2/place"));
}

// Wednesday nights are free all year, so every one from index 2 on is filled. The daytime training
// of the same day must not change.
TEST_F(SchedulePanel, RestAtHomeOnWednesdayNightsAndReopening) {
  PressCell(9);
  PressPlace(3, 2);
  Press("confirmBtn");
  EXPECT_EQ(DaysWith(&GameSchedule::ScheduleDate::time2, "家庭休息"), Wednesdays(2, 363));
  EXPECT_EQ(GameSchedule::scheduleDates[2].time1, "青训营心理训练");

  // Reopening preselects the cell's row and place.
  PressCell(0);
  // Another cell was opened just before, so the row, place and highlight seen now must come from
  // the stored cell and not from the last press.
  PressCell(9);
  EXPECT_EQ(panel->chooseScheduleType, 4);
  EXPECT_EQ(panel->chooseScheduleLocation, 2);
  EXPECT_EQ(panel->weekNumberIndex, 9);
  EXPECT_FALSE(Visible("dayTimeSchedule/cell0/highlight"));
  EXPECT_TRUE(Visible("dayTimeSchedule/cell9/highlight"));
  for (int row = 0; row < 5; ++row) {
    std::string path = "chooseSchedulePanel/chooseSchedule" + std::to_string(row);
    EXPECT_EQ(Visible(path + "/highlight"), row == 3) << row;
    // Each row draws its own place. Only the cell's row shows home; the others fall back to the
    // club.
    EXPECT_EQ(Picture(path + "/place")->sprite, row == 3 ? "place/home-chosen" : "place/club-chosen") << row;
  }
  std::string places = "chooseSchedulePanel/chooseSchedule3/chooseBtn3/place";
  EXPECT_EQ(Picture(places + "0")->sprite, "place/club");
  EXPECT_EQ(Picture(places + "2")->sprite, "place/home-chosen");
  EXPECT_EQ(Picture("chooseSchedulePanel/chooseSchedule0/chooseBtn0/place0")->sprite, "place/club-chosen");
  EXPECT_EQ(Picture("chooseSchedulePanel/chooseSchedule0/chooseBtn0/place2")->sprite, "place/home");

  // Pressing a row keeps the place its picture shows.
  PressRow(0);
  EXPECT_EQ(panel->chooseScheduleType, 1);
  EXPECT_EQ(panel->chooseScheduleLocation, 0);
  // Moves the choice to another row and place first. Going back to row 3 must then bring back
  // home, place 2, and not the city just chosen.
  PressPlace(2, 1);
  PressRow(3);
  EXPECT_EQ(panel->chooseScheduleType, 4);
  EXPECT_EQ(panel->chooseScheduleLocation, 2);
  EXPECT_TRUE(Visible("chooseSchedulePanel/chooseSchedule3/highlight"));
  EXPECT_FALSE(Visible("chooseSchedulePanel/chooseSchedule2/highlight"));
}

// A choice lives only in the panel until it is confirmed, so closing must leave both the cells and
// the plan as they were.
TEST_F(SchedulePanel, ClosingWithoutConfirmingChangesNothing) {
  // auto makes a copy here, not a reference; with a reference the comparison would check the plan
  // against itself.
  auto planBefore = GameSchedule::scheduleDates;
  PressCell(4);
  PressPlace(0, 1);
  Press("titleBar/closeBtn");
  EXPECT_FALSE(driver.IsShown("schedulePanel"));
  EXPECT_TRUE(driver.IsShown("calendarMainPanel"));
  EXPECT_EQ(SetSchedulePanel::weekScheDules[4].type, 0);
  // Cell 4 is Friday in the daytime, so time1 is the slot a stray write would have changed.
  for (int i = 0; i < GameSchedule::kDays; ++i) EXPECT_EQ(GameSchedule::scheduleDates[i].time1, planBefore[i].time1);

  // Reopened, the panel hides the unconfirmed choice and draws the cells.
  ASSERT_TRUE(driver.Press("calendarMainPanel/setScheduleBtn"));
  EXPECT_TRUE(driver.IsShown("schedulePanel"));
  EXPECT_FALSE(driver.IsShown("schedulePanel/chooseSchedulePanel"));
  EXPECT_FALSE(driver.IsShown("schedulePanel/confirmBtn"));
  EXPECT_EQ(Picture("dayTimeSchedule/cell4/activity")->sprite, "schedule/none");
}

// Uses one cell for all twelve combinations, so each confirm must also replace the text of the one
// before. The text is the place followed by the activity.
TEST_F(SchedulePanel, EveryPlaceForEveryActivity) {
  const char* activities[] = {"训练场", "健身房", "心理室", "休息"};
  const char* places[] = {"俱乐部", "城市", "家庭"};
  for (int row = 0; row < 4; ++row) {
    for (int place = 0; place < 3; ++place) {
      PressCell(8);  // Tuesday night: free all year
      PressPlace(row, place);
      Press("confirmBtn");
      EXPECT_EQ(GameSchedule::scheduleDates[8].time2, std::string(places[place]) + activities[row]);
      EXPECT_EQ(SetSchedulePanel::weekScheDules[8].type, row + 1);
      EXPECT_EQ(SetSchedulePanel::weekScheDules[8].location, place);
    }
  }
  // Today counts as well: its night holds the last combination, rest at home. Index 8, checked in
  // the loop, is the Tuesday after.
  EXPECT_EQ(GameSchedule::scheduleDates[1].time2, "家庭休息");  // today is a Tuesday
  EXPECT_EQ(SetSchedulePanel::ScheduleText(0, 0), "");
}

// The last cell is 13, so 14 is the first index past the end. The type is a valid one, which
// leaves the index as the only reason for nothing to be written.
TEST(SchedulePanelCells, ConfirmOutsideTheCellsOnlyRedraws) {
  DevWorld::Build(2022, 1);
  // This panel stands alone with no screen set loaded, so confirming has to work without any
  // pictures to draw.
  SetSchedulePanel panel;
  panel.weekNumberIndex = 14;
  panel.chooseScheduleType = 1;
  auto planBefore = GameSchedule::scheduleDates;
  panel.ConfirmSchedule();
  for (int i = 0; i < GameSchedule::kDays; ++i) EXPECT_EQ(GameSchedule::scheduleDates[i].time1, planBefore[i].time1);
  for (const Cell& cell : SetSchedulePanel::weekScheDules) EXPECT_EQ(cell.type, 0);
}
