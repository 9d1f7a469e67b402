// Printouts for developers: the clock slot by slot across the turn of the
// calendar year and of the game year, and a footballer's growth state by age.
#include <gtest/gtest.h>

#include <iostream>
#include <sstream>

#include "../support/CalendarFixture.h"
#include "FootballerFixture.h"
#include "footballer/EXPSystem.h"

namespace {

// Indexed by GameDate::currentTime, so the texts must stay in slot order, 0 to 2.
const char* const kSlotTexts[] = {"白天", "夜晚", "深夜"};

std::string ClockLine() {
  std::ostringstream line;
  line << GameDate::year << "-" << GameDate::month << "-" << GameDate::day << " " << GameDate::week << " "
       << kSlotTexts[GameDate::currentTime] << " (day " << GameDate::dayOfYearIndex << ", week "
       << GameDate::weekOfYearIndex << ", month " << GameDate::monthOfYearIndex << ")";
  return line.str();
}

}  // namespace

TEST(DeveloperPrintout, ClockSlotBySlotAcrossTheYearsEnds) {
  std::ostringstream out;
  for (int start : {151, 361}) {  // 30 December, then 28 July of the 2022 game year
    SetClockToDayOfYear(2022, start);
    out << "--\n";
    // Twelve slots are four days of three. The line is written before the clock advances, so the
    // starting slot is shown too.
    for (int slot = 0; slot < 12; ++slot) {
      out << ClockLine() << "\n";
      GameDate::ADDCurrentTime();
    }
  }
  std::cout << out.str();
  // These fragments pin both turns. On 1 January only the calendar year changes and the day index
  // runs on to 153. The game year ends on 30 July, day 363; the next day is 1 August, where day
  // and week return to 0.
  EXPECT_NE(out.str().find("2022-12-31 周六 深夜"), std::string::npos);
  EXPECT_NE(out.str().find("2023-1-1 周日 白天 (day 153"), std::string::npos);
  EXPECT_NE(out.str().find("2023-7-30 周日 深夜 (day 363"), std::string::npos);
  EXPECT_NE(out.str().find("2023-8-1 周一 白天 (day 0, week 0, month 1)"), std::string::npos);
}

TEST(DeveloperPrintout, GrowthLettersByAge) {
  std::ostringstream out;
  out << "age skill/physical/mental  gain&decay factors  age factors\n";
  for (int age = 16; age <= 40; ++age) {
    Character c;
    SetClockDate(2040, 8, 1);
    // A birthday on 15 January has passed by 1 August, so the year difference is the exact age: 16
    // means born in 2024. Clock and birth date must both be set before GetGrowthGrade, which fills
    // in the letters and factors printed below.
    SetBirth(c, 2040 - age, 1, 15);
    EXPSystem::GetGrowthGrade(c);
    out << age << "  " << c.skillGrade << "/" << c.skeletonGrade << "/" << c.mentalityGrade << "  "
        << c.skillAddition << "&" << c.skillAttenuation << " " << c.skeletonAddition << "&" << c.skeletonAttenuation
        << " " << c.mentalityAddition << "&" << c.mentalityAttenuation << "  +" << c.ageAddition << " -"
        << c.ageAttenuation << "\n";
  }
  std::cout << out.str();
  // The whole line is compared, so the stream's default number format matters: 0.8 must not print
  // as 0.80. The other two ages pin only their letters.
  EXPECT_NE(out.str().find("16  C/A/C  0.45&0.3 0.8&0 0.45&0.3  +0.4 -0\n"), std::string::npos);
  EXPECT_NE(out.str().find("29  C/D/B"), std::string::npos);
  EXPECT_NE(out.str().find("40  E/E/E"), std::string::npos);
}
