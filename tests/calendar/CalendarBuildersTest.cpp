/*
 * Checks which days the schedule builders write into the year plan, and which they leave empty.
 * Most cases lay a bare plan with BarePlan, run one or more builders and then read the shared
 * scheduleDates by date, by index or by counting a text. Since the plan and the clock are shared
 * state, each case sets both up again before it builds.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "CalendarFixture.h"
#include "calendar/CalendarTables.h"
#include "calendar/GameSchedule.h"

namespace {

using Entry = GameSchedule::ScheduleDate;

const Entry& At(int index) { return GameSchedule::scheduleDates[index]; }

// At() has no range check, so the -1 for a missing date must not reach it: look up only dates that
// the plan holds.
int IndexOf(int month, int day) {
  for (int i = 0; i < GameSchedule::kDays; ++i)
    if (At(i).month == month && At(i).day == day) return i;
  return -1;
}

// The calendar is laid out with the clock at day 0, so index 0 is 1 August whatever `today` is.
// The clock moves to `today` only afterwards, for the builders that start writing from the current
// day.
void BarePlan(int seasonYear, int today = 0) {
  SetClockToDayOfYear(seasonYear, 0);
  GameSchedule::CreatYearCalendar();
  SetClockToDayOfYear(seasonYear, today);
}

// `slot` chooses the field to compare, time1 or time2; only a whole-text match adds 1.
int CountSlot(std::string Entry::*slot, const std::string& text) {
  int n = 0;
  for (const Entry& e : GameSchedule::scheduleDates) n += e.*slot == text;
  return n;
}

}  // namespace

TEST(CalendarTables, TrainingTablesHaveTheirCounts) {
  // A wrong count would leave an all-zero table.
  EXPECT_EQ(calendar_tables::kSeasonSkillDays.front(), (calendar_tables::MonthDay{8, 1}));
  EXPECT_EQ(calendar_tables::kSeasonSkillDays.back(), (calendar_tables::MonthDay{5, 12}));
  EXPECT_EQ(calendar_tables::kSeasonMentalDays.front(), (calendar_tables::MonthDay{8, 3}));
  EXPECT_EQ(calendar_tables::kNationalSkillDays.front(), (calendar_tables::MonthDay{5, 22}));
  EXPECT_EQ(calendar_tables::kNationalMentalDays.back(), (calendar_tables::MonthDay{6, 28}));
}

TEST(CalendarBuilders, CampSeasonFromTheFirstOfAugust) {
  BarePlan(2022);
  GameSchedule::YouthTrainingCampFootballTimeOfDay();
  GameSchedule::YouthTrainingCampCompetition();

  EXPECT_EQ(CountSlot(&Entry::time1, "青训营技巧训练"), 77);
  EXPECT_EQ(CountSlot(&Entry::time1, "青训营心理训练"), 76);
  EXPECT_EQ(CountSlot(&Entry::time2, "青训营比赛日"), 30);
  EXPECT_EQ(At(IndexOf(8, 1)).time1, "青训营技巧训练");
  EXPECT_EQ(At(IndexOf(8, 3)).time1, "青训营心理训练");
  // 2 August 2022 is a Tuesday, a weekday without training.
  EXPECT_EQ(At(IndexOf(8, 2)).time1, "");
  // 15 and 16 December are the last two days before the winter break, and 6 January is the first
  // day after it.
  EXPECT_EQ(At(IndexOf(12, 15)).time1, "青训营心理训练");
  EXPECT_EQ(At(IndexOf(12, 16)).time1, "青训营技巧训练");
  EXPECT_EQ(At(IndexOf(1, 6)).time1, "青训营技巧训练");
  EXPECT_EQ(At(IndexOf(8, 13)).time2, "青训营比赛日");

  for (int i = 0; i < GameSchedule::kDays; ++i) {
    const Entry& e = At(i);
    int weekday = e.weekNumber;
    bool inBreak = i >= IndexOf(12, 17) && i <= IndexOf(1, 5);
    bool inSeason = i <= IndexOf(5, 12);
    // Travel is written into time1 as well, so it has to be told apart from training here, or
    // travel days would fail the weekday rule.
    bool trains = !e.time1.empty() && e.time1 != "旅程时间";
    if (trains) {
      EXPECT_TRUE(inSeason && !inBreak) << i;
      // Monday and Friday are for skill; training on another weekday must be mental.
      EXPECT_EQ(e.time1 == "青训营技巧训练", weekday == 1 || weekday == 5) << i;
    } else if (inSeason && !inBreak && e.time1.empty()) {
      EXPECT_TRUE(weekday == 2 || weekday >= 6) << i;
    }
    // The camp status lasts until 13 May, one day longer than the last training on 12 May.
    EXPECT_EQ(e.isYouthTrainingCampPlayer, i <= IndexOf(5, 13)) << i;
    if (!e.time2.empty()) {
      EXPECT_EQ(weekday, 6) << i;
    }
  }
  // The loop above proves only that matches fall on Saturdays. These are Saturdays that must stay
  // free of both a match and travel.
  for (auto [month, day] : {std::pair{9, 17}, std::pair{10, 1}, std::pair{12, 17}, std::pair{1, 28},
                            std::pair{2, 4}, std::pair{12, 3}}) {
    const Entry& e = At(IndexOf(month, day));
    EXPECT_EQ(e.weekNumber, 6);
    EXPECT_EQ(e.time2, "") << month << "_" << day;
    EXPECT_NE(e.time1, "旅程时间");
  }
}

TEST(CalendarBuilders, TrainingsFromTodayMatchDaysAllYear) {
  // Day 200 is 17 February, in the middle of the season, so entries before and after today can be
  // compared.
  BarePlan(2022, 200);
  GameSchedule::YouthTrainingCampFootballTimeOfDay();
  GameSchedule::LeagueCompetition();
  for (int i = 0; i < GameSchedule::kDays; ++i) {
    if (i < 200) {
      EXPECT_EQ(At(i).time1, "") << i;
    }
    // Index 285 is 13 May: 273 days from August to the end of April, plus 12.
    EXPECT_EQ(At(i).isYouthTrainingCampPlayer, i >= 200 && i <= 285) << i;
  }
  // The league days fill the whole year in spite of today: 6 August is index 5, long before 200.
  EXPECT_EQ(CountSlot(&Entry::time2, "各国联赛比赛日"), 38);
  EXPECT_EQ(At(IndexOf(8, 6)).time2, "各国联赛比赛日");
  EXPECT_EQ(At(IndexOf(12, 13)).time2, "各国联赛比赛日");
  EXPECT_EQ(At(IndexOf(12, 13)).weekNumber, 2);

  // The club's builder writes later and so stands on the training days.
  GameSchedule::ClubFootballTimeOfDay();
  EXPECT_EQ(CountSlot(&Entry::time1, "青训营技巧训练"), 0);
  // Day 285 was a camp day until the club's builder ran; day 199 lies before today and stays
  // untouched.
  EXPECT_TRUE(At(285).isClubPlayer);
  EXPECT_FALSE(At(199).isClubPlayer);
}

TEST(CalendarBuilders, NationalTeamStatusAndDays) {
  BarePlan(2022, 300);
  GameSchedule::CountryFootballTimeOfDay();
  GameSchedule::CountryCompetition();
  // Day 300 is 28 May and day 331 is 28 June, so the status starts today and ends with the last
  // training.
  for (int i = 0; i < GameSchedule::kDays; ++i) EXPECT_EQ(At(i).isNationalPlayer, i >= 300 && i <= 331) << i;
  EXPECT_EQ(At(IndexOf(5, 22)).time1, "");  // before today
  EXPECT_EQ(At(IndexOf(6, 5)).time1, "国家队技巧训练");
  EXPECT_EQ(At(IndexOf(6, 28)).time1, "国家队心理训练");
  EXPECT_EQ(At(IndexOf(6, 29)).time1, "");
  EXPECT_EQ(CountSlot(&Entry::time2, "国家队比赛日"), 11);

  BarePlan(2022);
  GameSchedule::CountryFootballTimeOfDay();
  // With today at the start of the plan, the status opens on its own first day, 286 or 14 May,
  // right after the camp's last.
  for (int i = 0; i < GameSchedule::kDays; ++i) EXPECT_EQ(At(i).isNationalPlayer, i >= 286 && i <= 331) << i;
  EXPECT_EQ(CountSlot(&Entry::time1, "国家队技巧训练"), 11);
  EXPECT_EQ(CountSlot(&Entry::time1, "国家队心理训练"), 11);
}

TEST(CalendarBuilders, CupDays) {
  struct Case {
    void (*build)();
    const char* text;
    int count;
    int month, day, weekday;
  };
  for (Case c : {Case{GameSchedule::IntercontinentalCupQualifier, "洲际杯预选赛比赛日", 13, 12, 17, 6},
                 Case{GameSchedule::WorldChampionCupCompetition, "世界冠军杯比赛日", 13, 8, 2, 2},
                 Case{GameSchedule::IntercontinentalChampionCupCompetition, "洲际冠军杯比赛日", 13, 5, 13, 6},
                 Case{GameSchedule::CupCompetition, "各国杯赛比赛日", 13, 5, 9, 2},
                 Case{GameSchedule::IntercontinentalCupCompetition, "洲际杯比赛日", 7, 6, 24, 6},
                 Case{GameSchedule::WorldCupCompetition, "世界杯比赛日", 7, 6, 3, 6}}) {
    // Day 100 is 9 November, yet the full counts are expected, including a cup day on 2 August:
    // cup days ignore today.
    BarePlan(2022, 100);
    c.build();
    EXPECT_EQ(CountSlot(&Entry::time2, c.text), c.count) << c.text;
    EXPECT_EQ(At(IndexOf(c.month, c.day)).time2, c.text);
    EXPECT_EQ(At(IndexOf(c.month, c.day)).weekNumber, c.weekday);
    // Cup days are Tuesdays except on 17 December, 13 May and in June; the table's sample days
    // cover those as Saturdays.
    for (const Entry& e : GameSchedule::scheduleDates)
      if (e.time2 == c.text && !(e.month == 12 && e.day == 17) && !(e.month == 5 && e.day == 13) &&
          !(e.month == 6)) {
        EXPECT_EQ(e.weekNumber, 2) << c.text << " " << e.month << "_" << e.day;
      }
  }
}

TEST(CalendarBuilders, DaysRecurByMonthAndDayWhateverTheYear) {
  // A plan of a later season gets the same days.
  BarePlan(2024);
  // 13 August is a Saturday in 2022 but a Tuesday in 2024, so the match keeps its date and not its
  // weekday.
  GameSchedule::YouthTrainingCampFootballTimeOfDay();
  GameSchedule::YouthTrainingCampCompetition();
  EXPECT_EQ(At(IndexOf(8, 13)).time2, "青训营比赛日");
  EXPECT_EQ(At(IndexOf(8, 1)).time1, "青训营技巧训练");
  EXPECT_EQ(CountSlot(&Entry::time1, "青训营技巧训练"), 77);
  EXPECT_EQ(CountSlot(&Entry::time2, "青训营比赛日"), 30);

  // A plan built from a day other than 1 August is matched by its dates.
  GameDate::year = 2022;
  // The clock is set by hand to Thursday, 1 December 2022, and called day 0. 7 January then lies
  // at index 37 instead of 159, so a builder that used fixed indexes would miss it.
  GameDate::month = 12;
  GameDate::day = 1;
  GameDate::weekNumber = 4;
  GameDate::dayOfYearIndex = 0;
  GameSchedule::CreatYearCalendar();
  GameSchedule::YouthTrainingCampCompetition();
  EXPECT_EQ(At(IndexOf(1, 7)).time2, "青训营比赛日");
  EXPECT_EQ(At(IndexOf(12, 3)).time2, "");
}
