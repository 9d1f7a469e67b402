#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "calendar/YearPlanText.h"
#include "world/DevWorld.h"

// The developer printout of a new career's plan on 1 August 2022: one line per
// day with the slot texts and the flags.
TEST(YearPlanText, NewCareerPlanLineByLine) {
  DevWorld::Build(2022, 3);
  std::istringstream text(year_plan_text::PlanText());
  std::vector<std::string> lines;
  for (std::string line; std::getline(text, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 364u);
  EXPECT_EQ(lines[0], "  0 2022-08-01 周一 | 青训营技巧训练 |  | 休息 | camp");
  EXPECT_EQ(lines[1], "  1 2022-08-02 周二 |  |  | 休息 | camp");
  EXPECT_EQ(lines[12], " 12 2022-08-13 周六 | 旅程时间 | 青训营比赛日 | 旅程时间 | camp");
  EXPECT_EQ(lines[140], "140 2022-12-19 周一 |  |  | 休息 | camp");
  EXPECT_EQ(lines[286], "286 2023-05-14 周日 |  |  | 休息 | ");
  EXPECT_EQ(lines[363], "363 2023-07-30 周日 |  |  | 休息 | ");
}
