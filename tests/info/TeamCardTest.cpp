// The opponent team card on a new career: the club of the chosen side of the
// user's next fixture, its groups in rating order, the member detail panels
// and the other footballer's screen opened from them.
#include <gtest/gtest.h>

#include <string>

#include "club/Team.h"
#include "footballer/Character.h"
#include "career/GameMainInterface.h"
#include "info/OtherMemberInformationInterface.h"
#include "info/OtherMemberPlayerInformationInterface.h"
#include "info/TeamInformationInterface.h"
#include "info/TeamInformationScreen.h"
#include "match/CompetitionSystem.h"
#include "platform/Driver.h"
#include "platform/Image.h"
#include "platform/Runtime.h"
#include "platform/ScreenSets.h"
#include "platform/Text.h"
#include "game/CreateTeams.h"
#include "world/DevWorld.h"
#include "game/LoadPlayer.h"

namespace {

constexpr const char* kCard = "teamInformationPanel";

class TeamCard : public testing::Test {
 protected:
  void SetUp() override {
    // The world is built first, so its clubs and the user exist when the screens over them are
    // registered and loaded.
    DevWorld::Build(2022, 1);
    fc::ScreenSets::Register("TeamCardTest", team_information_screen::BuildDevScreenSet);
    // The card can be looked up only in a loaded set. If loading fails, this fatal assertion also
    // keeps gtest from running the test body, so no test goes on with `card` null.
    ASSERT_TRUE(runtime.LoadScreenSet("TeamCardTest"));
    card = driver.Find(kCard)->GetComponent<TeamInformationInterface>();
  }
  // The ASSERT returns only from this helper, so after a failed press the test goes on and its
  // later checks may fail too. The path in the message shows which press went wrong.
  void Press(const std::string& path) {
    auto result = driver.Press(path);
    ASSERT_TRUE(result) << path << ": " << result.message;
  }
  // Team numbers count from 1 and playerteams from 0, so club 1 is entry 0.
  Team& UserClub() { return *CreateTeams::playerteams[LoadPlayer::playerCharacter->youthTrainingCampTeamNumber - 1]; }
  // The league slot on `side` of the user's next fixture.
  int SlotOnSide(int side) {
    // The club's counter picks the round in the fixture table, where a match holds two slot
    // numbers. The match is found by the user's own slot on either side, but the slot returned is
    // the one on `side`, which may be his own. A round without his slot gives -1.
    const Team& mine = UserClub();
    for (const auto& match : CompetitionSystem::youthTrainingCampCompetition[mine.numberOfYouthTrainingCampCompetitions])
      if (match[0] == mine.rankingOfYouthTrainingCampCompetitions || match[1] == mine.rankingOfYouthTrainingCampCompetitions)
        return match[side];
    return -1;
  }

