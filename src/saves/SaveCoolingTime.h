#pragma once
// The office requests' cool-down dates and the leave counters of a slot
// ("coolingTime.txt"): twenty ints of the office's part of the career record.
#include <tuple>

#include "career/OfficeState.h"
#include "platform/FieldList.h"

class SaveCoolingTime {
 public:
#define FC_COOLING_FIELD(field, start) int field = 0;
  FC_COOLING_TIME_FIELDS(FC_COOLING_FIELD)
#undef FC_COOLING_FIELD

#define FC_COOLING_ENTRY(field, start) ::fc::Field{#field, &SaveCoolingTime::field},
  static constexpr auto Fields() { return std::tuple{FC_COOLING_TIME_FIELDS(FC_COOLING_ENTRY)::fc::FieldEnd{}}; }
#undef FC_COOLING_ENTRY

  // Copies the twenty values and writes slot LoadingInformation::index.
  void SaveCoolingTimeInformation(const OfficeState& from = OfficeState::Running());
  // Copies the slot's values back; twenty zeros when the file is missing.
  void LoadCoolingTimeInformation(OfficeState& into = OfficeState::Running());
};
