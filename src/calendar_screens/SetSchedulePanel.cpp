/*
 * Edits a week of 14 cells and carries the result into the year plan. Opening a cell copies its
 * activity and place into a pending choice, the row and place buttons change that choice alone,
 * and ConfirmSchedule writes it to both the plan and the stored week before redrawing. The stored
 * week is shared running state, not owned by the panel, so it outlasts the widgets. Activity types
 * 1 to 4 belong to choice rows 0 to 3, while type 0, nothing planned, belongs to row 4.
 */
#include "calendar_screens/SetSchedulePanel.h"

#include "calendar/GameSchedule.h"
#include "platform/Color.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/ScreenKit.h"

namespace {

// These words are more than labels: ScheduleText joins them into the text that ConfirmSchedule
// writes into the year plan, so changing one changes the plan's data.
const char* const kPlaceWords[] = {"俱乐部", "城市", "家庭"};
const char* const kActivityWords[] = {"训练场", "健身房", "心理室", "休息"};

// Child pictures of a cell and of a choice row.
constexpr int kCellActivity = 0, kCellHighlight = 1, kCellPlace = 2;
// Child positions follow the order in which the screen builder adds the pictures, so a change
// there has to be repeated here.
constexpr int kRowHighlight = 0, kRowPlace = 1;
constexpr int kNothingRow = 4;

// Gives null when the node, the child or its image is missing. SetVisible and ShowSprite ignore
// null, so drawing copes with widgets that were not filled in.
fc::Image* Picture(fc::Node* node, int child) {
  if (!node) return nullptr;
  fc::Node* picture = node->GetChild(child);
  return picture ? picture->GetComponent<fc::Image>() : nullptr;
}

fc::Image* OwnPicture(fc::Node* node) { return node ? node->GetComponent<fc::Image>() : nullptr; }

// Hiding clears the colour and leaves the node in place, so child positions stay the same and the
// picture keeps its sprite.
void SetVisible(fc::Image* image, bool visible) {
  if (image) image->color = visible ? fc::Color::White() : fc::Color::Clear();
}

void ShowSprite(fc::Image* image, const std::string& sprite) {
  if (!image) return;
  image->sprite = sprite;
  image->color = fc::Color::White();
}

bool ValidPlace(int location) { return location >= 0 && location <= 2; }

}  // namespace

// Type 2 at location 1 gives "城市健身房". Type 0, or a type or location out of range, gives the empty
// text.
std::string SetSchedulePanel::ScheduleText(int type, int location) {
  if (type <= 0 || type > 4 || !ValidPlace(location)) return "";
  return std::string(kPlaceWords[location]) + kActivityWords[type - 1];
}

// Assigns new contents to the running state in place, so the reference weekScheDules stays valid
// and sees the cleared week. The year plan is not touched here.
void SetSchedulePanel::Reset() { WeekPlanState::Running() = WeekPlanState{}; }

// Drops any half-made choice from view. The confirm button stays hidden until a cell is opened,
// which sets the pending fields afresh.
void SetSchedulePanel::OnShow() {
  SetShown(chooseSchedulePanel, false);
  SetShown(confirmBtn, false);
  SetShown(helpPanel, false);
  DrawCells();
}

// Also removes the selection frame from the cells it draws. A cell whose type is outside 0 to 4
// matches neither branch and keeps its present pictures.
void SetSchedulePanel::DrawCells() {
  for (int i = 0; i < kCells; ++i) {
    const WeekScheDule& cell = weekScheDules[i];
    fc::Node* node = dayTimeSchedule[i];
    if (cell.type == 0) {
      ShowSprite(Picture(node, kCellActivity), typeImages[0]);
      SetVisible(Picture(node, kCellHighlight), false);
      SetVisible(Picture(node, kCellPlace), false);
    } else if (cell.type >= 1 && cell.type <= 4) {
      ShowSprite(Picture(node, kCellActivity), typeImages[cell.type]);
      SetVisible(Picture(node, kCellHighlight), false);
      if (ValidPlace(cell.location)) {
        ShowSprite(Picture(node, kCellPlace), locationChooseImage[cell.location]);
      } else {
        SetVisible(Picture(node, kCellPlace), false);
      }
    }
  }
}

const std::array<fc::Node*, 3>& SetSchedulePanel::PlaceButtons(int row) const {
  switch (row) {
    case 0: return chooseBtn0;
    case 1: return chooseBtn1;
    case 2: return chooseBtn2;
    default: return chooseBtn3;
  }
}

void SetSchedulePanel::ShowPlaceButtons(int row, int chosenLocation) {
  const auto& buttons = PlaceButtons(row);
  for (int place = 0; place < 3; ++place) {
    fc::Image* picture = OwnPicture(buttons[place]);
    ShowSprite(picture, place == chosenLocation ? locationChooseImage[place] : locationImages[place]);
  }
}

void SetSchedulePanel::HighlightOnlyRow(int row) {
  for (int r = 0; r < 5; ++r) SetVisible(Picture(chooseSchedule[r], kRowHighlight), r == row);
}

