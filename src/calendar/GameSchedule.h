#pragma once
// The plan of the current game year: 364 day entries from 1 August to 30 July,
// each with the activity text of its three time slots and the day's flags.
#include <array>
#include <string>
#include <vector>

#include "platform/FieldList.h"

class GameSchedule {
 public:
  // One day of the plan; a value, copied when handed out.
  struct ScheduleDate {
    int year = 0;
    int month = 0;
    int day = 0;
    int weekNumber = 0;  // 1 = Monday .. 7 = Sunday
    std::string time1;   // slot 0, "白天"
    std::string time2;   // slot 1, "夜晚"
    std::string time3;   // slot 2, "深夜"
    bool isYouthTrainingCampPlayer = false;
    bool isClubPlayer = false;
    bool isNationalPlayer = false;
    bool isAbsenteeism = false;
    bool isLeave = false;

    // Moves the entry's date and weekday on by one day of the game calendar.
    void ADDDay();

    SAVE_FIELDS(ScheduleDate, year, month, day, weekNumber, time1, time2, time3, isYouthTrainingCampPlayer,
                isClubPlayer, isNationalPlayer, isAbsenteeism, isLeave)
  };

  static constexpr int kDays = 364;
  // Entry k is the day with dayOfYearIndex k once the plan is built on 1 August.
  static std::array<ScheduleDate, kDays>& scheduleDates;

  // Rebuilds all 364 entries from today's date: no activities, every flag
  // false, every late-night slot "休息".
  static void CreatYearCalendar();
  // Writes "休息" into the late-night slot of every entry.
  static void GetTimeOfDay();
  // Copies of the entries of one month of the game year (1 = August ..
  // 12 = July); empty for any other month index.
  static std::vector<ScheduleDate> GetMonthCalendar(int monthOfYearIndex);
  // Copies of the 7 entries of week 0..51; empty for any other week index.
  static std::vector<ScheduleDate> GetWeekCalendar(int weekOfYearIndex);
  // Writes a weekly personal entry into slot `time` of every day with this
  // weekday from today on, where the slot is empty or holds a personal entry.
  static void PersonalBroker(int weekNumber, int time, const std::string& text);
  // Whether the date is one of today and the `time` days before it in the plan.
  static bool IsGameDateBeforeOfTime(int year, int month, int day, int time);

  // Trainings (slot 0) from today on, with the status flag over its range.
  static void YouthTrainingCampFootballTimeOfDay();
  static void ClubFootballTimeOfDay();
  static void CountryFootballTimeOfDay();
  // Match days (slot 1) over the whole plan. The youth camp's ends by building
  // the league's fixtures and the user's travel.
  static void YouthTrainingCampCompetition();
  static void LeagueCompetition();
  static void CountryCompetition();
  // Cup days (slot 1) over the whole plan; no road of the game calls them.
  static void IntercontinentalCupQualifier();
  static void WorldChampionCupCompetition();
  static void IntercontinentalChampionCupCompetition();
  static void CupCompetition();
  static void IntercontinentalCupCompetition();
  static void WorldCupCompetition();

  // True when the text is empty or one of the user's own entries (a place
  // followed by "训练场", "健身房", "心理室" or "休息").
  static bool IsPersonalOrEmpty(const std::string& text);
  // The program-start plan: 364 blank entries.
  static void Reset();
};

// The year plan's part of the career record.
struct YearPlanState {
  std::array<GameSchedule::ScheduleDate, GameSchedule::kDays> scheduleDates{};
  static YearPlanState& Running();
};

inline std::array<GameSchedule::ScheduleDate, GameSchedule::kDays>& GameSchedule::scheduleDates =
    YearPlanState::Running().scheduleDates;
