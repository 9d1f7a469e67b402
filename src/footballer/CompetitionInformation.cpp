// The match history operations: appending a match line, the season's totals
// and closing a season into its summary.
#include "footballer/CompetitionInformation.h"

#include <string>

#include "calendar/GameDate.h"
#include "platform/Rounding.h"

namespace {

using Line = CompetitionSystem::TeamMemberInformation;
using Information = CompetitionInformation::Information;

Information FromLine(const Line& line) {
  Information info;
  info.numberOfSnatchShoot = line.numberOfSnatchShoot;
  info.numberOfBreakthroughShoot = line.numberOfBreakthroughShoot;
  info.numberOfLongRangeShoot = line.numberOfLongRangeShoot;
  info.numberOfSnatchShootsOnTarget = line.numberOfSnatchShootsOnTarget;
  info.numberOfBreakthroughShootsOnTarget = line.numberOfBreakthroughShootsOnTarget;
  info.numberOfLongRangeShootsOnTarget = line.numberOfLongRangeShootsOnTarget;
  info.numberOfSnatchGoals = line.numberOfSnatchGoals;
  info.numberOfBreakthroughGoals = line.numberOfBreakthroughGoals;
  info.numberOfLongRangeGoals = line.numberOfLongRangeGoals;
  info.shortPassCount = line.shortPassCount;
  info.killerPassCount = line.killerPassCount;
  info.crossCount = line.crossCount;
  info.possessionLost = line.possessionLost;
  info.interceptionCount = line.interceptionCount;
  info.clearanceKickCount = line.clearanceKickCount;
  info.saveCount = line.saveCount;
  info.foulCount = line.foulCount;
  info.offsideCount = line.offsideCount;
  info.creatingPenaltyCount = line.creatingPenaltyCount;
  info.penaltygoalsCount = line.penaltyGoalsCount;
  info.tackleCount = line.tackleCount;
  info.assistCount = line.assistCount;
  info.isMVP = line.isMVP;
  info.competitionGrade = line.competitionGrade;
  info.yellowCard = line.yellowCard;
  // A second yellow already is the sending-off: the red is not counted twice.
  info.redCard = line.yellowCard == 2 ? 0 : line.redCard;
  info.freeGoals = line.freeGoals;
  return info;
}

int AllGoals(const Information& i) {
  return i.numberOfSnatchGoals + i.numberOfBreakthroughGoals + i.numberOfLongRangeGoals + i.penaltygoalsCount +
         i.freeGoals;
}

double PerMatch(double total, double n) { return fc::RoundAway(total / n, 1); }

}  // namespace

void CompetitionInformation::SetCompetitionInformation(const Line& teamMemberInformation) {
  if (teamMemberInformation.playingTime <= 0) return;
  competitionInformation.push_back(FromLine(teamMemberInformation));
  GetCompetitionInformation();
}

void CompetitionInformation::GetCompetitionInformation() {
  goals = assist = shoot = shootsOnTarget = pass = defend = possessionLost = foul = 0;
  yellowCard = redCard = mvpCount = 0;
  goalsOfFieldAverage = assistOfFieldAverage = competitionGradeOfAverage = 0;
  shootOfFieldAverage = shootsOnTargetOfFieldAverage = passOfFieldAverage = defendOfFieldAverage = 0;
  foulOfFieldAverage = 0;
  if (competitionInformation.empty()) return;
  double gradeSum = 0;
  for (const Information& i : competitionInformation) {
    goals += AllGoals(i);
    assist += i.assistCount;
    shoot += i.numberOfSnatchShoot + i.numberOfBreakthroughShoot + i.numberOfLongRangeShoot;
    shootsOnTarget +=
        i.numberOfSnatchShootsOnTarget + i.numberOfBreakthroughShootsOnTarget + i.numberOfLongRangeShootsOnTarget;
    pass += i.shortPassCount + i.killerPassCount + i.crossCount;
    defend += i.interceptionCount + i.clearanceKickCount + i.saveCount + i.tackleCount;
    possessionLost += i.possessionLost;
    foul += i.foulCount;
    yellowCard += i.yellowCard;
    redCard += i.redCard;
    if (i.isMVP) ++mvpCount;
    gradeSum += i.competitionGrade;
  }
  const double n = static_cast<double>(competitionInformation.size());
  goalsOfFieldAverage = PerMatch(goals, n);
  assistOfFieldAverage = PerMatch(assist, n);
  shootOfFieldAverage = PerMatch(shoot, n);
  shootsOnTargetOfFieldAverage = PerMatch(shootsOnTarget, n);
  passOfFieldAverage = PerMatch(pass, n);
  defendOfFieldAverage = PerMatch(defend, n);
  foulOfFieldAverage = PerMatch(foul, n);
  competitionGradeOfAverage = PerMatch(gradeSum, n);
}

void CompetitionInformation::SetYouthTrainingCampCompetitionSeason() {
  CompetitionSeason s;
  s.seasonTime = std::to_string(GameDate::year - 1) + "-" + std::to_string(GameDate::year) + "赛季";
  s.competitionCount = static_cast<int>(competitionInformation.size());
  double gradeSum = 0;
  for (const Information& i : competitionInformation) {
    s.allGoals += AllGoals(i);
    s.allAssist += i.assistCount;
    s.allNumberOfSnatchShoot += i.numberOfSnatchShoot;
    s.allNumberOfBreakthroughShoot += i.numberOfBreakthroughShoot;
    s.allNumberOfLongRangeShoot += i.numberOfLongRangeShoot;
    s.allNumberOfSnatchShootsOnTarget += i.numberOfSnatchShootsOnTarget;
    s.allNumberOfBreakthroughShootsOnTarget += i.numberOfBreakthroughShootsOnTarget;
    s.allNumberOfLongRangeShootsOnTarget += i.numberOfLongRangeShootsOnTarget;
    s.allNumberOfSnatchGoals += i.numberOfSnatchGoals;
    s.allNumberOfBreakthroughGoals += i.numberOfBreakthroughGoals;
    s.allNumberOfLongRangeGoals += i.numberOfLongRangeGoals;
    s.allShortPassCount += i.shortPassCount;
    s.allKillerPassCount += i.killerPassCount;
    s.allCrossCount += i.crossCount;
    s.allPossessionLost += i.possessionLost;
    s.allInterceptionCount += i.interceptionCount;
    s.allClearanceKickCount += i.clearanceKickCount;
    s.allSaveCount += i.saveCount;
    s.allFoulCount += i.foulCount;
    s.allOffsideCount += i.offsideCount;
    s.allCreatingPenaltyCount += i.creatingPenaltyCount;
    s.allPenaltygoalsCount += i.penaltygoalsCount;
    s.allTackleCount += i.tackleCount;
    if (i.isMVP) ++s.mVPCount;
    s.yellowCard += i.yellowCard;
    s.redCard += i.redCard;
    s.freeGoals += i.freeGoals;
    gradeSum += i.competitionGrade;
  }
  if (s.competitionCount > 0) s.competitionGradeOfaverage = PerMatch(gradeSum, s.competitionCount);
  competitionSeasons.push_back(s);
  competitionInformation.clear();
  GetCompetitionInformation();
}
