/*
 * Checks the figures TeamCompetitionInformation derives from its match log, and how a season is
 * closed. GetYouthTrainingCampInformation recomputes totals and averages from the rows, while
 * SetYouthTrainingCampCompetitionSeason adds a season entry and empties the log. Figures wanted
 * for the finished season must therefore be computed before the close.
 */
#include <gtest/gtest.h>

#include "calendar/GameDate.h"
#include "club/TeamCompetitionInformation.h"
#include "platform/Json.h"

namespace {

// Builds one match as seen by the club: goals above otherGoals is a win, equal a draw, below a
// loss.
TeamCompetitionInformation::CompetitionInformation Row(int goals, int otherGoals, double matchGrade = 0,
                                                       double grade = 0, int assist = 0) {
  TeamCompetitionInformation::CompetitionInformation row;
  row.otherTeamName = "对手";
  row.goals = goals;
  row.otherTeamGoals = otherGoals;
  row.competitionGradeOfaverage = matchGrade;
  row.gradeOfaverage = grade;
  row.assist = assist;
  return row;
}

}  // namespace

TEST(TeamCompetitionInformation, FiguresFromTheLog) {
  TeamCompetitionInformation info;
  info.competitionInformation = {Row(2, 1, 6.0, 10.2), Row(1, 1, 6.5, 10.3), Row(0, 3, 6.0, 10.0)};
  info.GetYouthTrainingCampInformation();
  EXPECT_EQ(info.teamWincount, 1);
  EXPECT_EQ(info.teamDrawCount, 1);
  EXPECT_EQ(info.teamLoseCount, 1);
  // A win gives 3 points and a draw 1: 3 + 1 + 0 = 4.
  EXPECT_EQ(info.teamScore, 4);
  EXPECT_EQ(info.teamCompetitionCount, 3);
  EXPECT_EQ(info.teamGoals, 3);
  EXPECT_EQ(info.teamLost, 5);
  EXPECT_EQ(info.teamGoalDifference, -2);
  EXPECT_DOUBLE_EQ(info.teamGoalsOfFieldAverage, 1.0);
  // Goal averages keep two decimals, 5 / 3 = 1.67, and grade averages one, 18.5 / 3 = 6.2.
  EXPECT_DOUBLE_EQ(info.teamLostOfFieldAverage, 1.67);
  EXPECT_DOUBLE_EQ(info.teamMemberCompetitionGradeAverage, 6.2);
  EXPECT_DOUBLE_EQ(info.teamMemberGradeAverage, 10.2);

  // Averages round half away from zero: 1/8 = 0.125 -> 0.13; (6.0 + 6.5) / 2 -> 6.3.
  TeamCompetitionInformation eight;
  eight.competitionInformation.assign(8, Row(0, 0));
  eight.competitionInformation[0].goals = 1;
  eight.GetYouthTrainingCampInformation();
  EXPECT_DOUBLE_EQ(eight.teamGoalsOfFieldAverage, 0.13);
  TeamCompetitionInformation two;
  // The mean 6.25 is an exact tie, so rounding to even would give 6.2 instead.
  two.competitionInformation = {Row(0, 0, 6.0), Row(0, 0, 6.5)};
  two.GetYouthTrainingCampInformation();
  EXPECT_DOUBLE_EQ(two.teamMemberCompetitionGradeAverage, 6.3);
}

TEST(TeamCompetitionInformation, EmptyLogGivesZeros) {
  TeamCompetitionInformation info;
  // Stale figures planted here must be overwritten with 0, and the averages must not divide by the
  // zero match count.
  info.teamScore = 9;
  info.teamGoalsOfFieldAverage = 2.5;
  info.GetYouthTrainingCampInformation();
  EXPECT_EQ(info.teamScore, 0);
  EXPECT_EQ(info.teamGoalsOfFieldAverage, 0);
  EXPECT_EQ(info.teamCompetitionCount, 0);
}

TEST(TeamCompetitionInformation, SeasonCloseSumsAndEmptiesTheLog) {
  GameDate::year = 2023;
  TeamCompetitionInformation info;
  info.competitionInformation = {Row(2, 1, 0, 0, 2), Row(3, 0, 0, 0, 1)};
  info.GetYouthTrainingCampInformation();
  info.SetYouthTrainingCampCompetitionSeason();
  ASSERT_EQ(info.competitionSeasons.size(), 1u);
  // The current year is the second half of the label, so closing in 2023 names the season
  // 2022-2023.
  EXPECT_EQ(info.competitionSeasons[0].seasonTime, "2022-2023赛季");
  EXPECT_EQ(info.competitionSeasons[0].allGoals, 5);
  EXPECT_EQ(info.competitionSeasons[0].allAssist, 3);
  EXPECT_TRUE(info.competitionInformation.empty());
  EXPECT_EQ(info.teamScore, 6);  // figures keep their last values

  info.SetYouthTrainingCampCompetitionSeason();  // an empty log still closes a season
  ASSERT_EQ(info.competitionSeasons.size(), 2u);
  EXPECT_EQ(info.competitionSeasons[1].allGoals, 0);
  EXPECT_EQ(info.competitionSeasons[1].allAssist, 0);
}

TEST(TeamCompetitionInformation, RoundTripsThroughTheCodec) {
  GameDate::year = 2024;
  TeamCompetitionInformation info;
  info.competitionInformation = {Row(2, 1, 6.3, 11.5, 1)};
  info.SetYouthTrainingCampCompetitionSeason();
  // Set after the close, which would have emptied it, so that the encoded text holds both a closed
  // season and an open log.
  info.competitionInformation = {Row(0, 4, 5.1, 9.9)};
  info.GetYouthTrainingCampInformation();
  std::string text = fc::ToJson(info);
  TeamCompetitionInformation back;
  fc::FromJson(text, back);
  // Encoding the decoded object again compares the whole content at once, without listing fields.
  EXPECT_EQ(fc::ToJson(back), text);
  EXPECT_EQ(back.competitionSeasons.at(0).seasonTime, "2023-2024赛季");
}
