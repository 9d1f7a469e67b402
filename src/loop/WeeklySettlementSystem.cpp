// The weekly settlement's records and their start-up.
#include "loop/WeeklySettlementSystem.h"

#include "footballer/Character.h"
#include "platform/Format.h"
#include "saves/SaveWeeklySettlement.h"

WeeklySettlementSystem::WeeklySettlementSystem() : character(std::make_unique<Character>()) {}

WeeklySettlementSystem::~WeeklySettlementSystem() {
  // The shared pointer is cleared only if it still points at this component's record, so
  // destroying an old component leaves a newer one's snapshot in place.
  if (playerCharacter == character.get()) playerCharacter = nullptr;
}

void WeeklySettlementSystem::Start() {
  // The snapshot is written first, then the pointer is set and the records emptied before either
  // load runs.
  SaveWeeklySettlement::SaveCharacter();
  playerCharacter = character.get();
  playerMatch = {};
  playerMoney = {};
  SaveWeeklySettlement::LoadCharacter();
  SaveWeeklySettlement::LoadMatchAndMoney();
}

WeeklyMatch WeeklyMatchLine(bool isHome, const std::string& opponentName, int ownGoals, int otherGoals,
                            const CompetitionSystem::TeamMemberInformation& line) {
  WeeklyMatch m;
  m.team1Name = isHome ? "主VS" : "客@";
  m.team2Name = opponentName;
  m.team1Goals = ownGoals;
  m.team2Goals = otherGoals;
  // Names and goals are already set, so a round he sat out still shows its result; isMVP stays
  // false.
  if (line.playingTime < 1) {
    m.numberOfGoals = m.numberOfAssists = m.yellowCard = m.redCard = "n/a";
    m.SHO = m.PAS = m.DEF = m.PIR = "n/a";
    return m;
  }
  // One breakthrough goal, one penalty and one free kick goal make 3.
  const int goals = line.numberOfSnatchGoals + line.numberOfBreakthroughGoals + line.numberOfLongRangeGoals +
                    line.penaltyGoalsCount + line.freeGoals;
  m.numberOfGoals = std::to_string(goals);
  m.numberOfAssists = std::to_string(line.assistCount);
  m.yellowCard = std::to_string(line.yellowCard);
  m.redCard = std::to_string(line.redCard);
  m.SHO = std::to_string(line.numberOfSnatchShoot + line.numberOfBreakthroughShoot + line.numberOfLongRangeShoot);
  m.PAS = std::to_string(line.shortPassCount + line.killerPassCount + line.crossCount);
  m.DEF = std::to_string(line.interceptionCount + line.clearanceKickCount + line.saveCount + line.tackleCount);
  m.PIR = fc::FormatDouble(line.competitionGrade);
  m.isMVP = line.isMVP;
  return m;
}

// Assigns into the existing record instead of replacing it, so the static references bound to its
// fields stay valid.
void WeeklySettlementSystem::Reset() { WeeklyState::Running() = WeeklyState{}; }
