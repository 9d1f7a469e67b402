// The road a new player takes, pressed through the screens: the wizard's
// footballer, the first store, the tutorial and the club choice, then the
// main screen's continue button through the first league day.
#include <gtest/gtest.h>

#include "SaveSlotFixture.h"
#include "calendar/GameDate.h"
#include "club/Team.h"
#include "loop/ContinueBtn.h"
#include "offers/AcceptContractSuccessInterface.h"
#include "match/CompetitionSystem.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "game/CareerScreens.h"
#include "game/CreateTeams.h"
#include "game/LoadPlayer.h"

namespace {

constexpr const char* kMain = "GameMainInterface";
constexpr const char* kContinue = "GameMainInterface/topBar/continueBtn";
constexpr const char* kNextMatchDate = "GameMainInterface/middle/nextMatch/title/nextMatchDate";

struct CareerRoad : ::testing::Test {
  RunningScreens screens;

  void Press(const std::string& path, int times = 1) {
    for (int i = 0; i < times; ++i) {
      fc::DriverResult result = screens.driver.Press(path);
      ASSERT_TRUE(result.ok()) << path << ": " << result.message;
    }
  }
  void Type(const std::string& path, const std::string& text) {
    ASSERT_TRUE(screens.driver.Type(path, text).ok()) << path;
  }
  bool Shown(const std::string& path) { return screens.driver.IsShown(path); }
  std::string Text(const std::string& path) { return screens.driver.ReadText(path); }

  // The six wizard pages, the first store into slot 0 and the start button.
  void CreateFootballer() {
    ASSERT_TRUE(screens.Open("CreatePeople"));
    const std::string base = "Wizard/BaseInformation";
    Type(base + "/Identity/NameInput", "王小明");
    Type(base + "/Body/HeightInput", "180");
    Type(base + "/Body/WeightInput", "70");
    Type(base + "/Body/ReachInput", "100");
    ASSERT_TRUE(screens.driver.Select(base + "/Birthday/MonthDropdown", 8).ok());
    ASSERT_TRUE(screens.driver.Select(base + "/Birthday/DayDropdown", 1).ok());
    Press(base + "/Country/CountryBtn");
    Press(base + "/SelectCountryPanel/Country7");
    for (int slot = 1; slot <= 3; ++slot) {
      Press(base + "/Positions/Position" + std::to_string(slot) + "Btn");
      Press(base + "/Position" + std::to_string(slot) + "Panel/Position" + std::to_string(slot - 1));
    }
    Press(base + "/Navigation/ContinueBtn");
    Type("Wizard/Family/Father/NameInput", "王父");
    Type("Wizard/Family/Mother/NameInput", "李母");
    Press("Wizard/Family/Navigation/ContinueBtn");
    for (int part = 0; part < 4; ++part) Press("Wizard/Skeleton/Part" + std::to_string(part) + "/AddBtn", 6);
    Press("Wizard/Skeleton/Navigation/ContinueBtn");
    Press("Wizard/Life/Problem1/Answer1");
    Press("Wizard/Life/Navigation/ContinueBtn");
    for (int round = 0; round < 2; ++round)
      for (int i = 0; i < 29; ++i) Press("Wizard/Skill/Skills/Skill" + std::to_string(i) + "/AddBtn");
    Press("Wizard/Skill/Navigation/ContinueBtn");
    ASSERT_TRUE(Shown("Wizard/Trait"));
    Press("Wizard/Trait/FinishBtn");
    Press("LoadingFilePanel/Slots/Slot0");
    Press("LoadingFilePanel/Buttons/SavePlayerBtn");
    screens.driver.Advance(0.2);
    Press("LoadingPanel/StartGameBtn");
    screens.driver.Advance(0.1);
    ASSERT_EQ(screens.runtime.screenSetName(), "Game");
  }

  // The tutorial's club panel, joining the first club, and the skip button.
  void ChooseClub() {
    Press("BeginnerPanel/DialogPanel/OpenTeamsBtn");
    Press("BeginnerPanel/TeamPanel/Buttons/ChooseTeamBtn");
    Press("BeginnerPanel/SkipBtn");
    screens.driver.Advance(0.1);
    ASSERT_TRUE(Shown(kMain));
  }

