// One footballer's line of a whole match: grades from his form props, one
// generator per count, possession factors, position caps, traits, cards and
// injury. The home and away routines are one routine run for side 1 or 2.
#include <algorithm>
#include <limits>

#include "club/Team.h"
#include "footballer/Character.h"
#include "match/CompetitionSystem.h"
#include "match/LineDraws.h"
#include "match/MatchTables.h"
#include "match/PositionText.h"
#include "platform/Random.h"
#include "platform/Rounding.h"

namespace {

using Member = CompetitionSystem::TeamMemberInformation;

int R(double x) { return fc::RoundAwayToInt(x); }
// R(n / 2.0) and R(n / 3.0) of a whole number.
int H(int n) { return linedraws::HalfRounded(n); }
int T(int n) { return linedraws::ThirdRounded(n); }
int Scaled(double factor, int count) { return R(factor * count); }

// How the position played caps the snatch, breakthrough and long-range shots.
enum class ShotCap { kNone, kDM, kCD, kFullBack, kGK };

ShotCap ShotCapOf(const std::string& position) {
  if (PositionText::Contains(position, "DM")) return ShotCap::kDM;
  if (PositionText::Contains(position, "CD")) return ShotCap::kCD;
  if (PositionText::Contains(position, "RB") || PositionText::Contains(position, "LB")) return ShotCap::kFullBack;
  if (PositionText::Contains(position, "GK")) return ShotCap::kGK;
  return ShotCap::kNone;
}

void CapShotsByPosition(ShotCap cap, Member& m) {
  auto atMost = [](int& count, int cap) { count = std::min(count, cap); };
  switch (cap) {
    case ShotCap::kDM:
      atMost(m.numberOfSnatchShoot, 2);
      m.numberOfBreakthroughShoot = 0;
      break;
    case ShotCap::kCD:
      atMost(m.numberOfSnatchShoot, 2);
      m.numberOfBreakthroughShoot = 0;
      atMost(m.numberOfLongRangeShoot, 1);
      break;
    case ShotCap::kFullBack:
      m.numberOfSnatchShoot = 0;
      atMost(m.numberOfBreakthroughShoot, 2);
      atMost(m.numberOfLongRangeShoot, 1);
      break;
    case ShotCap::kGK:
      m.numberOfSnatchShoot = 0;
      m.numberOfBreakthroughShoot = 0;
      atMost(m.numberOfLongRangeShoot, 2);
      break;
    case ShotCap::kNone:
      break;
  }
}

// The possession factors of a side, own and opponent's: every line of a
// match asks for the same two rates, so the last two answers are kept.
struct PossessionFactors {
  double ownRate, opponentRate;
  double own, opponent;
};

PossessionFactors PossessionFactorsOf(double ownRate, double opponentRate) {
  // Not-a-number rates equal no rate, so the empty entries never answer.
  constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
  static PossessionFactors kept[2] = {{kNone, kNone, 0, 0}, {kNone, kNone, 0, 0}};
  for (const PossessionFactors& f : kept)
    if (f.ownRate == ownRate && f.opponentRate == opponentRate) return f;
  const PossessionFactors fresh{ownRate, opponentRate, fc::RoundAway(1 + 2 * ownRate - 2 * opponentRate, 2),
                                fc::RoundAway(1 - 2 * ownRate + 2 * opponentRate, 2)};
  kept[1] = kept[0];
  kept[0] = fresh;
  return fresh;
}

// What the line reads of the copy (position, form, body, pass) and of the
// footballer (traits, injury chance), read once.
struct LineInputs {
  bool keeper = false;
  ShotCap cap = ShotCap::kNone;
  int form = -1;
  linedraws::PositionTerms terms;
  unsigned traits = 0;  // bit t - kFirstTrait: trait t held
  int limitingVelocity = 0, flexible = 0, strong = 0, balence = 0, pass = 0;
  MatchTables::InjuryRow injuryRow{};
  int injuryModifier = 0;

