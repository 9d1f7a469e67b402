// Match ratings of a league match: 7 moved by each played footballer's
// counts, then the midfield, defence and goalkeeper moved by the goals their
// side conceded, and every rating held within 3..15.
#include <algorithm>
#include <span>

#include "club/Team.h"
#include "footballer/Character.h"
#include "footballer/Position.h"
#include "match/CompetitionSystem.h"
#include "match/PlayedMembers.h"
#include "platform/Rounding.h"

namespace {

using Member = CompetitionSystem::TeamMemberInformation;

double Rating(const Member& m) {
  const int shots = m.numberOfSnatchShoot + m.numberOfBreakthroughShoot + m.numberOfLongRangeShoot;
  const int onTarget =
      m.numberOfSnatchShootsOnTarget + m.numberOfBreakthroughShootsOnTarget + m.numberOfLongRangeShootsOnTarget;
  double r = 7;
  r += 0.6 * onTarget + 0.3 * (shots - onTarget);
  r += 3 * CompetitionSystem::GoalsOf(m) + 1 * m.penaltyGoalsCount;
  r += 0.1 * m.shortPassCount + 0.5 * m.killerPassCount + 0.5 * m.crossCount + 2 * m.assistCount;
  r -= 0.4 * m.possessionLost;
  r += 1 * m.interceptionCount + 1 * m.tackleCount + 1 * m.clearanceKickCount + 2 * m.saveCount;
  r -= 0.3 * m.foulCount + 1 * m.yellowCard;
  if (m.yellowCard != 2) r -= 2 * m.redCard;
  r += 0.8 * m.creatingPenaltyCount;
  return fc::RoundAway(r, 1);
}

// The change for goals conceded by zone: middle, back, goalkeeper.
constexpr double kConcededChange[5][3] = {
    {0.5, 1.5, 3.0}, {0.2, 0.5, 1.5}, {0, 0, 0}, {-0.2, -0.5, -1.5}, {-0.5, -1.5, -3.0}};

// The copy's zone (AreasOnTheFootballField), a code's read by its index.
int ZoneOf(const Character& copy) {
  const int code = Position::CodeIndex(copy.position.position1);
  return code >= 0 ? Position::kZoneOfCode[code] : copy.AreasOnTheFootballField();
}

void AdjustForConceded(const Team& club, std::vector<Member>& members, int conceded) {
  const auto& row = kConcededChange[std::clamp(conceded, 0, 4)];
  for (size_t k = 0; k < members.size(); ++k) {
    if (members[k].playingTime <= 0) continue;
    const int zone = ZoneOf(*club.cloneCharacter.at(k));
    if (zone >= 1 && zone <= 3) members[k].competitionGrade += row[zone - 1];
  }
}

// One side's ratings in one pass: each played member's from his counts,
// moved by the goals his side conceded, held within 3..15 (per member what
// the three steps do).
// `listed`: the member indexes to rate, in member order (those who played).
void RateSide(const Team& club, std::vector<Member>& members, int conceded, std::span<const int> listed) {
  const auto& row = kConcededChange[std::clamp(conceded, 0, 4)];
  for (const auto k : listed) {
    Member& m = members[k];
    if (m.playingTime <= 0) continue;
    double grade = Rating(m);
    const int zone = ZoneOf(*club.cloneCharacter.at(k));
    if (zone >= 1 && zone <= 3) grade += row[zone - 1];
    m.competitionGrade = std::clamp(grade, 3.0, 15.0);
  }
}

void Clamp(std::vector<Member>& members) {
  for (Member& m : members)
    if (m.playingTime > 0) m.competitionGrade = std::clamp(m.competitionGrade, 3.0, 15.0);
}

}  // namespace

void CompetitionSystem::SetCompetitionGrade(int competitionInformationIndex) {
  CompetitionInformation& match = competitionInformation.at(competitionInformationIndex);
  for (std::vector<Member>* members : {&match.team1Members, &match.team2Members})
    for (Member& m : *members)
      if (m.playingTime > 0) m.competitionGrade = Rating(m);
}

void CompetitionSystem::SetCompetitionGradeCompensation(const std::vector<Team*>& teams,
                                                        int competitionInformationIndex, int team1Index,
                                                        int team2Index) {
  CompetitionInformation& match = competitionInformation.at(competitionInformationIndex);
  AdjustForConceded(*teams.at(team2Index), match.team2Members, match.team1Goals);
  AdjustForConceded(*teams.at(team1Index), match.team1Members, match.team2Goals);
  Clamp(match.team1Members);
  Clamp(match.team2Members);
}

void CompetitionSystem::RateMatch(const std::vector<Team*>& teams, int competitionInformationIndex, int team1Index,
                                  int team2Index) {
  CompetitionInformation& match = competitionInformation.at(competitionInformationIndex);
  const PlayedMembers played1(match.team1Members);
  const PlayedMembers played2(match.team2Members);
  RateSide(*teams.at(team1Index), match.team1Members, match.team2Goals, played1.List());
  RateSide(*teams.at(team2Index), match.team2Members, match.team1Goals, played2.List());
}

void CompetitionSystem::RateMatch(const std::vector<Team*>& teams, int competitionInformationIndex, int team1Index,
                                  int team2Index, std::span<const int> played1, std::span<const int> played2) {
  CompetitionInformation& match = competitionInformation.at(competitionInformationIndex);
  RateSide(*teams.at(team1Index), match.team1Members, match.team2Goals, played1);
  RateSide(*teams.at(team2Index), match.team2Members, match.team1Goals, played2);
}
