// The pre-match screen on a new career: the fixture seen from either side,
// the strategy page of the user's case, the options' effects and the round.
#include <gtest/gtest.h>

#include <string>

#include "club/Team.h"
#include "footballer/Character.h"
#include "loop/LoopSeams.h"
#include "match_screens/CompetitionInterface.h"
#include "match_screens/CompetitionPanelInterface.h"
#include "match_screens/CompetitionScreen.h"
#include "platform/Driver.h"
#include "platform/Node.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "platform/ScreenSets.h"
#include "platform/Text.h"
#include "game/CreateTeams.h"
#include "world/DevWorld.h"
#include "game/LoadPlayer.h"

namespace {

// Builds a fresh career for each test, loads the pre-match panel and works it through simulated
// presses, then compares the panel's nodes and the footballer's figures with the expected ones. A
// test chooses the round with MoveToRound before it calls Open, while role and injury are set
// through SetUser after loading, because the strategy page is picked when the continue button is
// pressed. Clubs, fixtures and team indexes are static state shared with the screen, so SetUp
// rebuilds the world before anything is read. The round itself is replaced by a counter.
class PreMatch : public testing::Test {
 protected:
  void SetUp() override {
    fc::ScreenSets::Register("PreMatchTest", competition_screen::BuildDevScreenSet);
    // Stands in for the round of matches: the teams are ignored and the call is counted, so a test
    // can tell whether a press started the round and how often.
    LoopSeams::youthTrainingCampCompetition = [this](const std::vector<Team*>&) { ++rounds; };
    DevWorld::Build(2022, 1);
    // Read after Build, so that the pointer refers to the footballer of the world just made.
    user = LoadPlayer::playerCharacter;
  }
  // Team numbers start at 1 and playerteams at 0, so number 1 gives playerteams[0].
  Team& UserClub() { return *CreateTeams::playerteams[user->youthTrainingCampTeamNumber - 1]; }
  // Puts every club on the first round in which the user's club plays at home (or away).
  void MoveToRound(bool home) {
    // The fixture table holds places in the competition rather than indexes into playerteams, so
    // the club's own place is what gets compared.
    int slot = UserClub().rankingOfYouthTrainingCampCompetitions;
    // Rounds are tried from 0 to 29 and the first hit ends the search. Without a hit the clubs'
    // counters stay as they were.
    for (int r = 0; r < 30; ++r)
      for (const auto& match : CompetitionSystem::youthTrainingCampCompetition[r])
        if (match[home ? 0 : 1] == slot) {
          // The round counter is kept per club, so the whole list gets the same value; moving the
          // user's club alone would leave its opponent in another round.
          for (Team* team : CreateTeams::playerteams) team->numberOfYouthTrainingCampCompetitions = r;
          return;
        }
  }
  CompetitionInterface& Open() {
    // EXPECT rather than ASSERT, because a fatal assertion returns without a value and cannot
    // stand in a function that returns a reference.
    EXPECT_TRUE(runtime.LoadScreenSet("PreMatchTest"));
    return *driver.Find("competitionPanel")->GetComponent<CompetitionInterface>();
  }
  void Press(const std::string& path) {
    auto result = driver.Press("competitionPanel/" + path);
    // A failed assertion leaves this helper, not the test that called it, so the lines after a
    // failed Press still run.
    ASSERT_TRUE(result) << path << ": " << result.message;
  }
  // Looks at the whole chain of parents, so a page left switched on inside a hidden panel counts
  // as not shown.
  bool Shown(const std::string& path) { return driver.Find("competitionPanel/" + path)->activeInHierarchy(); }
  // The user's sheet role and injury as the strategy pages read them.
  void SetUser(const std::string& role, int injuryGrade) {
    user->teamPosition = role;
    user->injury.injuryGrade = injuryGrade;
  }

