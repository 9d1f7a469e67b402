/*
 * Exercises the weekly settlement's static state: the snapshot of the user, the match lines, the
 * money and their way through the save slot. The fixture first puts a named user with money into
 * LoadPlayer and picks slot 2, because Start reads its user from there. Tests then write to the
 * statics, save, reset, start again and compare. The last test calls MatchLine alone and needs
 * neither Start nor a file.
 */
#include <gtest/gtest.h>

#include "footballer/Character.h"
#include "loop/WeeklySettlementSystem.h"
#include "platform/Node.h"
#include "platform/SaveFile.h"
#include "slot_screens/LoadingInformation.h"
#include "saves/SaveWeeklySettlement.h"
#include "game/LoadPlayer.h"

namespace {

class WeeklySettlement : public ::testing::Test {
 protected:
  void SetUp() override {
    user = root.AddChild("Player")->AddComponent<Character>();
    user->characterName = "玩家";
    user->money = 500;
    LoadPlayer::playerCharacter = user;
    // Both indices get the same slot, which is the 2 in the Loading2 path checked below.
    LoadingInformation::index = LoadingInformation::loadOrSavaIndex = 2;
  }
  WeeklySettlementSystem& StartComponent() {
    auto* system = root.AddChild("WeeklySettlementSystem")->AddComponent<WeeklySettlementSystem>();
    system->Start();
    return *system;
  }

  fc::Node root{"Game"};
  Character* user = nullptr;
};

}  // namespace

TEST_F(WeeklySettlement, StartUpSnapshotIsTheUserAsLoadedWhateverTheFileHeld) {
  // The file is written under another name first, so a Start that took its snapshot from the file
  // would show that name.
  user->characterName = "旧的我";
  SaveWeeklySettlement::SaveCharacter();
  user->characterName = "玩家";
  StartComponent();
  ASSERT_NE(WeeklySettlementSystem::playerCharacter, nullptr);
  // The snapshot must be an object of its own, equal in value to the user but not the same
  // pointer.
  EXPECT_NE(WeeklySettlementSystem::playerCharacter, user);
  EXPECT_EQ(WeeklySettlementSystem::playerCharacter->characterName, "玩家");
  EXPECT_EQ(WeeklySettlementSystem::playerCharacter->money, 500);
  EXPECT_TRUE(fc::SaveFile::Exists("Loading2/weeklySettlement_Character.txt"));
}

TEST_F(WeeklySettlement, MatchLinesAndMoneyComeBackFromTheSlot) {
  StartComponent();
  CompetitionSystem::TeamMemberInformation line;
  line.playingTime = 90;
  line.numberOfSnatchGoals = 1;
  line.penaltyGoalsCount = 1;
  line.freeGoals = 1;
  line.numberOfLongRangeShoot = 4;
  line.shortPassCount = 10;
  line.crossCount = 2;
  line.saveCount = 1;
  line.tackleCount = 3;
  line.competitionGrade = 7.5;
  line.isMVP = true;
  // Sums to expect: goals 1 snatch + 1 penalty + 1 free = 3, PAS 10 short + 2 crosses = 12, DEF 3
  // tackles + 1 save = 4.
  WeeklySettlementSystem::playerMatch[4] = WeeklySettlementSystem::MatchLine(false, "对手", 3, 1, line);
  WeeklySettlementSystem::playerMoney.otherIncome = "12";
  SaveWeeklySettlement::SaveMatchAndMoney();

  // Reset empties the statics, so what is read after the second Start has come from the slot.
  WeeklySettlementSystem::Reset();
  StartComponent();
  const auto& m = WeeklySettlementSystem::playerMatch[4];
  EXPECT_EQ(m.team1Name, "客@");
  EXPECT_EQ(m.team2Name, "对手");
  EXPECT_EQ(m.team1Goals, 3);
  EXPECT_EQ(m.numberOfGoals, "3");
  EXPECT_EQ(m.SHO, "4");
  EXPECT_EQ(m.PAS, "12");
  EXPECT_EQ(m.DEF, "4");
  EXPECT_EQ(m.PIR, "7.5");
  EXPECT_TRUE(m.isMVP);
  EXPECT_EQ(WeeklySettlementSystem::playerMoney.otherIncome, "12");
  EXPECT_TRUE(WeeklySettlementSystem::playerMatch[5].team1Name.empty());
}

TEST_F(WeeklySettlement, ABenchedRoundShowsNotApplicable) {
  CompetitionSystem::TeamMemberInformation bench;
  // The flag is set although no playing time is, to show that MatchLine drops it for a benched
  // member.
  bench.isMVP = true;
  const auto m = WeeklySettlementSystem::MatchLine(true, "对手", 0, 2, bench);
  EXPECT_EQ(m.team1Name, "主VS");
  EXPECT_EQ(m.team2Goals, 2);
  for (const std::string* text : {&m.numberOfGoals, &m.numberOfAssists, &m.yellowCard, &m.redCard, &m.SHO, &m.PAS,
                                  &m.DEF, &m.PIR})
    EXPECT_EQ(*text, "n/a");
  EXPECT_FALSE(m.isMVP);
}
