/*
 * Builds the node tree of the weekly schedule screen and stores its nodes in a SetSchedulePanel
 * component, whose methods the buttons call. Build makes the panel first, then the 14 cells, the
 * choice panel, the confirm button and the help popup, since each later step writes into that
 * component. The choice panel, confirm button and help start inactive. BuildDevScreenSet puts a
 * plain calendar screen beside the result and links the two.
 */
#include "calendar/WeeklyScheduleScreen.h"

#include <string>

#include "calendar/GameDate.h"
#include "calendar/GameSchedule.h"
#include "calendar/SetSchedulePanel.h"
#include "calendar/YearPlanText.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Layout.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "world/DevWorld.h"
#include "world/LoadPlayer.h"

namespace weekly_schedule_screen {
namespace {

// Activity pictures by type (0 nothing planned), place pictures plain and chosen.
const std::array<std::string, 5> kTypeSprites = {"schedule/none", "schedule/ground", "schedule/gym",
                                                 "schedule/counselling", "schedule/rest"};
const std::array<std::string, 3> kPlaceSprites = {"place/club", "place/city", "place/home"};
// The place arrays share one order with kPlaceTexts: the same index 0..2 means the same place in
// all three.
const std::array<std::string, 3> kPlaceChosenSprites = {"place/club-chosen", "place/city-chosen",
                                                        "place/home-chosen"};
const char* const kHighlightSprite = "schedule/highlight";
// Row order of the choice panel, not type order: rows 0..3 stand for types 1..4, and row 4,
// nothing planned, is type 0.
const char* const kRowTexts[] = {"训练场", "健身房", "心理室", "休息", "无安排"};
const char* const kPlaceTexts[] = {"俱乐部", "城市", "家庭"};
const char* const kWeekdayTexts[] = {"周一", "周二", "周三", "周四", "周五", "周六", "周日"};
const char* const kHelpText =
    "点击一个格子，选择这一时段的活动和地点，再按确认。"
    "日程会写入从今天起每周同一天的这一时段；训练、比赛日和旅程不会被替换。"
    "在俱乐部的活动会被执行，在城市和家庭的安排只作记录。";

fc::Node* AddLayout(fc::Node& parent, const std::string& name, const std::string& kind, int width = 0,
                    int height = 0) {
  fc::Node* node = parent.AddChild(name);
  auto* layout = node->AddComponent<fc::Layout>(kind);
  layout->width = width;
  layout->height = height;
  return node;
}

// A plain paper-coloured box behind a panel's contents.
void AddBackground(fc::Node& node) { node.AddComponent<fc::Image>("", fc::Color{0.96f, 0.95f, 0.9f, 1}); }

fc::Node* AddText(fc::Node& parent, const std::string& name, const std::string& text, int size = 28) {
  fc::Node* node = parent.AddChild(name);
  node->AddComponent<fc::Text>(text, size);
  return node;
}

// An invisible picture gets the clear colour and its active flag is left alone, unlike the panels
// that start hidden through SetActiveFlag.
fc::Node* AddPicture(fc::Node& parent, const std::string& name, const std::string& sprite, bool visible) {
  fc::Node* node = parent.AddChild(name);
  node->AddComponent<fc::Image>(sprite, visible ? fc::Color::White() : fc::Color::Clear());
  return node;
}

// An empty label adds no Text component, as for the schedule cells, which show pictures instead.
// The callback outlives the builder that passes it, so loop counters must be captured by value,
// and a captured panel or node has to live as long as the button.
template <class F>
fc::Node* AddButton(fc::Node& parent, const std::string& name, const std::string& label, F onClick) {
  fc::Node* node = parent.AddChild(name);
  node->AddComponent<fc::Button>()->onClick.AddPersistentListener(onClick);
  if (!label.empty()) node->AddComponent<fc::Text>(label);
  return node;
}

// Fills an eight-wide grid in child order: a corner and seven weekday heads, then for each slot a
// label and seven cells. Leaving out the empty corner text would shift every later child by one
// place.
void BuildCells(fc::Node& panelNode, SetSchedulePanel& panel) {
  fc::Node* grid = AddLayout(panelNode, "dayTimeSchedule", "grid:8");
  AddText(*grid, "corner", "");
  for (const char* weekday : kWeekdayTexts) AddText(*grid, std::string("head") + weekday, weekday, 24);
  for (int slot = 0; slot < 2; ++slot) {
    AddText(*grid, slot == 0 ? "dayLabel" : "nightLabel", slot == 0 ? "白天" : "夜晚", 24);
    for (int weekday = 0; weekday < 7; ++weekday) {
      // Same numbering as WeekPlanState: Wednesday night is 1 * 7 + 2 = 9.
      int index = slot * 7 + weekday;
      fc::Node* cell = AddButton(*grid, "cell" + std::to_string(index), "",
                                 [&panel, index] { panel.OpenChooseSchedulePanel(index); });
      auto* stack = cell->AddComponent<fc::Layout>("stack");
      stack->width = 150;
      stack->height = 94;
      // The activity fills the cell, the frame lies over it, the place is a
      // badge in its corner.
      AddPicture(*cell, "activity", kTypeSprites[0], true);
      AddPicture(*cell, "highlight", kHighlightSprite, false);
      fc::Node* place = AddPicture(*cell, "place", kPlaceChosenSprites[0], false);
      auto* badge = place->AddComponent<fc::Layout>("column");
      badge->width = 84;
      badge->height = 52;
      panel.dayTimeSchedule[index] = cell;
    }
  }
}

// Rows 0..3 only. Row 4 has no place buttons and would land on the array of row 3 here, so
// BuildChoicePanel leaves its loop before asking for it.
std::array<fc::Node*, 3>& PlaceButtonsOf(SetSchedulePanel& panel, int row) {
  switch (row) {
    case 0: return panel.chooseBtn0;
    case 1: return panel.chooseBtn1;
    case 2: return panel.chooseBtn2;
    default: return panel.chooseBtn3;
  }
}

// Pressing the row itself calls the overload without a place; PressPlace calls the one that takes
// the place 0..2.
void PressRow(SetSchedulePanel& panel, int row) {
  switch (row) {
    case 0: panel.ChooseSchedule0(); break;
    case 1: panel.ChooseSchedule1(); break;
    case 2: panel.ChooseSchedule2(); break;
    case 3: panel.ChooseSchedule3(); break;
    default: panel.ChooseSchedule4(); break;
  }
}

void PressPlace(SetSchedulePanel& panel, int row, int place) {
  switch (row) {
    case 0: panel.ChooseSchedule0(place); break;
    case 1: panel.ChooseSchedule1(place); break;
    case 2: panel.ChooseSchedule2(place); break;
    default: panel.ChooseSchedule3(place); break;
  }
}

void BuildChoicePanel(fc::Node& panelNode, SetSchedulePanel& panel) {
  fc::Node* choice = AddLayout(panelNode, "chooseSchedulePanel", "column");  // not modal: closing stays open
  AddBackground(*choice);
  for (int row = 0; row < 5; ++row) {
    fc::Node* rowNode = AddLayout(*choice, "chooseSchedule" + std::to_string(row), "row");
    AddPicture(*rowNode, "highlight", kHighlightSprite, false);
    AddPicture(*rowNode, "place", kPlaceChosenSprites[0], true);
    fc::Node* rowButton = AddButton(*rowNode, "type", kRowTexts[row], [&panel, row] { PressRow(panel, row); });
    // Turns the row into its type: row 0 shows the picture of type 1, and row 4 the one of type 0.
    rowButton->AddComponent<fc::Image>(kTypeSprites[row == 4 ? 0 : row + 1]);
    panel.chooseSchedule[row] = rowNode;
    // The row for nothing planned is already registered in chooseSchedule, but it needs no place,
    // so it ends before the place buttons.
    if (row == 4) break;
    fc::Node* places = AddLayout(*rowNode, "chooseBtn" + std::to_string(row), "row");
    for (int place = 0; place < 3; ++place) {
      fc::Node* button = AddButton(*places, "place" + std::to_string(place), kPlaceTexts[place],
                                   [&panel, row, place] { PressPlace(panel, row, place); });
      // Place 0 starts with the chosen picture, in agreement with the row's own place picture
      // above, which also starts at 0.
      button->AddComponent<fc::Image>(place == 0 ? kPlaceChosenSprites[0] : kPlaceSprites[place]);
      PlaceButtonsOf(panel, row)[place] = button;
    }
  }
  choice->SetActiveFlag(false);
  panel.chooseSchedulePanel = choice;
}

// The close button hides the popup node directly, while opening goes through the panel's
// OpenHplePanel and the helpPanel pointer stored here.
void BuildHelp(fc::Node& panelNode, SetSchedulePanel& panel) {
  fc::Node* help = AddLayout(panelNode, "helpPanel", "popup");
  AddBackground(*help);
  AddText(*help, "helpText", kHelpText, 24);
  AddButton(*help, "helpCloseBtn", "关闭", [help] { help->Hide(); });
  help->SetActiveFlag(false);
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
    // Stops at the end of the plan, so fewer than 14 lines appear late in the year: from index 360
    // only 360 to 363 are listed. A negative index lists none.
    for (int i = GameDate::dayOfYearIndex; i >= 0 && i < GameSchedule::kDays && i < GameDate::dayOfYearIndex + 14; ++i)
      lines += year_plan_text::DayLine(GameSchedule::scheduleDates[i]) + "\n";
    planText->text = lines;
  }
};

void BuildDevCalendar(fc::Node& root, fc::Node& schedulePanel) {
  fc::Node* calendar = AddLayout(root, "calendarMainPanel", "screen");
  AddBackground(*calendar);
  auto* component = calendar->AddComponent<DevCalendarPanel>();
  AddText(*calendar, "title", "日程（接下来14天）", 36);
  component->planText = AddText(*calendar, "planText", "", 22)->GetComponent<fc::Text>();
  // The reference parameter is captured by reference, so the callback reaches the schedule node
  // itself, which has to outlive this button.
  AddButton(*calendar, "setScheduleBtn", "每周日程", [calendar, &schedulePanel] {
    schedulePanel.Show();
    calendar->Hide();
  });
  calendar->SetActiveFlag(false);
}

}  // namespace

