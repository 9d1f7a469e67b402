/*
 * Lays out the club tab's node tree and stores pointers to its pieces in the ClubRecordTab that
 * later switches between them. Build creates the button row and then the season, career, honour
 * and contract panels, each of them hidden, and registers the four in tab.panels. AddRetireButton
 * is a second pass for the user's own tab and has to follow Build, because it finds the button row
 * by its name. The button handlers hold the tab by reference, so the component must live as long
 * as the buttons do.
 */
#include "info/ClubTabScreen.h"

#include <string>

#include "info/ClubInformationInterface.h"
#include "info/ClubRecordTab.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/ScreenKit.h"

namespace club_tab_screen {
namespace {

using fc::Hidden;

const fc::Kit kit = fc::Kit().TextSize(22).ButtonSize(22).Ink(fc::Color::Black());

// Captions of the twenty career values, seven, seven and six a page.
const char* const kCareerCaptions[20] = {
    "出场", "进球", "助攻", "黄牌", "红牌", "场均进球", "场均助攻", "场均评分", "射门", "射正",
    "传球", "防守", "丢失球权", "场均射门", "场均射正", "场均传球", "犯规", "场均犯规", "受伤次数", "受伤天数"};
// Page p holds the values from kPageStarts[p] up to, but not including, kPageStarts[p + 1], so
// page 1 takes 7 to 13. The closing 20 ends the last page and must equal the number of captions,
// or BuildCareer would leave some out or read past the array.
const int kPageStarts[] = {0, 7, 14, 20};

// The season index lives in the tab, so the arrows just forward to it and no season is picked
// here. The value labels are handed to the tab one by one through its public fields.
void BuildSeason(fc::Node& node, ClubRecordTab& tab) {
  fc::Node* season = Hidden(kit.Box(node, "seasonPanel", "column"));
  tab.seasonPanel = season;
  fc::Node* arrows = kit.Box(*season, "seasonArrows", "row");
  kit.Button(*arrows, "subSeasonBtn", "上一赛季", [&tab] { tab.SubSeasonIndex(); });
  tab.seasonTimeText = kit.Text(*arrows, "seasonTimeText", "", 26);
  kit.Button(*arrows, "addSeasonBtn", "下一赛季", [&tab] { tab.AddSeasonIndex(); });
  fc::Node* grid = kit.Box(*season, "seasonFields", "grid:4");
  tab.seasonTeamNameText = kit.GridField(*grid, "seasonTeamNameText", "球队");
  tab.seasonTeamCountryText = kit.GridField(*grid, "seasonTeamCountryText", "国家");
  tab.seasonCompetitionCountText = kit.GridField(*grid, "seasonCompetitionCountText", "出场");
  tab.seasonGoalsText = kit.GridField(*grid, "seasonGoalsText", "进球");
  tab.seasonAssistText = kit.GridField(*grid, "seasonAssistText", "助攻");
  tab.seasonLeagueRankText = kit.GridField(*grid, "seasonLeagueRankText", "联赛排名");
  tab.seasonNationalCupRankText = kit.GridField(*grid, "seasonNationalCupRankText", "国家杯");
  tab.seasonInternationalChampionsCupText = kit.GridField(*grid, "seasonInternationalChampionsCupText", "洲际冠军杯");
  tab.seasonWorldChampionsCupText = kit.GridField(*grid, "seasonWorldChampionsCupText", "世界冠军杯");
  tab.seasonAllYellowCardText = kit.GridField(*grid, "seasonAllYellowCardText", "黄牌");
  tab.seasonCurrentYellowCardText = kit.GridField(*grid, "seasonCurrentYellowCardText", "累计黄牌");
  tab.seasonAllRedCardText = kit.GridField(*grid, "seasonAllRedCardText", "红牌");
  tab.seasonIsSuspensionsText = kit.GridField(*grid, "seasonIsSuspensionsText", "停赛");
}

// Two views share the career panel, a note and the paged statistics. Each is hidden in its own
// right and is absent from tab.panels, so showing careerPanel alone reveals just the row with the
// two view buttons.
void BuildCareer(fc::Node& node, ClubRecordTab& tab) {
  fc::Node* career = Hidden(kit.Box(node, "careerPanel", "column"));
  tab.careerPanel = career;
  fc::Node* views = kit.Box(*career, "careerViews", "row");
  kit.Button(*views, "careerBtn", "生涯", [&tab] { tab.OpenCareerPanel_CareerPanel(); });
  kit.Button(*views, "dateBtn", "数据", [&tab] { tab.OpenCareerPanel_DatePanel(); });
  fc::Node* careerView = Hidden(kit.Box(*career, "careerPanel_CareerPanel", "column"));
  kit.Text(*careerView, "note", "职业生涯记录见各赛季。");
  tab.careerPanel_CareerPanel = careerView;
  fc::Node* dateView = Hidden(kit.Box(*career, "careerPanel_DatePanel", "column"));
  tab.careerPanel_DatePanel = dateView;
  fc::Node* pager = kit.Box(*dateView, "pager", "row");
  kit.Button(*pager, "subPageBtn", "上一页", [&tab] { tab.SubCareerPanel_DatePanel_Panels(); });
  kit.Button(*pager, "addPageBtn", "下一页", [&tab] { tab.AddCareerPanel_DatePanel_Panels(); });
  for (int page = 0; page < 3; ++page) {
    fc::Node* pageNode = Hidden(kit.Box(*dateView, "page" + std::to_string(page), "grid:2"));
    // Labels are appended in caption order across the pages, so careerPanel_DateText[i] belongs to
    // kCareerCaptions[i] whatever page it is on; label 14 is the first one on page 2.
    for (int i = kPageStarts[page]; i < kPageStarts[page + 1]; ++i)
      tab.careerPanel_DateText.push_back(kit.GridField(*pageNode, "value" + std::to_string(i), kCareerCaptions[i]));
    tab.careerPanel_DatePanel_Panels.push_back(pageNode);
  }
}

}  // namespace

void Build(fc::Node& node, ClubRecordTab& tab) {
  fc::Node* buttons = kit.Box(node, "clubButtons", "row");
  kit.Button(*buttons, "seasonBtn", "赛季", [&tab] { tab.OpenSeasonPanel(); });
  kit.Button(*buttons, "careerBtn", "生涯", [&tab] { tab.OpenCareerPanel(); });
  kit.Button(*buttons, "honorBtn", "荣誉", [&tab] { tab.OpenHonorPanel(); });
  kit.Button(*buttons, "contractBtn", "合同", [&tab] { tab.OpenContractrPanel(); });
  BuildSeason(node, tab);
  BuildCareer(node, tab);
  fc::Node* honor = Hidden(kit.Box(node, "honorPanel", "column"));
  kit.Text(*honor, "note", "暂无荣誉");
  fc::Node* contract = Hidden(kit.Box(node, "contractPanel", "column"));
  kit.Text(*contract, "note", "青训营球员没有职业合同。");
  tab.honorPanel = honor;
  tab.contractPanel = contract;
  // BuildSeason and BuildCareer must have run by now, as they set the two pointers read from the
  // tab here.
  tab.panels = {tab.seasonPanel, tab.careerPanel, honor, contract};
}

void AddRetireButton(fc::Node& node, ClubInformationInterface& tab) {
  // Both image names are set before the button is made, because the first of them is also the
  // picture the button starts with.
  tab.applyForRetirementFromTheClub = "icon/退";
  tab.applyForClubResumption = "icon/复";
  fc::Node* buttons = node.FindChild("clubButtons");
  fc::Node* button = kit.Button(*buttons, "retireBtn", "", [&tab] {
    tab.OpenApplyForRetirementFromTheClubPopupOrOpenApplyForClubResumptionPopup();
  });
  // The tab keeps the image component so that it can change the button's face later without
  // searching for the node.
  tab.btnImage = button->AddComponent<fc::Image>(tab.applyForRetirementFromTheClub);
  tab.applyForRetirementFromTheClubPopup = kit.Question(node, "applyForRetirementFromTheClubPopup", "确定申请退出俱乐部吗？",
                                                         [&tab] { tab.ApplyForRetirementFromTheClub(); }, 24);
  tab.applyForClubResumptionPopup = kit.Question(node, "applyForClubResumptionPopup", "确定申请回到俱乐部吗？",
                                                 [&tab] { tab.ApplyForClubResumption(); }, 24);
}

}  // namespace club_tab_screen
