#pragma once
// The game clock of a slot ("time.txt"): the nine GameDate statics by name.
#include <string>

#include "calendar/GameDate.h"
#include "platform/FieldList.h"

class SaveTime {
 public:
  int year = 0;
  int month = 0;
  int day = 0;
  int weekNumber = 0;
  std::string week;
  int currentTime = 0;
  int dayOfYearIndex = 0;
  int weekOfYearIndex = 0;
  int monthOfYearIndex = 0;
  SAVE_FIELDS(SaveTime, year, month, day, weekNumber, week, currentTime, dayOfYearIndex, weekOfYearIndex,
              monthOfYearIndex)

  // A record holding the clock as it stands.
  static SaveTime FromGameDate();
  // The first day of a career: 1 August of GameDate::year, Monday, slot 0.
  static SaveTime CareerStart();
  // Sets the nine GameDate statics from this record.
  void ToGameDate() const;
  // Sets a career record's clock from this record.
  void ToClock(ClockState& clock) const;

  // Writes the record into slot LoadingInformation::index.
  static void SaveGameTime(const SaveTime& saveTime);
  // Overwrites the record from slot `index`; a missing file leaves it as it is.
  static void LoadGameTime(int index, SaveTime& saveTime);
};
