#pragma once
// The records behind the weekly settlement: a snapshot of the user's
// footballer, his line of each league round of the season and a money record.
#include <array>
#include <memory>
#include <string>

#include "match/CompetitionSystem.h"
#include "platform/Component.h"
#include "platform/FieldList.h"

class Character;

class WeeklySettlementSystem : public fc::Component {
 public:
  // The user's match in one league round.
  struct Match {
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
    SAVE_FIELDS(Match, team1Name, team2Name, team1Goals, team2Goals, numberOfGoals, numberOfAssists, yellowCard,
                redCard, SHO, PAS, DEF, PIR, isMVP)
  };

  // Money lines; stored and loaded with the match lines, filled by nobody.
  struct Money {
    std::string contractWeeklySalary, goalBonus, assistanceBonus, defenseBonus, yellowCardFine, redCardFine,
        suspensionFine, absenteeismFines, surroundingSales, endorsementFee, investmentReturn, otherIncome,
        weeklyIncome;
    SAVE_FIELDS(Money, contractWeeklySalary, goalBonus, assistanceBonus, defenseBonus, yellowCardFine,
                redCardFine, suspensionFine, absenteeismFines, surroundingSales, endorsementFee, investmentReturn,
                otherIncome, weeklyIncome)
  };

  static constexpr int kRounds = 30;

  // The snapshot: the component's own record while one has started, else null.
  static inline Character* playerCharacter = nullptr;
  // Line r is the user's match of league round r (0..29). The lines and the
  // money record are held here so that the round driver can write them with
  // or without the career screens; a starting component replaces them with
  // fresh records before it loads the slot's file.
  static std::array<Match, kRounds> playerMatch;
  static Money playerMoney;

  WeeklySettlementSystem();
  ~WeeklySettlementSystem() override;

  // Snapshot file from the user as loaded, then the records of the slot.
  void Start() override;

  // The user's line of a round from his line of the match record; "n/a"
  // statistics when he did not play.
  static Match MatchLine(bool isHome, const std::string& opponentName, int ownGoals, int otherGoals,
                         const CompetitionSystem::TeamMemberInformation& line);

  static void Reset();

 private:
  std::unique_ptr<Character> character;
};

// Statics whose types are nested records are defined once the class is complete.
inline std::array<WeeklySettlementSystem::Match, WeeklySettlementSystem::kRounds> WeeklySettlementSystem::playerMatch{};
inline WeeklySettlementSystem::Money WeeklySettlementSystem::playerMoney{};
