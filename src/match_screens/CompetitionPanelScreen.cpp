#include "match_screens/CompetitionPanelScreen.h"

#include <string>

#include "club/Team.h"
#include "footballer/Character.h"
#include "match/CompetitionSystem.h"
#include "match_screens/CompetitionInterface.h"
#include "match_screens/CompetitionPanelInterface.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Layout.h"
#include "platform/Node.h"
#include "platform/ScrollView.h"
#include "platform/Text.h"
#include "world/CreateTeams.h"
#include "world/DevWorld.h"
#include "world/LoadPlayer.h"

namespace competition_panel_screen {
namespace {

constexpr int kLineupRows = 11;
constexpr int kBenchRows = 22;

fc::Node* AddLayout(fc::Node& parent, const std::string& name, const std::string& kind, int width = 0,
                    int height = 0) {
  fc::Node* node = parent.AddChild(name);
  auto* layout = node->AddComponent<fc::Layout>(kind);
  layout->width = width;
  layout->height = height;
  return node;
}

fc::Text* AddText(fc::Node& parent, const std::string& name, const std::string& text, int size = 24) {
  return parent.AddChild(name)->AddComponent<fc::Text>(text, size);
}

template <class F>
fc::Node* AddButton(fc::Node& parent, const std::string& name, const std::string& label, F onClick) {
  fc::Node* node = parent.AddChild(name);
  node->AddComponent<fc::Button>()->onClick.AddPersistentListener(onClick);
  node->AddComponent<fc::Text>(label);
  return node;
}

fc::NodeTemplate IconTemplate(const std::string& name, const std::string& sprite) {
  return fc::NodeTemplate(name, [sprite](fc::Node& node) {
    auto* layout = node.AddComponent<fc::Layout>("stack");
    layout->width = 20;
    layout->height = 20;
    node.AddComponent<fc::Image>(sprite);
  });
}

// One group of line-up rows: a position picture, the name and the icon holder.
void BuildLineup(fc::Node& parent, const std::string& name, int rows,
                 CompetitionPanelInterface::LineupRows& lineup) {
  fc::Node* group = AddLayout(parent, name, "column");
  for (int p = 0; p < rows; ++p) {
    fc::Node* row = AddLayout(*group, "member" + std::to_string(p), "row");
    row->AddComponent<fc::Button>()->interactable = false;
    lineup.buttons.push_back(row->GetComponent<fc::Button>());
    fc::Node* picture = AddLayout(*row, "positionImage", "stack", 40, 28);
    lineup.positionImages.push_back(picture->AddComponent<fc::Image>("", fc::Color::Clear()));
    lineup.nameTexts.push_back(AddText(*row, "nameText", "", 20));
    lineup.iconHolders.push_back(AddLayout(*row, "membericon", "row"));
  }
}

}  // namespace

fc::Node* Build(fc::Node& parent) {
  fc::Node* panel = AddLayout(parent, "CompetitionPanel", "screen");
  panel->AddComponent<fc::Image>("bg/pitch", fc::Color{0.93f, 0.96f, 0.92f, 1});
  auto* ui = panel->AddComponent<CompetitionPanelInterface>();

  fc::Node* live = AddLayout(*panel, "competitionPage", "column");
  fc::Node* score = AddLayout(*live, "scoreBoard", "row");
  for (int side = 0; side < 2; ++side) {
    if (side == 1) AddText(*score, "gameCompetitionTimeText", "00:00", 32);
    fc::Node* goals = AddLayout(*score, "team" + std::to_string(side + 1) + "Goals", "row");
    ui->goalsImages[side] = AddLayout(*goals, "goalsImage", "stack", 28, 28)->AddComponent<fc::Image>(
        "icon/ball", fc::Color::Clear());
    ui->goalsTexts[side] = AddText(*goals, "goalsText", "0", 40);
  }
  fc::Node* field = AddLayout(*live, "field", "row");
  BuildLineup(*field, "competitionTeam1StartLineup", kLineupRows, ui->competitionTeam1StartLineup);
  fc::Node* scroll = AddLayout(*field, "competitionTextScroll", "column", 900, 600);
  scroll->AddComponent<fc::ScrollView>();
  ui->competitionTextContet = AddLayout(*scroll, "competitionTextContet", "column");
  BuildLineup(*field, "competitionTeam2StartLineup", kLineupRows, ui->competitionTeam2StartLineup);

  fc::Node* btns = AddLayout(*live, "btns", "row");
  ui->btns.push_back(AddButton(*btns, "QuickSimulationBtn", "快速模拟", [ui] { ui->QuickSimulationBtn(); }));
  fc::Node* next = AddButton(*btns, "ContinueBtn", "继续", [ui] { ui->CompetitionContinue(); });
  ui->btns.push_back(next);
  ui->continueBtn = next->GetComponent<fc::Button>();
  ui->continueBtnImage = next->AddComponent<fc::Image>("", fc::Color::Grey());

  fc::Node* stats = AddLayout(*panel, "statisticsPage", "column");
  BuildLineup(*stats, "competitionTeam1Bench", kBenchRows, ui->competitionTeam1Bench);
  BuildLineup(*stats, "competitionTeam2Bench", kBenchRows, ui->competitionTeam2Bench);
  ui->competitionPanelAllPanel = {live, stats};

  ui->textPrefabs = fc::NodeTemplate("competitionText", [](fc::Node& row) {
    row.AddComponent<fc::Layout>("row");
    AddText(row, "timeText", "", 20);
    AddText(row, "text", "", 20);
  });
  ui->goalsImagePrefabs = IconTemplate("goalsIcon", "icon/ball");
  ui->assistImagePrefabs = IconTemplate("assistIcon", "icon/A");
  ui->yellowCardImagePrefabs = IconTemplate("yellowCardIcon", "mark/yellow-card");
  ui->redCardImagePrefabs = IconTemplate("redCardIcon", "mark/red-card");
  ui->injuryImagePrefabs = IconTemplate("injuryIcon", "mark/injury");
  ui->onFieldImagePrefabs = IconTemplate("onFieldIcon", "mark/on");
  ui->offFieldImagePrefabs = IconTemplate("offFieldIcon", "mark/off");
  panel->SetActiveFlag(false);
  return panel;
}

void MakeSampleMatch(int home, int away) {
  auto& teams = CreateTeams::playerteams;
  int count = static_cast<int>(teams.size());
  if (home < 0 || home >= count || away < 0 || away >= count) return;

  CompetitionSystem::CompetitionInformation record;
  record.team1 = home + 1;
  record.team2 = away + 1;
  record.firstHalf = record.secondHalf = 45;
  record.firstHalfAllowance = 2;
  record.secondHalfAllowance = 4;
  int length = 96;
  for (int side = 1; side <= 2; ++side) {
    Team& team = *teams[side == 1 ? home : away];
    auto& members = side == 1 ? record.team1Members : record.team2Members;
    members.assign(team.characters.size(), {});
    std::vector<int> starters, bench;
    for (int i = 0; i < static_cast<int>(team.characters.size()); ++i) {
      const std::string& role = team.characters[i]->teamPosition;
      bool starts = role.find("核心") != std::string::npos || role.find("主力") != std::string::npos;
      (starts ? starters : bench).push_back(i);
      if (starts) {
        members[i].endTime = length;
        members[i].playingTime = length;
      }
    }
    if (starters.size() < 4 || bench.empty()) continue;
    int off = starters[1], on = bench[0];
    members[off].endTime = 60;
    members[off].playingTime = 60;
    members[on].startTime = 60;
    members[on].endTime = length;
    members[on].playingTime = length - 60;
    auto& texts = side == 1 ? record.team1Text : record.team2Text;
    CompetitionSystem::CompetitionInformationText rotation;
    rotation.type = "NormalRotation";
    rotation.member1 = off;
    rotation.member2 = on;
    rotation.time = 60;
    texts.push_back(rotation);
    members[starters[0]].numberOfSnatchGoals = side;
    members[starters[2]].assistCount = 1;
    members[starters[3]].yellowCard = 1;
    members[starters[3]].yellowCardTime1 = 30 + side;
    members[on].numberOfLongRangeGoals = 1;
    if (side == 2) {
      members[starters[2]].penaltyNotGoalsTime = {44};
      members[starters[0]].freeGoals = 1;
    }
  }
  CompetitionSystem::competitionInformation.assign(8, {});
  CompetitionSystem::competitionInformation[0] = record;
}

void BuildDevScreenSet(fc::Node& root) {
  root.AddComponent<fc::Layout>("screen");
  if (!DevWorld::Root()) DevWorld::Build();
  auto& teams = CreateTeams::playerteams;
  int home = LoadPlayer::playerCharacter ? LoadPlayer::playerCharacter->youthTrainingCampTeamNumber - 1 : 0;
  if (home < 0 || home >= static_cast<int>(teams.size())) home = 0;
  int away = (home + 1) % static_cast<int>(teams.size());
  CompetitionInterface::team1Index = home;
  CompetitionInterface::team2Index = away;
  teams[home]->CreateTeamPositioning(false);
  teams[away]->CreateTeamPositioning(false);
  MakeSampleMatch(home, away);
  Build(root)->SetActiveFlag(true);
}

}  // namespace competition_panel_screen