  static constexpr int kFirstTrait = 27;
  static constexpr int kLastTrait = 43;
  bool Has(int trait) const { return (traits >> (trait - kFirstTrait)) & 1u; }
};

LineInputs ReadLine(const Character& C, const Character& F, const std::string& weather) {
  LineInputs in;
  const std::string& position = C.position.position1;
  in.keeper = PositionText::Contains(position, "GK");
  in.cap = ShotCapOf(position);
  in.form = MatchTables::FormIndex(C.state);
  in.terms = linedraws::TermsOf(position);
  for (int t = LineInputs::kFirstTrait; t <= LineInputs::kLastTrait; ++t)
    if (F.trait.traitIsTrue[t] > 0) in.traits |= 1u << (t - LineInputs::kFirstTrait);
  const Skeleton& body = C.characterSkeleton;
  in.limitingVelocity = body.limitingVelocity;
  in.flexible = body.flexible;
  in.strong = body.strong;
  in.balence = body.balence;
  in.pass = C.mentality.pass;
  in.injuryRow = MatchTables::kInjury.ForGrade(F.characterSkeleton.stamina);
  in.injuryModifier = linedraws::InjuryModifier(F, weather);
  return in;
}

// Shots on target of one kind: the generator's count (a negative answer,
// from a form letter it does not know, counts as none), one more shot and
// one more on target for each of the kind's two traits, and never more on
// target than shots.
void ShotsOnTarget(const LineInputs& in, int grade, int traitA, int traitB, int& shots, int& onTarget) {
  onTarget = std::max(linedraws::ShotsOnTarget(shots, in.form, grade), 0);
  for (int trait : {traitA, traitB}) {
    if (in.Has(trait)) {
      ++shots;
      ++onTarget;
    }
  }
  onTarget = std::min(onTarget, shots);
}

int Goals(int onTarget, int form, int grade) { return std::max(linedraws::Goals(onTarget, form, grade), 0); }

constexpr int kCardMinuteFrom = 10;
constexpr int kCardMinuteTo = 91;  // excluded

void DrawCards(fc::Random& rng, int cardGrade, Member& m) {
  m.yellowCard = linedraws::YellowCards(cardGrade);
  if (m.yellowCard == 2) {
    const int first = rng.Next(kCardMinuteFrom, kCardMinuteTo);
    const int second = rng.Next(kCardMinuteFrom, kCardMinuteTo);
    m.yellowCardTime1 = std::min(first, second);
    m.yellowCardTime2 = std::max(first, second);
  } else if (m.yellowCard == 1) {
    m.yellowCardTime1 = rng.Next(kCardMinuteFrom, kCardMinuteTo);
  }
  m.redCard = linedraws::RedCards(cardGrade, m.yellowCard);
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

  const PossessionFactors factors = PossessionFactorsOf(ownRate, opponentRate);
  const double own = factors.own;
  const double opponent = factors.opponent;
  const LineInputs in = ReadLine(C, F, weather.at(competitionInformationIndex));
  fc::Random rng;

  const auto& P = m.reactionProp.skillReactionProp;
  const int Pdefend = m.reactionProp.defendReactionProp;
  const GradeProp& G = m.gradeProp;
  const int form = in.form;
  const linedraws::PositionTerms& terms = in.terms;

  if (in.keeper) {
    m.numberOfSnatchShoot = 0;
    m.numberOfBreakthroughShoot = 0;
    m.crossCount = 0;
    m.tackleCount = 0;
  } else {
    m.numberOfSnatchShoot = Scaled(
        own, linedraws::Shoots(R((G.bounceGradeProp + G.offendGradeProp + G.skillGradeProp[12]) / 3 - opponentBackCourt)));
    m.numberOfBreakthroughShoot = Scaled(
        own, linedraws::Shoots(
                 R((G.explosivenessGradeProp + G.offendGradeProp + G.skillGradeProp[1]) / 3 - opponentBackCourt)));
    m.crossCount = linedraws::CrossCount(H(P[15] + P[28]), terms.cross);
    if (in.Has(35)) m.crossCount += rng.Next(1, 3);
    m.tackleCount = Scaled(own, linedraws::Tackle(T(Pdefend + P[20] + P[21]), P[22], form));
    if (in.Has(37)) m.tackleCount += rng.Next(1, 4);
  }
  m.numberOfLongRangeShoot = Scaled(
      own, linedraws::Shoots(R((G.legStrengthGradeProp + G.offendGradeProp + G.skillGradeProp[10]) / 3 - opponentBackCourt)));
  CapShotsByPosition(in.cap, m);

  ShotsOnTarget(in, H(P[6] + P[8]), 28, 30, m.numberOfSnatchShoot, m.numberOfSnatchShootsOnTarget);
  ShotsOnTarget(in, H(in.limitingVelocity + P[2]), 27, 31, m.numberOfBreakthroughShoot,
                m.numberOfBreakthroughShootsOnTarget);
  ShotsOnTarget(in, H(P[7] + P[9]), 29, 32, m.numberOfLongRangeShoot, m.numberOfLongRangeShootsOnTarget);

  m.numberOfSnatchGoals = Goals(m.numberOfSnatchShootsOnTarget, form, H(in.flexible + P[7]));
  m.numberOfBreakthroughGoals = Goals(m.numberOfBreakthroughShootsOnTarget, form, H(P[0] + P[3]));
  m.numberOfLongRangeGoals = Goals(m.numberOfLongRangeShootsOnTarget, form, H(P[7] + P[11]));

  m.shortPassCount =
      Scaled(own, linedraws::ShortPassCount(T(in.pass + P[13] + P[16]), form, terms.shortPassFactor));
  if (in.Has(33)) m.shortPassCount += rng.Next(10, 21);
  m.killerPassCount = linedraws::KillerPassCount(H(P[14] + P[16]));
  if (in.Has(34)) m.killerPassCount += rng.Next(1, 4);
  m.possessionLost = Scaled(opponent, linedraws::PossessionLost(H(P[4] + P[5]), form, terms.possessionLost));
  if (in.Has(39)) m.possessionLost += rng.Next(1, 4);
  m.interceptionCount = Scaled(own, linedraws::Interception(T(Pdefend + P[18] + P[19]), P[22], form));
  if (in.Has(36)) m.interceptionCount += rng.Next(1, 4);
  m.clearanceKickCount = Scaled(own, linedraws::ClearanceKick(T(Pdefend + P[11] + P[17])));
  if (in.Has(38)) m.clearanceKickCount += rng.Next(1, 4);
  m.saveCount = Scaled(own, linedraws::Save(in.keeper, form, H(P[24] + P[25])));

  m.foulCount = Scaled(
      opponent, linedraws::Foul(linedraws::LessThirdRounded(P[22], in.flexible + in.strong + in.balence), terms.foul));
  if (in.Has(43)) m.foulCount += rng.Next(0, 3);
  if (in.Has(40)) m.foulCount += rng.Next(0, 3);
  m.offsideCount = linedraws::Offside(terms.offside);
  m.creatingPenaltyCount = linedraws::PenaltiesWon(T(P[1] + P[3] + P[27]));

  DrawCards(rng, P[22] - Pdefend, m);
  fc::Random injuryRng;
  m.isInjury = linedraws::Injured(injuryRng, in.injuryRow, in.injuryModifier);
  if (m.isInjury) m.injuryTime = rng.Next(kCardMinuteFrom, kCardMinuteTo);
}
