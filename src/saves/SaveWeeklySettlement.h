#pragma once
// The weekly settlement's files of a save slot: the snapshot of the user's
// footballer, and the money record with the user's 30 league match lines.
#include <string>

#include "loop/WeeklyRecords.h"

class SaveWeeklySettlement {
 public:
  // Writes LoadPlayer::playerCharacter as the snapshot of slot loadOrSavaIndex.
  static void SaveCharacter();
  // Writes a footballer as the snapshot of slot index, inside the caller's save.
  static void SaveCharacterAs(const Character& snapshot);
  // Reads the snapshot of slot loadOrSavaIndex into
  // WeeklySettlementSystem::playerCharacter, if the file exists.
  static void LoadCharacter();
  // Reads the money record and then the 30 match lines of slot index, if the
  // file exists.
  static void LoadMatchAndMoney(WeeklyState& into = WeeklyState::Running());
  // Writes the money record and the 30 match lines into slot index.
  static void SaveMatchAndMoney();

  // "Loading{slot}/<file>" under the save folder.
  static std::string SlotFile(int slot, const char* file);
};
