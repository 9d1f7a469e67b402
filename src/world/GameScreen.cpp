/*
 * Lays out the node tree of a small career game: background, footballer, weekly records, club
 * container and panels. Build adds the components in their start-up order and the panels after
 * them. LoadPlayer and CreateTeams therefore exist before the panels they point to, and the last
 * lines of Build join the two.
 */
#include "world/GameScreen.h"

#include "career/GameMainInterface.h"
#include "footballer/Character.h"
#include "loop/WeeklySettlementSystem.h"
#include "platform/Image.h"
#include "platform/Layout.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "saves/ScreenParts.h"
#include "world/CreateTeams.h"
#include "world/LoadPlayer.h"

namespace game_screen {
namespace {

using screen_parts::Box;
using screen_parts::Button;
using screen_parts::Label;

// The least main screen: date, footballer, continue.
fc::Node* BuildMainInterface(fc::Node& root, fc::Node* errorPanel) {
  fc::Node* panel = Box(root, "GameMainInterface", "column", false);
  panel->AddComponent<fc::Image>("", fc::Color{1, 1, 1, 0.92f});
  auto* main = panel->AddComponent<GameMainInterface>();
  main->errorPanel = errorPanel;
  main->dateText = Label(*panel, "DateText", "", 36);
  main->playerText = Label(*panel, "PlayerText", "", 32);
  // The button keeps a bare pointer to the component, which sits on the same panel and so lasts as
  // long as the button does.
  Button(*panel, "ContinueBtn", "继续", [main] { main->ContinueBtn(); });
  return panel;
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

  fc::Node* beginnerPanel = Box(root, "BeginnerPanel", "column");
  fc::Node* errorPanel = screen_parts::ErrorPanel(root);
  // The error panel must already exist here, since the main interface takes its pointer while
  // being built.
  fc::Node* mainInterface = BuildMainInterface(root, errorPanel);
  // One error panel serves the loader, the club builder and the main interface alike.
  loadPlayer->errorPanel = errorPanel;
  createTeams->beginnerPanel = beginnerPanel;
  createTeams->gameMainInterface = mainInterface;
  createTeams->errorPanel = errorPanel;
}

}  // namespace game_screen
