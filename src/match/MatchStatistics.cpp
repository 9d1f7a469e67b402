// One footballer's line of a whole match: grades from his form props, one
// generator per count, possession factors, position caps, traits, cards and
// injury. The home and away routines are one routine run for side 1 or 2.
#include <algorithm>

#include "club/Team.h"
#include "footballer/Character.h"
#include "match/CompetitionSystem.h"
#include "match/PositionText.h"
#include "platform/Random.h"
#include "platform/Rounding.h"

namespace {

using Member = CompetitionSystem::TeamMemberInformation;

int R(double x) { return fc::RoundAwayToInt(x); }
int Scaled(double factor, int count) { return R(factor * count); }

// Snatch, breakthrough and long-range shots kept by the position played.
void CapShotsByPosition(const std::string& position, Member& m) {
  auto atMost = [](int& count, int cap) { count = std::min(count, cap); };
  if (PositionText::Contains(position, "DM")) {
    atMost(m.numberOfSnatchShoot, 2);
    m.numberOfBreakthroughShoot = 0;
  } else if (PositionText::Contains(position, "CD")) {
    atMost(m.numberOfSnatchShoot, 2);
    m.numberOfBreakthroughShoot = 0;
    atMost(m.numberOfLongRangeShoot, 1);
  } else if (PositionText::Contains(position, "RB") || PositionText::Contains(position, "LB")) {
    m.numberOfSnatchShoot = 0;
    atMost(m.numberOfBreakthroughShoot, 2);
    atMost(m.numberOfLongRangeShoot, 1);
  } else if (PositionText::Contains(position, "GK")) {
    m.numberOfSnatchShoot = 0;
    m.numberOfBreakthroughShoot = 0;
    atMost(m.numberOfLongRangeShoot, 2);
  }
}

// Shots on target of one kind: the generator's count (a negative answer,
// from a form letter it does not know, counts as none), one more shot and
// one more on target for each of the kind's two traits, and never more on
// target than shots.
void ShotsOnTarget(const Character& footballer, const std::string& state, int grade, int traitA, int traitB,
                   int& shots, int& onTarget) {
  onTarget = std::max(CompetitionSystem::GetNumberOfShootsOnTarget(shots, state, grade), 0);
  for (int trait : {traitA, traitB}) {
    if (footballer.trait.traitIsTrue[trait] > 0) {
      ++shots;
      ++onTarget;
    }
  }
  onTarget = std::min(onTarget, shots);
}

int Goals(int onTarget, const std::string& state, int grade) {
  return std::max(CompetitionSystem::GetNumberOfGoals(onTarget, state, grade), 0);
}

constexpr int kCardMinuteFrom = 10;
constexpr int kCardMinuteTo = 91;  // excluded

void DrawCards(fc::Random& rng, int cardGrade, Member& m) {
  m.yellowCard = CompetitionSystem::GetYellowCardCount(cardGrade);
  if (m.yellowCard == 2) {
    const int first = rng.Next(kCardMinuteFrom, kCardMinuteTo);
    const int second = rng.Next(kCardMinuteFrom, kCardMinuteTo);
    m.yellowCardTime1 = std::min(first, second);
    m.yellowCardTime2 = std::max(first, second);
  } else if (m.yellowCard == 1) {
    m.yellowCardTime1 = rng.Next(kCardMinuteFrom, kCardMinuteTo);
  }
  m.redCard = CompetitionSystem::GetRedCardCount(cardGrade, m.yellowCard);
  if (m.redCard != 1) return;
  if (m.yellowCard == 2) {
    m.redCardTime = m.yellowCardTime2;
    return;
  }
  m.redCardTime = rng.Next(kCardMinuteFrom, kCardMinuteTo);
  // A yellow card shown at or after the straight red is taken back.
  if (m.yellowCard == 1 && m.yellowCardTime1 >= m.redCardTime) m.yellowCard = 0;
}

}  // namespace

void CompetitionSystem::GetTeam1CompetitionData(const std::vector<Team*>& team, int competitionInformationIndex,
                                                int team1Index, int characterIndex) {
  GetSideCompetitionData(team, competitionInformationIndex, team1Index, characterIndex, 1);
}

void CompetitionSystem::GetTeam2CompetitionData(const std::vector<Team*>& team, int competitionInformationIndex,
                                                int team2Index, int characterIndex) {
  GetSideCompetitionData(team, competitionInformationIndex, team2Index, characterIndex, 2);
}

