// After the substitutions: whole-match counts scaled to the minutes played
// (cards then booked as fouls), and each side's corners from its shots and
// clearances.
#include "club/Team.h"
#include "match/CompetitionSystem.h"
#include "match/PlayedMembers.h"
#include "match/LineDraws.h"
#include "platform/Random.h"
#include "platform/Rounding.h"

namespace {

using Member = CompetitionSystem::TeamMemberInformation;

// The counts that follow the minutes played, in record order; a count of 0
// stays 0 (most are), without the rounding.
void ScaleMember(Member& m) {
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

}  // namespace

void aftermatch::ScaleToMinutes(std::vector<Member>& members, Played played) {
  for (int i : played) ScaleMember(members[static_cast<size_t>(i)]);
}

int aftermatch::Corners(fc::Random& rng, const std::vector<Member>& members, Played played) {
  int shots = 0;
  int clearances = 0;
  for (int i : played) {
    const Member& m = members[static_cast<size_t>(i)];
    shots += m.numberOfSnatchShoot + m.numberOfBreakthroughShoot + m.numberOfLongRangeShoot;
    clearances += m.clearanceKickCount;
  }
  const int p = rng.Next(20, 51);
  const int q = rng.Next(20, 51);
  return fc::RoundAwayToInt((p * 0.01) * shots + (q * 0.01) * clearances);
}

void CompetitionSystem::GetRealData(int competitionInformationIndex) {
  CompetitionInformation& match = competitionInformation.at(competitionInformationIndex);
  for (auto* members : {&match.team1Members, &match.team2Members})
    aftermatch::ScaleToMinutes(*members, PlayedMembers(*members).List());
}

void CompetitionSystem::GetCornerCount(int competitionInformationIndex) {
  CompetitionInformation& match = competitionInformation.at(competitionInformationIndex);
  fc::Random rng;
  match.team1Corner = aftermatch::Corners(rng, match.team1Members, PlayedMembers(match.team1Members).List());
  match.team2Corner = aftermatch::Corners(rng, match.team2Members, PlayedMembers(match.team2Members).List());
}

void CompetitionSystem::SettleMatch(const std::vector<Team*>& teams, int competitionInformationIndex, int team1Index,
                                    int team2Index) {
  CompetitionInformation& match = competitionInformation.at(competitionInformationIndex);
  const Team& club1 = *teams.at(team1Index);
  const Team& club2 = *teams.at(team2Index);
  std::vector<Member>& members1 = match.team1Members;
  std::vector<Member>& members2 = match.team2Members;
  // Lines as long as their clubs (as the round makes them): the steps read
  // the same members whether bounded by the club or by its lines.
  if (members1.size() != club1.characters.size() || members2.size() != club2.characters.size()) {
    GetRealData(competitionInformationIndex);
    GetAssisting(teams, team1Index, team2Index, competitionInformationIndex);
    GetPenaltyGoals(teams, team1Index, team2Index, competitionInformationIndex);
    GetFreeGoals(teams, competitionInformationIndex, team1Index, team2Index);
    GetCornerCount(competitionInformationIndex);
    return;
  }
  const PlayedMembers played1(members1);
  const PlayedMembers played2(members2);
  const aftermatch::Played p1 = played1.List();
  const aftermatch::Played p2 = played2.List();
  aftermatch::ScaleToMinutes(members1, p1);
  aftermatch::ScaleToMinutes(members2, p2);
  {
    fc::Random rng;
    aftermatch::GiveAssists(club1, members1, p1, rng);
    aftermatch::GiveAssists(club2, members2, p2, rng);
  }
  {
    fc::Random rng;
    aftermatch::SettlePenalties(club1, members1, p1, rng);
    aftermatch::SettlePenalties(club2, members2, p2, rng);
  }
  {
    fc::Random rng;
    const int freeKicks1 = fc::RoundAwayToInt(0.2 * aftermatch::Fouls(members2, p2));
    const int freeKicks2 = fc::RoundAwayToInt(0.2 * aftermatch::Fouls(members1, p1));
    aftermatch::TakeFreeKicks(club1, freeKicks1, members1, p1, rng);
    aftermatch::TakeFreeKicks(club2, freeKicks2, members2, p2, rng);
  }
  fc::Random rng;
  match.team1Corner = aftermatch::Corners(rng, members1, p1);
  match.team2Corner = aftermatch::Corners(rng, members2, p2);
}
