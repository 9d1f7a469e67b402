#pragma once
// The calendar screen: one month of the year plan as a grid of day cells, with
// today's slot marked, month paging, day choice, detail panels and the jump.
#include <array>
#include <string>
#include <vector>

#include "calendar/GameSchedule.h"
#include "platform/Component.h"

namespace fc {
class Button;
class Image;
class Node;
class Text;
}  // namespace fc

class GameCalendarMainInterface : public fc::Component {
 public:
  // The grid holds six weeks: a 31-day month starting on a Sunday needs 37.
  static constexpr int kCells = 42;
  static constexpr int kPictures = 9;

  int monthIndex = -1;  // 1 = August .. 12 = July; -1 before the first showing
  int dayIndex = -1;    // the chosen grid cell, -1 none
  int startIndex = 0;   // the grid cell of the shown month's 1st

  // Widgets by grid cell; markers by 3 * cell + slot.
  std::array<fc::Node*, kCells> calendarCells{};  // the cell's node (shown or hidden)
  std::array<fc::Button*, kCells> calendarBtn{};
  std::array<fc::Image*, kCells> calendarImages{};  // the cell's background picture
  std::array<fc::Node*, kCells> concreteArrangementBtn{};
  std::array<fc::Text*, kCells> concreteArrangementText{};  // the detail panel's full slot texts
  std::array<fc::Text*, kCells> day{};
  std::array<fc::Text*, kCells> time1{};
  std::array<fc::Text*, kCells> time2{};
  std::array<fc::Text*, kCells> time3{};
  std::array<fc::Image*, 3 * kCells> selectImages{};
  std::string selectSprite;
  std::array<std::string, kPictures> completedSprite;   // today and later days
  std::array<std::string, kPictures> incompleteSprite;  // earlier days
  fc::Text* dateText = nullptr;
  fc::Text* currentTimeText = nullptr;
  fc::Node* popupPanel = nullptr;
  fc::Text* popupText = nullptr;
  fc::Node* setSchedulePanel = nullptr;
  fc::Node* closePanel = nullptr;
  fc::Node* gameMainInterfacePanel = nullptr;

  void OnShow() override;

  void HelpBtn();
  void CloseGameCalendarPanel();
  void NextMonthCalendar();
  void LastMonthCalendar();
  void SelectDay(int index);
  void OpenConcreteArrangementBtn(int index);
  void CloseConcreteArrangementBtn(int index);
  void OpenSetSchedulePanel();
  void OpenPopupPanel(const std::string& str);
  std::string GetCurrentTime() const;
  // The date jump to the chosen cell and the screen's own continue step.
  void JumpDateCalendar();
  void ContinueGameBtn();

  // The short text a cell shows for slot 0, 1 or 2 of a plan entry.
  static std::string SlotText(int slot, const std::string& text);
  // The picture index of a plan entry's background (index 1, a day with no
  // camp or club status, always comes from the earlier days' set).
  static int PictureOf(const GameSchedule::ScheduleDate& entry);

 private:
  void GetMonthCalendar(int month);
  void DrawEntry(int month, const GameSchedule::ScheduleDate& entry);
};