// A development world is built only when no player is loaded, so a loaded career is kept. Build
// has to come before the lookup, and the name "schedulePanel" must stay the same in both functions
// because the found node is dereferenced without a check. The calendar link is set last, once that
// screen exists.
void BuildDevScreenSet(fc::Node& root) {
  if (!LoadPlayer::playerCharacter) DevWorld::Build(2022, 1);
  Build(root);
  fc::Node* panelNode = root.FindChild("schedulePanel");
  BuildDevCalendar(root, *panelNode);
  panelNode->GetComponent<SetSchedulePanel>()->calendarMainPanel = root.FindChild("calendarMainPanel");
}

void Build(fc::Node& parent) {
  fc::Node* panelNode = AddLayout(parent, "schedulePanel", "screen");
  AddBackground(*panelNode);
  auto* panel = panelNode->AddComponent<SetSchedulePanel>();
  // The panel gets the same picture tables that the builders use, so an index means the same
  // picture at the start and after a redraw.
  panel->typeImages = kTypeSprites;
  panel->locationImages = kPlaceSprites;
  panel->locationChooseImage = kPlaceChosenSprites;
  panel->schedulePanel = panelNode;

  fc::Node* bar = AddLayout(*panelNode, "titleBar", "row");
  AddText(*bar, "title", "每周日程", 36);
  AddButton(*bar, "helpBtn", "帮助", [panel] { panel->OpenHplePanel(); });
  AddButton(*bar, "closeBtn", "返回", [panel] { panel->CloseSchedulePanel(); });
  BuildCells(*panelNode, *panel);
  BuildChoicePanel(*panelNode, *panel);
  fc::Node* confirm = AddButton(*panelNode, "confirmBtn", "确认", [panel] { panel->ConfirmSchedule(); });
  // Starts hidden; the pointer stored below is the panel's way to reach the button.
  confirm->SetActiveFlag(false);
  panel->confirmBtn = confirm;
  BuildHelp(*panelNode, *panel);
}

}  // namespace weekly_schedule_screen
