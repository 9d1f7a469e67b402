/*
 * Holds a copy of the game clock, taken from GameDate or set to a career's first day, and moves it
 * to and from the slot's file. Reading a file changes only the record; ToGameDate or ToClock then
 * puts it into a clock.
 */
#include "saves/SaveTime.h"

#include "calendar/GameDate.h"
#include "platform/SaveFile.h"
#include "saves/SaveSlot.h"
#include "saves/SlotState.h"

namespace {
constexpr const char* kFile = "time.txt";
}  // namespace

SaveTime SaveTime::FromGameDate() {
  SaveTime t;
  t.year = GameDate::year;
  t.month = GameDate::month;
  t.day = GameDate::day;
  t.weekNumber = GameDate::weekNumber;
  t.week = GameDate::week;
  t.currentTime = GameDate::currentTime;
  t.dayOfYearIndex = GameDate::dayOfYearIndex;
  t.weekOfYearIndex = GameDate::weekOfYearIndex;
  t.monthOfYearIndex = GameDate::monthOfYearIndex;
  return t;
}

// GameDate::year must already hold the career's year. The weekday is fixed, not worked out: with
// year 2024 the record says 1 August 2024 and "周一", whatever the real calendar has.
SaveTime SaveTime::CareerStart() {
  SaveTime t;
  t.year = GameDate::year;
  t.month = 8;
  t.day = 1;
  t.week = "周一";
  t.weekNumber = 1;
  t.currentTime = 0;
  t.dayOfYearIndex = 0;
  t.weekOfYearIndex = 0;
  t.monthOfYearIndex = 1;
  return t;
}

void SaveTime::ToGameDate() const { ToClock(ClockState::Running()); }

// Sets the clock it is given, so a career record other than the running one can be filled too.
void SaveTime::ToClock(ClockState& clock) const {
  clock.year = year;
  clock.month = month;
  clock.day = day;
  clock.weekNumber = weekNumber;
  clock.week = week;
  clock.currentTime = currentTime;
  clock.dayOfYearIndex = dayOfYearIndex;
  clock.weekOfYearIndex = weekOfYearIndex;
  clock.monthOfYearIndex = monthOfYearIndex;
}

void SaveTime::SaveGameTime(const SaveTime& saveTime) {
  fc::SaveFile::Write(SaveSlot::File(SlotState::Running().index, kFile),
                      [&](fc::RecordWriter& w) { w.Write(saveTime); });
}

// The slot comes from the caller, not from SlotState, so a slot's date can be read without
// choosing that slot.
void SaveTime::LoadGameTime(int index, SaveTime& saveTime) {
  fc::SaveFile::Read(SaveSlot::File(index, kFile), [&](fc::RecordReader& r) { r.Read(saveTime); });
}
