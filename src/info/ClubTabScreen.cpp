#include "info/ClubTabScreen.h"

#include <string>

#include "info/ClubInformationInterface.h"
#include "info/ClubRecordTab.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Layout.h"
#include "platform/Node.h"
#include "platform/Text.h"

namespace club_tab_screen {
namespace {

// Captions of the twenty career values, seven, seven and six a page.
const char* const kCareerCaptions[20] = {
    "出场", "进球", "助攻", "黄牌", "红牌", "场均进球", "场均助攻", "场均评分", "射门", "射正",
    "传球", "防守", "丢失球权", "场均射门", "场均射正", "场均传球", "犯规", "场均犯规", "受伤次数", "受伤天数"};
const int kPageStarts[] = {0, 7, 14, 20};
const fc::Color kPaper{0.96f, 0.95f, 0.9f, 1};

fc::Node* AddLayout(fc::Node& parent, const std::string& name, const std::string& kind) {
  fc::Node* node = parent.AddChild(name);
  node->AddComponent<fc::Layout>(kind);
  return node;
}

fc::Text* AddText(fc::Node& parent, const std::string& name, const std::string& text, int size = 22) {
  auto* label = parent.AddChild(name)->AddComponent<fc::Text>(text, size);
  label->color = fc::Color::Black();
  return label;
}

template <class F>
fc::Node* AddButton(fc::Node& parent, const std::string& name, const std::string& label, F onClick) {
  fc::Node* node = parent.AddChild(name);
  node->AddComponent<fc::Button>()->onClick.AddPersistentListener(onClick);
  if (!label.empty()) node->AddComponent<fc::Text>(label, 22);
  return node;
}

fc::Node* Hidden(fc::Node* node) {
  node->SetActiveFlag(false);
  return node;
}

fc::Text* AddField(fc::Node& grid, const std::string& name, const std::string& caption) {
  AddText(grid, name + "Caption", caption, 20);
  return AddText(grid, name, "");
}

void BuildSeason(fc::Node& node, ClubRecordTab& tab) {
  fc::Node* season = Hidden(AddLayout(node, "seasonPanel", "column"));
  tab.seasonPanel = season;
  fc::Node* arrows = AddLayout(*season, "seasonArrows", "row");
  AddButton(*arrows, "subSeasonBtn", "上一赛季", [&tab] { tab.SubSeasonIndex(); });
  tab.seasonTimeText = AddText(*arrows, "seasonTimeText", "", 26);
  AddButton(*arrows, "addSeasonBtn", "下一赛季", [&tab] { tab.AddSeasonIndex(); });
  fc::Node* grid = AddLayout(*season, "seasonFields", "grid:4");
  tab.seasonTeamNameText = AddField(*grid, "seasonTeamNameText", "球队");
  tab.seasonTeamCountryText = AddField(*grid, "seasonTeamCountryText", "国家");
  tab.seasonCompetitionCountText = AddField(*grid, "seasonCompetitionCountText", "出场");
  tab.seasonGoalsText = AddField(*grid, "seasonGoalsText", "进球");
  tab.seasonAssistText = AddField(*grid, "seasonAssistText", "助攻");
  tab.seasonLeagueRankText = AddField(*grid, "seasonLeagueRankText", "联赛排名");
  tab.seasonNationalCupRankText = AddField(*grid, "seasonNationalCupRankText", "国家杯");
  tab.seasonInternationalChampionsCupText = AddField(*grid, "seasonInternationalChampionsCupText", "洲际冠军杯");
  tab.seasonWorldChampionsCupText = AddField(*grid, "seasonWorldChampionsCupText", "世界冠军杯");
  tab.seasonAllYellowCardText = AddField(*grid, "seasonAllYellowCardText", "黄牌");
  tab.seasonCurrentYellowCardText = AddField(*grid, "seasonCurrentYellowCardText", "累计黄牌");
  tab.seasonAllRedCardText = AddField(*grid, "seasonAllRedCardText", "红牌");
  tab.seasonIsSuspensionsText = AddField(*grid, "seasonIsSuspensionsText", "停赛");
}

void BuildCareer(fc::Node& node, ClubRecordTab& tab) {
  fc::Node* career = Hidden(AddLayout(node, "careerPanel", "column"));
  tab.careerPanel = career;
  fc::Node* views = AddLayout(*career, "careerViews", "row");
  AddButton(*views, "careerBtn", "生涯", [&tab] { tab.OpenCareerPanel_CareerPanel(); });
  AddButton(*views, "dateBtn", "数据", [&tab] { tab.OpenCareerPanel_DatePanel(); });
  fc::Node* careerView = Hidden(AddLayout(*career, "careerPanel_CareerPanel", "column"));
  AddText(*careerView, "note", "职业生涯记录见各赛季。");
  tab.careerPanel_CareerPanel = careerView;
  fc::Node* dateView = Hidden(AddLayout(*career, "careerPanel_DatePanel", "column"));
  tab.careerPanel_DatePanel = dateView;
  fc::Node* pager = AddLayout(*dateView, "pager", "row");
  AddButton(*pager, "subPageBtn", "上一页", [&tab] { tab.SubCareerPanel_DatePanel_Panels(); });
  AddButton(*pager, "addPageBtn", "下一页", [&tab] { tab.AddCareerPanel_DatePanel_Panels(); });
  for (int page = 0; page < 3; ++page) {
    fc::Node* pageNode = Hidden(AddLayout(*dateView, "page" + std::to_string(page), "grid:2"));
    for (int i = kPageStarts[page]; i < kPageStarts[page + 1]; ++i)
      tab.careerPanel_DateText.push_back(AddField(*pageNode, "value" + std::to_string(i), kCareerCaptions[i]));
    tab.careerPanel_DatePanel_Panels.push_back(pageNode);
  }
}

}  // namespace

void Build(fc::Node& node, ClubRecordTab& tab) {
  fc::Node* buttons = AddLayout(node, "clubButtons", "row");
  AddButton(*buttons, "seasonBtn", "赛季", [&tab] { tab.OpenSeasonPanel(); });
  AddButton(*buttons, "careerBtn", "生涯", [&tab] { tab.OpenCareerPanel(); });
  AddButton(*buttons, "honorBtn", "荣誉", [&tab] { tab.OpenHonorPanel(); });
  AddButton(*buttons, "contractBtn", "合同", [&tab] { tab.OpenContractrPanel(); });
  BuildSeason(node, tab);
  BuildCareer(node, tab);
  fc::Node* honor = Hidden(AddLayout(node, "honorPanel", "column"));
  AddText(*honor, "note", "暂无荣誉");
  fc::Node* contract = Hidden(AddLayout(node, "contractPanel", "column"));
  AddText(*contract, "note", "青训营球员没有职业合同。");
  tab.honorPanel = honor;
  tab.contractPanel = contract;
  tab.panels = {tab.seasonPanel, tab.careerPanel, honor, contract};
}

void AddRetireButton(fc::Node& node, ClubInformationInterface& tab) {
  tab.applyForRetirementFromTheClub = "icon/退";
  tab.applyForClubResumption = "icon/复";
  fc::Node* buttons = node.FindChild("clubButtons");
  fc::Node* button = AddButton(*buttons, "retireBtn", "", [&tab] {
    tab.OpenApplyForRetirementFromTheClubPopupOrOpenApplyForClubResumptionPopup();
  });
  tab.btnImage = button->AddComponent<fc::Image>(tab.applyForRetirementFromTheClub);
  const struct {
    const char* name;
    const char* question;
    fc::Node** popup;
    bool retire;
  } popups[] = {{"applyForRetirementFromTheClubPopup", "确定申请退出俱乐部吗？", &tab.applyForRetirementFromTheClubPopup, true},
                {"applyForClubResumptionPopup", "确定申请回到俱乐部吗？", &tab.applyForClubResumptionPopup, false}};
  for (const auto& p : popups) {
    fc::Node* popup = Hidden(AddLayout(node, p.name, "popup"));
    popup->AddComponent<fc::Image>("", kPaper);
    AddText(*popup, "question", p.question, 24);
    const bool retire = p.retire;
    AddButton(*popup, "confirmBtn", "确定", [&tab, retire] {
      if (retire) tab.ApplyForRetirementFromTheClub();
      else tab.ApplyForClubResumption();
    });
    AddButton(*popup, "closeBtn", "关闭", [popup] { popup->Hide(); });
    *p.popup = popup;
  }
}

}  // namespace club_tab_screen
