#pragma once
// Helpers for tests of the career screens: a slot holding a newly stored
// footballer, and a running screen set with its driver.
#include <string>

#include "app/ScreenSetCatalog.h"
#include "calendar/GameDate.h"
#include "footballer/Character.h"
#include "platform/Driver.h"
#include "platform/Runtime.h"
#include "slot_screens/LoadingInformation.h"
#include "saves/Save.h"
#include "saves/SaveTime.h"

// Stores a new striker into slot `slot` as the slot screen does after the
// wizard: the career's start date, then the footballer.
inline void StoreNewFootballer(int slot, int startYear = 2022, const std::string& name = "新球员") {
  GameDate::year = startYear;
  LoadingInformation::index = slot;
  SaveTime::SaveGameTime(SaveTime::CareerStart());
  Character footballer;
  footballer.CreatCharacter(0);
  footballer.characterName = name;
  footballer.father.parentName = "父亲";
  footballer.mother.parentName = "母亲";
  footballer.year = std::to_string(startYear - 16);
  footballer.month = "9";
  footballer.day = "15";
  Save::SavePlayer(footballer);
  LoadingInformation::IsCreate = true;
  LoadingInformation::loadOrSavaIndex = slot;
}

struct RunningScreens {
  RunningScreens() { fc::RegisterScreenSets(); }
  fc::Runtime runtime;
  fc::Driver driver{runtime};
  bool Open(const std::string& name) { return runtime.LoadScreenSet(name); }
};
