/*
 * Builds the calendar screen as a tree of nodes and hands the parts to its interface component,
 * which does the actual calendar work. Build creates the panel, its component and the pictures,
 * then the title bar, the grid of day cells, the action bar and the popup; the buttons only
 * forward to the component's methods. The developer set adds the weekly schedule and a plain main
 * screen, then links the panels to each other. The linking relies on child names and on fields
 * filled by earlier steps, so the order of the calls matters.
 */
#include "calendar/GameCalendarScreen.h"

#include <string>

#include "calendar/GameCalendarMainInterface.h"
#include "calendar/SetSchedulePanel.h"
#include "calendar/WeeklyScheduleScreen.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Layout.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "world/DevWorld.h"
#include "world/LoadPlayer.h"

namespace game_calendar_screen {
namespace {

// Background pictures by the day's status; earlier days use the "past-" set.
const char* const kPictureNames[GameCalendarMainInterface::kPictures] = {
    "camp", "none", "club", "national", "match", "sunday", "break", "leave", "absence"};
// Monday comes first, and the order must match the columns in which the day cells are placed.
const char* const kWeekdayTexts[] = {"周一", "周二", "周三", "周四", "周五", "周六", "周日"};
// One label per time slot, in the order of time1, time2 and time3.
const char* const kSlotLabels[] = {"白", "夜", "深"};

fc::Node* AddLayout(fc::Node& parent, const std::string& name, const std::string& kind, int width = 0,
                    int height = 0) {
  fc::Node* node = parent.AddChild(name);
  auto* layout = node->AddComponent<fc::Layout>(kind);
  layout->width = width;
  layout->height = height;
  return node;
}

fc::Text* AddText(fc::Node& parent, const std::string& name, const std::string& text, int size = 28) {
  return parent.AddChild(name)->AddComponent<fc::Text>(text, size);
}

// The handler is copied into the listener, so it should capture pointers or values, not locals of
// the builder. An empty label adds no text component.
template <class F>
fc::Node* AddButton(fc::Node& parent, const std::string& name, const std::string& label, F onClick) {
  fc::Node* node = parent.AddChild(name);
  node->AddComponent<fc::Button>()->onClick.AddPersistentListener(onClick);
  if (!label.empty()) node->AddComponent<fc::Text>(label, 26);
  return node;
}

// Fills entry c of each per-cell array in the component. The listeners take c by value because it
// is a parameter that is gone when they run, while ui refers to the component on the panel that
// holds these cells.
void BuildCell(fc::Node& grid, GameCalendarMainInterface& ui, int c) {
  fc::Node* cell = AddLayout(grid, "cell" + std::to_string(c), "column", 168);
  ui.calendarCells[c] = cell;
  fc::Node* button = AddLayout(*cell, "calendarBtn", "column", 168, 130);
  auto* press = button->AddComponent<fc::Button>();
  press->onClick.AddPersistentListener([&ui, c] { ui.SelectDay(c); });
  ui.calendarBtn[c] = press;
  ui.calendarImages[c] = button->AddComponent<fc::Image>("bg/calendar-none");
  ui.day[c] = AddText(*button, "day", "", 26);
  // Collected in an array first because the component keeps the three slots in separate fields.
  std::array<fc::Text*, 3> slots{};
  for (int s = 0; s < 3; ++s) {
    fc::Node* row = AddLayout(*button, "slot" + std::to_string(s), "row");
    fc::Node* marker = AddLayout(*row, "selectImage", "column", 22, 22);
    // Markers lie in one flat array, three to a cell: slot 2 of cell 4 is entry 14. They start
    // clear, so no slot looks selected.
    ui.selectImages[3 * c + s] = marker->AddComponent<fc::Image>("", fc::Color::Clear());
    AddText(*row, "label", kSlotLabels[s], 18);
    slots[s] = AddText(*row, "time" + std::to_string(s + 1), "", 20);
  }
  ui.time1[c] = slots[0];
  ui.time2[c] = slots[1];
  ui.time3[c] = slots[2];
  // Placed beside the day button, not inside it, so that opening the details is a separate control
  // from selecting the day.
  AddButton(*cell, "detailBtn", "详情", [&ui, c] { ui.OpenConcreteArrangementBtn(c); });
  fc::Node* detail = AddLayout(*cell, "concreteArrangementBtn", "column", 168);
  detail->AddComponent<fc::Image>("", fc::Color{1, 1, 0.92f, 1});
  ui.concreteArrangementText[c] = AddText(*detail, "detailText", "", 18);
  AddButton(*detail, "closeBtn", "收起", [&ui, c] { ui.CloseConcreteArrangementBtn(c); });
  // The detail box starts closed; the component gets the node itself so that it can switch it on
  // and off.
  detail->SetActiveFlag(false);
  ui.concreteArrangementBtn[c] = detail;
}

void BuildGrid(fc::Node& panel, GameCalendarMainInterface& ui) {
  fc::Node* head = AddLayout(panel, "weekHead", "grid:7");
  // The weekday is part of the node name, which keeps the seven heading names distinct.
  for (const char* weekday : kWeekdayTexts) AddText(*head, std::string("head") + weekday, weekday, 22);
  fc::Node* grid = AddLayout(panel, "calendarGrid", "grid:7");
  // Cells fill the seven columns row by row, so cell 9 is in the second row under 周三.
  for (int c = 0; c < GameCalendarMainInterface::kCells; ++c) BuildCell(*grid, ui, c);
}

void BuildPopup(fc::Node& panel, GameCalendarMainInterface& ui) {
  fc::Node* popup = AddLayout(panel, "popupPanel", "popup");
  popup->AddComponent<fc::Image>("", fc::Color{0.96f, 0.95f, 0.9f, 1});
  ui.popupText = AddText(*popup, "popupText", "", 26);
  // Captures the node pointer by value, since the local variable is gone when the button is
  // pressed.
  AddButton(*popup, "popupCloseBtn", "关闭", [popup] { popup->Hide(); });
  popup->SetActiveFlag(false);
  ui.popupPanel = popup;
}

// The developer set's bare main screen: today's date and a way back.
class DevMainPanel : public fc::Component {
 public:
  // Both pointers are set by BuildDevMain after the component is created, which is why OnShow
  // tests them.
  GameCalendarMainInterface* calendar = nullptr;
  fc::Text* dateText = nullptr;
  void OnShow() override {
    // Read again at each showing, so the date is current after days have passed in the calendar.
    if (dateText && calendar) dateText->text = calendar->GetCurrentTime();
  }
};

void BuildDevMain(fc::Node& root, GameCalendarMainInterface& ui) {
  fc::Node* main = AddLayout(root, "gameMainInterfacePanel", "screen");
  main->AddComponent<fc::Image>("", fc::Color{0.96f, 0.95f, 0.9f, 1});
  auto* panel = main->AddComponent<DevMainPanel>();
  panel->calendar = &ui;
  AddText(*main, "title", "主界面（开发用）", 36);
  panel->dateText = AddText(*main, "dateText", "", 26);
  // Build must have run before, because it sets closePanel, the panel this button brings back.
  fc::Node* calendar = ui.closePanel;
  AddButton(*main, "calendarBtn", "日历", [main, calendar] {
    main->Hide();
    calendar->Show();
  });
  // Starts inactive, as the developer set opens on the calendar.
  main->SetActiveFlag(false);
  ui.gameMainInterfacePanel = main;
}

}  // namespace

void Build(fc::Node& parent) {
  fc::Node* panel = AddLayout(parent, "calendarMainPanel", "screen");
  panel->AddComponent<fc::Image>("", fc::Color{0.96f, 0.95f, 0.9f, 1});
  auto* ui = panel->AddComponent<GameCalendarMainInterface>();
  // The panel is its own closePanel, so the component can hide the screen it belongs to.
  ui->closePanel = panel;
  ui->selectSprite = "schedule/highlight";
  for (int i = 0; i < GameCalendarMainInterface::kPictures; ++i) {
    // Both sets share one index: entry 4 gives "bg/calendar-match" and "bg/calendar-past-match".
    // The order of the names must therefore stay that of the status numbers.
    ui->completedSprite[i] = std::string("bg/calendar-") + kPictureNames[i];
    ui->incompleteSprite[i] = std::string("bg/calendar-past-") + kPictureNames[i];
  }

  fc::Node* bar = AddLayout(*panel, "titleBar", "row");
  AddButton(*bar, "lastMonthBtn", "上个月", [ui] { ui->LastMonthCalendar(); });
  ui->dateText = AddText(*bar, "dateText", "", 36);
  AddButton(*bar, "nextMonthBtn", "下个月", [ui] { ui->NextMonthCalendar(); });
  AddButton(*bar, "helpBtn", "帮助", [ui] { ui->HelpBtn(); });
  AddButton(*bar, "setScheduleBtn", "每周日程", [ui] { ui->OpenSetSchedulePanel(); });
  AddButton(*bar, "closeBtn", "返回", [ui] { ui->CloseGameCalendarPanel(); });
  ui->currentTimeText = AddText(*panel, "currentTimeText", "", 26);
  BuildGrid(*panel, *ui);
  fc::Node* actions = AddLayout(*panel, "actionBar", "row");
  AddButton(*actions, "jumpBtn", "跳转到选中日期", [ui] { ui->JumpDateCalendar(); });
  AddButton(*actions, "continueBtn", "继续", [ui] { ui->ContinueGameBtn(); });
  BuildPopup(*panel, *ui);
  // Left inactive, so whoever builds the screen decides when it appears.
  panel->SetActiveFlag(false);
}

void BuildDevScreenSet(fc::Node& root) {
  // A player that is already loaded is kept; the developer world is made only when there is none.
  if (!LoadPlayer::playerCharacter) DevWorld::Build(2022, 1);
  Build(root);
  // Found by name and used without a null test, so the name must stay the same as in Build; the
  // schedule panel below is looked up the same way.
  fc::Node* calendar = root.FindChild("calendarMainPanel");
  auto* ui = calendar->GetComponent<GameCalendarMainInterface>();
  weekly_schedule_screen::Build(root);
  fc::Node* schedule = root.FindChild("schedulePanel");
  schedule->SetActiveFlag(false);
  schedule->GetComponent<SetSchedulePanel>()->calendarMainPanel = calendar;
  ui->setSchedulePanel = schedule;
  BuildDevMain(root, *ui);
  // Activated last, when the schedule and main panels are linked, so that whatever showing it sets
  // off finds them in place.
  calendar->SetActiveFlag(true);
}

}  // namespace game_calendar_screen