void CompetitionSystem::GetSideCompetitionData(const std::vector<Team*>& team, int competitionInformationIndex,
                                               int teamIndex, int characterIndex, int side) {
  CompetitionInformation& rec = competitionInformation.at(competitionInformationIndex);
  Member& m = MembersOf(rec, side).at(characterIndex);
  const Team& club = *team.at(teamIndex);
  const Character& C = *club.cloneCharacter.at(characterIndex);
  const Character& F = *club.characters.at(characterIndex);
  const double ownRate = side == 1 ? rec.team1_BallControlRate : rec.team2_BallControlRate;
  const double opponentRate = side == 1 ? rec.team2_BallControlRate : rec.team1_BallControlRate;
  const double opponentBackCourt = side == 1 ? rec.team2BackCourtCombatPowerScore : rec.team1BackCourtCombatPowerScore;

  const double own = fc::RoundAway(1 + 2 * ownRate - 2 * opponentRate, 2);
  const double opponent = fc::RoundAway(1 - 2 * ownRate + 2 * opponentRate, 2);
  fc::Random rng;

  const auto& P = m.reactionProp.skillReactionProp;
  const int Pdefend = m.reactionProp.defendReactionProp;
  const GradeProp& G = m.gradeProp;
  const std::string& position = C.position.position1;
  const std::string& state = C.state;
  auto has = [&F](int trait) { return F.trait.traitIsTrue[trait] > 0; };

  if (PositionText::Contains(position, "GK")) {
    m.numberOfSnatchShoot = 0;
    m.numberOfBreakthroughShoot = 0;
    m.crossCount = 0;
    m.tackleCount = 0;
  } else {
    m.numberOfSnatchShoot = Scaled(
        own, GetNumberOfShoots(R((G.bounceGradeProp + G.offendGradeProp + G.skillGradeProp[12]) / 3 - opponentBackCourt)));
    m.numberOfBreakthroughShoot = Scaled(
        own, GetNumberOfShoots(
                 R((G.explosivenessGradeProp + G.offendGradeProp + G.skillGradeProp[1]) / 3 - opponentBackCourt)));
    m.crossCount = GetCrossCount(R((P[15] + P[28]) / 2.0), position);
    if (has(35)) m.crossCount += rng.Next(1, 3);
    m.tackleCount = Scaled(own, GetTackle(R((Pdefend + P[20] + P[21]) / 3.0), P[22], state));
    if (has(37)) m.tackleCount += rng.Next(1, 4);
  }
  m.numberOfLongRangeShoot = Scaled(
      own, GetNumberOfShoots(R((G.legStrengthGradeProp + G.offendGradeProp + G.skillGradeProp[10]) / 3 - opponentBackCourt)));
  CapShotsByPosition(position, m);

  ShotsOnTarget(F, state, R((P[6] + P[8]) / 2.0), 28, 30, m.numberOfSnatchShoot, m.numberOfSnatchShootsOnTarget);
  ShotsOnTarget(F, state, R((C.characterSkeleton.limitingVelocity + P[2]) / 2.0), 27, 31, m.numberOfBreakthroughShoot,
                m.numberOfBreakthroughShootsOnTarget);
  ShotsOnTarget(F, state, R((P[7] + P[9]) / 2.0), 29, 32, m.numberOfLongRangeShoot, m.numberOfLongRangeShootsOnTarget);

  m.numberOfSnatchGoals = Goals(m.numberOfSnatchShootsOnTarget, state, R((C.characterSkeleton.flexible + P[7]) / 2.0));
  m.numberOfBreakthroughGoals = Goals(m.numberOfBreakthroughShootsOnTarget, state, R((P[0] + P[3]) / 2.0));
  m.numberOfLongRangeGoals = Goals(m.numberOfLongRangeShootsOnTarget, state, R((P[7] + P[11]) / 2.0));

  m.shortPassCount = Scaled(own, GetShortPassCount(R((C.mentality.pass + P[13] + P[16]) / 3.0), state, position));
  if (has(33)) m.shortPassCount += rng.Next(10, 21);
  m.killerPassCount = GetKillerPassCount(R((P[14] + P[16]) / 2.0));
  if (has(34)) m.killerPassCount += rng.Next(1, 4);
  m.possessionLost = Scaled(opponent, GetPossessionLost(R((P[4] + P[5]) / 2.0), state, position));
  if (has(39)) m.possessionLost += rng.Next(1, 4);
  m.interceptionCount = Scaled(own, GetInterception(R((Pdefend + P[18] + P[19]) / 3.0), P[22], state));
  if (has(36)) m.interceptionCount += rng.Next(1, 4);
  m.clearanceKickCount = Scaled(own, GetClearanceKick(R((Pdefend + P[11] + P[17]) / 3.0)));
  if (has(38)) m.clearanceKickCount += rng.Next(1, 4);
  m.saveCount = Scaled(own, GetSave(team, teamIndex, characterIndex, R((P[24] + P[25]) / 2.0)));

  const Skeleton& body = C.characterSkeleton;
  m.foulCount = Scaled(opponent, GetFoul(R(P[22] - (body.flexible + body.strong + body.balence) / 3.0), position));
  if (has(43)) m.foulCount += rng.Next(0, 3);
  if (has(40)) m.foulCount += rng.Next(0, 3);
  m.offsideCount = GetOffside(position);
  m.creatingPenaltyCount = GetCreatingPenalty(R((P[1] + P[3] + P[27]) / 3.0));

  DrawCards(rng, P[22] - Pdefend, m);
  m.isInjury = GetInjury(team, teamIndex, characterIndex, competitionInformationIndex);
  if (m.isInjury) m.injuryTime = rng.Next(kCardMinuteFrom, kCardMinuteTo);
}
