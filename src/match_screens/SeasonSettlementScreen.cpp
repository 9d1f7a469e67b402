/*
 * Builds the season settlement panel and connects its texts, pages and buttons to one
 * SeasonSettlementInterface component. The component later finds pages and detailed panels by
 * index, so the order in which they are stored here is part of its contract. The developer set
 * makes sure the user has a season record before the panel is activated, because the component
 * reads that record when it is shown.
 */
#include "match_screens/SeasonSettlementScreen.h"

#include <string>

#include "footballer/Character.h"
#include "match_screens/SeasonSettlementInterface.h"
#include "platform/Layout.h"
#include "platform/Node.h"
#include "platform/ScreenKit.h"
#include "world/DevWorld.h"
#include "game/LoadPlayer.h"

namespace season_settlement_screen {
namespace {

const fc::Kit kit = fc::Kit().TextSize(20);

// Titles pair with the component's panels by index. The first one heads the only panel that
// receives the season's figures, and the build loop reads six entries, so the list must not get
// shorter.
const char* const kDetailedTitles[] = {"青训联赛", "国内杯赛", "洲际冠军杯", "世界冠军杯", "国际杯赛", "世界杯"};

}  // namespace

fc::Node* Build(fc::Node& parent) {
  fc::Node* panel = kit.Panel(parent, "seasonSettlementPanel", "dialog");
  // The button handlers below capture this pointer, so the component has to live as long as the
  // buttons under the same panel.
  auto* ui = panel->AddComponent<SeasonSettlementInterface>();
  ui->timeText = kit.Text(*panel, "timeText", "", 32);

  fc::Node* pages = kit.Box(*panel, "allDataPanel", "column");
  fc::Node* page1 = kit.Box(*pages, "dataPanel1", "column");
  ui->dataPanel1CompetitionCount = kit.Field(*page1, "dataPanel1CompetitionCount", "出场");
  ui->dataPanel1AllGoalsCount = kit.Field(*page1, "dataPanel1AllGoalsCount", "进球");
  ui->dataPanel1AllAssistCount = kit.Field(*page1, "dataPanel1AllAssistCount", "助攻");
  ui->dataPanel1WorldFootballPlayerOfTheYear = kit.Field(*page1, "dataPanel1WorldFootballPlayerOfTheYear", "世界足球先生");
  ui->dataPanel1RegionalFootballPlayerOfTheYear =
      kit.Field(*page1, "dataPanel1RegionalFootballPlayerOfTheYear", "地区足球先生");
  ui->dataPanel1BestYoungPlayer = kit.Field(*page1, "dataPanel1BestYoungPlayer", "最佳年轻球员");
  ui->dataPanel1FairPlayAward = kit.Field(*page1, "dataPanel1FairPlayAward", "公平竞赛奖");
  ui->dataPanel1BestPlayerOfMonth = kit.Field(*page1, "dataPanel1BestPlayerOfMonth", "月最佳球员");
  fc::Node* page2 = kit.Box(*pages, "dataPanel2", "column");
  ui->dataPanel2LeagueRank = kit.Field(*page2, "dataPanel2LeagueRank", "联赛排名");
  ui->dataPanel2NationalCupRank = kit.Field(*page2, "dataPanel2NationalCupRank", "国内杯赛");
  ui->dataPanel2InternationalChampionsCupRank =
      kit.Field(*page2, "dataPanel2InternationalChampionsCupRank", "洲际冠军杯");
  ui->dataPanel2WorldChampionsCupRank = kit.Field(*page2, "dataPanel2WorldChampionsCupRank", "世界冠军杯");
  ui->dataPanel2InternationalCupRank = kit.Field(*page2, "dataPanel2InternationalCupRank", "国际杯赛");
  ui->dataPanel2WorldCupPreliminariesRank = kit.Field(*page2, "dataPanel2WorldCupPreliminariesRank", "世界杯预选赛");
  ui->dataPanel2WorldCupRank = kit.Field(*page2, "dataPanel2WorldCupRank", "世界杯");
  // page1 must come first: GetDataPanel shows index 0 while isDataPanel1 is true and index 1
  // otherwise.
  ui->allDataPanel = {page1, page2};

  fc::Node* detailed = kit.Box(*panel, "allDetailedDataPanel", "row");
  // The bound has to agree with both the title list and the component's six-element panels array.
  for (int i = 0; i < 6; ++i) {
    // Node names count from 1 while the arrays count from 0: i = 0 gives box "panel1" with a field
    // named "panel1CompetitionCount".
    std::string prefix = "panel" + std::to_string(i + 1);
    fc::Node* box = kit.Box(*detailed, prefix, "column");
    kit.Text(*box, "title", kDetailedTitles[i], 22);
    // A reference, so the assignments below land in the component and not in a temporary copy.
    auto& p = ui->panels[i];
    p.competitionCount = kit.Field(*box, prefix + "CompetitionCount", "出场");
    p.allGoalsCount = kit.Field(*box, prefix + "AllGoalsCount", "进球");
    p.allAssistCount = kit.Field(*box, prefix + "AllAssistCount", "助攻");
    p.goldenGlobeAward = kit.Field(*box, prefix + "GoldenGlobeAward", "金球奖");
    p.goldenShoeAward = kit.Field(*box, prefix + "GoldenShoeAward", "金靴奖");
    p.assistKing = kit.Field(*box, prefix + "AssistKing", "助攻王");
    p.bestPosition = kit.Field(*box, prefix + "BestPosition", "最佳阵容");
    // Pushed in loop order, so allDetailedDataPanel[i] is the box holding the texts of panels[i].
    ui->allDetailedDataPanel.push_back(box);
  }

  fc::Node* btns = kit.Box(*panel, "btns", "row");
  kit.Button(*btns, "ChangeDataPanel", "切换", [ui] { ui->ChangeDataPanel(); });
  kit.Button(*btns, "SubDetailedDataPanel", "<", [ui] { ui->SubDetailedDataPanel(); });
  kit.Button(*btns, "AddDetailedDataPanel", ">", [ui] { ui->AddDetailedDataPanel(); });
  // loadingFile is not set in this builder; the handler does nothing while it is null, so whoever
  // owns the save-slot screen has to assign it.
  kit.Button(*btns, "OpenLoadingFile", "存档", [ui] { ui->OpenLoadingFile(); });
  kit.Closer(*btns, "CloseBtn", "关闭", panel);
  return panel;
}

void BuildDevScreenSet(fc::Node& root) {
  root.AddComponent<fc::Layout>("screen");
  if (!DevWorld::Root()) DevWorld::Build();
  // Read after the world is built, since the build may be what provides the user.
  Character* user = LoadPlayer::playerCharacter;
  // A user who already has a season keeps it, and repeated calls add no second sample. With the
  // sample, the summary shows 24 matches, 9 goals, 5 assists and rank 3, and the first detailed
  // panel repeats the first three.
  if (user && user->competitionInformation.competitionSeasons.empty()) {
    CompetitionInformation::CompetitionSeason season;
    season.seasonTime = "2022-2023赛季";
    season.competitionCount = 24;
    season.allGoals = 9;
    season.allAssist = 5;
    season.leagueRank = 3;
    user->competitionInformation.competitionSeasons.push_back(season);
  }
  // Activation comes last so that the season record is in place when the texts are filled.
  Build(root)->SetActiveFlag(true);
}

}  // namespace season_settlement_screen
