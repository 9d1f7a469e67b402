// The weekly settlement screen on a new career: the week's match line, the
// changes since the snapshot, the income, the snapshot it takes and the save.
#include <gtest/gtest.h>

#include <filesystem>

#include "calendar/GameDate.h"
#include "calendar/GameSchedule.h"
#include "club/Team.h"
#include "footballer/Character.h"
#include "loop/WeeklySettlementSystem.h"
#include "match_screens/WeeklySettlementInterface.h"
#include "match_screens/WeeklySettlementScreen.h"
#include "platform/AppData.h"
#include "platform/Driver.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/Runtime.h"
#include "platform/SaveFile.h"
#include "platform/ScreenSets.h"
#include "platform/Text.h"
#include "slot_screens/LoadingInformation.h"
#include "saves/SaveSlot.h"
#include "game/CreateTeams.h"
#include "world/DevWorld.h"
#include "game/LoadPlayer.h"

namespace {

// Opens the weekly settlement in a new career and checks what it reports, saves and leads to. The
// screen compares the footballer with a snapshot, so SetUp runs one frame to take it before a test
// changes anything. Tests then alter the static world state (schedule, stored matches, date,
// footballer) and call Open; hiding and showing the panel makes it read that state again. Each
// showing also renews the snapshot, which makes the order of changes and showings matter.
class WeeklySettlement : public testing::Test {
 protected:
  void SetUp() override {
    DevWorld::Build(2022, 1);
    LoadingInformation::loadOrSavaIndex = 2;
    LoadingInformation::index = 2;
    fc::ScreenSets::Register("WeeklyTest", weekly_settlement_screen::BuildDevScreenSet);
    ASSERT_TRUE(runtime.LoadScreenSet("WeeklyTest"));
    driver.Frame();  // the weekly records start and take the snapshot
    user = LoadPlayer::playerCharacter;
    // Set to a fixed week, on which the tests' schedule index 7 * 3 + 5 depends.
    GameDate::weekOfYearIndex = 3;
  }
  WeeklySettlementInterface& Open() {
    EXPECT_TRUE(driver.Press("OpenWeeklySettlementBtn"));
    return *driver.Find("weeklySettlementPanel")->GetComponent<WeeklySettlementInterface>();
  }
  void LeagueSaturday(int playedRounds) {
    // Weeks and days count from 0, so 7 * 3 + 5 = 26 is the sixth day of week 3, its Saturday.
    GameSchedule::scheduleDates[7 * 3 + 5].time2 = "青训营比赛日";
    CreateTeams::playerteams[user->youthTrainingCampTeamNumber - 1]->numberOfYouthTrainingCampCompetitions =
        playedRounds;
  }

