#include "match_screens/SeasonSettlementScreen.h"

#include <string>

#include "footballer/Character.h"
#include "match_screens/SeasonSettlementInterface.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Layout.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "world/DevWorld.h"
#include "world/LoadPlayer.h"

namespace season_settlement_screen {
namespace {

const char* const kDetailedTitles[] = {"青训联赛", "国内杯赛", "洲际冠军杯", "世界冠军杯", "国际杯赛", "世界杯"};

fc::Node* AddLayout(fc::Node& parent, const std::string& name, const std::string& kind) {
  fc::Node* node = parent.AddChild(name);
  node->AddComponent<fc::Layout>(kind);
  return node;
}

fc::Text* AddFigure(fc::Node& parent, const std::string& name, const std::string& caption) {
  fc::Node* row = AddLayout(parent, name, "row");
  row->AddChild("caption")->AddComponent<fc::Text>(caption, 20);
  return row->AddChild("value")->AddComponent<fc::Text>("", 20);
}

template <class F>
void AddButton(fc::Node& parent, const std::string& name, const std::string& label, F onClick) {
  fc::Node* node = parent.AddChild(name);
  node->AddComponent<fc::Button>()->onClick.AddPersistentListener(onClick);
  node->AddComponent<fc::Text>(label);
}

}  // namespace

fc::Node* Build(fc::Node& parent) {
  fc::Node* panel = AddLayout(parent, "seasonSettlementPanel", "dialog");
  panel->AddComponent<fc::Image>("", fc::Color{0.96f, 0.95f, 0.9f, 1});
  auto* ui = panel->AddComponent<SeasonSettlementInterface>();
  ui->timeText = panel->AddChild("timeText")->AddComponent<fc::Text>("", 32);

  fc::Node* pages = AddLayout(*panel, "allDataPanel", "column");
  fc::Node* page1 = AddLayout(*pages, "dataPanel1", "column");
  ui->dataPanel1CompetitionCount = AddFigure(*page1, "dataPanel1CompetitionCount", "出场");
  ui->dataPanel1AllGoalsCount = AddFigure(*page1, "dataPanel1AllGoalsCount", "进球");
  ui->dataPanel1AllAssistCount = AddFigure(*page1, "dataPanel1AllAssistCount", "助攻");
  ui->dataPanel1WorldFootballPlayerOfTheYear = AddFigure(*page1, "dataPanel1WorldFootballPlayerOfTheYear", "世界足球先生");
  ui->dataPanel1RegionalFootballPlayerOfTheYear =
      AddFigure(*page1, "dataPanel1RegionalFootballPlayerOfTheYear", "地区足球先生");
  ui->dataPanel1BestYoungPlayer = AddFigure(*page1, "dataPanel1BestYoungPlayer", "最佳年轻球员");
  ui->dataPanel1FairPlayAward = AddFigure(*page1, "dataPanel1FairPlayAward", "公平竞赛奖");
  ui->dataPanel1BestPlayerOfMonth = AddFigure(*page1, "dataPanel1BestPlayerOfMonth", "月最佳球员");
  fc::Node* page2 = AddLayout(*pages, "dataPanel2", "column");
  ui->dataPanel2LeagueRank = AddFigure(*page2, "dataPanel2LeagueRank", "联赛排名");
  ui->dataPanel2NationalCupRank = AddFigure(*page2, "dataPanel2NationalCupRank", "国内杯赛");
  ui->dataPanel2InternationalChampionsCupRank =
      AddFigure(*page2, "dataPanel2InternationalChampionsCupRank", "洲际冠军杯");
  ui->dataPanel2WorldChampionsCupRank = AddFigure(*page2, "dataPanel2WorldChampionsCupRank", "世界冠军杯");
  ui->dataPanel2InternationalCupRank = AddFigure(*page2, "dataPanel2InternationalCupRank", "国际杯赛");
  ui->dataPanel2WorldCupPreliminariesRank = AddFigure(*page2, "dataPanel2WorldCupPreliminariesRank", "世界杯预选赛");
  ui->dataPanel2WorldCupRank = AddFigure(*page2, "dataPanel2WorldCupRank", "世界杯");
  ui->allDataPanel = {page1, page2};

  fc::Node* detailed = AddLayout(*panel, "allDetailedDataPanel", "row");
  for (int i = 0; i < 6; ++i) {
    std::string prefix = "panel" + std::to_string(i + 1);
    fc::Node* box = AddLayout(*detailed, prefix, "column");
    box->AddChild("title")->AddComponent<fc::Text>(kDetailedTitles[i], 22);
    auto& p = ui->panels[i];
    p.competitionCount = AddFigure(*box, prefix + "CompetitionCount", "出场");
    p.allGoalsCount = AddFigure(*box, prefix + "AllGoalsCount", "进球");
    p.allAssistCount = AddFigure(*box, prefix + "AllAssistCount", "助攻");
    p.goldenGlobeAward = AddFigure(*box, prefix + "GoldenGlobeAward", "金球奖");
    p.goldenShoeAward = AddFigure(*box, prefix + "GoldenShoeAward", "金靴奖");
    p.assistKing = AddFigure(*box, prefix + "AssistKing", "助攻王");
    p.bestPosition = AddFigure(*box, prefix + "BestPosition", "最佳阵容");
    ui->allDetailedDataPanel.push_back(box);
  }

  fc::Node* btns = AddLayout(*panel, "btns", "row");
  AddButton(*btns, "ChangeDataPanel", "切换", [ui] { ui->ChangeDataPanel(); });
  AddButton(*btns, "SubDetailedDataPanel", "<", [ui] { ui->SubDetailedDataPanel(); });
  AddButton(*btns, "AddDetailedDataPanel", ">", [ui] { ui->AddDetailedDataPanel(); });
  AddButton(*btns, "OpenLoadingFile", "存档", [ui] { ui->OpenLoadingFile(); });
  AddButton(*btns, "CloseBtn", "关闭", [panel] { panel->Hide(); });
  panel->SetActiveFlag(false);
  return panel;
}

void BuildDevScreenSet(fc::Node& root) {
  root.AddComponent<fc::Layout>("screen");
  if (!DevWorld::Root()) DevWorld::Build();
  Character* user = LoadPlayer::playerCharacter;
  if (user && user->competitionInformation.competitionSeasons.empty()) {
    CompetitionInformation::CompetitionSeason season;
    season.seasonTime = "2022-2023赛季";
    season.competitionCount = 24;
    season.allGoals = 9;
    season.allAssist = 5;
    season.leagueRank = 3;
    user->competitionInformation.competitionSeasons.push_back(season);
  }
  Build(root)->SetActiveFlag(true);
}

}  // namespace season_settlement_screen
