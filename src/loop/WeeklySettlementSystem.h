#pragma once
// The records behind the weekly settlement: a snapshot of the user's
// footballer, his line of each league round of the season and a money record.
#include <array>
#include <memory>
#include <string>

#include "match/CompetitionSystem.h"
#include "platform/Component.h"
#include "loop/WeeklyRecords.h"

class Character;

class WeeklySettlementSystem : public fc::Component {
 public:
  using Match = WeeklyMatch;
  using Money = WeeklyMoney;

  static constexpr int kRounds = WeeklyState::kRounds;

  // The snapshot: the component's own record while one has started, else null.
  static inline Character*& playerCharacter = WeeklyState::Running().playerCharacter;
  // Line r is the user's match of league round r (0..29). The lines and the
  // money record are held here so that the round driver can write them with
  // or without the career screens; a starting component replaces them with
  // fresh records before it loads the slot's file.
  static inline std::array<Match, kRounds>& playerMatch = WeeklyState::Running().playerMatch;
  static inline Money& playerMoney = WeeklyState::Running().playerMoney;

  WeeklySettlementSystem();
  ~WeeklySettlementSystem() override;

  // Snapshot file from the user as loaded, then the records of the slot.
  void Start() override;

  // The user's line of a round from his line of the match record; "n/a"
  // statistics when he did not play.
  static Match MatchLine(bool isHome, const std::string& opponentName, int ownGoals, int otherGoals,
                         const CompetitionSystem::TeamMemberInformation& line) {
    return WeeklyMatchLine(isHome, opponentName, ownGoals, otherGoals, line);
  }

  static void Reset();

 private:
  std::unique_ptr<Character> character;
};
