/*
 * Builds the whole rankings screen in code: it creates the nodes, stores pointers to them in the
 * RankingsInterface component and binds each button to one of its methods. Build adds the
 * component first, and the helpers then append to its vectors in a fixed order. That order is the
 * contract with the component, which finds tabs, columns, rows and pickers by position. The
 * content panels start hidden and their labels without data, so the component decides what
 * appears. BuildDevScreenSet wraps the same screen in a small world with a main screen and shows
 * it at once.
 */
#include "info/RankingsScreen.h"

#include <string>

#include "info/InformationScreen.h"
#include "info/RankingsInterface.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/ScreenKit.h"
#include "platform/Text.h"
#include "world/DevWorld.h"
#include "game/LoadPlayer.h"

namespace rankings_screen {
namespace {

using fc::Hidden;

const fc::Kit kit = fc::Kit().TextSize(22).ButtonSize(22).Ink(fc::Color::Black());

using Labels = RankingsInterface::Labels;
using Panels = RankingsInterface::Panels;

// Sets the length of the statistics columns, and with it how many footballers of a sorted list can
// be seen.
constexpr int kDataRows = 20;
// The position is the number passed to SelectCompetitionBtn and has to match the order in which
// allCompetionPanels is filled.
const char* const kTabTexts[] = {"顶级联赛", "次级联赛", "国家杯赛", "洲际冠军杯", "世界冠军杯", "洲际杯", "世界杯预选赛", "世界杯"};
// The position is the sort key, so this order must agree with the value columns in BuildDataPanel.
// Goals stand at 6, the key selected at the start.
const char* const kDataHeads[] = {"场均射门", "场均传球", "场均防守", "场均犯规", "黄牌", "红牌", "进球", "助攻", "MVP", "场均评分"};
// Fourteen headings for thirteen text columns, because the first one stands over the badge.
const char* const kTableHeads[] = {"排名", "球队", "积分", "场次", "胜", "平", "负", "进球", "场均进球", "失球", "场均失球", "净胜球", "场均评分", "平均能力"};
// The position is the league country index, with the youth camp at 0. SetZoneBadges picks the zone
// sizes by the same numbers, so moving a name here would give that country another country's
// places.
const char* const kCountryNames[] = {
    "青训营", "澳大利亚", "韩国", "泰国", "日本", "沙特", "伊朗", "印度", "中国", "加拿大", "美国", "墨西哥",
    "阿根廷", "巴西", "哥伦比亚", "秘鲁", "乌拉圭", "阿尔及利亚", "埃及", "加纳", "肯尼亚", "摩洛哥", "南非",
    "尼日利亚", "塞内加尔", "比利时", "德国", "俄罗斯", "法国", "荷兰", "葡萄牙", "苏格兰", "西班牙", "意大利", "英格兰"};
// Shared by the three continent pickers; the position is the index their setters receive.
const char* const kContinentNames[] = {"欧洲", "美洲", "亚洲", "非洲"};
// One text per help page; BuildHelp creates exactly two pages from it.
const char* const kHelpPages[] = {
    "积分榜：按积分、净胜球、进球、场均评分和平均能力排列。只有青训营联赛有数据。",
    "数据榜：按切换键进入，点击列名按该项排序，点击球员名字查看他的资料。"};

// A column of `rows` name labels beside a column of value labels.
void AddPair(fc::Node& parent, const std::string& name, int rows, Labels& names, Labels& values) {
  // The labels are created in turn, name and then value, so that a two-column grid takes them row
  // by row.
  fc::Node* grid = kit.Box(parent, name, "grid:2");
  for (int r = 0; r < rows; ++r) {
    // Both lists grow by one per row, which keeps a name and its value at the same index. The
    // labels are appended, so a second build into the same component would double the rows.
    names.push_back(kit.Text(*grid, "name" + std::to_string(r), "", 20));
    values.push_back(kit.Text(*grid, "value" + std::to_string(r), "", 20));
  }
}

// A cup's two sub-panels: the group stage and the knockout stages.
struct CupLabels {
  // These point at the component's own vectors, so the labels land in its fields directly.
  Labels* groupNames;
  Labels* groupScores;
  // One pair of columns for each knockout round, earliest first. The number of pairs decides how
  // many round tables are created.
  std::vector<std::pair<Labels*, Labels*>> rounds;
};

void AddCupStages(fc::Node& panel, Panels& stages, const CupLabels& labels, RankingsInterface& ui,
                  void (RankingsInterface::*group)(), void (RankingsInterface::*knockout)()) {
  // The handlers arrive as member pointers, which lets one function build the stages of cups that
  // each have their own open methods.
  fc::Node* buttons = kit.Box(panel, "stageButtons", "row");
  // The member pointer is captured by value because it is a parameter and gone when this function
  // returns, while the click comes later. The component is captured by reference and has to
  // outlive the button.
  kit.Button(*buttons, "groupStageBtn", "小组赛", [&ui, group] { (ui.*group)(); });
  kit.Button(*buttons, "knockoutBtn", "淘汰赛", [&ui, knockout] { (ui.*knockout)(); });
  // Both stages start hidden, so nothing of the cup but its buttons and title shows until a
  // handler opens one.
  fc::Node* groupPanel = Hidden(kit.Box(panel, "groupStagePanel", "column"));
  AddPair(*groupPanel, "groupTable", 8, *labels.groupNames, *labels.groupScores);
  fc::Node* knockoutPanel = Hidden(kit.Box(panel, "knockoutPanel", "row"));
  // Each round has half the rows of the one before: 8, 4, 2, 1 for four rounds and 8, 4, 2 for
  // three. The lower limit of 1 keeps a further round from ending up without rows.
  int rows = 8;
  for (size_t k = 0; k < labels.rounds.size(); ++k, rows = std::max(1, rows / 2))
    AddPair(*knockoutPanel, "round" + std::to_string(k + 1), rows, *labels.rounds[k].first, *labels.rounds[k].second);
  // The component relies on this order, group stage at 0 and knockout at 1.
  stages = {groupPanel, knockoutPanel};
}

void BuildTabs(fc::Node& panel, RankingsInterface& ui) {
  fc::Node* tabs = kit.Box(panel, "competitionTabs", "row");
  // The count must equal the number of tab texts, as the loop reads one of them per tab.
  for (int t = 0; t < 8; ++t) {
    // The loop variable is captured by value so that each tab keeps its own number. A reference
    // would point at a variable that no longer exists when the tab is clicked.
    fc::Node* tab = kit.Button(*tabs, "tab" + std::to_string(t), kTabTexts[t], [&ui, t] { ui.SelectCompetitionBtn(t); });
    // The highlight sits on the tab's own node and is transparent, so no tab looks selected before
    // the component chooses one.
    ui.selectImages.push_back(tab->AddComponent<fc::Image>("", fc::Color::Clear()));
  }
  fc::Node* bar = kit.Box(panel, "toolBar", "row");
  // A single button switches between table and statistics, hence a caption that names both.
  fc::Node* type = kit.Button(*bar, "typeBtn", "积分榜/数据榜", [&ui] { ui.ChangeType(); });
  // Set before the next line, which already uses entry 0 as the first picture. Entry 0 goes with
  // the starting mode, the standings.
  ui.typeSprites = {"icon/star", "icon/ball"};
  ui.typeImage = kit.Box(*type, "typeImage", "column", 40)->AddComponent<fc::Image>(ui.typeSprites[0]);
  // One set of country buttons serves all the tabs. The handlers take no argument, so the
  // component has to work out which country index is meant.
  kit.Button(*bar, "subCountryBtn", "上一个", [&ui] { ui.DataPanelOpenSubContry(); });
  kit.Button(*bar, "selectCountryBtn", "选择国家", [&ui] { ui.DataPanelOpenSelectCountry(); });
  kit.Button(*bar, "addCountryBtn", "下一个", [&ui] { ui.DataPanelOpenAddContry(); });
  kit.Button(*bar, "helpBtn", "帮助", [&ui] { ui.OpenHelpPanle(); });
  kit.Button(*bar, "backBtn", "返回", [&ui] { ui.BackBtn(); });
}

// Creates one league table and fills the badge list and the thirteen columns as it goes. The
// caller's column order decides which field receives which cell, and so which heading it stands
// under.
void BuildTable(fc::Node& parent, const std::string& name, int rows, RankingsInterface::Pictures& badges,
                std::array<Labels*, 13> columns) {
  // Fourteen grid columns: the badge and the thirteen texts.
  fc::Node* table = Hidden(kit.Box(parent, name, "grid:14"));
  for (const char* head : kTableHeads) kit.Text(*table, std::string("head") + head, head, 18);
  // The badge is created before the texts of its row, so it falls under the first heading. A
  // missing or extra cell would shift all the cells after it.
  for (int r = 0; r < rows; ++r) {
    fc::Node* badge = kit.Box(*table, "badge" + std::to_string(r), "column", 48);
    // The badge has no picture of its own yet; SetZoneBadges assigns one when the table is filled.
    badges.push_back(badge->AddComponent<fc::Image>(""));
    for (size_t c = 0; c < columns.size(); ++c)
      columns[c]->push_back(kit.Text(*table, "r" + std::to_string(r) + "c" + std::to_string(c), "", 18));
  }
}

void BuildLeaguePanel(fc::Node& panel, RankingsInterface& ui) {
  fc::Node* league = Hidden(kit.Box(panel, "leaguePanel", "column"));
  ui.leagueRankCountryCompetitionText = kit.Text(*league, "leagueRankCountryCompetitionText", "", 30);
  // This order repeats Columns16, so that column c is built and later written under the same
  // heading.
  BuildTable(*league, "team16Panel", 16, ui.rankTeamNumber16Images,
             {&ui.rankTeamName16Text, &ui.rankTeamScore16Text, &ui.rankTeamCompetitionCount16Text,
              &ui.rankTeamWinCount16Text, &ui.rankTeamDrawCount16Text, &ui.rankTeamLoseCount16Text,
              &ui.rankTeamGoals16Text, &ui.rankTeamGoalsOfFieldAverage16Text, &ui.rankTeamLost16Text,
              &ui.rankTeamLostOfFieldAverage16Text, &ui.rankTeamGoalDifference16Text,
              &ui.rankTeamMemberCompetitionGradeAverage16Text, &ui.rankTeamMemberGradeAverage16Text});
  BuildTable(*league, "team20Panel", 20, ui.rankTeamNumber20Images,
             {&ui.rankTeamName20Text, &ui.rankTeamScore20Text, &ui.rankTeamCompetitionCount20Text,
              &ui.rankTeamWinCount20Text, &ui.rankTeamDrawCount20Text, &ui.rankTeamLoseCount20Text,
              &ui.rankTeamGoals20Text, &ui.rankTeamGoalsOfFieldAverage20Text, &ui.rankTeamLost20Text,
              &ui.rankTeamLostOfFieldAverage20Text, &ui.rankTeamGoalDifference20Text,
              &ui.rankTeamMemberCompetitionGradeAverage20Text, &ui.rankTeamMemberGradeAverage20Text});
  // BuildTable returns nothing, so the two panels are found by name. The strings here must match
  // those passed to it above.
  ui.team16Panel = league->FindChild("team16Panel");
  ui.team20Panel = league->FindChild("team20Panel");
  // Covers the larger table; the 16-club table uses the first sixteen pictures.
  for (int k = 1; k <= 20; ++k) ui.normalRankNumberImages.push_back("rank/" + std::to_string(k));
  // Three pictures per zone suffice, since no country has more than three direct or promotion
  // places.
  for (int k = 1; k <= 3; ++k) {
    ui.internationalChampionsCupRankNumberImages.push_back("rank/冠军杯" + std::to_string(k));
    ui.upGradeRankNumberImages.push_back("rank/升级" + std::to_string(k));
    // The qualifier pictures are numbered 2 to 4, one ahead of the others, because the qualifier
    // follows one to three direct places.
    ui.internationalChampionsCupQualifierRankNumberImages.push_back("rank/预选赛" + std::to_string(k + 1));
  }
  // Place 17 is left out on purpose: a 16-club table ends before it, and in a 20-club table
  // relegation begins at 18. The list mixes both tables, so the 20-club one starts at the third
  // entry.
  for (int k : {15, 16, 18, 19, 20}) ui.downGradeRankNumberImages.push_back("rank/降级" + std::to_string(k));
  // The top and second leagues share the one table panel.
  ui.allCompetionPanels = {league, league};
}

void BuildDataPanel(fc::Node& panel, RankingsInterface& ui) {
  fc::Node* data = Hidden(kit.Box(panel, "dataPanel", "column"));
  ui.dataPanel = data;
  ui.dataCountryCompetitionText = kit.Text(*data, "dataCountryCompetitionText", "", 30);
  // Eleven grid columns: the name and ten values. The name heading is plain text, as there is no
  // sorting by name.
  fc::Node* grid = kit.Box(*data, "dataTable", "grid:11");
  kit.Text(*grid, "headName", "球员", 18);
  for (int k = 0; k < 10; ++k) {
    // The key is captured by value and also picks the heading, so the button sorts by the column
    // it stands over.
    fc::Node* head = kit.Button(*grid, "sortBtn" + std::to_string(k), kDataHeads[k], [&ui, k] { ui.SelectDataSortIndex(k); });
    // Added in key order, which lets SelectDataSortIndex use the key as the index of the
    // highlight.
    ui.dataBackGrounds.push_back(head->AddComponent<fc::Image>("", fc::Color::Clear()));
  }
  // Must follow the order of kDataHeads, or a column would show one figure under the heading of
  // another.
  std::array<Labels*, 10> values = {&ui.dataShootText, &ui.dataPassText, &ui.dataDefendText, &ui.dataFoulText,
                                    &ui.dataYellowCardText, &ui.dataRedCardText, &ui.dataGoalsText,
                                    &ui.dataAssistText, &ui.dataMVPCountText, &ui.dataCompetitionGradeOfAverageText};
  for (int r = 0; r < kDataRows; ++r) {
    fc::Node* name = grid->AddChild("name" + std::to_string(r));
    // The button gets no handler here. GetDataPanle_Data attaches one for each footballer it lists
    // and removes it again on the next fill.
    name->AddComponent<fc::Button>();
    // The label sits on the same node as the button, so the name itself is what the user clicks.
    auto* label = name->AddComponent<fc::Text>("", 18);
    label->color = fc::Color::Black();
    // Label and node are appended in the same pass, so row r of one list always belongs to row r
    // of the other.
    ui.dataNameText.push_back(label);
    ui.dataNameButtons.push_back(name);
    for (int c = 0; c < 10; ++c)
      values[c]->push_back(kit.Text(*grid, "r" + std::to_string(r) + "c" + std::to_string(c), "", 18));
  }
}

// The title is a reference to the component's pointer, so one call both creates the label and
// stores it in the right field.
fc::Node* AddCupPanel(fc::Node& panel, const std::string& name, fc::Text*& title) {
  fc::Node* cup = Hidden(kit.Box(panel, name, "column"));
  title = kit.Text(*cup, "title", "", 30);
  return cup;
}

void BuildCupPanels(fc::Node& panel, RankingsInterface& ui) {
  using R = RankingsInterface;
  // National cup with four rounds, the plainest use of the shared stage builder; the champions
  // cup, the international cup and the preliminaries below add their own parts.
  fc::Node* national = AddCupPanel(panel, "nationalCupPanel", ui.nationalCupRankCountryCompetitionText);
  AddCupStages(*national, ui.nationalCupAllPanels,
               {&ui.nationalCupTeamNameTexts, &ui.nationalCupTeamScoreTexts,
                {{&ui.nationalCupFirstRoundTeamNameText, &ui.nationalCupFirstRoundTeamGoalsText},
                 {&ui.nationalCupSecondRoundTeamNameText, &ui.nationalCupSecondRoundTeamGoalsText},
                 {&ui.nationalCupThirdRoundTeamNameText, &ui.nationalCupThirdRoundTeamGoalsText},
                 {&ui.nationalCupFourthRoundTeamNameText, &ui.nationalCupFourthRoundTeamGoalsText}}},
               ui, &R::OpenNationalCupGroupStagePanel, &R::OpenNationalCupKnockoutPanel);

  fc::Node* champions =
      AddCupPanel(panel, "internationalChampionsCupPanel", ui.internationalChampionsCupRankCountryCompetitionText);
  // Created before the stage buttons, so it precedes them in the panel, and hidden until the
  // component offers the qualifier.
  ui.qualifierBtn = Hidden(kit.Button(*champions, "qualifierBtn", "预选赛", [&ui] { ui.OpenInternationalChampionsCupQualifierPanel(); }));
  AddCupStages(*champions, ui.internationalChampionsCupAllPanels,
               {&ui.internationalChampionsCupTeamNameTexts, &ui.internationalChampionsCupTeamScoreTexts,
                {{&ui.internationalChampionsCupFirstRoundTeamNameText, &ui.internationalChampionsCupFirstRoundTeamGoalsText},
                 {&ui.internationalChampionsCupSecondRoundTeamNameText, &ui.internationalChampionsCupSecondRoundTeamGoalsText},
                 {&ui.internationalChampionsCupThirdRoundTeamNameText, &ui.internationalChampionsCupThirdRoundTeamGoalsText},
                 {&ui.internationalChampionsCupFourthRoundTeamNameText, &ui.internationalChampionsCupFourthRoundTeamGoalsText}}},
               ui, &R::OpenInternationalChampionsCupGroupStagePanel, &R::OpenInternationalChampionsCupKnockoutPanel);
  // Built by hand and not through AddCupStages, because its knockout stage is a single table of
  // eight pairs with no rounds.
  fc::Node* qualifier = Hidden(kit.Box(*champions, "qualifierPanel", "column"));
  ui.qualifierPanel = qualifier;
  fc::Node* qButtons = kit.Box(*qualifier, "stageButtons", "row");
  kit.Button(*qButtons, "groupStageBtn", "小组赛", [&ui] { ui.OpenInternationalChampionsCupQualifierGroupStagePanel(); });
  kit.Button(*qButtons, "knockoutBtn", "淘汰赛", [&ui] { ui.OpenInternationalChampionsCupQualifierKnockoutPanel(); });
  fc::Node* qGroup = Hidden(kit.Box(*qualifier, "groupStagePanel", "column"));
  AddPair(*qGroup, "groupTable", 8, ui.internationalChampionsCupQualifierGroupStageTeamNameTexts,
          ui.internationalChampionsCupQualifierGroupStageTeamScoreTexts);
  fc::Node* qKnockout = Hidden(kit.Box(*qualifier, "knockoutPanel", "column"));
  AddPair(*qKnockout, "knockoutTable", 8, ui.internationalChampionsCupQualifierKnockoutTeamNameTexts,
          ui.internationalChampionsCupQualifierKnockoutTeamScoreTexts);
  // Same order as for the other cups, group stage first, but stored in a list of its own because
  // the qualifier lies inside the champions cup tab.
  ui.qualifierAllPanels = {qGroup, qKnockout};

  fc::Node* world = AddCupPanel(panel, "worldChampionsCupPanel", ui.worldChampionsCupRankCountryCompetitionText);
  AddCupStages(*world, ui.worldChampionsCupAllPanels,
               {&ui.worldChampionsCupTeamNameTexts, &ui.worldChampionsCupTeamScoreTexts,
                {{&ui.worldChampionsCupFirstRoundTeamNameText, &ui.worldChampionsCupFirstRoundTeamGoalsText},
                 {&ui.worldChampionsCupSecondRoundTeamNameText, &ui.worldChampionsCupSecondRoundTeamGoalsText},
                 {&ui.worldChampionsCupThirdRoundTeamNameText, &ui.worldChampionsCupThirdRoundTeamGoalsText},
                 {&ui.worldChampionsCupFourthRoundTeamNameText, &ui.worldChampionsCupFourthRoundTeamGoalsText}}},
               ui, &R::OpenWorldChampionsCupGroupStagePanel, &R::OpenWorldChampionsCupKnockoutPanel);

  fc::Node* cup = AddCupPanel(panel, "internationalCupPanel", ui.internationalCupRankCountryCompetitionText);
  // The two layouts lie in one tab under a common title, each with its own stage buttons. Both
  // start hidden, so the component has to show the one that fits the chosen continent.
  ui.internationalCupEuropeRankPanel = Hidden(kit.Box(*cup, "internationalCupEuropeRankPanel", "column"));
  AddCupStages(*ui.internationalCupEuropeRankPanel, ui.internationalCupEuropeAllPanels,
               {&ui.internationalCupEuropeTeamNameTexts, &ui.internationalCupEuropeTeamScoreTexts,
                {{&ui.internationalCupEuropeFirstRoundTeamNameText, &ui.internationalCupEuropeFirstRoundTeamGoalsText},
                 {&ui.internationalCupEuropeSecondRoundTeamNameText, &ui.internationalCupEuropeSecondRoundTeamGoalsText},
                 {&ui.internationalCupEuropeThirdRoundTeamNameText, &ui.internationalCupEuropeThirdRoundTeamGoalsText},
                 {&ui.internationalCupEuropeFourthRoundTeamNameText, &ui.internationalCupEuropeFourthRoundTeamGoalsText}}},
               ui, &R::OpenInternationalCupEuropeGroupStagePanel, &R::OpenInternationalCupEuropeKnockoutPanel);
  ui.internationalCupOtherRankPanel = Hidden(kit.Box(*cup, "internationalCupOtherRankPanel", "column"));
  // Only three rounds are given here, so the tables have 8, 4 and 2 rows and there is no fourth.
  AddCupStages(*ui.internationalCupOtherRankPanel, ui.internationalCupOtherAllPanels,
               {&ui.internationalCupOtherTeamNameTexts, &ui.internationalCupOtherTeamScoreTexts,
                {{&ui.internationalCupOtherFirstRoundTeamNameText, &ui.internationalCupOtherFirstRoundTeamGoalsText},
                 {&ui.internationalCupOtherSecondRoundTeamNameText, &ui.internationalCupOtherSecondRoundTeamGoalsText},
                 {&ui.internationalCupOtherThirdRoundTeamNameText, &ui.internationalCupOtherThirdRoundTeamGoalsText}}},
               ui, &R::OpenInternationalCupOtherGroupStagePanel, &R::OpenInternationalCupOtherKnockoutPanel);

  fc::Node* prelim =
      AddCupPanel(panel, "worldCupPreliminariesPanel", ui.worldCupPreliminariesRankCountryCompetitionText);
  // Three regions stand against four continents in the picker: Asia and Africa share the last one,
  // so a continent index cannot be used as a region index without mapping 3 to 2.
  const std::array<std::pair<Labels*, Labels*>, 3> regions = {
      std::pair{&ui.worldCupPreliminariesEuropeTeamNameTexts, &ui.worldCupPreliminariesEuropeTeamScoreTexts},
      std::pair{&ui.worldCupPreliminariesAmericaTeamNameTexts, &ui.worldCupPreliminariesAmericaTeamScoreTexts},
      std::pair{&ui.worldCupPreliminariesAsiaAndAfricaTeamNameTexts,
                &ui.worldCupPreliminariesAsiaAndAfricaTeamScoreTexts}};
  // Each region is one table of eight pairs with no stage buttons, since no knockout is built for
  // the preliminaries.
  for (int k = 0; k < 3; ++k) {
    fc::Node* region = Hidden(kit.Box(*prelim, "region" + std::to_string(k), "column"));
    AddPair(*region, "groupTable", 8, *regions[k].first, *regions[k].second);
    ui.worldCupPreliminariesAllPanels.push_back(region);
  }

  fc::Node* worldCup = AddCupPanel(panel, "worldCupPanel", ui.worldCupRankCountryCompetitionText);
  AddCupStages(*worldCup, ui.worldCupAllPanels,
               {&ui.worldCupTeamNameTexts, &ui.worldCupTeamScoreTexts,
                {{&ui.worldCupFirstRoundTeamNameText, &ui.worldCupFirstRoundTeamGoalsText},
                 {&ui.worldCupSecondRoundTeamNameText, &ui.worldCupSecondRoundTeamGoalsText},
                 {&ui.worldCupThirdRoundTeamNameText, &ui.worldCupThirdRoundTeamGoalsText},
                 {&ui.worldCupFourthRoundTeamNameText, &ui.worldCupFourthRoundTeamGoalsText}}},
               ui, &R::OpenWorldCupGroupStagePanel, &R::OpenWorldCupKnockoutPanel);
  // Appends tabs 2 to 7 after the two league entries, in the order of kTabTexts. BuildLeaguePanel
  // assigns the list as a whole, so it has to run before this function or these six entries would
  // be lost.
  for (fc::Node* tab : {national, champions, world, cup, prelim, worldCup}) ui.allCompetionPanels.push_back(tab);
}

void BuildCountryPickers(fc::Node& panel, RankingsInterface& ui) {
  // All five pickers share this popup and start hidden inside it, so one of them has to be made
  // visible along with the popup.
  fc::Node* picker = kit.Panel(panel, "selectCountryPanel", "popup");
  ui.selectCountryPanel = picker;
  fc::Node* leagues = Hidden(kit.Box(*picker, "leagueCountries", "grid:6"));
  // 35 buttons, the youth camp included; the button number is the league country index.
  for (int k = 0; k <= 34; ++k)
    kit.Button(*leagues, "country" + std::to_string(k), kCountryNames[k], [&ui, k] { ui.SetLeagueCountryIndex(k); });
  fc::Node* cups = Hidden(kit.Box(*picker, "nationalCupCountries", "grid:6"));
  // The name is taken one further on because the youth camp has no cup: button 0 shows Australia
  // and passes 0, where the league picker passes 1 for it.
  for (int k = 0; k <= 33; ++k)
    kit.Button(*cups, "country" + std::to_string(k), kCountryNames[k + 1], [&ui, k] { ui.SetNationalCupCountryIndex(k); });
  // Replaces the list with its first two entries; the continent pickers are appended below as
  // entries 2, 3 and 4.
  ui.countryPanels = {leagues, cups};
  using Setter = void (RankingsInterface::*)(int);
  // The three lists differ only in node name and setter, so they are built in one loop. Their
  // order here fixes their positions in countryPanels.
  const std::array<std::pair<const char*, Setter>, 3> continents = {
      std::pair{"championsCupContinents", &RankingsInterface::SetInternationalChampionsCupCountryIndex},
      std::pair{"internationalCupContinents", &RankingsInterface::SetInternationalCupCountryIndex},
      std::pair{"preliminariesContinents", &RankingsInterface::SetWorldCupPreliminariesCountryIndex}};
  for (const auto& [name, setter] : continents) {
    fc::Node* list = Hidden(kit.Box(*picker, name, "row"));
    // The setter is captured through a new variable of the same name, because C++17 does not allow
    // a structured binding to be captured directly.
    for (int k = 0; k < 4; ++k)
      kit.Button(*list, "continent" + std::to_string(k), kContinentNames[k], [&ui, setter = setter, k] { (ui.*setter)(k); });
    ui.countryPanels.push_back(list);
  }
}

void BuildHelp(fc::Node& panel, RankingsInterface& ui) {
  fc::Node* help = kit.Panel(panel, "helpPanel", "popup");
  ui.helpPanel = help;
  // The pages start hidden and are stored in reading order, so helpImageIndex can serve as the
  // position in the list.
  for (int k = 0; k < 2; ++k) {
    fc::Node* page = Hidden(kit.Box(*help, "helpPage" + std::to_string(k), "column"));
    kit.Text(*page, "text", kHelpPages[k], 24);
    ui.helpPanelImage.push_back(page);
  }
  fc::Node* buttons = kit.Box(*help, "helpButtons", "row");
  kit.Button(*buttons, "subHelpBtn", "上一页", [&ui] { ui.SubHelpPane(); });
  kit.Button(*buttons, "addHelpBtn", "下一页", [&ui] { ui.AddHelpPanle(); });
  // Closing needs no method of the component: the closer is given the help panel itself.
  kit.Closer(*buttons, "closeHelpBtn", "关闭", help);
}

// The content comes from the information screen's builder, and this screen keeps only the outer
// panel. Its subject is passed through static indices by OpenTeamMemberInformation, not through
// this function.
void BuildDetailPanel(fc::Node& panel, RankingsInterface& ui) {
  fc::Node* detail = kit.Panel(panel, "teamDetailedDataInformationPanel", "dialog");
  information_screen::BuildOtherMember(*detail);
  ui.teamDetailedDataInformationPanel = detail;
}

}  // namespace

// The component is created before the parts, since they all write into its fields. The league
// panel must come before the cup panels because both fill the same tab list.
void Build(fc::Node& parent) {
  fc::Node* panel = kit.Panel(parent, "rankingsInterfacePanel", "screen");
  auto* ui = panel->AddComponent<RankingsInterface>();
  ui->rankingsInterfacePanel = panel;
  BuildTabs(*panel, *ui);
  BuildLeaguePanel(*panel, *ui);
  BuildCupPanels(*panel, *ui);
  BuildDataPanel(*panel, *ui);
  BuildCountryPickers(*panel, *ui);
  BuildHelp(*panel, *ui);
  BuildDetailPanel(*panel, *ui);
}

void BuildDevScreenSet(fc::Node& root) {
  // An existing player is kept, so the development world is built only when none is loaded. This
  // happens before the screen is created, so data is there when it is first shown.
  if (!LoadPlayer::playerCharacter) DevWorld::Build(2022, 1);
  Build(root);
  // Build returns nothing, so the panel is looked up by the name given there.
  fc::Node* rankings = root.FindChild("rankingsInterfacePanel");
  // Sets the one link that Build leaves open, the main screen the back button needs.
  rankings->GetComponent<RankingsInterface>()->gameMainInterfacePanel =
      DevWorld::MainScreen(root, kit, "rankingsBtn", "排行榜", *rankings);
  // Comes last, when the world, the widgets and the link to the main screen are all in place.
  rankings->SetActiveFlag(true);
}

}  // namespace rankings_screen