void SetSchedulePanel::OpenChooseSchedulePanel(int index) {
  if (index < 0 || index >= kCells) return;
  const WeekScheDule& cell = weekScheDules[index];
  chooseScheduleType = cell.type;
  chooseScheduleLocation = cell.location;
  weekNumberIndex = index;
  for (int i = 0; i < kCells; ++i) SetVisible(Picture(dayTimeSchedule[i], kCellHighlight), i == index);
  for (int r = 0; r < 5; ++r) {
    SetVisible(Picture(chooseSchedule[r], kRowHighlight), false);
    // Rows start out showing place 0, the club, which is what ChooseRow reads if the user presses
    // a row without picking a place. The row of the cell's own activity gets its stored place back
    // below.
    ShowSprite(Picture(chooseSchedule[r], kRowPlace), locationChooseImage[0]);
  }
  // Type 3 is row 2 and type 0 is row 4. The range check on the next line keeps an unknown type
  // from indexing past the five rows.
  int cellRow = cell.type == 0 ? kNothingRow : cell.type - 1;
  if (cell.type >= 0 && cell.type <= 4) SetVisible(Picture(chooseSchedule[cellRow], kRowHighlight), true);
  for (int r = 0; r < 4; ++r) {
    bool cellsRow = cell.type >= 1 && cell.type <= 4 && r == cellRow && ValidPlace(cell.location);
    if (cellsRow) ShowSprite(Picture(chooseSchedule[r], kRowPlace), locationChooseImage[cell.location]);
    ShowPlaceButtons(r, cellsRow ? cell.location : 0);
  }
  SetShown(chooseSchedulePanel, true);
  SetShown(confirmBtn, true);
}

// Pressing place 2 in row 1 makes the pending choice type 2 at location 2. A place out of range is
// ignored before anything is drawn or changed.
void SetSchedulePanel::ChooseRowPlace(int row, int location) {
  if (!ValidPlace(location)) return;
  HighlightOnlyRow(row);
  ShowSprite(Picture(chooseSchedule[row], kRowPlace), locationChooseImage[location]);
  ShowPlaceButtons(row, location);
  chooseScheduleType = row + 1;
  chooseScheduleLocation = location;
}

// The place is recognised by sprite name, so the three chosen-place sprites need different names;
// otherwise the first match wins.
int SetSchedulePanel::PlaceShownBy(const fc::Image* picture) const {
  if (!picture) return -1;
  for (int place = 0; place < 3; ++place)
    if (picture->sprite == locationChooseImage[place]) return place;
  return -1;
}

// Takes the place from the row's own picture, not from the pending choice, which may belong to
// another row. If the picture matches no place, the pending location stays as it was.
void SetSchedulePanel::ChooseRow(int row) {
  HighlightOnlyRow(row);
  int place = PlaceShownBy(Picture(chooseSchedule[row], kRowPlace));
  if (place >= 0) chooseScheduleLocation = place;
  chooseScheduleType = row + 1;
}

void SetSchedulePanel::ChooseSchedule0(int index) { ChooseRowPlace(0, index); }
void SetSchedulePanel::ChooseSchedule1(int index) { ChooseRowPlace(1, index); }
void SetSchedulePanel::ChooseSchedule2(int index) { ChooseRowPlace(2, index); }
void SetSchedulePanel::ChooseSchedule3(int index) { ChooseRowPlace(3, index); }
void SetSchedulePanel::ChooseSchedule0() { ChooseRow(0); }
void SetSchedulePanel::ChooseSchedule1() { ChooseRow(1); }
void SetSchedulePanel::ChooseSchedule2() { ChooseRow(2); }
void SetSchedulePanel::ChooseSchedule3() { ChooseRow(3); }

void SetSchedulePanel::ChooseSchedule4() {
  HighlightOnlyRow(kNothingRow);
  chooseScheduleType = 0;
  chooseScheduleLocation = 0;
}

// Cell 9 becomes weekday 9 % 7 + 1 = 3 and slot 9 / 7 = 1, so Wednesday night. Plan and stored
// week are written from the same choice to keep them in step. Without an opened cell the index is
// -1 and nothing is written.
void SetSchedulePanel::ConfirmSchedule() {
  if (weekNumberIndex >= 0 && weekNumberIndex < kCells) {
    int weekday = weekNumberIndex % 7 + 1;
    int slot = weekNumberIndex / 7;
    bool nothing = chooseScheduleType <= 0;
    GameSchedule::PersonalBroker(weekday, slot, nothing ? "" : ScheduleText(chooseScheduleType, chooseScheduleLocation));
    weekScheDules[weekNumberIndex] = nothing ? WeekScheDule{} : WeekScheDule{chooseScheduleType, chooseScheduleLocation};
  }
  SetShown(chooseSchedulePanel, false);
  SetShown(confirmBtn, false);
  DrawCells();
}

void SetSchedulePanel::OpenHplePanel() { SetShown(helpPanel, true); }

// A choice that was not confirmed is not written on leaving.
void SetSchedulePanel::CloseSchedulePanel() {
  SetShown(calendarMainPanel, true);
  SetShown(schedulePanel, false);
}
