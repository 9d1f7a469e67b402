#pragma once
// The story-plot flags of a slot ("lwzPlot.txt"): plots 1 to 3 played and the
// window of plot 2.
#include <tuple>

#include "career/StoryState.h"
#include "platform/FieldList.h"

class SaveLwzPlot {
 public:
#define FC_LWZ_PLOT_FIELD(type, name) type name{};
  FC_LWZ_PLOT_FIELDS(FC_LWZ_PLOT_FIELD)
#undef FC_LWZ_PLOT_FIELD

#define FC_LWZ_PLOT_ENTRY(type, name) ::fc::Field{#name, &SaveLwzPlot::name},
  static constexpr auto Fields() { return std::tuple{FC_LWZ_PLOT_FIELDS(FC_LWZ_PLOT_ENTRY)::fc::FieldEnd{}}; }
#undef FC_LWZ_PLOT_ENTRY

  // Copies the nine flags and dates and writes slot LoadingInformation::index.
  void SaveLwzPlotInformation(const StoryState& from = StoryState::Running());
  // Copies the slot's values back; false and zeros when the file is missing.
  void LoadLwzPlotInformation(StoryState& into = StoryState::Running());
};
