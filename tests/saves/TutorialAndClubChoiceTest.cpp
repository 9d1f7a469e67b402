// A new career's tutorial: the first dialogue with its choice, the club panel
// with its paging, refusal and join, the second dialogue and the skip button.
#include <gtest/gtest.h>

#include "SaveSlotFixture.h"
#include "career/HotNewsInterface.h"
#include "career/MailInterface.h"
#include "club/Team.h"
#include "platform/Button.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/SaveFile.h"
#include "platform/Text.h"
#include "saves/SaveSlot.h"
#include "saves/SlotCheck.h"
#include "tutorial/BeginnerDialogue.h"
#include "game/CreateTeams.h"
#include "game/LoadPlayer.h"

namespace {

constexpr const char* kDialog = "BeginnerPanel/DialogPanel";
constexpr const char* kTeams = "BeginnerPanel/TeamPanel";

// Starts from a footballer who is stored but has no club. The store comes before the screens open,
// because opening Game on such a slot is what starts the tutorial.
struct NewCareer : ::testing::Test {
  RunningScreens screens;
  void SetUp() override {
    StoreNewFootballer(0);
    ASSERT_TRUE(screens.Open("Game"));
  }
  // The ASSERT leaves only this helper, so the path is printed to tell which press failed when
  // later checks fail too.
  void Press(const std::string& path) { ASSERT_TRUE(screens.driver.Press(path).ok()) << path; }
  std::string Text(const std::string& path) { return screens.driver.ReadText(path); }
  bool Shown(const std::string& path) { return screens.driver.IsShown(path); }
  // Presses the button that opens the club panel straight from the dialogue, so that the tests of
  // the panel need not play the lines first.
  void OpenClubPanel() { Press(std::string(kDialog) + "/OpenTeamsBtn"); }
};

}  // namespace

TEST_F(NewCareer, FirstDialogueBranchesAndEndsOnTheClubPanel) {
  const std::string dialog = kDialog;
  EXPECT_EQ(Text(dialog + "/ScrollView/ConTextText"), "今天是我来到青训营的第一天，心里既紧张又兴奋。");
  EXPECT_EQ(Text(dialog + "/Speakers/PlayNameText"), "新球员");
  EXPECT_FALSE(Shown(dialog + "/Speakers/CoachImage"));
  Press(dialog + "/ContinueBtn");
  Press(dialog + "/ContinueBtn");
  fc::Node* choices = screens.runtime.root()->Find(dialog + "/ChoosePanel");
  ASSERT_EQ(choices->ChildCount(), 2);  // a choice of two options
  // While a choice is open there is no way past it: the continue button returns only once an
  // option is taken and the options are removed.
  EXPECT_FALSE(Shown(dialog + "/ContinueBtn"));
  Press(dialog + "/ChoosePanel/ChooseBtn");
  EXPECT_EQ(choices->ChildCount(), 0);
  EXPECT_TRUE(Shown(dialog + "/ContinueBtn"));
  EXPECT_EQ(Text(dialog + "/ScrollView/ConTextText"), "我得找一支阵型里有我位置的球队。");
  Press(dialog + "/ContinueBtn");  // END
  EXPECT_FALSE(Shown(dialog));
  EXPECT_TRUE(Shown(kTeams));
  EXPECT_EQ(Text(std::string(kTeams) + "/Head/TeamName"), "明日之星");
}

TEST(BeginnerDialogueScript, MissingIdsChangeNothingAndShowingAgainStartsAtZero) {
  fc::Node panel("Panel");
  auto* dialogue = panel.AddComponent<BeginnerDialogue>();
  fc::Node* text = panel.AddChild("Text");
  dialogue->conTextText = text->AddComponent<fc::Text>("");
  // Each row holds a mark, its id, the speaker, the line and the id that follows. Showing id 0
  // leads to 1 and showing id 1 leads to 9, which no row has.
  dialogue->textAsset = "#,0,玩家,一,1\n#,1,玩家,二,9\nEND,2,,,0";
  dialogue->OnShow();
  dialogue->GetText();
  EXPECT_EQ(dialogue->conTextText->text, "二");
  dialogue->GetText();  // id 9 is missing
  EXPECT_EQ(dialogue->conTextText->text, "二");
  // The index already points at the missing id 9. The further call leaves both it and the shown
  // text as they were.
  EXPECT_EQ(dialogue->textIndex, 9);
  dialogue->OnShow();
  EXPECT_EQ(dialogue->conTextText->text, "一");
  // The second row's id is no number. OnShow finds id 0 in the first row and does not throw; the
  // error comes only when GetText goes on to look for id 1.
  dialogue->textAsset = "#,0,玩家,一,1\n#,x,玩家,二,9";
  dialogue->OnShow();
  EXPECT_THROW(dialogue->GetText(), std::invalid_argument);
}

