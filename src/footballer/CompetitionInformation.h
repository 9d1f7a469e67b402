/*
 * Holds a footballer's match records at two levels: one record per match for the running season
 * and one summary per closed season. A match line enters through SetCompetitionInformation, which
 * appends a record and has GetCompetitionInformation rebuild the totals and averages. Closing the
 * season folds the records into a summary, empties them and rebuilds again, so the totals go back
 * to 0. The members are public, so code that changes the records itself must call
 * GetCompetitionInformation afterwards to bring the totals into line.
 */
#pragma once
// A footballer's match history: this season's match lines, the closed
// seasons' summaries and the season's totals and averages.
#include <string>
#include <vector>

#include "match/CompetitionSystem.h"
#include "platform/FieldList.h"

class CompetitionInformation {
 public:
  // One league match that the footballer played.
  struct Information {
    // From here to assistCount the 22 counts are copied as one block from a match line. They must
    // stay ints, side by side and in the order of CompetitionSystem::MatchTally; static asserts in
    // the source file check this.
    int numberOfSnatchShoot = 0, numberOfBreakthroughShoot = 0, numberOfLongRangeShoot = 0;
    int numberOfSnatchShootsOnTarget = 0, numberOfBreakthroughShootsOnTarget = 0,
        numberOfLongRangeShootsOnTarget = 0;
    int numberOfSnatchGoals = 0, numberOfBreakthroughGoals = 0, numberOfLongRangeGoals = 0;
    int shortPassCount = 0, killerPassCount = 0, crossCount = 0, possessionLost = 0, interceptionCount = 0,
        clearanceKickCount = 0, saveCount = 0, foulCount = 0, offsideCount = 0, creatingPenaltyCount = 0,
        penaltygoalsCount = 0, tackleCount = 0, assistCount = 0;
    // From here on the members lie outside the block copy, so a new one needs its own assignment
    // in FillFrom.
    bool isMVP = false;
    double competitionGrade = 0;
    // redCard is 0 when the footballer was sent off by a second yellow; yellowCard is then 2.
    int yellowCard = 0, redCard = 0, freeGoals = 0;

    // Names every member above; a new member has to be added to this list as well.
    SAVE_FIELDS(Information, numberOfSnatchShoot, numberOfBreakthroughShoot, numberOfLongRangeShoot,
                numberOfSnatchShootsOnTarget, numberOfBreakthroughShootsOnTarget, numberOfLongRangeShootsOnTarget,
                numberOfSnatchGoals, numberOfBreakthroughGoals, numberOfLongRangeGoals, shortPassCount,
                killerPassCount, crossCount, possessionLost, interceptionCount, clearanceKickCount, saveCount,
                foulCount, offsideCount, creatingPenaltyCount, penaltygoalsCount, tackleCount, assistCount, isMVP,
                competitionGrade, yellowCard, redCard, freeGoals)
  };

  // One closed season.
  struct CompetitionSeason {
    std::string seasonTime;
    // Closing a season in this class leaves the team's name and country empty and the ranks and
    // cups below at 0.
    std::string teamName;
    std::string teamCountry;
    // allGoals is the sum of the three kinds of shot goals, the penalties and the free goals, so
    // those counts must not be added to it again.
    int competitionCount = 0, allGoals = 0, allAssist = 0, leagueRank = 0;
    int nationalCupRank = 0, internationalChampionsCup = 0, worldChampionsCup = 0;
    int allNumberOfSnatchShoot = 0, allNumberOfBreakthroughShoot = 0, allNumberOfLongRangeShoot = 0;
    int allNumberOfSnatchShootsOnTarget = 0, allNumberOfBreakthroughShootsOnTarget = 0,
        allNumberOfLongRangeShootsOnTarget = 0;
    int allNumberOfSnatchGoals = 0, allNumberOfBreakthroughGoals = 0, allNumberOfLongRangeGoals = 0;
    int allShortPassCount = 0, allKillerPassCount = 0, allCrossCount = 0, allPossessionLost = 0,
        allInterceptionCount = 0, allClearanceKickCount = 0, allSaveCount = 0, allFoulCount = 0,
        allOffsideCount = 0, allCreatingPenaltyCount = 0, allPenaltygoalsCount = 0, allTackleCount = 0;
    int mVPCount = 0;
    // The mean grade per match to one decimal, 0 for a season without matches.
    double competitionGradeOfaverage = 0;
    int yellowCard = 0, redCard = 0, freeGoals = 0;

    SAVE_FIELDS(CompetitionSeason, seasonTime, teamName, teamCountry, competitionCount, allGoals, allAssist,
                leagueRank, nationalCupRank, internationalChampionsCup, worldChampionsCup, allNumberOfSnatchShoot,
                allNumberOfBreakthroughShoot, allNumberOfLongRangeShoot, allNumberOfSnatchShootsOnTarget,
                allNumberOfBreakthroughShootsOnTarget, allNumberOfLongRangeShootsOnTarget, allNumberOfSnatchGoals,
                allNumberOfBreakthroughGoals, allNumberOfLongRangeGoals, allShortPassCount, allKillerPassCount,
                allCrossCount, allPossessionLost, allInterceptionCount, allClearanceKickCount, allSaveCount,
                allFoulCount, allOffsideCount, allCreatingPenaltyCount, allPenaltygoalsCount, allTackleCount,
                mVPCount, competitionGradeOfaverage, yellowCard, redCard, freeGoals)
  };

  // The source of every total and average below; emptied when the season is closed.
  std::vector<Information> competitionInformation;
  // Oldest first, as each closed season is appended at the end.
  std::vector<CompetitionSeason> competitionSeasons;
  // From here on the members are derived: GetCompetitionInformation overwrites them, so a value
  // set by hand lasts only until the next call.
  int goals = 0;
  int assist = 0;
  // Averages are per record in competitionInformation, that is per match played, rounded to one
  // decimal.
  double goalsOfFieldAverage = 0;
  double assistOfFieldAverage = 0;
  double competitionGradeOfAverage = 0;
  int shoot = 0;
  int shootsOnTarget = 0;
  // Short passes, killer passes and crosses together.
  int pass = 0;
  // Interceptions, clearances, saves and tackles together.
  int defend = 0;
  int possessionLost = 0;
  double shootOfFieldAverage = 0;
  double shootsOnTargetOfFieldAverage = 0;
  double passOfFieldAverage = 0;
  double defendOfFieldAverage = 0;
  int foul = 0;
  double foulOfFieldAverage = 0;
  int yellowCard = 0;
  // Leaves out dismissals by a second yellow, which show only as two in yellowCard.
  int redCard = 0;
  int mvpCount = 0;

  // The derived totals are listed next to the records they come from.
  SAVE_FIELDS(CompetitionInformation, competitionInformation, competitionSeasons, goals, assist,
              goalsOfFieldAverage, assistOfFieldAverage, competitionGradeOfAverage, shoot, shootsOnTarget, pass,
              defend, possessionLost, shootOfFieldAverage, shootsOnTargetOfFieldAverage, passOfFieldAverage,
              defendOfFieldAverage, foul, foulOfFieldAverage, yellowCard, redCard, mvpCount)

  // Appends the footballer's line of a league match when he was on the pitch,
  // then recomputes the season's totals.
  void SetCompetitionInformation(const CompetitionSystem::TeamMemberInformation& teamMemberInformation);
  // Recomputes every total and average from this season's match records.
  void GetCompetitionInformation();
  // Closes the season into a summary (label from the clock's year), empties
  // this season's records and recomputes the totals.
  void SetYouthTrainingCampCompetitionSeason();
};