  // Declared before the driver that refers to it, so it is constructed first and destroyed last.
  fc::Runtime runtime;
  fc::Driver driver{runtime};
  Character* user = nullptr;
  int rounds = 0;
};

TEST_F(PreMatch, AwayFixtureShowsTheOpponentAsTeamOneAndTheUserInRed) {
  MoveToRound(false);
  CompetitionInterface& ui = Open();
  int own = user->youthTrainingCampTeamNumber - 1;
  EXPECT_EQ(CompetitionInterface::team2Index, own);
  // Fatal, because the index is used further down to look up the home club.
  ASSERT_GE(CompetitionInterface::team1Index, 0);
  EXPECT_NE(CompetitionInterface::team1Index, own);
  EXPECT_EQ(ui.team2.nameText->text, UserClub().teamName);
  EXPECT_EQ(ui.teamCompetitionDateText->text, "2022年8月1日");
  EXPECT_EQ(ui.teamCompetitionContentText->text, "青训营比赛");
  EXPECT_TRUE(Shown("informationPanel"));
  EXPECT_FALSE(Shown("competitionStrategyPanel"));
  // Collects over both lists of team two whether the user's name was found at all; the last check
  // needs this, as the colour check passes for a list without him.
  bool red = false;
  for (auto* lists : {&ui.informationTeam2StartLineupTeamMembersText, &ui.informationTeam2RotationTeamMembersText})
    for (fc::Text* text : *lists) {
      bool mine = text->text == user->characterName;
      EXPECT_EQ(text->color, mine ? fc::Color::Red() : fc::Color::Black()) << text->text;
      red |= mine;
    }
  const Team& home = *CreateTeams::playerteams[CompetitionInterface::team1Index];
  EXPECT_EQ(ui.informationTeam1StartLineupTeamMembersText[0]->text,
            home.characters[home.coreTeamMember[0]]->characterName);
  // The user is expected in the lists exactly when his role contains one of the three words. With
  // "替补" none is found, so red must have stayed false.
  EXPECT_EQ(red, user->teamPosition.find("核心") != std::string::npos ||
                     user->teamPosition.find("主力") != std::string::npos ||
                     user->teamPosition.find("轮换") != std::string::npos);
}

TEST_F(PreMatch, StrategyPageFollowsTheUsersCase) {
  struct Case {
    const char* role;
    int injury;
    const char* page;
  };
  // The rows mark the borders between the pages: grade 2 sends a "主力" to the injury page, while
  // grade 1 still lets a "核心" play. A "替补" with grade 1 lands on the page for those not entered,
  // so there the role decides.
  const Case cases[] = {{"主力", 2, "injuryCompetitionPanel"},   {"核心", 1, "enteredCompetitionPanel"},
                        {"主力", 0, "enteredCompetitionPanel"},  {"禁赛", 0, "notEnteredCompetitionPanel"},
                        {"剧情不上场", 0, "notEnteredCompetitionPanel"}, {"替补", 1, "notEnteredCompetitionPanel"}};
  MoveToRound(true);
  Open();
  for (const Case& c : cases) {
    SetUser(c.role, c.injury);
    Press("informationPanel/btns/InformationPanelContinueBtn");
    EXPECT_TRUE(Shown("competitionStrategyPanel/pages/" + std::string(c.page))) << c.role << c.injury;
    // No option has been pressed yet, so this shows that option1 is preselected on whichever page
    // opens.
    EXPECT_TRUE(Shown("competitionStrategyPanel/pages/" + std::string(c.page) + "/option1/selectImage"));
    EXPECT_FALSE(Shown("informationPanel"));
    // Hiding and showing brings back the information page, where the next case finds its continue
    // button.
    driver.Find("competitionPanel")->Hide();
    driver.Find("competitionPanel")->Show();
  }
}

TEST_F(PreMatch, QuickSimulationOnTheBenchRestsAndCostsTrust) {
  MoveToRound(true);
  CompetitionInterface& ui = Open();
  SetUser("替补", 0);
  // The cap lies far above the start value, so the expected gain of 10, from 50 to 60, is not cut
  // short.
  user->maxBrawn = 100;
  user->brawn = 50;
  user->trustValueOfHeadCoach = 1;
  int round = UserClub().numberOfYouthTrainingCampCompetitions;
  Press("informationPanel/btns/QuickSimulationBtn");
  EXPECT_EQ(user->brawn, 60);
  EXPECT_EQ(user->trustValueOfHeadCoach, 0);
  EXPECT_EQ(rounds, 1);
  // The counters advance although the round is replaced by a counter, so moving them on is not the
  // job of the replaced call.
  for (Team* team : CreateTeams::playerteams) EXPECT_EQ(team->numberOfYouthTrainingCampCompetitions, round + 1);
  EXPECT_TRUE(CompetitionInterface::isQuickSimulation);
  EXPECT_TRUE(Shown("CompetitionPanel"));
  EXPECT_FALSE(Shown("informationPanel"));
  (void)ui;
}

TEST_F(PreMatch, StarterOptionsChangeOnlyTheMatchDayCopy) {
  MoveToRound(true);
  Open();
  SetUser("主力", 0);
  Team& club = UserClub();
  // The match-day copies lie in cloneCharacter at the same positions as the originals in
  // characters, so the user's position leads to his copy.
  int member = -1;
  for (size_t i = 0; i < club.characters.size(); ++i)
    if (club.characters[i] == user) member = static_cast<int>(i);
  ASSERT_GE(member, 0);
  Character* copy = club.cloneCharacter[member];
  ASSERT_TRUE(copy && copy != user);
  // Copy and original start from different values, 0 and 5. A draw of -1 then shows as -1 on the
  // copy, and a write to the wrong object would show on the user.
  copy->characterSkill.skillProp.fill(0);
  copy->mentality.defend = 0;
  user->characterSkill.skillProp.fill(5);
  user->maxBrawn = 80;
  user->brawn = 80;
  Press("informationPanel/btns/InformationPanelContinueBtn");
  Press("competitionStrategyPanel/pages/enteredCompetitionPanel/option2");
  // Scripted right before the press that applies the option, so the earlier presses cannot use up
  // draws.
  fc::RandomSource::Script(std::vector<double>(32, -1));
  Press("competitionStrategyPanel/btns/CompetitionStrategyContinueBtn");
  EXPECT_EQ(copy->characterSkill.skillProp[0], -1);
  EXPECT_EQ(copy->characterSkill.skillProp[28], -1);
  EXPECT_EQ(copy->mentality.defend, -1);
  EXPECT_EQ(user->characterSkill.skillProp[0], 5);
  EXPECT_EQ(user->brawn, 80);  // +15 stays at the cap
  const auto& asked = fc::RandomSource::Asked();
  // As many draws were asked for as were scripted, 32, the first of them between -1 and 1.
  ASSERT_EQ(asked.size(), 32u);
  EXPECT_EQ(asked[0].lo, -1);
  EXPECT_EQ(asked[0].hi, 1);
}

TEST_F(PreMatch, InjuredUserAtTheSideOfThePitchWinsFans) {
  MoveToRound(true);
  Open();
  SetUser("伤病", 3);
  user->maxBrawn = 100;
  user->brawn = 10;
  // Kept from before the presses, because the new career's own figures are not fixed here; the
  // checks compare the gain.
  int fans = user->fansNumber, reputation = user->reputation;
  Press("informationPanel/btns/InformationPanelContinueBtn");
  Press("competitionStrategyPanel/pages/injuryCompetitionPanel/option0");
  Press("competitionStrategyPanel/btns/CompetitionStrategyContinueBtn");
  // Starting from 10, the option takes at least those 10 and the figure ends at 0 rather than
  // below it.
  EXPECT_EQ(user->brawn, 0);
  EXPECT_EQ(user->fansNumber, fans + 1000);
  EXPECT_EQ(user->reputation, reputation + 1);
}

}  // namespace