TEST_F(NewCareer, PagingStopsAtBothEnds) {
  OpenClubPanel();
  const std::string name = std::string(kTeams) + "/Head/TeamName";
  // The panel opens on the first club, so going back must leave it there and not wrap round to the
  // last.
  Press(std::string(kTeams) + "/Buttons/FrontBtn");
  EXPECT_EQ(Text(name), "明日之星");
  // Twenty steps are more than the clubs there are. The steps left over at the end must change
  // nothing.
  for (int i = 0; i < 20; ++i) Press(std::string(kTeams) + "/Buttons/BackBTn");
  EXPECT_EQ(Text(name), "球魂激燃");
  EXPECT_EQ(Text(std::string(kTeams) + "/Head/Lineup"), "5-4-1/A");
}

TEST_F(NewCareer, AStrikerIsRefusedByAFormationWithoutForwardsAndNothingIsStored) {
  // The case rests on this position: with another one the club below might accept the footballer.
  ASSERT_EQ(LoadPlayer::playerCharacter->position.position1, "ST(中锋)");
  OpenClubPanel();
  Press(std::string(kTeams) + "/Buttons/BackBTn");  // 3-5-2/B plays without a centre forward
  Press(std::string(kTeams) + "/Buttons/ChooseTeamBtn");
  EXPECT_TRUE(Shown(std::string(kTeams) + "/PopupPanel"));
  EXPECT_EQ(Text(std::string(kTeams) + "/PopupPanel/PopupText"), "该球队没有适合你ST的位置，请选择其它球队。");
  // The button must stay usable after a refusal, or the player could not choose another club.
  EXPECT_TRUE(screens.runtime.root()->Find(std::string(kTeams) + "/Buttons/ChooseTeamBtn")->GetComponent<fc::Button>()->interactable);
  // The club keeps its 33 footballers, so the refused one was not added even for a moment that
  // lasted.
  EXPECT_EQ(CreateTeams::playerteams[1]->characters.size(), 33u);
  // Joining writes this file, as the next test shows, so its absence means that the refusal stored
  // nothing.
  EXPECT_FALSE(fc::SaveFile::Exists(SaveSlot::File(0, "beginner.txt")));
}

TEST_F(NewCareer, JoiningStartsTheCareerAndTheSecondDialogue) {
  OpenClubPanel();
  Press(std::string(kTeams) + "/Buttons/ChooseTeamBtn");
  Character* user = LoadPlayer::playerCharacter;
  const Team& club = *CreateTeams::playerteams[0];
  // Joining appends the very object playerCharacter points to at the end of the club's list, and
  // not a copy.
  EXPECT_EQ(club.characters.back(), user);
  EXPECT_EQ(user->teamName, "明日之星");
  EXPECT_EQ(user->PlayerDressingRoomRank, "E");
  // Joining prepares the whole league and not just the chosen club: each team needs its scores, a
  // captain and a clone list as long as its squad.
  for (const Team* team : CreateTeams::playerteams) {
    EXPECT_GT(team->middleCourtCombatPowerScore, 0);
    EXPECT_GE(team->captain, 0);
    EXPECT_EQ(team->cloneCharacter.size(), team->characters.size());
  }
  // Unlike a save from the slot screen, joining also writes the weekly snapshot.
  for (const char* file : {"beginner.txt", "player.txt", "teams.txt", "schedule.txt", "mail.txt", "hotNew.txt",
                           "weeklySettlement_Character.txt"})
    EXPECT_TRUE(fc::SaveFile::Exists(SaveSlot::File(0, file))) << file;
  // What the club choice stored is a whole career, never saved since: the list shows it as sound.
  EXPECT_EQ(slot_check::Check(0).kind, slot_check::Slot::Kind::Career);
  ASSERT_EQ(MailInterface::mails.size(), 1u);
  EXPECT_EQ(MailInterface::mails[0].fromName, "游戏制作人阿澄");
  // The mail's template has been filled in: the club's name stands in it, wrapped in the colour
  // markup.
  EXPECT_NE(MailInterface::mails[0].context.find("<color=red>明日之星</color>"), std::string::npos);
  ASSERT_EQ(HotNewsInterface::hotNews.size(), 3u);
  for (const auto& news : HotNewsInterface::hotNews) EXPECT_EQ(news.year, GameDate::year);

  EXPECT_FALSE(Shown(kTeams));
  EXPECT_TRUE(Shown("BeginnerPanel/DialogPanel2"));
  EXPECT_TRUE(Shown("BeginnerPanel/SkipBtn"));
  // The name comes from the club just joined, so the second dialogue was set up after the choice.
  EXPECT_EQ(Text("BeginnerPanel/DialogPanel2/Speakers/CoachNameText"), "主教练:" + club.coach.coachName);
  Press("BeginnerPanel/SkipBtn");
  EXPECT_FALSE(Shown("BeginnerPanel"));
  EXPECT_TRUE(Shown("GameMainInterface"));
  // If the error panel does appear, its message is printed with the failure.
  EXPECT_FALSE(Shown("errorPanel")) << Text("errorPanel/Message");
}
