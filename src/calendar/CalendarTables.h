#pragma once
// The fixed day tables of the year plan, keyed by month and day so that the
// same days recur every game year (1 August is always a Monday).
#include <array>
#include <cstddef>

namespace calendar_tables {

struct MonthDay {
  int month;
  int day;
  constexpr bool operator==(const MonthDay&) const = default;
};

// The game year from 1 August to 30 July, day by day (February 28, July 30).
constexpr int kDaysOfYear = 364;
constexpr std::array<int, 12> kMonthsOfYear = {8, 9, 10, 11, 12, 1, 2, 3, 4, 5, 6, 7};
constexpr std::array<int, 12> kDaysOfMonthsOfYear = {31, 30, 31, 30, 31, 31, 28, 31, 30, 31, 30, 30};

constexpr MonthDay DayOfYear(int index) {
  for (std::size_t m = 0; m < kMonthsOfYear.size(); ++m) {
    if (index < kDaysOfMonthsOfYear[m]) return {kMonthsOfYear[m], index + 1};
    index -= kDaysOfMonthsOfYear[m];
  }
  return {0, 0};
}
// Weekday 1..7 (1 = Monday) of a day of the game year.
constexpr int WeekdayOfYear(int index) { return index % 7 + 1; }

// Training weekdays: skill on Monday and Friday, mental on Wednesday and Thursday.
constexpr bool IsSkillWeekday(int weekday) { return weekday == 1 || weekday == 5; }
constexpr bool IsMentalWeekday(int weekday) { return weekday == 3 || weekday == 4; }

// The training weekdays of the days [first, last] of the game year, leaving
// out [breakFirst, breakLast].
template <std::size_t N>
constexpr std::array<MonthDay, N> TrainingDays(bool skill, int first, int last, int breakFirst, int breakLast) {
  std::array<MonthDay, N> out{};
  std::size_t n = 0;
  for (int i = first; i <= last; ++i) {
    if (i >= breakFirst && i <= breakLast) continue;
    int weekday = WeekdayOfYear(i);
    if (skill ? IsSkillWeekday(weekday) : IsMentalWeekday(weekday)) out[n++] = DayOfYear(i);
  }
  return n == N ? out : std::array<MonthDay, N>{};  // a wrong count leaves an all-zero table
}

// Camp and club trainings: 1 August (index 0) to 12 May (284), with the break
// from 17 December (138) to 5 January (157).
constexpr auto kSeasonSkillDays = TrainingDays<77>(true, 0, 284, 138, 157);
constexpr auto kSeasonMentalDays = TrainingDays<76>(false, 0, 284, 138, 157);
// National-team trainings: 22 May (294) to 28 June (331).
constexpr auto kNationalSkillDays = TrainingDays<11>(true, 294, 331, 1, 0);
constexpr auto kNationalMentalDays = TrainingDays<11>(false, 294, 331, 1, 0);

// Youth training camp league days, all Saturdays.
constexpr std::array<MonthDay, 30> kYouthCampMatchDays = {{
    {8, 13}, {8, 20}, {8, 27}, {9, 3}, {9, 10}, {9, 24}, {10, 8}, {10, 15}, {10, 22}, {10, 29},
    {11, 5}, {11, 12}, {11, 19}, {11, 26}, {1, 7}, {1, 14}, {1, 21}, {2, 11}, {2, 18}, {2, 25},
    {3, 4}, {3, 11}, {3, 18}, {3, 25}, {4, 1}, {4, 8}, {4, 15}, {4, 22}, {4, 29}, {5, 6},
}};

// National league days: the Saturdays from 6 August to 10 December, Tuesday
// 13 December, the Saturdays from 7 January to 6 May.
constexpr std::array<MonthDay, 38> kLeagueMatchDays = {{
    {8, 6}, {8, 13}, {8, 20}, {8, 27}, {9, 3}, {9, 10}, {9, 17}, {9, 24}, {10, 1}, {10, 8},
    {10, 15}, {10, 22}, {10, 29}, {11, 5}, {11, 12}, {11, 19}, {11, 26}, {12, 3}, {12, 10}, {12, 13},
    {1, 7}, {1, 14}, {1, 21}, {1, 28}, {2, 4}, {2, 11}, {2, 18}, {2, 25}, {3, 4}, {3, 11},
    {3, 18}, {3, 25}, {4, 1}, {4, 8}, {4, 15}, {4, 22}, {4, 29}, {5, 6},
}};

// National-team match days.
constexpr std::array<MonthDay, 11> kCountryMatchDays = {{
    {5, 23}, {5, 27}, {5, 30}, {6, 3}, {6, 6}, {6, 10}, {6, 13}, {6, 17}, {6, 20}, {6, 24}, {6, 27},
}};

// Cup days: the autumn qualifier days (also the world champion cup's), the
// spring champion cup, the national cups, and the June tournament days.
constexpr std::array<MonthDay, 13> kAutumnCupDays = {{
    {8, 2}, {8, 16}, {8, 23}, {9, 6}, {9, 13}, {9, 27}, {10, 4}, {10, 18}, {10, 25}, {11, 8},
    {11, 15}, {11, 29}, {12, 17},
}};
constexpr std::array<MonthDay, 13> kSpringCupDays = {{
    {1, 10}, {1, 17}, {1, 31}, {2, 7}, {2, 21}, {2, 28}, {3, 14}, {3, 21}, {4, 4}, {4, 11},
    {4, 25}, {5, 2}, {5, 13},
}};
constexpr std::array<MonthDay, 13> kNationalCupDays = {{
    {8, 9}, {8, 30}, {9, 20}, {10, 11}, {11, 1}, {11, 22}, {12, 6}, {1, 24}, {2, 14}, {3, 7},
    {3, 28}, {4, 18}, {5, 9},
}};
constexpr std::array<MonthDay, 7> kJuneTournamentDays = {{
    {6, 3}, {6, 6}, {6, 10}, {6, 13}, {6, 17}, {6, 20}, {6, 24},
}};

// Where each month of the game year starts in the plan (1 = August .. 12 = July).
constexpr int FirstDayOfMonthOfYear(int monthOfYearIndex) {
  int first = 0;
  for (int m = 1; m < monthOfYearIndex; ++m) first += kDaysOfMonthsOfYear[m - 1];
  return first;
}

}  // namespace calendar_tables
