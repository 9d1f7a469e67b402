/*
 * Lays out the national-team tab and hands its panels and career pages to a CountryTeamTab, which
 * does the switching. Build makes the button row and three hidden panels whose texts are fixed
 * here, so no footballer is read. AddRetireButton then extends the user's variant and needs the
 * button row that Build created.
 */
#include "info/CountryTabScreen.h"

#include <string>

#include "info/CountryInformationInterface.h"
#include "info/CountryTeamTab.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/ScreenKit.h"

namespace country_tab_screen {
namespace {

using fc::Hidden;

const fc::Kit kit = fc::Kit().TextSize(22).ButtonSize(22).Ink(fc::Color::Black());


}  // namespace

void Build(fc::Node& node, CountryTeamTab& tab) {
  fc::Node* buttons = kit.Box(node, "countryButtons", "row");
  kit.Button(*buttons, "seasonBtn", "赛季", [&tab] { tab.OpenSeasonPanel(); });
  kit.Button(*buttons, "careerBtn", "生涯", [&tab] { tab.OpenCareerPanel(); });
  kit.Button(*buttons, "honorBtn", "荣誉", [&tab] { tab.OpenHonorPanel(); });
  fc::Node* season = Hidden(kit.Box(node, "seasonPanel", "column"));
  kit.Text(*season, "note", "尚未入选国家队。");
  fc::Node* career = Hidden(kit.Box(node, "careerPanel", "column"));
  fc::Node* pager = kit.Box(*career, "pager", "row");
  kit.Button(*pager, "subPageBtn", "上一页", [&tab] { tab.SubCareerPanel_DatePanel_Panels(); });
  kit.Button(*pager, "addPageBtn", "下一页", [&tab] { tab.AddCareerPanel_DatePanel_Panels(); });
  // The page count is tied to CountryTeamTab, whose forward step stops at index 1; a third page
  // added here could not be reached without changing that method too.
  for (int page = 0; page < 2; ++page) {
    fc::Node* pageNode = Hidden(kit.Box(*career, "page" + std::to_string(page), "column"));
    kit.Text(*pageNode, "note", page == 0 ? "国家队出场：0" : "国家队进球：0");
    // The position in this list is the page index that ShowPage uses. The pages stay out of
    // tab.panels because they are children of the career panel and are switched separately.
    tab.careerPanel_DatePanel_Panels.push_back(pageNode);
  }
  fc::Node* honor = Hidden(kit.Box(node, "honorPanel", "column"));
  kit.Text(*honor, "note", "暂无荣誉");
  tab.seasonPanel = season;
  tab.careerPanel = career;
  tab.honorPanel = honor;
  tab.panels = {season, career, honor};
}

// The row is looked up by the name given in Build, so the two strings must stay the same.
void AddRetireButton(fc::Node& node, CountryInformationInterface& tab) {
  tab.applyForRetirementFromTheCountryTeam = "icon/退";
  tab.applyForCountryTeamResumption = "icon/复";
  fc::Node* button = kit.Button(*node.FindChild("countryButtons"), "retireBtn", "", [&tab] {
    tab.OpenApplyForRetirementFromTheCountryTeamPopupOrOpenApplyForCountryTeamResumptionPopup();
  });
  tab.btnImage = button->AddComponent<fc::Image>(tab.applyForRetirementFromTheCountryTeam);
  tab.applyForRetirementFromTheCountryTeamPopup =
      kit.Question(node, "applyForRetirementFromTheCountryTeamPopup", "确定申请退出国家队吗？",
                   [&tab] { tab.ApplyForRetirementFromTheCountryTeam(); }, 24);
  tab.applyForCountryTeamResumptionPopup =
      kit.Question(node, "applyForCountryTeamResumptionPopup", "确定申请回到国家队吗？",
                   [&tab] { tab.ApplyForCountryTeamResumption(); }, 24);
}

}  // namespace country_tab_screen
