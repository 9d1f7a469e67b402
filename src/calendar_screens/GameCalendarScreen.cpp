/*
 * Builds the month calendar as a tree of nodes and stores the widgets it makes in a
 * GameCalendarMainInterface component, whose methods the buttons call. Build creates the panel and
 * the component first, then the title bar, the grid of cells, the action bar and the popup; date
 * and slot texts start empty for the component to fill. BuildDevScreenSet puts that calendar
 * beside the weekly schedule panel and a bare main screen, then links them so that the user can
 * move between them. The button callbacks keep a pointer or reference to the component, so it has
 * to live as long as its buttons.
 */
#include "calendar_screens/GameCalendarScreen.h"

#include <string>

#include "calendar_screens/GameCalendarMainInterface.h"
#include "calendar_screens/SetSchedulePanel.h"
#include "calendar_screens/WeeklyScheduleScreen.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/ScreenKit.h"
#include "platform/Text.h"
#include "world/DevWorld.h"
#include "game/LoadPlayer.h"

namespace game_calendar_screen {
namespace {

using fc::Hidden;

const fc::Kit kit = fc::Kit().ButtonSize(26);

// Background pictures by the day's status; earlier days use the "past-" set.
const char* const kPictureNames[GameCalendarMainInterface::kPictures] = {
    "camp", "none", "club", "national", "match", "sunday", "break", "leave", "absence"};
// Monday comes first, so column 0 of the grid is Monday and a month that starts on a Wednesday has
// its 1st in cell 2.
const char* const kWeekdayTexts[] = {"周一", "周二", "周三", "周四", "周五", "周六", "周日"};
const char* const kSlotLabels[] = {"白", "夜", "深"};

// Every widget of cell c is stored under the same index c, which keeps the component's arrays
// parallel. The callbacks copy c but refer to ui, so a press still reaches the right cell after
// the building loop has moved on.
void BuildCell(fc::Node& grid, GameCalendarMainInterface& ui, int c) {
  fc::Node* cell = kit.Box(grid, "cell" + std::to_string(c), "column", 168);
  ui.calendarCells[c] = cell;
  fc::Node* button = kit.Box(*cell, "calendarBtn", "column", 168, 130);
  auto* press = button->AddComponent<fc::Button>();
  press->onClick.AddPersistentListener([&ui, c] { ui.SelectDay(c); });
  ui.calendarBtn[c] = press;
  ui.calendarImages[c] = button->AddComponent<fc::Image>("bg/calendar-none");
  ui.day[c] = kit.Text(*button, "day", "", 26);
  std::array<fc::Text*, 3> slots{};
  for (int s = 0; s < 3; ++s) {
    fc::Node* row = kit.Box(*button, "slot" + std::to_string(s), "row");
    fc::Node* marker = kit.Box(*row, "selectImage", "column", 22, 22);
    // Markers share one flat array: slot 2 of cell 5 is entry 3 * 5 + 2 = 17. The picture starts
    // transparent, so no slot looks marked before the component colours one.
    ui.selectImages[3 * c + s] = marker->AddComponent<fc::Image>("", fc::Color::Clear());
    kit.Text(*row, "label", kSlotLabels[s], 18);
    slots[s] = kit.Text(*row, "time" + std::to_string(s + 1), "", 20);
  }
  // The component has three separate arrays for the slot texts, so the loop gathers them by slot
  // number and they are handed over here.
  ui.time1[c] = slots[0];
  ui.time2[c] = slots[1];
  ui.time3[c] = slots[2];
  kit.Button(*cell, "detailBtn", "详情", [&ui, c] { ui.OpenConcreteArrangementBtn(c); });
  fc::Node* detail = Hidden(kit.Box(*cell, "concreteArrangementBtn", "column", 168));
  fc::Fill(*detail, fc::Color{1, 1, 0.92f, 1});
  ui.concreteArrangementText[c] = kit.Text(*detail, "detailText", "", 18);
  kit.Button(*detail, "closeBtn", "收起", [&ui, c] { ui.CloseConcreteArrangementBtn(c); });
  ui.concreteArrangementBtn[c] = detail;
}

// Heading and grid both have seven columns, which lines the weekdays up with the cells. Position
// comes from the order of adding: cell 16 lands in row 16 / 7 = 2 and column 16 % 7 = 2, a
// Wednesday.
void BuildGrid(fc::Node& panel, GameCalendarMainInterface& ui) {
  fc::Node* head = kit.Box(panel, "weekHead", "grid:7");
  for (const char* weekday : kWeekdayTexts) kit.Text(*head, std::string("head") + weekday, weekday, 22);
  fc::Node* grid = kit.Box(panel, "calendarGrid", "grid:7");
  for (int c = 0; c < GameCalendarMainInterface::kCells; ++c) BuildCell(*grid, ui, c);
}

void BuildPopup(fc::Node& panel, GameCalendarMainInterface& ui) {
  fc::Node* popup = kit.Panel(panel, "popupPanel", "popup");
  ui.popupText = kit.Text(*popup, "popupText", "", 26);
  kit.Closer(*popup, "popupCloseBtn", "关闭");
  ui.popupPanel = popup;
}

// The developer set's bare main screen: today's date and a way back.
class DevMainPanel : public fc::Component {
 public:
  GameCalendarMainInterface* calendar = nullptr;
  fc::Text* dateText = nullptr;
  // The date is read again at each showing, so a jump made in the calendar is visible on return.
  // The checks cover a showing before BuildDevMain has set both pointers.
  void OnShow() override {
    if (dateText && calendar) dateText->text = calendar->GetCurrentTime();
  }
};

// Needs ui.closePanel to be set already, because the button copies that pointer when it is made;
// call it after Build.
void BuildDevMain(fc::Node& root, GameCalendarMainInterface& ui) {
  fc::Node* main = kit.Panel(root, "gameMainInterfacePanel", "screen");
  auto* panel = main->AddComponent<DevMainPanel>();
  panel->calendar = &ui;
  kit.Text(*main, "title", "主界面（开发用）", 36);
  panel->dateText = kit.Text(*main, "dateText", "", 26);
  fc::Node* calendar = ui.closePanel;
  kit.Button(*main, "calendarBtn", "日历", [main, calendar] {
    main->Hide();
    calendar->Show();
  });
  ui.gameMainInterfacePanel = main;
}

}  // namespace

void Build(fc::Node& parent) {
  fc::Node* panel = kit.Panel(parent, "calendarMainPanel", "screen");
  auto* ui = panel->AddComponent<GameCalendarMainInterface>();
  ui->closePanel = panel;
  ui->selectSprite = "schedule/highlight";
  for (int i = 0; i < GameCalendarMainInterface::kPictures; ++i) {
    // Both sets use the same index, so picture 4 is "bg/calendar-match" or
    // "bg/calendar-past-match". The order of kPictureNames therefore has to agree with the numbers
    // PictureOf returns.
    ui->completedSprite[i] = std::string("bg/calendar-") + kPictureNames[i];
    ui->incompleteSprite[i] = std::string("bg/calendar-past-") + kPictureNames[i];
  }

  fc::Node* bar = kit.Box(*panel, "titleBar", "row");
  kit.Button(*bar, "lastMonthBtn", "上个月", [ui] { ui->LastMonthCalendar(); });
  ui->dateText = kit.Text(*bar, "dateText", "", 36);
  kit.Button(*bar, "nextMonthBtn", "下个月", [ui] { ui->NextMonthCalendar(); });
  kit.Button(*bar, "helpBtn", "帮助", [ui] { ui->HelpBtn(); });
  kit.Button(*bar, "setScheduleBtn", "每周日程", [ui] { ui->OpenSetSchedulePanel(); });
  kit.Button(*bar, "closeBtn", "返回", [ui] { ui->CloseGameCalendarPanel(); });
  ui->currentTimeText = kit.Text(*panel, "currentTimeText", "", 26);
  BuildGrid(*panel, *ui);
  fc::Node* actions = kit.Box(*panel, "actionBar", "row");
  kit.Button(*actions, "jumpBtn", "跳转到选中日期", [ui] { ui->JumpDateCalendar(); });
  kit.Button(*actions, "continueBtn", "继续", [ui] { ui->ContinueGameBtn(); });
  BuildPopup(*panel, *ui);
}

void BuildDevScreenSet(fc::Node& root) {
  // An existing career is kept; a world is built just when there is no player yet.
  if (!LoadPlayer::playerCharacter) DevWorld::Build(2022, 1);
  Build(root);
  fc::Node* calendar = root.FindChild("calendarMainPanel");
  auto* ui = calendar->GetComponent<GameCalendarMainInterface>();
  weekly_schedule_screen::Build(root);
  fc::Node* schedule = root.FindChild("schedulePanel");
  // The weekly panel is built visible, but this set starts on the calendar, so it is switched off
  // here.
  schedule->SetActiveFlag(false);
  schedule->GetComponent<SetSchedulePanel>()->calendarMainPanel = calendar;
  ui->setSchedulePanel = schedule;
  BuildDevMain(root, *ui);
  calendar->SetActiveFlag(true);
}

}  // namespace game_calendar_screen