  // Reads the main screen's dialogue to its end, as a player does: until then
  // it covers the main screen.
  void ReadDialogue() {
    const std::string panel = "gameMainInterfaceDialoguePanel";
    for (int i = 0; i < 2000 && Shown(panel); ++i) {
      if (Shown(panel + "/dialogBox/continueBtn")) Press(panel + "/dialogBox/continueBtn");
      screens.driver.Advance(0.05);
    }
    ASSERT_FALSE(Shown(panel));
  }

  // Presses continue, each time after reading the dialogue that covers it.
  void Continue(int times = 1) {
    for (int i = 0; i < times; ++i) {
      ReadDialogue();
      Press(kContinue);
    }
  }

  // Presses continue (closing what a step opened over the main screen) until
  // the pre-match screen opens; returns the presses, -1 when it never opens.
  int ContinueToTheMatch() {
    for (int presses = 1; presses <= 40; ++presses) {
      Continue();
      screens.driver.Advance(0.05);
      if (Shown("competitionPanel")) return presses;
      if (Shown("weeklySettlementPanel")) Press("weeklySettlementPanel/btns/CloseBtn");
      if (Shown("GameMainInterface/playerPopupPanel")) Press("GameMainInterface/playerPopupPanel/popupCloseBtn");
    }
    return -1;
  }
};

}  // namespace

TEST_F(CareerRoad, TheFirstLeagueDayIsPlayedOnceAndTheNextDayTakesTwoPresses) {
  CreateFootballer();
  ChooseClub();
  ContinueBtn* loop = screens.driver.Find(kContinue)->GetComponent<ContinueBtn>();
  EXPECT_EQ(career_screens::MissingLoopPanels(*loop), "");
  EXPECT_EQ(Text(kNextMatchDate), "2022.8.13");

  // 1 August to 13 August: two presses a day, then the travel slot.
  EXPECT_EQ(ContinueToTheMatch(), 12 * 2 + 2);
  EXPECT_EQ(GameDate::day, 13);
  EXPECT_EQ(GameDate::currentTime, 2);  // the late night waits for the match screen
  EXPECT_FALSE(Shown(kMain));
  for (const Team* team : CreateTeams::playerteams) EXPECT_EQ(team->numberOfYouthTrainingCampCompetitions, 0);

  Press("competitionPanel/informationPanel/btns/InformationPanelContinueBtn");
  Press("competitionPanel/competitionStrategyPanel/btns/CompetitionStrategyContinueBtn");
  ASSERT_TRUE(Shown("competitionPanel/CompetitionPanel"));
  screens.driver.Advance(60);  // the whole match at the playback speed
  Press("competitionPanel/CompetitionPanel/btns/ContinueBtn");
  Press("competitionPanel/CompetitionPanel/btns/BackBtn");

  EXPECT_FALSE(Shown("competitionPanel"));
  EXPECT_TRUE(Shown(kMain));
  int played = 0;
  for (const Team* team : CreateTeams::playerteams) {
    EXPECT_EQ(team->numberOfYouthTrainingCampCompetitions, 1);
    played += team->teamCompetitionInformation.teamCompetitionCount;
  }
  EXPECT_EQ(played, 16);  // eight matches, each once
  EXPECT_EQ(GameDate::day, 14);
  EXPECT_EQ(GameDate::currentTime, 0);
  const auto& round2 = CompetitionSystem::youthTrainingCampCompetitionDate[1];
  screens.driver.Advance(0.05);
  EXPECT_EQ(Text(kNextMatchDate),
            std::to_string(round2.year) + "." + std::to_string(round2.month) + "." + std::to_string(round2.day));

  // 14 August, a Sunday: two presses to the next day, the weekly settlement
  // opening on the second (slot 1).
  Continue();
  EXPECT_EQ(GameDate::currentTime, 1);
  EXPECT_FALSE(Shown("weeklySettlementPanel"));
  Continue();
  EXPECT_TRUE(Shown("weeklySettlementPanel"));
  EXPECT_EQ(GameDate::day, 15);
  EXPECT_EQ(GameDate::currentTime, 0);
  for (const std::string& line : fc::Log::Captured())
    EXPECT_EQ(line.find("does not hold"), std::string::npos) << line;
}

