#pragma once
// The calendar screen's two ways of moving time: the date jump, which repeats
// a reduced loop step slot by slot up to slot 0 of a chosen later day of the
// game year, and the ordinary step of its continue button.
#include <string>

class CalendarJump {
 public:
  // What the calendar screen shows after a jump or a continue.
  struct Outcome {
    std::string popup;   // the message for the screen's popup ("" none)
    int monthIndex = 0;  // the month to draw, 1 = August .. 12 = July
    int dayIndex = -1;   // the chosen grid cell is always cleared
  };

  // Jumps to day `dayIndex - startIndex + 1` of game month `monthIndex`; a
  // dayIndex below 0 means no day was chosen. Today and earlier days are
  // refused.
  static Outcome JumpDateCalendar(int monthIndex, int dayIndex, int startIndex);
  // One ordinary loop step; the month to draw turns to the next one when the
  // step leaves the last day of a month.
  static Outcome ContinueGameBtn();

  // One slot of the reduced step, and the late-night slot when it reaches one.
  static void GameJump();
  // The jump's variant of the others' time slot.
  static void ADDOtherMemberGameDate();
};
