#pragma once
// The records behind the weekly settlement: the user's line of each league
// round of the season and a money record, and the snapshot of the user that
// the settlement compares with.
#include <array>
#include <string>

#include "match/CompetitionSystem.h"
#include "platform/FieldList.h"

class Character;

// The user's match in one league round.
struct WeeklyMatch {
  std::string team1Name;  // "主VS" at home, "客@" away
  std::string team2Name;  // the opponent
  int team1Goals = 0;
  int team2Goals = 0;
  std::string numberOfGoals;
  std::string numberOfAssists;
  std::string yellowCard;
  std::string redCard;
  std::string SHO;
  std::string PAS;
  std::string DEF;
  std::string PIR;
  bool isMVP = false;
  SAVE_FIELDS(WeeklyMatch, team1Name, team2Name, team1Goals, team2Goals, numberOfGoals, numberOfAssists, yellowCard,
              redCard, SHO, PAS, DEF, PIR, isMVP)
};

// Money lines; stored and loaded with the match lines, filled by nobody.
struct WeeklyMoney {
  std::string contractWeeklySalary, goalBonus, assistanceBonus, defenseBonus, yellowCardFine, redCardFine,
      suspensionFine, absenteeismFines, surroundingSales, endorsementFee, investmentReturn, otherIncome,
      weeklyIncome;
  SAVE_FIELDS(WeeklyMoney, contractWeeklySalary, goalBonus, assistanceBonus, defenseBonus, yellowCardFine,
              redCardFine, suspensionFine, absenteeismFines, surroundingSales, endorsementFee, investmentReturn,
              otherIncome, weeklyIncome)
};

// The user's line of a round from his line of the match record; "n/a"
// statistics when he did not play.
WeeklyMatch WeeklyMatchLine(bool isHome, const std::string& opponentName, int ownGoals, int otherGoals,
                            const CompetitionSystem::TeamMemberInformation& line);

// The weekly settlement's part of the career record.
struct WeeklyState {
  static constexpr int kRounds = 30;
  // The snapshot: the settlement component's own record while one has started, else null.
  Character* playerCharacter = nullptr;
  // Line r is the user's match of league round r (0..29), written by the round
  // driver with or without the career screens.
  std::array<WeeklyMatch, kRounds> playerMatch{};
  WeeklyMoney playerMoney{};
  static WeeklyState& Running();
};
