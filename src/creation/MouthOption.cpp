/*
 * Rebuilds the day list from the month dropdown, whose selected index is used as the month number,
 * so index 0 means no month and leaves the list empty.
 */
#include "creation/MouthOption.h"

#include <string>

#include "platform/Dropdown.h"
#include "platform/Text.h"

int MouthOption::DaysOf(int month) {
  switch (month) {
    case 1: case 3: case 5: case 8: case 10: case 12: return 31;
    case 4: case 6: case 7: case 9: case 11: return 30;
    case 2: return 28;
    default: return 0;
  }
}

void MouthOption::OptionMonth() {
  if (monthOption == nullptr || dayOption == nullptr) return;
  dayOption->ClearOptions();
  const int days = DaysOf(monthOption->value());
  if (days == 0) return;
  for (int d = 1; d <= days; ++d) dayOption->AddOption(std::to_string(d));
  // Index 0 is day 1, which the text set below repeats.
  dayOption->SetValueWithoutNotify(0);
  dayOption->RefreshShownValue();
  if (text != nullptr) text->text = "1";
}
