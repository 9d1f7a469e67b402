// The map, the manager's office with its contract pages, and the story
// plots' triggers.
#include "calendar/GameDate.h"
#include "calendar/GameSchedule.h"
#include "career/CharacterDialogueInterface.h"
#include "career/Manager_officeInterface.h"
#include "career/MapInterface.h"
#include "platform/Node.h"
#include "platform/ScreenKit.h"

namespace {

// The last plan day from which the map still starts plot 1: 31 December.
constexpr int kLastPlot1Day = 152;
// Plot 2's window, counted in plan days from the day plot 1 started.
constexpr int kPlot2Start = 10;
constexpr int kPlot2End = 71;
// Plot 3's days in 2023: 14 May to 30 July.
constexpr int kFirstPlot3Day = 286;
constexpr int kLastPlot3Day = 363;

// Packs a date into one number that sorts in calendar order: 5 September 2022 becomes 20220905.
int DateKey(int year, int month, int day) { return (year * 100 + month) * 100 + day; }

}  // namespace

bool MapInterface::Plot1Due() {
  return !isLwzPlot1 && GameDate::year == 2022 && GameDate::dayOfYearIndex <= kLastPlot1Day;
}

// The plan table must reach 71 entries past today. Plot1Due holds the day at 152 or less, so the
// furthest entry read is 223.
void MapInterface::FixPlot2Window() {
  const int d = GameDate::dayOfYearIndex;
  const auto& start = GameSchedule::scheduleDates[d + kPlot2Start];
  const auto& end = GameSchedule::scheduleDates[d + kPlot2End];
  startPlot2Year = start.year;
  startPlot2Month = start.month;
  startPlot2Day = start.day;
  endPlot2Year = end.year;
  endPlot2Month = end.month;
  endPlot2Day = end.day;
}

// Setting isLwzPlot1 makes each later show return at once, so the window for plot 2 stays counted
// from the day plot 1 started.
void MapInterface::OnShow() {
  if (!Plot1Due()) return;
  CharacterDialogueInterface::textIndex = 1;
  SetShown(characterDialoguePanel, true);
  isLwzPlot1 = true;
  FixPlot2Window();
}

// A null place counts as closed: the popup appears and the map stays shown. Otherwise the map
// gives way to the place.
void MapInterface::Open(fc::Node* place) {
  if (!place) {
    ShowClosed();
    return;
  }
  place->Show();
  SetShown(mapInterface, false);
}

void MapInterface::OpenClub() { Open(clubPanel); }
void MapInterface::OpenResidence() { Open(residencePanel); }
void MapInterface::ShowClosed() { SetShown(temporarilyClosedPanel, true); }

void MapInterface::BackBtn() {
  SetShown(mapInterface, false);
  SetShown(gameMainInterface, true);
}

int Manager_officeInterface::PlotDue() {
  const int today = DateKey(GameDate::year, GameDate::month, GameDate::day);
  const int start = DateKey(MapInterface::startPlot2Year, MapInterface::startPlot2Month, MapInterface::startPlot2Day);
  const int end = DateKey(MapInterface::endPlot2Year, MapInterface::endPlot2Month, MapInterface::endPlot2Day);
  // Both ends are excluded: plot 1 on plan day 20 gives days 30 and 91, so plot 2 can start from
  // day 31 to day 90.
  if (!isLwzPlot2 && MapInterface::isLwzPlot1 && today > start && today < end) return 2;
  // Plot 3 also needs plot 2 to have started, so missing the window of plot 2 shuts out plot 3 as
  // well.
  if (MapInterface::isLwzPlot1 && isLwzPlot2 && !isLwzPlot3 && GameDate::year == 2023 &&
      GameDate::dayOfYearIndex >= kFirstPlot3Day && GameDate::dayOfYearIndex <= kLastPlot3Day)
    return 3;
  return 0;
}

void Manager_officeInterface::OnShow() {
  for (fc::Node* page : allPanels) SetShown(page, false);
  // Each trigger sets the first line, shows the story and then marks its plot
  // as started, so leaving the dialogue early does not replay it.
  if (PlotDue() == 2) {
    CharacterDialogueInterface::textIndex = 54;
    SetShown(characterDialoguePanel, true);
    isLwzPlot2 = true;
  }
  // Asked afresh, since plot 2 may just have been marked. The two still cannot start in one visit:
  // plot 2's window ends by plan day 223 and plot 3 begins at 286.
  if (PlotDue() == 3) {
    CharacterDialogueInterface::textIndex = 100;
    SetShown(characterDialoguePanel, true);
    isLwzPlot3 = true;
  }
}

void Manager_officeInterface::OpenPanel(int index) {
  if (index >= 0 && index < static_cast<int>(allPanels.size())) SetShown(allPanels[index], true);
}

void Manager_officeInterface::ClosePanel() { SetShown(closePanel, false); }

void ContractPageInterface::OnShow() {
  // No entry is chosen yet: -1 fails the range check in OpenPanel, which then does nothing until a
  // choice is made.
  index = -1;
  for (fc::Node* panel : allPanels) SetShown(panel, false);
}

void ContractPageInterface::OpenPanel() {
  if (index >= 0 && index < static_cast<int>(allPanels.size())) SetShown(allPanels[index], true);
}

void ContractPageInterface::ClosePanel() { SetShown(closePanel, false); }

void Termination_of_contractInterface::OnShow() {
  ContractPageInterface::OnShow();
  // Brings back the choices that OpenPanel may have hidden on an earlier visit.
  SetShown(mainInterface, true);
}

void Termination_of_contractInterface::OpenPanel() {
  ContractPageInterface::OpenPanel();
  // The second entry takes the place of the choices, while the first opens with them still shown.
  if (index == 1) SetShown(mainInterface, false);
}

void OtherTeamPaymentInter::OpenPanel() {
  if (index >= 0) SetShown(popup, true);
}

void OtherTeamPaymentInter::ClosePanel() {
  SetShown(backPanel, true);
  SetShown(closePanel, false);
}
