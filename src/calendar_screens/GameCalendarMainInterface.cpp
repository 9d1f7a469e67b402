/*
 * Draws one month of the year plan into a grid of day cells and handles the screen's buttons.
 * Three fields carry the state: monthIndex is the month shown, startIndex the number of blank
 * cells before its first day, and dayIndex the chosen cell, -1 for none. GetMonthCalendar sets
 * startIndex and resets the cells before DrawEntry fills them, so entries are drawn only through
 * it. The jump and continue buttons hand over to CalendarJump and then redraw from the plan.
 */
#include "calendar_screens/GameCalendarMainInterface.h"

#include "calendar/GameDate.h"
#include "loop/CalendarJump.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/ScreenKit.h"
#include "platform/Text.h"

namespace {

// These values index both completedSprite and incompleteSprite, so a change of order here has to
// be made in both sprite sets too.
constexpr int kCampPicture = 0;
constexpr int kNoStatusPicture = 1;
constexpr int kClubPicture = 2;
constexpr int kNationalPicture = 3;
constexpr int kMatchPicture = 4;
constexpr int kSundayPicture = 5;
constexpr int kBreakPicture = 6;
constexpr int kLeavePicture = 7;
constexpr int kAbsencePicture = 8;

const char* const kHelpText =
    "在这里，你可以点击任意日期来安排你接下来的日程，也可以选中一个你想要前往的日期来快速的模拟一段时间。";
const char* const kJumpDone = "跳转成功";

// The words a cell shows in place of the whole slot text, first match wins.
const char* const kDayWords[] = {"技巧训练", "心理训练", "训练场", "健身房", "心理室", "休息"};
const char* const kNightWords[] = {"比赛日", "训练场", "健身房", "心理室", "休息"};

bool Contains(const std::string& text, const char* word) { return text.find(word) != std::string::npos; }

// Shortens "俱乐部训练场" to "训练场"; a text with none of the words, such as "旅程时间", comes back whole.
template <std::size_t N>
std::string FirstWord(const std::string& text, const char* const (&words)[N]) {
  for (const char* word : words)
    if (Contains(text, word)) return word;
  return text;
}

// 14 May to 31 July: the league season is over.
bool IsOffSeason(const GameSchedule::ScheduleDate& e) {
  return (e.month == 5 && e.day >= 14) || e.month == 6 || e.month == 7;
}

// Runs from 18 December to 5 January; the two halves are needed because the span crosses the
// year's end.
bool IsWinterBreak(const GameSchedule::ScheduleDate& e) {
  return (e.month == 12 && e.day >= 18) || (e.month == 1 && e.day <= 5);
}

// Runs from 22 May to 28 June. The national flag is set from 14 May, so a flagged day such as 20
// May still gets the break picture in PictureOf.
bool IsNationalWindow(const GameSchedule::ScheduleDate& e) {
  return (e.month == 5 && e.day >= 22) || (e.month == 6 && e.day <= 28);
}

// The pictures that a match day, a Sunday, an absence and a leave put over
// the day's status, in this order.
int OverlayPicture(const GameSchedule::ScheduleDate& e, int picture) {
  if (Contains(e.time2, "比赛日")) picture = kMatchPicture;
  // Tested after the match day, so a match on a Sunday shows the Sunday picture.
  if (e.weekNumber == 7) picture = kSundayPicture;
  return picture;
}

int AbsenceAndLeave(const GameSchedule::ScheduleDate& e, int picture) {
  if (e.isAbsenteeism) picture = kAbsencePicture;
  if (e.isLeave) picture = kLeavePicture;
  return picture;
}

const char* SlotWord(int slot) {
  switch (slot) {
    case 0: return "白天";
    case 1: return "夜晚";
    case 2: return "深夜";
    default: return "";
  }
}

}  // namespace

void GameCalendarMainInterface::OnShow() {
  monthIndex = GameDate::monthOfYearIndex;
  GetMonthCalendar(monthIndex);
}

void GameCalendarMainInterface::HelpBtn() { OpenPopupPanel(kHelpText); }

