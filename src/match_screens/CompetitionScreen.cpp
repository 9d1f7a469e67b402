/*
 * Builds the pre-match node tree around one CompetitionInterface component, whose pointers and
 * lists the helper builders fill while they create the nodes. Its three stages, the information
 * page, the strategy page and the live panel, go into competitionAllPanel in that order. The
 * buttons hold no logic of their own: each one forwards to a method of the component. The
 * developer set prepares the world, team sheets, weather and a round callback first, then builds
 * the tree and activates it, so the screen finds its data when it appears.
 */
#include "match_screens/CompetitionScreen.h"

#include <string>
#include <vector>

#include "club/Team.h"
#include "loop/LoopSeams.h"
#include "match/CompetitionSystem.h"
#include "match_screens/CompetitionInterface.h"
#include "match_screens/CompetitionPanelInterface.h"
#include "match_screens/CompetitionPanelScreen.h"
#include "platform/Image.h"
#include "platform/Layout.h"
#include "platform/Node.h"
#include "platform/ScreenKit.h"
#include "platform/Text.h"
#include "game/CreateTeams.h"
#include "world/DevWorld.h"

namespace competition_screen {
namespace {

using fc::Hidden;

const fc::Kit kit = fc::Kit().TextSize(24);

// The options of the bench, starter and injured pages, by option index.
const std::vector<std::string> kBenchOptions = {"场边热身，随时准备登场（体力-10，教练信任+2）",
                                                "在替补席上休息（体力+10，教练信任-2）"};
// A click reports only the position in this list, 0 to 2 here, so reordering the entries changes
// which choice the component receives.
const std::vector<std::string> kStarterOptions = {"全力以赴（本场能力小幅提升，体力-15）", "正常发挥",
                                                  "保留体力（本场能力小幅下降，体力+15）"};
const std::vector<std::string> kInjuredOptions = {"带伤到场边为球队加油（体力-20，球迷+1000，声望+1）",
                                                  "在家安心养伤"};

// Writes the new nodes' components into the caller's card, so the card passed in must be the one
// stored in the component. Texts start empty and are left for the component to fill.
void BuildCard(fc::Node& parent, const std::string& name, CompetitionInterface::TeamCard& card) {
  fc::Node* box = kit.Box(parent, name, "column");
  card.emblemImage = kit.Image(*box, "emblemImage", "emblem/0");
  card.homeOrAwayImage = kit.Image(*box, "homeOrAwayImage", "");
  card.nameText = kit.Text(*box, "nameText", "", 32);
  card.coachNameText = kit.Text(*box, "coachNameText", "");
  card.lineupText = kit.Text(*box, "lineupText", "");
  card.frontCourtCombatPowerScoreText = kit.Text(*box, "frontCourtCombatPowerScoreText", "");
  card.middleCourtCombatPowerScoreText = kit.Text(*box, "middleCourtCombatPowerScoreText", "");
  card.backCourtCombatPowerScoreText = kit.Text(*box, "backCourtCombatPowerScoreText", "");
}

// Appends to texts without clearing it, so texts[i] matches node "member" + i only if the list
// arrives empty. With 11 rows the nodes run from member0 to member10.
void BuildList(fc::Node& parent, const std::string& name, int rows, std::vector<fc::Text*>& texts) {
  fc::Node* list = kit.Box(parent, name, "column");
  for (int i = 0; i < rows; ++i) texts.push_back(kit.Text(*list, "member" + std::to_string(i), "", 20));
}

// Lays out 11 starters and 7 rotation players for each side, team 1 first. The information and
// strategy pages each call this with their own four lists, because each page has its own set of
// text nodes.
void BuildLineups(fc::Node& page, std::vector<fc::Text*>& start1, std::vector<fc::Text*>& rotation1,
                  std::vector<fc::Text*>& start2, std::vector<fc::Text*>& rotation2) {
  fc::Node* row = kit.Box(page, "lineups", "row");
  BuildList(*row, "team1StartLineup", 11, start1);
  BuildList(*row, "team1Rotation", 7, rotation1);
  BuildList(*row, "team2StartLineup", 11, start2);
  BuildList(*row, "team2Rotation", 7, rotation2);
}

// Makes one hidden page with a button per option and a hidden check mark inside each button. The
// handler type is a template parameter because each caller passes a different lambda.
template <class F>
fc::Node* BuildOptions(fc::Node& parent, const std::string& name, const std::vector<std::string>& options,
                       std::vector<fc::Node*>& markers, F select) {
  fc::Node* page = Hidden(kit.Box(parent, name, "column"));
  for (int i = 0; i < static_cast<int>(options.size()); ++i) {
    // Both captures are copies: the click comes after this function has returned, when references
    // to select or i would dangle. A click on the third button therefore calls select(2).
    fc::Node* option = kit.Button(*page, "option" + std::to_string(i), options[i], [select, i] { select(i); });
    // Stores the image's node, since Hidden works on nodes, and pushes one per option, so
    // markers[i] belongs to options[i].
    markers.push_back(Hidden(kit.Image(*option, "selectImage", "mark/check")->node()));
  }
  return page;
}

}  // namespace

fc::Node* Build(fc::Node& parent) {
  fc::Node* screen = Hidden(kit.Box(parent, "competitionPanel", "screen"));
  screen->AddComponent<fc::Image>("bg/stadium", fc::Color{0.94f, 0.95f, 0.97f, 1});
  auto* ui = screen->AddComponent<CompetitionInterface>();
  // Gives emblem/0 to emblem/15, so a position in the list equals the number in the image name.
  for (int i = 0; i < 16; ++i) ui->emblemImages.push_back("emblem/" + std::to_string(i));
  ui->homeOrAwayImages = {"mark/home", "mark/away", "mark/vs"};

  fc::Node* information = Hidden(kit.Box(*screen, "informationPanel", "column"));
  fc::Node* cards = kit.Box(*information, "cards", "row");
  BuildCard(*cards, "team1", ui->team1);
  fc::Node* facts = kit.Box(*cards, "facts", "column");
  ui->teamStadiumNameText = kit.Text(*facts, "teamStadiumNameText", "");
  ui->teamCompetitionDateText = kit.Text(*facts, "teamCompetitionDateText", "");
  ui->teamStadiumCapacityText = kit.Text(*facts, "teamStadiumCapacityText", "");
  ui->teamOccupancyRateText = kit.Text(*facts, "teamOccupancyRateText", "");
  ui->teamWeatherConditionText = kit.Text(*facts, "teamWeatherConditionText", "");
  ui->teamCompetitionContentText = kit.Text(*facts, "teamCompetitionContentText", "");
  // Added after the facts column, so the row holds team 1, the facts and team 2 in that order.
  BuildCard(*cards, "team2", ui->team2);
  BuildLineups(*information, ui->informationTeam1StartLineupTeamMembersText,
               ui->informationTeam1RotationTeamMembersText, ui->informationTeam2StartLineupTeamMembersText,
               ui->informationTeam2RotationTeamMembersText);
  fc::Node* infoBtns = kit.Box(*information, "btns", "row");
  // The handlers capture the raw component pointer; it must outlive the buttons, which holds while
  // both belong to the same screen tree.
  kit.Button(*infoBtns, "InformationPanelContinueBtn", "下一步", [ui] { ui->InformationPanelContinueBtn(); });
  kit.Button(*infoBtns, "QuickSimulationBtn", "快速模拟", [ui] { ui->QuickSimulationBtn(); });
  kit.Button(*infoBtns, "OpenPlayerDressingRoom", "更衣室", [ui] { ui->OpenPlayerDressingRoom(); });

  fc::Node* strategy = Hidden(kit.Box(*screen, "competitionStrategyPanel", "column"));
  BuildLineups(*strategy, ui->competitionStrategyTeam1StartLineupTeamMembersText,
               ui->competitionStrategyTeam1RotationTeamMembersText,
               ui->competitionStrategyTeam2StartLineupTeamMembersText,
               ui->competitionStrategyTeam2RotationTeamMembersText);
  fc::Node* pages = kit.Box(*strategy, "pages", "column");
  // Index 0 is the bench page, 1 the starter page and 2 the injured page. A braced list is
  // evaluated left to right, so the pages are also created under their parent in this order.
  ui->competitionStrategyAllPanel = {
      BuildOptions(*pages, "notEnteredCompetitionPanel", kBenchOptions, ui->notEnteredCompetitionSelectImages,
                   [ui](int i) { ui->NotEnteredCompetitionSelectBtn(i); }),
      BuildOptions(*pages, "enteredCompetitionPanel", kStarterOptions, ui->enteredCompetitionSelectImages,
                   [ui](int i) { ui->EnteredCompetitionSelectBtn(i); }),
      BuildOptions(*pages, "injuryCompetitionPanel", kInjuredOptions, ui->injuryCompetitionSelectImages,
                   [ui](int i) { ui->InjuryCompetitionSelectBtn(i); })};
  fc::Node* strategyBtns = kit.Box(*strategy, "btns", "row");
  kit.Button(*strategyBtns, "CompetitionStrategyContinueBtn", "开始比赛", [ui] { ui->CompetitionStrategyContinueBtn(); });
  kit.Button(*strategyBtns, "QuickSimulationBtn", "快速模拟", [ui] { ui->QuickSimulationBtn(); });
  kit.Button(*strategyBtns, "OpenPlayerDressingRoom", "更衣室", [ui] { ui->OpenPlayerDressingRoom(); });

  fc::Node* live = competition_panel_screen::Build(*screen);
  // The live panel's component is handed the whole pre-match screen rather than its own node. The
  // lookup is used unchecked, so the panel builder has to attach a CompetitionPanelInterface.
  live->GetComponent<CompetitionPanelInterface>()->CompetitionPanel = screen;
  ui->competitionAllPanel = {information, strategy, live};
  return screen;
}

void BuildDevScreenSet(fc::Node& root) {
  root.AddComponent<fc::Layout>("screen");
  // An existing world is kept; building comes first because the next loops work on its teams.
  if (!DevWorld::Root()) DevWorld::Build();
  for (Team* team : CreateTeams::playerteams) team->CreateTeamPositioning(false);
  // The loop variable must be a reference, otherwise only copies of the weather strings would
  // change.
  for (std::string& weather : CompetitionSystem::weather) weather = "晴";
  // Installed only when the seam is empty, so a round driver that is already present keeps its
  // place. The callback ignores the team list and reads both indexes when it is called, so it uses
  // the pairing current at that moment.
  if (!LoopSeams::youthTrainingCampCompetition)
    LoopSeams::youthTrainingCampCompetition = [](const std::vector<Team*>&) {
      competition_panel_screen::MakeSampleMatch(CompetitionInterface::team1Index, CompetitionInterface::team2Index);
    };
  Build(root)->SetActiveFlag(true);
}

}  // namespace competition_screen
