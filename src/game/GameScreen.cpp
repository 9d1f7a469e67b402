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
#include "saves/ScreenParts.h"
#include "world/CareerScreens.h"
#include "world/CreateTeams.h"
#include "world/LoadPlayer.h"

namespace game_screen {
namespace {

using screen_parts::Box;
using screen_parts::Button;
using screen_parts::Label;

std::vector<std::string> Sprites(const std::string& prefix, int count) {
  std::vector<std::string> sprites;
  for (int i = 0; i < count; ++i) sprites.push_back(prefix + std::to_string(i));
  return sprites;
}

// A dialogue panel: the two speakers' pictures and names, the spoken text in
// a scroll view, the continue button and the container of choice buttons.
BeginnerDialogue* BuildDialogue(fc::Node& parent, const std::string& name, const std::string& script, bool shown) {
  fc::Node* panel = Box(parent, name, "column", shown);
  panel->AddComponent<fc::Image>("", fc::Color{1, 1, 1, 0.94f});
  auto* dialogue = panel->AddComponent<BeginnerDialogue>();
  dialogue->textAsset = TextAsset::Read(script);
  dialogue->allCharacterImages = Sprites("portrait/", 20);
  fc::Node* speakers = Box(*panel, "Speakers", "row");
  dialogue->coachImage = screen_parts::Picture(*speakers, "CoachImage", "portrait/coach");
  dialogue->CoachNameText = Label(*speakers, "CoachNameText", "");
  dialogue->playerImage = screen_parts::Picture(*speakers, "PlayerImage", "portrait/0");
  dialogue->playNameText = Label(*speakers, "PlayNameText", "");
  fc::Node* scroll = Box(*panel, "ScrollView", "column");
  dialogue->scrollView = scroll->AddComponent<fc::ScrollView>();
  dialogue->conTextText = Label(*scroll, "ConTextText", "", 32);
  dialogue->continueBtn = Button(*panel, "ContinueBtn", "继续", [dialogue] { dialogue->GetText(); });
  dialogue->choosePanel = Box(*panel, "ChoosePanel", "column");
  dialogue->chooseBtnTemplate = fc::NodeTemplate("ChooseBtn", [](fc::Node& option) {
    option.AddComponent<fc::Image>("", fc::Color{0.18f, 0.49f, 0.2f, 1});
    option.AddComponent<fc::Button>();
    option.AddChild("Label")->AddComponent<fc::Text>("")->color = fc::Color::White();
  });
  return dialogue;
}

constexpr int kRosterRows = 34;

ChooseTeam* BuildTeamPanel(fc::Node& parent, fc::Node* errorPanel) {
  fc::Node* panel = Box(parent, "TeamPanel", "column", false);
  panel->AddComponent<fc::Image>("", fc::Color{1, 1, 1, 0.94f});
  auto* choose = panel->AddComponent<ChooseTeam>();
  choose->teamPanel = panel;
  choose->errorPanel = errorPanel;
  choose->allTeamEmblemImages = Sprites("emblem/", 16);
  for (const auto& lineup : ChooseTeam::LineupNames()) choose->allTeamLineupImages.push_back("lineup/" + lineup);
  fc::Node* head = Box(*panel, "Head", "row");
  choose->teamEmblem = screen_parts::Picture(*head, "TeamEmblem", "emblem/0")->GetComponent<fc::Image>();
  choose->teamName = Label(*head, "TeamName", "", 36);
  choose->coachName = Label(*head, "CoachName", "");
  choose->coachRank = Label(*head, "CoachRank", "");
  choose->lineup = Label(*head, "Lineup", "");
  choose->lineupImage = screen_parts::Picture(*head, "LineupImage", "")->GetComponent<fc::Image>();
  fc::Node* roster = Box(*panel, "Roster", "grid:3");
  for (int k = 0; k < kRosterRows; ++k) {
    std::string row = std::to_string(k);
    choose->characterPosition.push_back(Label(*roster, "Position" + row, "", 22));
    choose->characterName.push_back(Label(*roster, "Name" + row, "", 22));
    choose->characterGrade.push_back(Label(*roster, "Grade" + row, "", 22));
  }
  fc::Node* buttons = Box(*panel, "Buttons", "row");
  Button(*buttons, "FrontBtn", "上一支", [choose] { choose->FrontBtn(); });
  Button(*buttons, "BackBTn", "下一支", [choose] { choose->BackBTn(); });
  choose->choosBtn = Button(*buttons, "ChooseTeamBtn", "加入", [choose] { choose->ChooseTeamBtn(); })
                         ->GetComponent<fc::Button>();
  Button(*buttons, "CloseTeamsBtn", "返回", [choose] { choose->CloseTeamsPanle(); });
  choose->popupPanel = Box(*panel, "PopupPanel", "dialog", false);
  choose->popupPanel->AddComponent<fc::Image>("", fc::Color{1, 1, 0.95f, 1});
  choose->popupText = Label(*choose->popupPanel, "PopupText", "");
  fc::Node* popup = choose->popupPanel;
  Button(*popup, "CloseBtn", "知道了", [popup] { popup->Hide(); });
  return choose;
}

// The tutorial: first dialogue, club panel, second dialogue with the skip button.
fc::Node* BuildTutorial(fc::Node& root, fc::Node* mainInterface, fc::Node* errorPanel) {
  fc::Node* tutorial = Box(root, "BeginnerPanel", "stack");
  BeginnerDialogue* first = BuildDialogue(*tutorial, "DialogPanel", "dialogue/beginner1.txt", true);
  ChooseTeam* choose = BuildTeamPanel(*tutorial, errorPanel);
  BeginnerDialogue* second = BuildDialogue(*tutorial, "DialogPanel2", "dialogue/beginner2.txt", false);
  fc::Node* skip = Button(*tutorial, "SkipBtn", "跳过", [] {});
  skip->SetActiveFlag(false);
  auto* skipper = skip->AddComponent<SkipDialogue>();
  skipper->closePanel = tutorial;
  skipper->gameMainInterfacePanel = mainInterface;
  skip->GetComponent<fc::Button>()->onClick.AddPersistentListener([skipper] { skipper->ClosePanel(); });

  fc::Node* dialogPanel = first->node();
  fc::Node* teamPanel = choose->node();
  auto* open = dialogPanel->AddComponent<OpenTeams>();
  open->dialogPanel = dialogPanel;
  open->teamPanel = teamPanel;
  Button(*dialogPanel, "OpenTeamsBtn", "查看球队", [open] { open->OpenTeamsPanle(); });
  first->closePanel = dialogPanel;
  first->gameMainInterfacePanel = teamPanel;
  second->closePanel = tutorial;
  second->gameMainInterfacePanel = mainInterface;
  choose->dialogPanel = dialogPanel;
  choose->dialogPanel2 = second->node();
  choose->skipBtn = skip;
  return tutorial;
}

}  // namespace

void Build(fc::Node& root) {
  root.AddComponent<fc::Layout>("screen");
  root.AddComponent<fc::Image>("bg/pitch");
  // Start-up order: the footballer first, then the weekly records and the world.
  fc::Node* playerNode = Box(root, "Player", "stack");
  auto* loadPlayer = playerNode->AddComponent<LoadPlayer>();
  loadPlayer->character = playerNode->AddComponent<Character>();
  root.AddChild("WeeklySettlementSystem")->AddComponent<WeeklySettlementSystem>();
  fc::Node* worldNode = Box(root, "CreateTeams", "stack");
  auto* createTeams = worldNode->AddComponent<CreateTeams>();
  createTeams->youthTrainingCampteams = Box(*worldNode, "YouthTrainingCampTeams", "stack", false);

  // The main screen waits for the tutorial or the loader to show it.
  GameMainInterface& mainUi = main_screen::Build(root);
  fc::Node* mainInterface = mainUi.closePanel;
  mainInterface->SetActiveFlag(false);
  fc::Node* errorPanel = screen_parts::ErrorPanel(root);
  career_screens::Wire(root, mainUi, loadPlayer->character);
  fc::Node* beginnerPanel = BuildTutorial(root, mainInterface, errorPanel);
  loadPlayer->errorPanel = errorPanel;
  createTeams->beginnerPanel = beginnerPanel;
  createTeams->gameMainInterface = mainInterface;
  createTeams->errorPanel = errorPanel;
}

}  // namespace game_screen
