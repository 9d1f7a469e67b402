#include "info/CountryTabScreen.h"

#include <string>

#include "info/CountryInformationInterface.h"
#include "info/CountryTeamTab.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Layout.h"
#include "platform/Node.h"
#include "platform/Text.h"

namespace country_tab_screen {
namespace {

const fc::Color kPaper{0.96f, 0.95f, 0.9f, 1};

fc::Node* AddLayout(fc::Node& parent, const std::string& name, const std::string& kind) {
  fc::Node* node = parent.AddChild(name);
  node->AddComponent<fc::Layout>(kind);
  return node;
}

void AddText(fc::Node& parent, const std::string& name, const std::string& text, int size = 22) {
  parent.AddChild(name)->AddComponent<fc::Text>(text, size)->color = fc::Color::Black();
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

}  // namespace

void Build(fc::Node& node, CountryTeamTab& tab) {
  fc::Node* buttons = AddLayout(node, "countryButtons", "row");
  AddButton(*buttons, "seasonBtn", "赛季", [&tab] { tab.OpenSeasonPanel(); });
  AddButton(*buttons, "careerBtn", "生涯", [&tab] { tab.OpenCareerPanel(); });
  AddButton(*buttons, "honorBtn", "荣誉", [&tab] { tab.OpenHonorPanel(); });
  fc::Node* season = Hidden(AddLayout(node, "seasonPanel", "column"));
  AddText(*season, "note", "尚未入选国家队。");
  fc::Node* career = Hidden(AddLayout(node, "careerPanel", "column"));
  fc::Node* pager = AddLayout(*career, "pager", "row");
  AddButton(*pager, "subPageBtn", "上一页", [&tab] { tab.SubCareerPanel_DatePanel_Panels(); });
  AddButton(*pager, "addPageBtn", "下一页", [&tab] { tab.AddCareerPanel_DatePanel_Panels(); });
  for (int page = 0; page < 2; ++page) {
    fc::Node* pageNode = Hidden(AddLayout(*career, "page" + std::to_string(page), "column"));
    AddText(*pageNode, "note", page == 0 ? "国家队出场：0" : "国家队进球：0");
    tab.careerPanel_DatePanel_Panels.push_back(pageNode);
  }
  fc::Node* honor = Hidden(AddLayout(node, "honorPanel", "column"));
  AddText(*honor, "note", "暂无荣誉");
  tab.seasonPanel = season;
  tab.careerPanel = career;
  tab.honorPanel = honor;
  tab.panels = {season, career, honor};
}

void AddRetireButton(fc::Node& node, CountryInformationInterface& tab) {
  tab.applyForRetirementFromTheCountryTeam = "icon/退";
  tab.applyForCountryTeamResumption = "icon/复";
  fc::Node* button = AddButton(*node.FindChild("countryButtons"), "retireBtn", "", [&tab] {
    tab.OpenApplyForRetirementFromTheCountryTeamPopupOrOpenApplyForCountryTeamResumptionPopup();
  });
  tab.btnImage = button->AddComponent<fc::Image>(tab.applyForRetirementFromTheCountryTeam);
  const struct {
    const char* name;
    const char* question;
    fc::Node** popup;
    bool retire;
  } popups[] = {{"applyForRetirementFromTheCountryTeamPopup", "确定申请退出国家队吗？",
                 &tab.applyForRetirementFromTheCountryTeamPopup, true},
                {"applyForCountryTeamResumptionPopup", "确定申请回到国家队吗？",
                 &tab.applyForCountryTeamResumptionPopup, false}};
  for (const auto& p : popups) {
    fc::Node* popup = Hidden(AddLayout(node, p.name, "popup"));
    popup->AddComponent<fc::Image>("", kPaper);
    AddText(*popup, "question", p.question, 24);
    const bool retire = p.retire;
    AddButton(*popup, "confirmBtn", "确定", [&tab, retire] {
      if (retire) tab.ApplyForRetirementFromTheCountryTeam();
      else tab.ApplyForCountryTeamResumption();
    });
    AddButton(*popup, "closeBtn", "关闭", [popup] { popup->Hide(); });
    *p.popup = popup;
  }
}

}  // namespace country_tab_screen
