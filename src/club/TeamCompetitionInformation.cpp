/*
 * Turns the match log into table figures and, at season's end, into one stored summary. The
 * figures are rebuilt from zero on each call, so repeating it adds nothing twice. Closing the
 * season empties the log, so final figures must be computed before it; afterwards a recomputation
 * yields zeros.
 */
#include "club/TeamCompetitionInformation.h"

#include "calendar/GameDate.h"
#include "platform/Rounding.h"

void TeamCompetitionInformation::GetYouthTrainingCampInformation() {
  teamScore = teamCompetitionCount = teamWincount = teamDrawCount = teamLoseCount = 0;
  teamGoals = teamLost = teamGoalDifference = 0;
  teamGoalsOfFieldAverage = teamLostOfFieldAverage = 0;
  teamMemberCompetitionGradeAverage = teamMemberGradeAverage = 0;
  // With no matches the figures stay zero, and the averages below never divide by zero.
  if (competitionInformation.empty()) return;

  double competitionGradeSum = 0;
  double gradeSum = 0;
  for (const auto& row : competitionInformation) {
    teamGoals += row.goals;
    teamLost += row.otherTeamGoals;
    if (row.goals > row.otherTeamGoals)
      ++teamWincount;
    else if (row.goals == row.otherTeamGoals)
      ++teamDrawCount;
    else
      ++teamLoseCount;
    competitionGradeSum += row.competitionGradeOfaverage;
    gradeSum += row.gradeOfaverage;
  }
  const int n = static_cast<int>(competitionInformation.size());
  teamGoalsOfFieldAverage = fc::RoundAway(static_cast<double>(teamGoals) / n, 2);
  teamLostOfFieldAverage = fc::RoundAway(static_cast<double>(teamLost) / n, 2);
  teamGoalDifference = teamGoals - teamLost;
  // Results of 2-1, 0-0 and 1-3 give 3 * 1 + 1 = 4 points and a goal difference of 3 - 4 = -1.
  teamScore = 3 * teamWincount + teamDrawCount;
  teamCompetitionCount = n;
  teamMemberCompetitionGradeAverage = fc::RoundAway(competitionGradeSum / n, 1);
  teamMemberGradeAverage = fc::RoundAway(gradeSum / n, 1);
}

void TeamCompetitionInformation::SetYouthTrainingCampCompetitionSeason() {
  CompetitionSeason season;
  // A season closed in 2023 is labelled 2022-2023.
  season.seasonTime = std::to_string(GameDate::year - 1) + "-" + std::to_string(GameDate::year) + "赛季";
  for (const auto& row : competitionInformation) {
    season.allGoals += row.goals;
    season.allAssist += row.assist;
  }
  competitionSeasons.push_back(std::move(season));
  competitionInformation.clear();
}