  fc::Runtime runtime;
  fc::Driver driver{runtime};
  Character* user = nullptr;
};

TEST_F(WeeklySettlement, NoLeagueSaturdayShowsTwoEmptyLines) {
  GameSchedule::scheduleDates[7 * 3 + 5].time2 = "休息";
  WeeklySettlementInterface& ui = Open();
  // Both lines must fall back to the same placeholders, including the fourth sprite.
  for (auto* line : {&ui.math1, &ui.math2}) {
    EXPECT_EQ(line->team1NameText->text, "无赛事");
    EXPECT_EQ(line->team2NameText->text, "N/A");
    EXPECT_EQ(line->scoreText->text, "N/A");
    EXPECT_EQ(line->PIRText->text, "0");
    EXPECT_EQ(line->MVPText->text, "No");
    EXPECT_EQ(line->image->sprite, ui.mathSprites[3]);
  }
}

TEST_F(WeeklySettlement, SaturdayLineShowsTheLastRoundAsStored) {
  LeagueSaturday(4);
  // Four rounds played means the latest one is stored at index 3. The reference keeps pointing at
  // the stored match, so the later edits of its goals reach the screen.
  auto& match = WeeklySettlementSystem::playerMatch[3];
  match = {"客@", "对手", 0, 2, "n/a", "n/a", "n/a", "n/a", "n/a", "n/a", "n/a", "n/a", false};
  WeeklySettlementInterface& ui = Open();
  EXPECT_EQ(ui.math2.team1NameText->text, "客@");
  EXPECT_EQ(ui.math2.team2NameText->text, "对手");
  EXPECT_EQ(ui.math2.scoreText->text, "0:2");
  // The sprite follows the goals: 0:2 gives index 2, and 1:1 below gives index 1.
  EXPECT_EQ(ui.math2.image->sprite, ui.mathSprites[2]);
  EXPECT_EQ(ui.math2.SHOText->text, "n/a");
  EXPECT_EQ(ui.math1.team1NameText->text, "无赛事");
  // The texts are filled on showing, so the panel has to be hidden and shown again before the
  // edited match appears.
  ui.node()->Hide();
  match.team1Goals = 1;
  match.team2Goals = 1;
  match.isMVP = true;
  ui.node()->Show();
  EXPECT_EQ(ui.math2.scoreText->text, "1:1");
  EXPECT_EQ(ui.math2.image->sprite, ui.mathSprites[1]);
  EXPECT_EQ(ui.math2.MVPText->text, "Yes");
}

TEST_F(WeeklySettlement, ChangesSinceTheSnapshotAndTheNextSnapshot) {
  user->characterSkeleton.explosiveness += 3;
  user->mentality.pass -= 1;
  user->father.career = "大富豪";
  user->mother.career = "大富豪";
  WeeklySettlementInterface& ui = Open();
  EXPECT_EQ(ui.talent.text[0]->text, "+3");
  EXPECT_EQ(ui.talent.images[0]->sprite, ui.addImage);
  // The value text carries the present figure, while the text beside it carries the difference
  // from the snapshot.
  EXPECT_EQ(ui.talent.value[0]->text, std::to_string(user->characterSkeleton.explosiveness));
  EXPECT_EQ(ui.mental.text[3]->text, "-1");
  EXPECT_EQ(ui.mental.images[3]->sprite, ui.subImage);
  // A figure without change gets an empty text, and its image is made transparent instead of being
  // given one of the two arrows.
  EXPECT_EQ(ui.skill.text[0]->text, "");
  EXPECT_EQ(ui.skill.images[0]->color, fc::Color::Clear());
  EXPECT_EQ(ui.moneyTexts[12]->text, "4,000");
  // The total equals entry 12 alone, so the other entries add nothing to this week's income.
  EXPECT_EQ(ui.weeklyIncomeText->text, "4,000");
  EXPECT_EQ(ui.moneyTexts[0]->text, "0");
  // The show took a new snapshot: showing again finds no change.
  ui.node()->Hide();
  ui.node()->Show();
  EXPECT_EQ(ui.talent.text[0]->text, "");
  EXPECT_EQ(ui.mental.text[3]->text, "");
}

TEST_F(WeeklySettlement, SaveWritesTheRunningCareersSlotAndCloseLeadsToTheSeason) {
  LoadingInformation::index = 5;  // a manual save into another slot came before
  WeeklySettlementInterface& ui = Open();
  ASSERT_TRUE(driver.Press("weeklySettlementPanel/btns/SaveGameBtn"));
  // Saving sets index back from 5 to the slot in loadOrSavaIndex, which SetUp made 2, so the files
  // land in the running career's slot.
  EXPECT_EQ(LoadingInformation::index, 2);
  for (const char* file : {"player.txt", "time.txt", "schedule.txt", "teams.txt", "weeklySettlement_MatchAndMoney.txt",
                           "mail.txt", "hotNew.txt", "coolingTime.txt", "weekSchedule.txt", "contractRecommend.txt",
                           "lwzPlot.txt"})
    EXPECT_TRUE(fc::SaveFile::Exists(SaveSlot::File(2, file))) << file;
  EXPECT_FALSE(fc::SaveFile::Exists(SaveSlot::File(2, "beginner.txt")));
  ASSERT_TRUE(driver.Press("weeklySettlementPanel/MessagePanel/CloseBtn"));  // the save's message

  fc::Node season("seasonSettlementPanel");
  // Starts switched off, so that a later active flag can come from the close button alone.
  season.SetActiveFlag(false);
  ui.seasonSettlementPanel = &season;
  // The day before the season screen is due: closing on 31 July hides the weekly panel and opens
  // nothing, whereas on 1 August it leads on.
  GameDate::month = 7;
  GameDate::day = 31;
  ASSERT_TRUE(driver.Press("weeklySettlementPanel/btns/CloseBtn"));
  EXPECT_FALSE(ui.node()->activeSelf());
  EXPECT_FALSE(season.activeSelf());
  // The first close hid the panel, so it must be shown again before its button can be pressed.
  ui.node()->Show();
  GameDate::month = 8;
  GameDate::day = 1;
  ASSERT_TRUE(driver.Press("weeklySettlementPanel/btns/CloseBtn"));
  EXPECT_TRUE(season.activeSelf());
  // The season node lives on this test's stack while the interface outlives it, so the pointer is
  // cleared before the node is destroyed.
  ui.seasonSettlementPanel = nullptr;
}

}  // namespace
