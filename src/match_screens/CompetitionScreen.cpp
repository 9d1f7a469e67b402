#include "match_screens/CompetitionScreen.h"

#include <string>
#include <vector>

#include "club/Team.h"
#include "loop/LoopSeams.h"
#include "match/CompetitionSystem.h"
#include "match_screens/CompetitionInterface.h"
#include "match_screens/CompetitionPanelInterface.h"
#include "match_screens/CompetitionPanelScreen.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Layout.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "world/CreateTeams.h"
#include "world/DevWorld.h"

namespace competition_screen {
namespace {

// The options of the bench, starter and injured pages, by option index.
const std::vector<std::string> kBenchOptions = {"场边热身，随时准备登场（体力-10，教练信任+2）",
                                                "在替补席上休息（体力+10，教练信任-2）"};
const std::vector<std::string> kStarterOptions = {"全力以赴（本场能力小幅提升，体力-15）", "正常发挥",
                                                  "保留体力（本场能力小幅下降，体力+15）"};
const std::vector<std::string> kInjuredOptions = {"带伤到场边为球队加油（体力-20，球迷+1000，声望+1）",
                                                  "在家安心养伤"};

fc::Node* AddLayout(fc::Node& parent, const std::string& name, const std::string& kind) {
  fc::Node* node = parent.AddChild(name);
  node->AddComponent<fc::Layout>(kind);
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

void BuildCard(fc::Node& parent, const std::string& name, CompetitionInterface::TeamCard& card) {
  fc::Node* box = AddLayout(parent, name, "column");
  card.emblemImage = box->AddChild("emblemImage")->AddComponent<fc::Image>("emblem/0");
  card.homeOrAwayImage = box->AddChild("homeOrAwayImage")->AddComponent<fc::Image>("");
  card.nameText = AddText(*box, "nameText", "", 32);
  card.coachNameText = AddText(*box, "coachNameText", "");
  card.lineupText = AddText(*box, "lineupText", "");
  card.frontCourtCombatPowerScoreText = AddText(*box, "frontCourtCombatPowerScoreText", "");
  card.middleCourtCombatPowerScoreText = AddText(*box, "middleCourtCombatPowerScoreText", "");
  card.backCourtCombatPowerScoreText = AddText(*box, "backCourtCombatPowerScoreText", "");
}

void BuildList(fc::Node& parent, const std::string& name, int rows, std::vector<fc::Text*>& texts) {
  fc::Node* list = AddLayout(parent, name, "column");
  for (int i = 0; i < rows; ++i) texts.push_back(AddText(*list, "member" + std::to_string(i), "", 20));
}

void BuildLineups(fc::Node& page, std::vector<fc::Text*>& start1, std::vector<fc::Text*>& rotation1,
                  std::vector<fc::Text*>& start2, std::vector<fc::Text*>& rotation2) {
  fc::Node* row = AddLayout(page, "lineups", "row");
  BuildList(*row, "team1StartLineup", 11, start1);
  BuildList(*row, "team1Rotation", 7, rotation1);
  BuildList(*row, "team2StartLineup", 11, start2);
  BuildList(*row, "team2Rotation", 7, rotation2);
}

template <class F>
fc::Node* BuildOptions(fc::Node& parent, const std::string& name, const std::vector<std::string>& options,
                       std::vector<fc::Node*>& markers, F select) {
  fc::Node* page = AddLayout(parent, name, "column");
  for (int i = 0; i < static_cast<int>(options.size()); ++i) {
    fc::Node* option = AddButton(*page, "option" + std::to_string(i), options[i], [select, i] { select(i); });
    fc::Node* marker = option->AddChild("selectImage");
    marker->AddComponent<fc::Image>("mark/check");
    marker->SetActiveFlag(false);
    markers.push_back(marker);
  }
  page->SetActiveFlag(false);
  return page;
}

}  // namespace

fc::Node* Build(fc::Node& parent) {
  fc::Node* screen = AddLayout(parent, "competitionPanel", "screen");
  screen->AddComponent<fc::Image>("bg/stadium", fc::Color{0.94f, 0.95f, 0.97f, 1});
  auto* ui = screen->AddComponent<CompetitionInterface>();
  for (int i = 0; i < 16; ++i) ui->emblemImages.push_back("emblem/" + std::to_string(i));
  ui->homeOrAwayImages = {"mark/home", "mark/away", "mark/vs"};

  fc::Node* information = AddLayout(*screen, "informationPanel", "column");
  fc::Node* cards = AddLayout(*information, "cards", "row");
  BuildCard(*cards, "team1", ui->team1);
  fc::Node* facts = AddLayout(*cards, "facts", "column");
  ui->teamStadiumNameText = AddText(*facts, "teamStadiumNameText", "");
  ui->teamCompetitionDateText = AddText(*facts, "teamCompetitionDateText", "");
  ui->teamStadiumCapacityText = AddText(*facts, "teamStadiumCapacityText", "");
  ui->teamOccupancyRateText = AddText(*facts, "teamOccupancyRateText", "");
  ui->teamWeatherConditionText = AddText(*facts, "teamWeatherConditionText", "");
  ui->teamCompetitionContentText = AddText(*facts, "teamCompetitionContentText", "");
  BuildCard(*cards, "team2", ui->team2);
  BuildLineups(*information, ui->informationTeam1StartLineupTeamMembersText,
               ui->informationTeam1RotationTeamMembersText, ui->informationTeam2StartLineupTeamMembersText,
               ui->informationTeam2RotationTeamMembersText);
  fc::Node* infoBtns = AddLayout(*information, "btns", "row");
  AddButton(*infoBtns, "InformationPanelContinueBtn", "下一步", [ui] { ui->InformationPanelContinueBtn(); });
  AddButton(*infoBtns, "QuickSimulationBtn", "快速模拟", [ui] { ui->QuickSimulationBtn(); });
  AddButton(*infoBtns, "OpenPlayerDressingRoom", "更衣室", [ui] { ui->OpenPlayerDressingRoom(); });

  fc::Node* strategy = AddLayout(*screen, "competitionStrategyPanel", "column");
  BuildLineups(*strategy, ui->competitionStrategyTeam1StartLineupTeamMembersText,
               ui->competitionStrategyTeam1RotationTeamMembersText,
               ui->competitionStrategyTeam2StartLineupTeamMembersText,
               ui->competitionStrategyTeam2RotationTeamMembersText);
  fc::Node* pages = AddLayout(*strategy, "pages", "column");
  ui->competitionStrategyAllPanel = {
      BuildOptions(*pages, "notEnteredCompetitionPanel", kBenchOptions, ui->notEnteredCompetitionSelectImages,
                   [ui](int i) { ui->NotEnteredCompetitionSelectBtn(i); }),
      BuildOptions(*pages, "enteredCompetitionPanel", kStarterOptions, ui->enteredCompetitionSelectImages,
                   [ui](int i) { ui->EnteredCompetitionSelectBtn(i); }),
      BuildOptions(*pages, "injuryCompetitionPanel", kInjuredOptions, ui->injuryCompetitionSelectImages,
                   [ui](int i) { ui->InjuryCompetitionSelectBtn(i); })};
  fc::Node* strategyBtns = AddLayout(*strategy, "btns", "row");
  AddButton(*strategyBtns, "CompetitionStrategyContinueBtn", "开始比赛", [ui] { ui->CompetitionStrategyContinueBtn(); });
  AddButton(*strategyBtns, "QuickSimulationBtn", "快速模拟", [ui] { ui->QuickSimulationBtn(); });
  AddButton(*strategyBtns, "OpenPlayerDressingRoom", "更衣室", [ui] { ui->OpenPlayerDressingRoom(); });

  fc::Node* live = competition_panel_screen::Build(*screen);
  live->GetComponent<CompetitionPanelInterface>()->CompetitionPanel = screen;
  ui->competitionAllPanel = {information, strategy, live};
  information->SetActiveFlag(false);
  strategy->SetActiveFlag(false);
  screen->SetActiveFlag(false);
  return screen;
}

void BuildDevScreenSet(fc::Node& root) {
  root.AddComponent<fc::Layout>("screen");
  if (!DevWorld::Root()) DevWorld::Build();
  for (Team* team : CreateTeams::playerteams) team->CreateTeamPositioning(false);
  for (std::string& weather : CompetitionSystem::weather) weather = "晴";
  if (!LoopSeams::youthTrainingCampCompetition)
    LoopSeams::youthTrainingCampCompetition = [](const std::vector<Team*>&) {
      competition_panel_screen::MakeSampleMatch(CompetitionInterface::team1Index, CompetitionInterface::team2Index);
    };
  Build(root)->SetActiveFlag(true);
}

}  // namespace competition_screen