void GameCalendarMainInterface::CloseGameCalendarPanel() {
  SetShown(closePanel, false);
  SetShown(gameMainInterfacePanel, true);
}

// Months wrap within 1..12: from 11 the remainder is 0 and becomes 12, and from 12 it is 13 % 12 =
// 1. The selection is dropped because the same cell stands for another date in the new month.
void GameCalendarMainInterface::NextMonthCalendar() {
  monthIndex = (monthIndex + 1) % 12;
  if (monthIndex <= 0) monthIndex += 12;
  GetMonthCalendar(monthIndex);
  dayIndex = -1;
}

void GameCalendarMainInterface::LastMonthCalendar() {
  // From month 1 this gives 0, which the next line turns into 12.
  monthIndex = (monthIndex - 1) % 12;
  if (monthIndex <= 0) monthIndex += 12;
  GetMonthCalendar(monthIndex);
  dayIndex = -1;
}

void GameCalendarMainInterface::SelectDay(int index) { dayIndex = index; }

// Closes every detail panel before opening one, so at most one is open; an index outside the grid
// just closes them all.
void GameCalendarMainInterface::OpenConcreteArrangementBtn(int index) {
  for (fc::Node* panel : concreteArrangementBtn) SetShown(panel, false);
  if (index >= 0 && index < kCells) SetShown(concreteArrangementBtn[index], true);
}

void GameCalendarMainInterface::CloseConcreteArrangementBtn(int index) {
  if (index >= 0 && index < kCells) SetShown(concreteArrangementBtn[index], false);
  dayIndex = -1;
}

void GameCalendarMainInterface::OpenSetSchedulePanel() {
  SetShown(setSchedulePanel, true);
  SetShown(closePanel, false);
}

void GameCalendarMainInterface::OpenPopupPanel(const std::string& str) {
  if (popupText) popupText->text = str;
  SetShown(popupPanel, true);
}

std::string GameCalendarMainInterface::GetCurrentTime() const {
  return "当前时间为：" + std::to_string(GameDate::year) + "年" + std::to_string(GameDate::month) + "月" +
         std::to_string(GameDate::day) + "日" + SlotWord(GameDate::currentTime);
}

void GameCalendarMainInterface::JumpDateCalendar() {
  CalendarJump::Outcome out = CalendarJump::JumpDateCalendar(monthIndex, dayIndex, startIndex);
  // The popup text doubles as the success signal, so kJumpDone must equal the text CalendarJump
  // returns, or the month is not redrawn after a jump.
  if (out.popup == kJumpDone) GetMonthCalendar(monthIndex);
  if (!out.popup.empty()) OpenPopupPanel(out.popup);
  dayIndex = -1;
}

void GameCalendarMainInterface::ContinueGameBtn() {
  dayIndex = -1;
  CalendarJump::Outcome out = CalendarJump::ContinueGameBtn();
  // Takes the month from the outcome, since the month on show may be another one than the game has
  // reached.
  monthIndex = out.monthIndex;
  GetMonthCalendar(monthIndex);
}

std::string GameCalendarMainInterface::SlotText(int slot, const std::string& text) {
  if (slot == 0) return FirstWord(text, kDayWords);
  if (slot == 1) return FirstWord(text, kNightWords);
  return text;
}

// Later rules cover earlier ones. In season the status picture gives way to match day, Sunday,
// winter break, absence and leave, in that order, so a match on 20 December shows the break but a
// leave that day shows the leave. Off season the break returns at once, even for a leave, unless
// the national flag and window both hold.
int GameCalendarMainInterface::PictureOf(const GameSchedule::ScheduleDate& e) {
  if (IsOffSeason(e)) {
    if (!e.isNationalPlayer || !IsNationalWindow(e)) return kBreakPicture;
    return AbsenceAndLeave(e, OverlayPicture(e, kNationalPicture));
  }
  int picture = e.isYouthTrainingCampPlayer ? kCampPicture : e.isClubPlayer ? kClubPicture : kNoStatusPicture;
  picture = OverlayPicture(e, picture);
  if (IsWinterBreak(e)) picture = kBreakPicture;
  return AbsenceAndLeave(e, picture);
}

