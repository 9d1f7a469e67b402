#pragma once
// The calendar screen as nodes: the month grid with its cells, markers and
// detail panels, the paging, jump and continue buttons, and the popup.
namespace fc {
class Node;
}

namespace game_calendar_screen {

// The screen set's name for the developer option.
inline constexpr const char* kScreenSetName = "GameCalendar";

// Builds the panel `calendarMainPanel` under `parent`, hidden; the caller
// fills in the weekly schedule panel and the main screen it returns to.
void Build(fc::Node& parent);

// The developer screen set: the calendar, shown, on a world built directly
// (a new career on 1 August 2022, unless a world exists), with the weekly
// schedule panel and a bare main screen that reopens the calendar.
void BuildDevScreenSet(fc::Node& root);

}  // namespace game_calendar_screen
