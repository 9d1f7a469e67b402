#pragma once
// The day's travel to a league match of a slot ("travel.txt"): whether the
// day slot took the user to the match, so that the evening opens the
// pre-match screen after a load too. A slot saved before the file existed
// loads as not travelling.
#include "loop/LoopState.h"
#include "platform/FieldList.h"

class SaveTravel {
 public:
  bool isParticipateInPreompetitionTrainingOrTravelTime = false;
  SAVE_FIELDS(SaveTravel, isParticipateInPreompetitionTrainingOrTravelTime)

  // Writes the running career's flag into slot LoadingInformation::index.
  void SaveTravelInformation(const LoopState& from = LoopState::Running());
  // The slot's flag; false when the file is missing.
  void LoadTravelInformation(LoopState& into = LoopState::Running());
};