// An invalid month has no entries and leaves the screen as it was. Otherwise every cell is reset
// before drawing, because the nodes are reused and would keep the state of the month shown before.
void GameCalendarMainInterface::GetMonthCalendar(int month) {
  const std::vector<GameSchedule::ScheduleDate> entries = GameSchedule::GetMonthCalendar(month);
  if (entries.empty()) return;
  const GameSchedule::ScheduleDate& first = entries.front();
  if (dateText) dateText->text = std::to_string(first.year) + "年" + std::to_string(first.month) + "月";
  // A month starting on Wednesday, weekday 3, leaves cells 0 and 1 blank and puts its first day in
  // cell 2.
  startIndex = first.weekNumber - 1;
  for (int c = 0; c < kCells; ++c) {
    SetShown(calendarCells[c], c >= startIndex);
    if (calendarBtn[c]) calendarBtn[c]->interactable = c >= startIndex;
    SetShown(concreteArrangementBtn[c], false);
  }
  for (fc::Image* marker : selectImages) {
    if (!marker) continue;
    marker->sprite = "";
    marker->color = fc::Color::Clear();
  }
  if (monthIndex == GameDate::monthOfYearIndex) {
    const int today = startIndex + GameDate::day - 1;
    if (today >= 0 && today < kCells) SetShown(concreteArrangementBtn[today], true);
    // Each cell owns three markers, one per time slot: in a month with startIndex 2, the night
    // slot of day 10 is cell 11 and marker 3 * 11 + 1 = 34.
    const int marker = 3 * today + GameDate::currentTime;
    if (marker >= 0 && marker < 3 * kCells && selectImages[marker]) {
      selectImages[marker]->sprite = selectSprite;
      selectImages[marker]->color = fc::Color::White();
    }
  }
  for (const GameSchedule::ScheduleDate& entry : entries) DrawEntry(month, entry);
  // Hides the cells after the last day; with startIndex 2 and 30 entries that begins at cell 32.
  for (int c = startIndex + static_cast<int>(entries.size()); c < kCells; ++c) SetShown(calendarCells[c], false);
  if (currentTimeText) currentTimeText->text = GetCurrentTime();
}

void GameCalendarMainInterface::DrawEntry(int month, const GameSchedule::ScheduleDate& entry) {
  const int c = startIndex + entry.day - 1;
  if (c < 0 || c >= kCells) return;
  // Compares positions in the game year, not calendar months, so January, position 6, counts as
  // later than August, position 1. Today itself is not earlier and stays clickable.
  const bool earlier =
      month < GameDate::monthOfYearIndex || (month == GameDate::monthOfYearIndex && entry.day < GameDate::day);
  if (earlier && calendarBtn[c]) calendarBtn[c]->interactable = false;
  const int picture = PictureOf(entry);
  // Past days and days without a status take their picture from incompleteSprite, the others from
  // completedSprite.
  const auto& sprites = (earlier || picture == kNoStatusPicture) ? incompleteSprite : completedSprite;
  if (calendarImages[c]) calendarImages[c]->sprite = sprites[picture];

  // A leave day keeps its day number and shows no activities.
  if (day[c]) day[c]->text = std::to_string(entry.day);
  // The texts are blanked rather than skipped, or the cell would keep the activities of the month
  // drawn before.
  if (entry.isLeave) {
    for (fc::Text* text : {time1[c], time2[c], time3[c]})
      if (text) text->text = "";
  } else {
    if (time1[c]) time1[c]->text = SlotText(0, entry.time1);
    if (time2[c]) time2[c]->text = SlotText(1, entry.time2);
    if (time3[c]) time3[c]->text = SlotText(2, entry.time3);
  }
  // The detail panel gets the full slot texts, even on a leave day, while the cell shows only the
  // shortened words.
  if (concreteArrangementText[c])
    concreteArrangementText[c]->text = std::to_string(entry.month) + "月" + std::to_string(entry.day) + "日 " +
                                       GameDate::WeekText(entry.weekNumber) + "\n白天：" + entry.time1 +
                                       "\n夜晚：" + entry.time2 + "\n深夜：" + entry.time3;
}
