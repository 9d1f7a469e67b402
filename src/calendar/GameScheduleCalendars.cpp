// The fixed training and match-day calendars written into the year plan: each
// builder writes its texts on the days of its table, matched by month and day.
#include <algorithm>
#include <span>

#include "calendar/CalendarTables.h"
#include "calendar/GameDate.h"
#include "calendar/GameSchedule.h"
#include "match/CompetitionSystem.h"

namespace {

using calendar_tables::MonthDay;
using Entry = GameSchedule::ScheduleDate;
using Flag = bool Entry::*;

bool InTable(std::span<const MonthDay> table, const Entry& entry) {
  return std::find(table.begin(), table.end(), MonthDay{entry.month, entry.day}) != table.end();
}

int Today() { return std::max(GameDate::dayOfYearIndex, 0); }

void SetFlag(Flag flag, int first, int last) {
  for (int i = std::max(first, 0); i <= std::min(last, GameSchedule::kDays - 1); ++i)
    GameSchedule::scheduleDates[i].*flag = true;
}

// Slot 0 of every day from today on: the skill or mental text on its days.
void WriteTrainings(std::span<const MonthDay> skillDays, std::span<const MonthDay> mentalDays,
                    const char* skillText, const char* mentalText) {
  for (int i = Today(); i < GameSchedule::kDays; ++i) {
    Entry& entry = GameSchedule::scheduleDates[i];
    if (InTable(skillDays, entry)) entry.time1 = skillText;
    if (InTable(mentalDays, entry)) entry.time1 = mentalText;
  }
}

// Slot 1 of every day of the plan, whatever today is.
void WriteMatchDays(std::span<const MonthDay> days, const char* text) {
  for (Entry& entry : GameSchedule::scheduleDates)
    if (InTable(days, entry)) entry.time2 = text;
}

// The last day of the camp's and the club's season status: 13 May.
constexpr int kSeasonStatusLastDay = 285;
// The national team's status: 14 May to 28 June.
constexpr int kNationalStatusFirstDay = 286;
constexpr int kNationalStatusLastDay = 331;

}  // namespace

void GameSchedule::YouthTrainingCampFootballTimeOfDay() {
  SetFlag(&Entry::isYouthTrainingCampPlayer, Today(), kSeasonStatusLastDay);
  WriteTrainings(calendar_tables::kSeasonSkillDays, calendar_tables::kSeasonMentalDays, "青训营技巧训练",
                 "青训营心理训练");
}

void GameSchedule::ClubFootballTimeOfDay() {
  SetFlag(&Entry::isClubPlayer, Today(), kSeasonStatusLastDay);
  WriteTrainings(calendar_tables::kSeasonSkillDays, calendar_tables::kSeasonMentalDays, "俱乐部技巧训练",
                 "俱乐部心理训练");
}

void GameSchedule::CountryFootballTimeOfDay() {
  SetFlag(&Entry::isNationalPlayer, std::max(Today(), kNationalStatusFirstDay), kNationalStatusLastDay);
  WriteTrainings(calendar_tables::kNationalSkillDays, calendar_tables::kNationalMentalDays, "国家队技巧训练",
                 "国家队心理训练");
}

void GameSchedule::YouthTrainingCampCompetition() {
  WriteMatchDays(calendar_tables::kYouthCampMatchDays, "青训营比赛日");
  CompetitionSystem::CreateYouthTrainingCampCompetition();
}

void GameSchedule::LeagueCompetition() { WriteMatchDays(calendar_tables::kLeagueMatchDays, "各国联赛比赛日"); }

void GameSchedule::CountryCompetition() { WriteMatchDays(calendar_tables::kCountryMatchDays, "国家队比赛日"); }

void GameSchedule::IntercontinentalCupQualifier() {
  WriteMatchDays(calendar_tables::kAutumnCupDays, "洲际杯预选赛比赛日");
}

void GameSchedule::WorldChampionCupCompetition() { WriteMatchDays(calendar_tables::kAutumnCupDays, "世界冠军杯比赛日"); }

void GameSchedule::IntercontinentalChampionCupCompetition() {
  WriteMatchDays(calendar_tables::kSpringCupDays, "洲际冠军杯比赛日");
}

void GameSchedule::CupCompetition() { WriteMatchDays(calendar_tables::kNationalCupDays, "各国杯赛比赛日"); }

void GameSchedule::IntercontinentalCupCompetition() {
  WriteMatchDays(calendar_tables::kJuneTournamentDays, "洲际杯比赛日");
}

void GameSchedule::WorldCupCompetition() { WriteMatchDays(calendar_tables::kJuneTournamentDays, "世界杯比赛日"); }
