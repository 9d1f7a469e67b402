// The season settlement screen: the closed season's figures, the pages and
// the window of two detailed panels.
#include <gtest/gtest.h>

#include "footballer/Character.h"
#include "match_screens/SeasonSettlementInterface.h"
#include "match_screens/SeasonSettlementScreen.h"
#include "platform/Driver.h"
#include "platform/Node.h"
#include "platform/Runtime.h"
#include "platform/ScreenSets.h"
#include "platform/Text.h"
#include "world/DevWorld.h"
#include "game/LoadPlayer.h"

namespace {

// Gives the footballer two closed seasons, opens the settlement panel on them and checks the
// figures, the page switch and the sliding pair of detailed panels. The seasons must be in place
// before the screen set is loaded, since the panel fills its texts from them when it shows. The
// tests then press buttons by name and read the result from the nodes' active flags.
class SeasonSettlement : public testing::Test {
 protected:
  void SetUp() override {
    DevWorld::Build(2022, 1);
    CompetitionInformation::CompetitionSeason old, last;
    old.seasonTime = "2021-2022赛季";
    old.competitionCount = 30;
    last.seasonTime = "2022-2023赛季";
    last.leagueRank = 7;  // a season without a match still has its club's place
    // Order matters: the panel reports the last entry. The older season's 30 matches would give it
    // away if the first were taken.
    LoadPlayer::playerCharacter->competitionInformation.competitionSeasons = {old, last};
    fc::ScreenSets::Register("SeasonTest", season_settlement_screen::BuildDevScreenSet);
    ASSERT_TRUE(runtime.LoadScreenSet("SeasonTest"));
    ui = driver.Find("seasonSettlementPanel")->GetComponent<SeasonSettlementInterface>();
  }
  void Press(const char* button) { ASSERT_TRUE(driver.Press(std::string("seasonSettlementPanel/btns/") + button)); }
  // Returns the indexes of the switched-on detailed panels in ascending order, so position and
  // size of the window are checked in one comparison.
  std::vector<int> Window() {
    std::vector<int> shown;
    for (int i = 0; i < static_cast<int>(ui->allDetailedDataPanel.size()); ++i)
      if (ui->allDetailedDataPanel[i]->activeSelf()) shown.push_back(i);
    return shown;
  }

  fc::Runtime runtime;
  fc::Driver driver{runtime};
  SeasonSettlementInterface* ui = nullptr;
};

TEST_F(SeasonSettlement, ShowsTheLastSeason) {
  EXPECT_EQ(ui->timeText->text, "2022-2023赛季");
  EXPECT_EQ(ui->dataPanel1CompetitionCount->text, "0");
  EXPECT_EQ(ui->dataPanel2LeagueRank->text, "7");
  EXPECT_EQ(ui->dataPanel2WorldCupRank->text, "0");
  EXPECT_EQ(ui->dataPanel1BestPlayerOfMonth->text, "0次");
  EXPECT_EQ(ui->dataPanel1FairPlayAward->text, "否");
  EXPECT_EQ(ui->panels[5].bestPosition->text, "否");
  EXPECT_TRUE(ui->allDataPanel[0]->activeSelf());
  EXPECT_FALSE(ui->allDataPanel[1]->activeSelf());
  EXPECT_EQ(Window(), (std::vector<int>{0, 1}));
}

TEST_F(SeasonSettlement, PagesToggleAndTheWindowStaysInRange) {
  Press("ChangeDataPanel");
  EXPECT_TRUE(ui->allDataPanel[1]->activeSelf());
  // With two pages, a second press leads back to the first.
  Press("ChangeDataPanel");
  EXPECT_TRUE(ui->allDataPanel[0]->activeSelf());
  // The window already starts at 0, so stepping back leaves it in place.
  Press("SubDetailedDataPanel");
  EXPECT_EQ(Window(), (std::vector<int>{0, 1}));
  // More presses than there are steps: the start moves from 0 to 4 and stops there, as the pair 4
  // and 5 holds the last of the six panels.
  for (int i = 0; i < 6; ++i) Press("AddDetailedDataPanel");
  EXPECT_EQ(Window(), (std::vector<int>{4, 5}));
  EXPECT_EQ(ui->detailedDataIndex, 4);
  Press("CloseBtn");
  // Showing the panel again puts the window back to its start, whatever position it was closed at.
  driver.Find("seasonSettlementPanel")->Show();
  EXPECT_EQ(Window(), (std::vector<int>{0, 1}));
}

}  // namespace