TEST_F(CareerRoad, TheStoryPanelsPlayOnTheCareersOwnRoads) {
  CreateFootballer();
  ChooseClub();
  const std::string coach = "gameMainInterfaceDialoguePanel/dialogBox/";
  // 1 August: the head coach's first-day talk, one line per press, to its end.
  screens.driver.Advance(2);
  ASSERT_TRUE(Shown("gameMainInterfaceDialoguePanel"));
  EXPECT_EQ(Text(coach + "scrollView/conTextText"), "欢迎来到青训营。从今天起，你就是这支球队的一员了。");
  EXPECT_NE(Text(coach + "speakers/speakerNameText").find("主教练:"), std::string::npos);
  for (int press = 0; press < 3; ++press) {
    Press(coach + "continueBtn");
    screens.driver.Advance(0.1);
  }
  screens.driver.Advance(2);
  EXPECT_FALSE(Shown("gameMainInterfaceDialoguePanel"));

  // The map's first visit in 2022 starts the first plot with the footballer's name.
  Press("GameMainInterface/buttons/mapBtn");
  ASSERT_TRUE(Shown("characterDialoguePanel"));
  EXPECT_EQ(Text("characterDialoguePanel/dialogBox/scrollView/conTextText").rfind("2022年的夏天", 0), 0u);
  EXPECT_NE(Text("characterDialoguePanel/dialogBox/scrollView/conTextText").find("王小明"), std::string::npos);
  screens.driver.Advance(2);
  Press("characterDialoguePanel/dialogBox/continueBtn");
  EXPECT_EQ(Text("characterDialoguePanel/dialogBox/scrollView/conTextText").rfind("青训营、住处", 0), 0u);

  // A signed contract hands over to the head coach's line 69.
  auto signing = screens.runtime.root()->GetComponentsInChildren<AcceptContractSuccessInterface>(true);
  ASSERT_FALSE(signing.empty());
  signing.front()->CloseBtn();
  ASSERT_TRUE(Shown("gameMainInterfaceDialoguePanel"));
  EXPECT_EQ(Text(coach + "scrollView/conTextText"), "听说你签下了职业合同，恭喜你！");
}

TEST_F(CareerRoad, BackToTheTitleThroughTheSettingsAndLoadingTheSlotGoesOnFromTheSavedDay) {
  CreateFootballer();
  ChooseClub();
  Continue(12);  // to Sunday 7 August, slot 0
  Continue();
  Continue();  // slot 1: the weekly settlement, then Monday
  ASSERT_TRUE(Shown("weeklySettlementPanel"));
  Press("weeklySettlementPanel/btns/SaveGameBtn");
  Press("weeklySettlementPanel/MessagePanel/CloseBtn");  // the save's message
  Press("weeklySettlementPanel/btns/CloseBtn");
  Press("GameMainInterface/buttons/settingsBtn");
  ASSERT_TRUE(Shown("settingsPanel"));
  EXPECT_FALSE(Shown(kMain));
  Press("settingsPanel/menu/HomepageBtn");
  screens.driver.Advance(0.1);
  ASSERT_EQ(screens.runtime.screenSetName(), "MainInterface");
  // This run began in the wizard: the title asks for the consent first.
  Press("PrivacyClausePanel/YesBtn");
  Press("Menu/LoadBtn");
  Press("LoadingFilePanel/Slots/Slot0");
  Press("LoadingFilePanel/Buttons/LoadBtn");
  screens.driver.Advance(0.5);
  ASSERT_EQ(screens.runtime.screenSetName(), "Game");
  ASSERT_TRUE(Shown(kMain));
  EXPECT_EQ(GameDate::month, 8);
  EXPECT_EQ(GameDate::day, 8);
  EXPECT_EQ(GameDate::currentTime, 0);
  Continue(2);
  EXPECT_EQ(GameDate::day, 9);
}
