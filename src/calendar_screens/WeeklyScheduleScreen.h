#pragma once
// The weekly personal schedule as a screen of its own: the schedule panel with
// its 14 cells, the choice panel with its rows and place buttons, and the help.
namespace fc {
class Node;
}

namespace weekly_schedule_screen {

// The screen set's name for the developer option.
inline constexpr const char* kScreenSetName = "WeeklySchedule";

// Builds the panel `schedulePanel` under `parent` and its calendar screen
// `calendarMainPanel` beside it; the panel is shown, the calendar hidden.
void Build(fc::Node& parent);

// The developer screen set: the panel, shown, on a world built directly (the
// new career's plan on 1 August 2022, unless a world exists), beside a bare
// calendar screen that lists the plan's next 14 days and reopens the panel.
void BuildDevScreenSet(fc::Node& root);

}  // namespace weekly_schedule_screen
