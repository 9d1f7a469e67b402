#pragma once
// A club's league record: the season's match log, the table figures derived
// from it, and one summary per finished season.
#include <string>
#include <vector>

#include "platform/FieldList.h"

class TeamCompetitionInformation {
 public:
  // One league match of the club.
  struct CompetitionInformation {
    std::string otherTeamName;
    int otherTeamGoals = 0;
    int goals = 0;
    int assist = 0;
    double competitionGradeOfaverage = 0;
    double gradeOfaverage = 0;
    SAVE_FIELDS(CompetitionInformation, otherTeamName, otherTeamGoals, goals, assist, competitionGradeOfaverage,
                gradeOfaverage)
  };

  // One finished season.
  struct CompetitionSeason {
    std::string seasonTime;
    std::string teamName;
    std::string teamCountry;
    int allGoals = 0;
    int allAssist = 0;
    int leagueRank = 0;
    int nationalCupRank = 0;
    int internationalChampionsCup = 0;
    int worldChampionsCup = 0;
    SAVE_FIELDS(CompetitionSeason, seasonTime, teamName, teamCountry, allGoals, allAssist, leagueRank,
                nationalCupRank, internationalChampionsCup, worldChampionsCup)
  };

  int teamScore = 0;
  int teamCompetitionCount = 0;
  int teamWincount = 0;
  int teamDrawCount = 0;
  int teamLoseCount = 0;
  int teamGoals = 0;
  double teamGoalsOfFieldAverage = 0;
  int teamLost = 0;
  double teamLostOfFieldAverage = 0;
  int teamGoalDifference = 0;
  double teamMemberCompetitionGradeAverage = 0;
  double teamMemberGradeAverage = 0;
  std::vector<CompetitionInformation> competitionInformation;
  std::vector<CompetitionSeason> competitionSeasons;

  SAVE_FIELDS(TeamCompetitionInformation, teamScore, teamCompetitionCount, teamWincount, teamDrawCount,
              teamLoseCount, teamGoals, teamGoalsOfFieldAverage, teamLost, teamLostOfFieldAverage,
              teamGoalDifference, teamMemberCompetitionGradeAverage, teamMemberGradeAverage,
              competitionInformation, competitionSeasons)

  // Recomputes the table figures from the match log.
  void GetYouthTrainingCampInformation();
  // Closes the season: sums the log into a new summary and empties the log.
  void SetYouthTrainingCampCompetitionSeason();
};
