// After the substitutions: whole-match counts scaled to the minutes played
// (cards then booked as fouls), and each side's corners from its shots and
// clearances.
#include "match/CompetitionSystem.h"
#include "match/LineDraws.h"
#include "platform/Random.h"
#include "platform/Rounding.h"

namespace {

using Member = CompetitionSystem::TeamMemberInformation;

// The counts that follow the minutes played, in record order; a count of 0
// stays 0 (most are), without the rounding.
void ScaleToMinutes(Member& m) {
  if (m.playingTime <= 0) return;
  const double factor = static_cast<double>(m.playingTime - 90) * 0.01 + 1.0;
  auto scale = [factor](int& count) {
    if (count != 0) count = linedraws::Rounded(factor * count);
  };
  scale(m.numberOfSnatchShoot);
  scale(m.numberOfBreakthroughShoot);
  scale(m.numberOfLongRangeShoot);
  scale(m.numberOfSnatchShootsOnTarget);
  scale(m.numberOfBreakthroughShootsOnTarget);
  scale(m.numberOfLongRangeShootsOnTarget);
  scale(m.numberOfSnatchGoals);
  scale(m.numberOfBreakthroughGoals);
  scale(m.numberOfLongRangeGoals);
  scale(m.shortPassCount);
  scale(m.killerPassCount);
  scale(m.crossCount);
  scale(m.possessionLost);
  scale(m.interceptionCount);
  scale(m.clearanceKickCount);
  scale(m.saveCount);
  scale(m.foulCount);
  scale(m.offsideCount);
  scale(m.tackleCount);
  m.foulCount += m.yellowCard + m.redCard;
}

int Corners(fc::Random& rng, const std::vector<Member>& members) {
  int shots = 0;
  int clearances = 0;
  for (const Member& m : members) {
    if (m.playingTime <= 0) continue;
    shots += m.numberOfSnatchShoot + m.numberOfBreakthroughShoot + m.numberOfLongRangeShoot;
    clearances += m.clearanceKickCount;
  }
  const int p = rng.Next(20, 51);
  const int q = rng.Next(20, 51);
  return fc::RoundAwayToInt((p * 0.01) * shots + (q * 0.01) * clearances);
}

}  // namespace

void CompetitionSystem::GetRealData(int competitionInformationIndex) {
  CompetitionInformation& match = competitionInformation.at(competitionInformationIndex);
  for (Member& m : match.team1Members) ScaleToMinutes(m);
  for (Member& m : match.team2Members) ScaleToMinutes(m);
}

void CompetitionSystem::GetCornerCount(int competitionInformationIndex) {
  CompetitionInformation& match = competitionInformation.at(competitionInformationIndex);
  fc::Random rng;
  match.team1Corner = Corners(rng, match.team1Members);
  match.team2Corner = Corners(rng, match.team2Members);
}
