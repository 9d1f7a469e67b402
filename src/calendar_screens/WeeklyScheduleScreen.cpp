/*
 * Builds the weekly schedule screen as nodes and passes the widgets to a SetSchedulePanel
 * component, which the buttons call. Build creates the component and gives it its sprite names,
 * then adds the title bar, the 14 cells, the choice rows, the confirm button and the help. The
 * sprite tables here serve twice, as first pictures and as the names the component redraws with.
 * BuildDevScreenSet adds a plain list of the coming days and links it with the panel, so that
 * either screen can bring up the other.
 */
#include "calendar_screens/WeeklyScheduleScreen.h"

#include <string>

#include "calendar/GameDate.h"
#include "calendar/GameSchedule.h"
#include "calendar_screens/SetSchedulePanel.h"
#include "calendar/YearPlanText.h"
#include "platform/Image.h"
#include "platform/Layout.h"
#include "platform/Node.h"
#include "platform/ScreenKit.h"
#include "platform/Text.h"
#include "world/DevWorld.h"
#include "game/LoadPlayer.h"

namespace weekly_schedule_screen {
namespace {

using fc::Hidden;

const fc::Kit kit;

// Activity pictures by type (0 nothing planned), place pictures plain and chosen.
const std::array<std::string, 5> kTypeSprites = {"schedule/none", "schedule/ground", "schedule/gym",
                                                 "schedule/counselling", "schedule/rest"};
// Place sprites, chosen sprites and kPlaceTexts share one order: 0 club, 1 city, 2 home. It also
// has to match the place words in SetSchedulePanel.
const std::array<std::string, 3> kPlaceSprites = {"place/club", "place/city", "place/home"};
// Keep these names distinct, because SetSchedulePanel tells a row's place by comparing its sprite
// name with them.
const std::array<std::string, 3> kPlaceChosenSprites = {"place/club-chosen", "place/city-chosen",
                                                        "place/home-chosen"};
const char* const kHighlightSprite = "schedule/highlight";
const char* const kRowTexts[] = {"训练场", "健身房", "心理室", "休息", "无安排"};
const char* const kPlaceTexts[] = {"俱乐部", "城市", "家庭"};
const char* const kWeekdayTexts[] = {"周一", "周二", "周三", "周四", "周五", "周六", "周日"};
const char* const kHelpText =
    "点击一个格子，选择这一时段的活动和地点，再按确认。"
    "日程会写入从今天起每周同一天的这一时段；训练、比赛日和旅程不会被替换。"
    "在俱乐部的活动会被执行，在城市和家庭的安排只作记录。";

// The grid has eight columns, one for labels and seven for weekdays. Widgets take their position
// from the order of adding: the empty corner and the headings fill the first row, then a label
// starts the day row and the night row.
void BuildCells(fc::Node& panelNode, SetSchedulePanel& panel) {
  fc::Node* grid = kit.Box(panelNode, "dayTimeSchedule", "grid:8");
  kit.Text(*grid, "corner", "");
  for (const char* weekday : kWeekdayTexts) kit.Text(*grid, std::string("head") + weekday, weekday, 24);
  for (int slot = 0; slot < 2; ++slot) {
    kit.Text(*grid, slot == 0 ? "dayLabel" : "nightLabel", slot == 0 ? "白天" : "夜晚", 24);
    for (int weekday = 0; weekday < 7; ++weekday) {
      // Night on a Friday is 1 * 7 + 4 = 11, which ConfirmSchedule turns back into weekday 5 and
      // slot 1.
      int index = slot * 7 + weekday;
      fc::Node* cell = kit.Button(*grid, "cell" + std::to_string(index), "",
                                 [&panel, index] { panel.OpenChooseSchedulePanel(index); });
      auto* stack = cell->AddComponent<fc::Layout>("stack");
      stack->width = 150;
      stack->height = 94;
      // The activity fills the cell, the frame lies over it, the place is a
      // badge in its corner.
      kit.Image(*cell, "activity", kTypeSprites[0]);
      // Activity, highlight and place have to be added in this order, since SetSchedulePanel finds
      // them by child position. Highlight and place start transparent: the first appears when the
      // cell is opened, the second when it holds an activity with a valid place.
      kit.Image(*cell, "highlight", kHighlightSprite, fc::Color::Clear());
      fc::Node* place = kit.Image(*cell, "place", kPlaceChosenSprites[0], fc::Color::Clear())->node();
      auto* badge = place->AddComponent<fc::Layout>("column");
      badge->width = 84;
      badge->height = 52;
      panel.dayTimeSchedule[index] = cell;
    }
  }
}

// Returns a reference, so the builder's assignment lands in the panel's own array. It is called
// for rows 0 to 3, and the default branch serves row 3.
std::array<fc::Node*, 3>& PlaceButtonsOf(SetSchedulePanel& panel, int row) {
  switch (row) {
    case 0: return panel.chooseBtn0;
    case 1: return panel.chooseBtn1;
    case 2: return panel.chooseBtn2;
    default: return panel.chooseBtn3;
  }
}

// The overloads without an argument keep the place the row already shows; row 4, nothing planned,
// goes through the default branch.
void PressRow(SetSchedulePanel& panel, int row) {
  switch (row) {
    case 0: panel.ChooseSchedule0(); break;
    case 1: panel.ChooseSchedule1(); break;
    case 2: panel.ChooseSchedule2(); break;
    case 3: panel.ChooseSchedule3(); break;
    default: panel.ChooseSchedule4(); break;
  }
}

// The overloads with an argument set activity and place in one press. Row 4 has no place buttons,
// so the default branch stands for row 3.
void PressPlace(SetSchedulePanel& panel, int row, int place) {
  switch (row) {
    case 0: panel.ChooseSchedule0(place); break;
    case 1: panel.ChooseSchedule1(place); break;
    case 2: panel.ChooseSchedule2(place); break;
    default: panel.ChooseSchedule3(place); break;
  }
}

void BuildChoicePanel(fc::Node& panelNode, SetSchedulePanel& panel) {
  fc::Node* choice = kit.Panel(panelNode, "chooseSchedulePanel", "column");  // not modal: closing stays open
  for (int row = 0; row < 5; ++row) {
    fc::Node* rowNode = kit.Box(*choice, "chooseSchedule" + std::to_string(row), "row");
    // Highlight and place come before the button because SetSchedulePanel expects them as children
    // 0 and 1 of the row.
    kit.Image(*rowNode, "highlight", kHighlightSprite, fc::Color::Clear());
    kit.Image(*rowNode, "place", kPlaceChosenSprites[0]);
    fc::Node* rowButton = kit.Button(*rowNode, "type", kRowTexts[row], [&panel, row] { PressRow(panel, row); });
    // Rows list the activities first and nothing last, while the sprites put nothing first: row 2
    // takes sprite 3, and row 4 takes sprite 0.
    rowButton->AddComponent<fc::Image>(kTypeSprites[row == 4 ? 0 : row + 1]);
    panel.chooseSchedule[row] = rowNode;
    // Nothing planned needs no place, so the last row ends before the place buttons are made.
    if (row == 4) break;
    fc::Node* places = kit.Box(*rowNode, "chooseBtn" + std::to_string(row), "row");
    for (int place = 0; place < 3; ++place) {
      fc::Node* button = kit.Button(*places, "place" + std::to_string(place), kPlaceTexts[place],
                                   [&panel, row, place] { PressPlace(panel, row, place); });
      // The club button starts in its chosen look to agree with the club picture the row starts
      // with.
      button->AddComponent<fc::Image>(place == 0 ? kPlaceChosenSprites[0] : kPlaceSprites[place]);
      PlaceButtonsOf(panel, row)[place] = button;
    }
  }
  panel.chooseSchedulePanel = choice;
}

// OpenHplePanel shows this popup, and the panel's OnShow hides it again if it was left open.
void BuildHelp(fc::Node& panelNode, SetSchedulePanel& panel) {
  fc::Node* help = kit.Panel(panelNode, "helpPanel", "popup");
  kit.Text(*help, "helpText", kHelpText, 24);
  kit.Closer(*help, "helpCloseBtn", "关闭");
  panel.helpPanel = help;
}

// The developer set's bare calendar screen: the plan of today and the 13 days
// after it, redrawn each time it is shown.
class DevCalendarPanel : public fc::Component {
 public:
  fc::Text* planText = nullptr;
  void OnShow() override {
    if (!planText) return;
    std::string lines;
    // Lists at most 14 days and stops at the end of the plan, so three days before the end it
    // gives three lines. A negative day index ends the loop at once and leaves the list empty.
    for (int i = GameDate::dayOfYearIndex; i >= 0 && i < GameSchedule::kDays && i < GameDate::dayOfYearIndex + 14; ++i)
      lines += year_plan_text::DayLine(GameSchedule::scheduleDates[i]) + "\n";
    planText->text = lines;
  }
};

// The callback's reference is to the schedule node itself, not to this function's parameter, so it
// holds for as long as the node exists.
void BuildDevCalendar(fc::Node& root, fc::Node& schedulePanel) {
  fc::Node* calendar = kit.Panel(root, "calendarMainPanel", "screen");
  auto* component = calendar->AddComponent<DevCalendarPanel>();
  kit.Text(*calendar, "title", "日程（接下来14天）", 36);
  component->planText = kit.Text(*calendar, "planText", "", 22);
  kit.Button(*calendar, "setScheduleBtn", "每周日程", [calendar, &schedulePanel] {
    schedulePanel.Show();
    calendar->Hide();
  });
}

}  // namespace

void BuildDevScreenSet(fc::Node& root) {
  if (!LoadPlayer::playerCharacter) DevWorld::Build(2022, 1);
  Build(root);
  fc::Node* panelNode = root.FindChild("schedulePanel");
  // The calendar has to exist before the next line looks it up by name to give the panel its way
  // back.
  BuildDevCalendar(root, *panelNode);
  panelNode->GetComponent<SetSchedulePanel>()->calendarMainPanel = root.FindChild("calendarMainPanel");
}

void Build(fc::Node& parent) {
  // Nothing in this function hides the panel, so a caller that wants it closed at first has to
  // switch it off. calendarMainPanel is likewise left for the caller to set, and
  // CloseSchedulePanel needs it to return.
  fc::Node* panelNode = kit.Box(parent, "schedulePanel", "screen");
  fc::Fill(*panelNode);
  auto* panel = panelNode->AddComponent<SetSchedulePanel>();
  // The component draws from these copies, so they have to be in place before it is first shown.
  panel->typeImages = kTypeSprites;
  panel->locationImages = kPlaceSprites;
  panel->locationChooseImage = kPlaceChosenSprites;
  panel->schedulePanel = panelNode;

  fc::Node* bar = kit.Box(*panelNode, "titleBar", "row");
  kit.Text(*bar, "title", "每周日程", 36);
  kit.Button(*bar, "helpBtn", "帮助", [panel] { panel->OpenHplePanel(); });
  kit.Button(*bar, "closeBtn", "返回", [panel] { panel->CloseSchedulePanel(); });
  BuildCells(*panelNode, *panel);
  BuildChoicePanel(*panelNode, *panel);
  // Hidden until OpenChooseSchedulePanel shows it, so a confirmation always follows the opening of
  // a cell.
  panel->confirmBtn = Hidden(kit.Button(*panelNode, "confirmBtn", "确认", [panel] { panel->ConfirmSchedule(); }));
  BuildHelp(*panelNode, *panel);
}

}  // namespace weekly_schedule_screen
