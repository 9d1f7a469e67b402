/*
 * Assembles the node tree of the career screen set and connects its components by pointer. Build
 * adds the footballer, the weekly records and the club world first, then the main screen, the
 * error panel, the career screens and the tutorial. The tutorial leads from a first dialogue
 * through the club choice to a second dialogue, and its last dialogue and skip button are given
 * the main screen as their destination. Components that report errors share one error panel, and
 * their pointers are filled in once the panels exist.
 */
#include "game/GameScreen.h"

#include "career/GameMainInterface.h"
#include "career/MainScreen.h"
#include "footballer/Character.h"
#include "loop/WeeklySettlementSystem.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Layout.h"
#include "platform/Node.h"
#include "platform/ScrollView.h"
#include "platform/Text.h"
#include "tutorial/BeginnerDialogue.h"
#include "tutorial/ChooseTeam.h"
#include "tutorial/CloseTeams.h"
#include "tutorial/OpenTeams.h"
#include "tutorial/SkipDialogue.h"
#include "tutorial/TextAsset.h"
#include "slot_screens/ScreenParts.h"
#include "game/CareerScreens.h"
#include "game/CreateTeams.h"
#include "game/LoadPlayer.h"

namespace game_screen {
namespace {

using fc::Hidden;
using screen_parts::kit;

// Names are numbered from 0, so Sprites("emblem/", 16) gives emblem/0 to emblem/15, matching the
// teamEmblemIndex values CreateTeams assigns.
std::vector<std::string> Sprites(const std::string& prefix, int count) {
  std::vector<std::string> sprites;
  for (int i = 0; i < count; ++i) sprites.push_back(prefix + std::to_string(i));
  return sprites;
}

// A dialogue panel: the two speakers' pictures and names, the spoken text in
// a scroll view, the continue button and the container of choice buttons.
BeginnerDialogue* BuildDialogue(fc::Node& parent, const std::string& name, const std::string& script, bool shown) {
  fc::Node* panel = kit.Box(parent, name, "column");
  // The tutorial builds two dialogues from this function and only the first starts active.
  panel->SetActiveFlag(shown);
  panel->AddComponent<fc::Image>("", fc::Color{1, 1, 1, 0.94f});
  auto* dialogue = panel->AddComponent<BeginnerDialogue>();
  dialogue->textAsset = TextAsset::Read(script);
  dialogue->allCharacterImages = Sprites("portrait/", 20);
  fc::Node* speakers = kit.Box(*panel, "Speakers", "row");
  dialogue->coachImage = kit.Image(*speakers, "CoachImage", "portrait/coach")->node();
  dialogue->CoachNameText = kit.Text(*speakers, "CoachNameText", "");
  dialogue->playerImage = kit.Image(*speakers, "PlayerImage", "portrait/0")->node();
  dialogue->playNameText = kit.Text(*speakers, "PlayNameText", "");
  dialogue->scrollView = kit.Scroll(*panel, "ScrollView");
  // The text is a child of the scroll view's node, not of the panel, so that long speech can
  // scroll.
  dialogue->conTextText = kit.Text(*dialogue->scrollView->node(), "ConTextText", "", 32);
  dialogue->continueBtn = kit.Button(*panel, "ContinueBtn", "继续", [dialogue] { dialogue->GetText(); });
  dialogue->choosePanel = kit.Box(*panel, "ChoosePanel", "column");
  // The template is a recipe run for each choice: a green background, a button, and a child named
  // Label that holds the white caption. The caption sits on the child, so code that sets it has to
  // go through that node.
  dialogue->chooseBtnTemplate = fc::NodeTemplate("ChooseBtn", [](fc::Node& option) {
    option.AddComponent<fc::Image>("", fc::Color{0.18f, 0.49f, 0.2f, 1});
    option.AddComponent<fc::Button>();
    option.AddChild("Label")->AddComponent<fc::Text>("")->color = fc::Color::White();
  });
  return dialogue;
}

// Number of roster lines the club panel can show; each line takes three text nodes, so the grid
// holds 102.
constexpr int kRosterRows = 34;

// Builds the club choice and fills the pointers ChooseTeam works with. The pointers to the
// dialogues and the skip button are left for BuildTutorial, since the second dialogue and the
// button don't exist yet.
ChooseTeam* BuildTeamPanel(fc::Node& parent, fc::Node* errorPanel) {
  fc::Node* panel = kit.Panel(parent, "TeamPanel", "column", fc::Color{1, 1, 1, 0.94f});
  auto* choose = panel->AddComponent<ChooseTeam>();
  choose->teamPanel = panel;
  choose->errorPanel = errorPanel;
  choose->allTeamEmblemImages = Sprites("emblem/", 16);
  for (const auto& lineup : ChooseTeam::LineupNames()) choose->allTeamLineupImages.push_back("lineup/" + lineup);
  fc::Node* head = kit.Box(*panel, "Head", "row");
  choose->teamEmblem = kit.Image(*head, "TeamEmblem", "emblem/0");
  choose->teamName = kit.Text(*head, "TeamName", "", 36);
  choose->coachName = kit.Text(*head, "CoachName", "");
  choose->coachRank = kit.Text(*head, "CoachRank", "");
  choose->lineup = kit.Text(*head, "Lineup", "");
  choose->lineupImage = kit.Image(*head, "LineupImage", "");
  fc::Node* roster = kit.Box(*panel, "Roster", "grid:3");
  // The three texts of a line are pushed together, so index k in each list refers to the same
  // footballer line. They are added in column order because the grid has three columns.
  for (int k = 0; k < kRosterRows; ++k) {
    std::string row = std::to_string(k);
    choose->characterPosition.push_back(kit.Text(*roster, "Position" + row, "", 22));
    choose->characterName.push_back(kit.Text(*roster, "Name" + row, "", 22));
    choose->characterGrade.push_back(kit.Text(*roster, "Grade" + row, "", 22));
  }
  fc::Node* buttons = kit.Box(*panel, "Buttons", "row");
  kit.Button(*buttons, "FrontBtn", "上一支", [choose] { choose->FrontBtn(); });
  kit.Button(*buttons, "BackBTn", "下一支", [choose] { choose->BackBTn(); });
  // kit.Button returns the node, while choosBtn needs the button component on it.
  choose->choosBtn = kit.Button(*buttons, "ChooseTeamBtn", "加入", [choose] { choose->ChooseTeamBtn(); })
                         ->GetComponent<fc::Button>();
  kit.Button(*buttons, "CloseTeamsBtn", "返回", [choose] { choose->CloseTeamsPanle(); });
  choose->popupPanel = kit.Panel(*panel, "PopupPanel", "dialog", fc::Color{1, 1, 0.95f, 1});
  choose->popupText = kit.Text(*choose->popupPanel, "PopupText", "");
  fc::Node* popup = choose->popupPanel;
  kit.Closer(*popup, "CloseBtn", "知道了");
  return choose;
}

// The tutorial: first dialogue, club panel, second dialogue with the skip
// button below it. One of the three panels is shown at a time; they stand in
// a column so that the skip button lies beside the second dialogue, not over it.
fc::Node* BuildTutorial(fc::Node& root, fc::Node* mainInterface, fc::Node* errorPanel) {
  fc::Node* tutorial = kit.Box(root, "BeginnerPanel", "column");
  BeginnerDialogue* first = BuildDialogue(*tutorial, "DialogPanel", "dialogue/beginner1.txt", true);
  ChooseTeam* choose = BuildTeamPanel(*tutorial, errorPanel);
  BeginnerDialogue* second = BuildDialogue(*tutorial, "DialogPanel2", "dialogue/beginner2.txt", false);
  // The button starts with an empty handler because SkipDialogue has to be added to the node that
  // this call creates. The real listener is attached once the component exists.
  fc::Node* skip = kit.Button(*tutorial, "SkipBtn", "跳过", [] {});
  skip->SetActiveFlag(false);
  auto* skipper = skip->AddComponent<SkipDialogue>();
  // The whole tutorial is the panel to close here, not just the second dialogue, so no part of it
  // stays over the main screen.
  skipper->closePanel = tutorial;
  skipper->gameMainInterfacePanel = mainInterface;
  skip->GetComponent<fc::Button>()->onClick.AddPersistentListener([skipper] { skipper->ClosePanel(); });

  fc::Node* dialogPanel = first->node();
  fc::Node* teamPanel = choose->node();
  auto* open = dialogPanel->AddComponent<OpenTeams>();
  open->dialogPanel = dialogPanel;
  open->teamPanel = teamPanel;
  kit.Button(*dialogPanel, "OpenTeamsBtn", "查看球队", [open] { open->OpenTeamsPanle(); });
  first->closePanel = dialogPanel;
  // For the first dialogue, gameMainInterfacePanel holds the club panel rather than the main
  // screen: the same dialogue component serves both steps and differs only in these two pointers.
  first->gameMainInterfacePanel = teamPanel;
  second->closePanel = tutorial;
  second->gameMainInterfacePanel = mainInterface;
  choose->dialogPanel = dialogPanel;
  choose->dialogPanel2 = second->node();
  choose->skipBtn = skip;
  return tutorial;
}

}  // namespace

// The order of the calls matters: later steps use the nodes and components returned by earlier
// ones, and Wire needs the finished main screen.
void Build(fc::Node& root) {
  root.AddComponent<fc::Layout>("screen");
  root.AddComponent<fc::Image>("bg/pitch");
  // Start-up order: the footballer first, then the weekly records and the world.
  fc::Node* playerNode = kit.Box(root, "Player", "stack");
  auto* loadPlayer = playerNode->AddComponent<LoadPlayer>();
  // The Character shares LoadPlayer's node, so both go away with this screen set and the published
  // pointer must be withdrawn then.
  loadPlayer->character = playerNode->AddComponent<Character>();
  root.AddChild("WeeklySettlementSystem")->AddComponent<WeeklySettlementSystem>();
  fc::Node* worldNode = kit.Box(root, "CreateTeams", "stack");
  auto* createTeams = worldNode->AddComponent<CreateTeams>();
  // Club nodes hold career data rather than something to look at, so their parent is hidden.
  createTeams->youthTrainingCampteams = Hidden(kit.Box(*worldNode, "YouthTrainingCampTeams", "stack"));

  // The main screen waits for the tutorial or the loader to show it.
  GameMainInterface& mainUi = main_screen::Build(root);
  fc::Node* mainInterface = mainUi.closePanel;
  mainInterface->SetActiveFlag(false);
  fc::Node* errorPanel = screen_parts::ErrorPanel(root);
  career_screens::Wire(root, mainUi, loadPlayer->character);
  fc::Node* beginnerPanel = BuildTutorial(root, mainInterface, errorPanel);
  // LoadPlayer and CreateTeams read these pointers in Awake, so they have to be set before Awake
  // runs.
  loadPlayer->errorPanel = errorPanel;
  createTeams->beginnerPanel = beginnerPanel;
  createTeams->gameMainInterface = mainInterface;
  createTeams->errorPanel = errorPanel;
}

}  // namespace game_screen