  fc::Runtime runtime;
  fc::Driver driver{runtime};
  TeamInformationInterface* card = nullptr;
};

TEST(TeamCardGrade, WholePartLargeAndTenthsSmall) {
  // The second grade below shows that the split is at the point and not after the first digit:
  // "10" stays large as a whole.
  EXPECT_EQ(TeamInformationInterface::BigGradeText("7.2"), "<size=72>7</size><size=36>.2</size>");
  EXPECT_EQ(TeamInformationInterface::BigGradeText("10.4"), "<size=72>10</size><size=36>.4</size>");
}

TEST_F(TeamCard, BothSidesOfTheNextFixtureWithTheirGroups) {
  for (int side = 0; side < 2; ++side) {
    Press("gameMainInterfacePanel/teamBtn" + std::to_string(side));
    const Team& shown = *CreateTeams::playerteams[card->teamIndex];
    EXPECT_EQ(shown.rankingOfYouthTrainingCampCompetitions, SlotOnSide(side)) << side;
    EXPECT_EQ(card->teamName->text, shown.teamName);
    EXPECT_EQ(card->Lineup->text, shown.coach.lineup.lineupName);
    EXPECT_EQ(card->coachRank->sprite, "grade/A");
    EXPECT_EQ(card->coreTeamMemberList.size(), 3u);
    EXPECT_EQ(card->keyTeamMemberList.size(), 8u);
    // Each member is compared with the one above him and must not come before him. Ties pass, and
    // a group of fewer than two has nothing to compare.
    for (const auto* list : {&card->coreTeamMemberList, &card->keyTeamMemberList, &card->rotationTeamMemberList})
      for (size_t k = 1; k < list->size(); ++k)
        EXPECT_FALSE(TeamInformationInterface::ComesFirst(*shown.characters[(*list)[k]],
                                                          *shown.characters[(*list)[k - 1]]));
    Press(std::string(kCard) + "/header/backBtn");
  }
}

TEST_F(TeamCard, TheUsersRowIsRedAndHisDetailOpensHisScreen) {
  Team& mine = UserClub();
  const int user = static_cast<int>(mine.characters.size()) - 1;
  ASSERT_EQ(mine.characters[user], LoadPlayer::playerCharacter);
  // The -1 is an empty place between two members. The card must close the gap, which gives two
  // filled rows and leaves row 2 blank for the press below.
  mine.coreTeamMember = {user, -1, mine.coreTeamMember[2]};
  const int side = SlotOnSide(0) == mine.rankingOfYouthTrainingCampCompetitions ? 0 : 1;
  Press("gameMainInterfacePanel/teamBtn" + std::to_string(side));
  ASSERT_EQ(card->coreTeamMemberList.size(), 2u);
  // Rows follow the rating and not the order of coreTeamMember, so the user may stand in either of
  // the first two.
  const int row = card->coreTeamMemberList[0] == user ? 0 : 1;
  EXPECT_EQ(card->coreTeamMemberNameText[row]->color, (fc::Color{1, 0, 0, 1}));
  EXPECT_EQ(card->coreTeamMemberNameText[1 - row]->color, (fc::Color{0, 0, 0, 1}));
  EXPECT_EQ(card->coreTeamMemberNameText[2]->text, "");
  Press(std::string(kCard) + "/groups/coreGroup/row2");  // an empty row opens nothing
  EXPECT_FALSE(driver.IsShown(std::string(kCard) + "/details/InformationPanel1"));
  Press(std::string(kCard) + "/groups/coreGroup/row" + std::to_string(row));
  ASSERT_TRUE(driver.IsShown(std::string(kCard) + "/details/InformationPanel1"));
  EXPECT_EQ(card->characterName1->text, LoadPlayer::playerCharacter->characterName);
  EXPECT_EQ(card->characterValue1->text, "");
  // Opening a member of another group hides the core panel, yet the core group keeps its
  // remembered row.
  Press(std::string(kCard) + "/groups/keyGroup/row0");
  EXPECT_FALSE(driver.IsShown(std::string(kCard) + "/details/InformationPanel1"));
  EXPECT_EQ(card->coreTeamMemberIndex, row);
  Press(std::string(kCard) + "/groups/coreGroup/row" + std::to_string(row));
  Press(std::string(kCard) + "/details/InformationPanel1/informationBtn");
  // The other screen receives the index into the club's characters, not the row on the card.
  EXPECT_EQ(OtherMemberInformationInterface::memberIndex, user);
  EXPECT_EQ(OtherMemberPlayerInformationInterface::teamIndex, card->teamIndex);
  ASSERT_TRUE(driver.IsShown(std::string(kCard) + "/teamDetailedDataInformationPanel"));
  Press(std::string(kCard) + "/teamDetailedDataInformationPanel/tabBar/backBtn");
  EXPECT_TRUE(driver.IsShown(std::string(kCard) + "/details/InformationPanel1"));
}

TEST_F(TeamCard, EqualRatingsGoByTheHeadCoachsTrust) {
  // The two differ in nothing but trust, so their ratings tie and 80 goes before 70.
  Character a, b;
  a.position.position1 = b.position.position1 = "CM(中卫)";
  a.trustValueOfHeadCoach = 80;
  b.trustValueOfHeadCoach = 70;
  EXPECT_TRUE(TeamInformationInterface::ComesFirst(a, b));
  EXPECT_FALSE(TeamInformationInterface::ComesFirst(b, a));
}

TEST_F(TeamCard, NoFixtureLeftKeepsTheCardClosed) {
  // Rounds run from 0 to 29, so a counter of 30 finds no fixture.
  UserClub().numberOfYouthTrainingCampCompetitions = 30;
  Press("gameMainInterfacePanel/teamBtn0");
  EXPECT_FALSE(driver.IsShown(kCard));
  // Shown anyway, the rows stay empty.
  GameMainInterface::teamIndex = 0;
  driver.Find(kCard)->Show();
  EXPECT_TRUE(card->keyTeamMemberList.empty());
  EXPECT_EQ(card->keyTeamMemberNameText[0]->text, "");
}

}  // namespace
