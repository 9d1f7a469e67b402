#pragma once
// The weekly personal schedule panel: for each weekday one activity for the day
// slot and one for the night slot, each at a place, written into the year plan.
#include <array>
#include <string>

#include "calendar/WeekPlan.h"
#include "platform/Component.h"

namespace fc {
class Node;
class Image;
}  // namespace fc

class SetSchedulePanel : public fc::Component {
 public:
  using WeekScheDule = ::WeekScheDule;
  static constexpr int kCells = WeekPlanState::kCells;
  // Cell k is weekday k % 7 + 1 (1 = Monday) and slot k / 7 (0 day, 1 night).
  static inline std::array<WeekScheDule, kCells>& weekScheDules = WeekPlanState::Running().weekScheDules;

  // The plan text of a cell's choice: "" for nothing planned, otherwise the
  // place word followed by the activity word, such as "俱乐部训练场".
  static std::string ScheduleText(int type, int location);
  static void Reset();

  // The panel's widgets, filled in by the screen set's builder.
  std::array<fc::Node*, kCells> dayTimeSchedule{};  // children: activity, highlight, place pictures
  std::array<std::string, 5> typeImages;            // activity sprites by type
  std::array<std::string, 3> locationImages;        // plain place sprites
  std::array<std::string, 3> locationChooseImage;   // chosen place sprites
  fc::Node* chooseSchedulePanel = nullptr;
  std::array<fc::Node*, 5> chooseSchedule{};  // rows: types 1..4, then nothing; children: highlight, place
  std::array<fc::Node*, 3> chooseBtn0{};
  std::array<fc::Node*, 3> chooseBtn1{};
  std::array<fc::Node*, 3> chooseBtn2{};
  std::array<fc::Node*, 3> chooseBtn3{};
  fc::Node* confirmBtn = nullptr;
  fc::Node* helpPanel = nullptr;
  fc::Node* schedulePanel = nullptr;
  fc::Node* calendarMainPanel = nullptr;

  // The choice being edited, not yet confirmed.
  int weekNumberIndex = -1;
  int chooseScheduleType = 0;
  int chooseScheduleLocation = 0;

  void OnShow() override;

  void OpenChooseSchedulePanel(int index);
  void ChooseSchedule0(int index);
  void ChooseSchedule1(int index);
  void ChooseSchedule2(int index);
  void ChooseSchedule3(int index);
  void ChooseSchedule0();
  void ChooseSchedule1();
  void ChooseSchedule2();
  void ChooseSchedule3();
  void ChooseSchedule4();
  void ConfirmSchedule();
  void OpenHplePanel();
  void CloseSchedulePanel();

 private:
  void DrawCells();
  void ChooseRowPlace(int row, int location);
  void ChooseRow(int row);
  void HighlightOnlyRow(int row);
  void ShowPlaceButtons(int row, int chosenLocation);
  const std::array<fc::Node*, 3>& PlaceButtons(int row) const;
  int PlaceShownBy(const fc::Image* picture) const;
};
