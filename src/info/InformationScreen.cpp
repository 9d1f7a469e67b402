#include "info/InformationScreen.h"

#include <string>

#include "info/ClubInformationInterface.h"
#include "info/ClubTabScreen.h"
#include "info/CountryInformationInterface.h"
#include "info/CountryTabScreen.h"
#include "info/InformationInterface.h"
#include "info/OtherMemberClubInformationInterface.h"
#include "info/OtherMemberCountryInformationInterface.h"
#include "info/OtherMemberInformationInterface.h"
#include "info/OtherMemberPlayerInformationInterface.h"
#include "info/PlayerInformationInterface.h"
#include "info/PlayerSheetsScreen.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Layout.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "world/DevWorld.h"
#include "world/LoadPlayer.h"

namespace information_screen {
namespace {

constexpr int kPortraits = 20;
const fc::Color kPaper{0.96f, 0.95f, 0.9f, 1};

fc::Node* AddLayout(fc::Node& parent, const std::string& name, const std::string& kind, int width = 0) {
  fc::Node* node = parent.AddChild(name);
  node->AddComponent<fc::Layout>(kind)->width = width;
  return node;
}

fc::Text* AddText(fc::Node& parent, const std::string& name, const std::string& text, int size = 24) {
  auto* label = parent.AddChild(name)->AddComponent<fc::Text>(text, size);
  label->color = fc::Color::Black();
  return label;
}

template <class F>
fc::Node* AddButton(fc::Node& parent, const std::string& name, const std::string& label, F onClick) {
  fc::Node* node = parent.AddChild(name);
  node->AddComponent<fc::Button>()->onClick.AddPersistentListener(onClick);
  if (!label.empty()) node->AddComponent<fc::Text>(label, 24);
  return node;
}

fc::Node* Hidden(fc::Node* node) {
  node->SetActiveFlag(false);
  return node;
}

// One captioned value of the card; returns the value label.
fc::Text* AddField(fc::Node& grid, const std::string& name, const std::string& caption) {
  AddText(grid, name + "Caption", caption, 20);
  return AddText(grid, name, "", 24);
}

void BuildCard(fc::Node& panel, InformationInterface& ui) {
  fc::Node* card = AddLayout(panel, "headerCard", "row");
  fc::Node* portrait = AddLayout(*card, "playerImage", "column", 160);
  ui.playerImage = portrait->AddComponent<fc::Image>("portrait/0");
  fc::Node* grid = AddLayout(*card, "cardFields", "grid:6");
  ui.playerName = AddField(*grid, "playerName", "姓名");
  ui.playerArea = AddField(*grid, "playerArea", "地区");
  ui.playerGrade = AddField(*grid, "playerGrade", "能力");
  ui.playerHeight = AddField(*grid, "playerHeight", "身高");
  ui.playerWeight = AddField(*grid, "playerWeight", "体重");
  ui.playerPosition = AddField(*grid, "playerPosition", "位置");
  ui.playerWeeklyPay = AddField(*grid, "playerWeeklyPay", "周薪");
  ui.footballPlayerValue = AddField(*grid, "footballPlayerValue", "身价");
  ui.playerFansNumber = AddField(*grid, "playerFansNumber", "球迷");
  ui.playerReputation = AddField(*grid, "playerReputation", "声望");
  ui.playerCareerAgentRank = AddField(*grid, "playerCareerAgentRank", "职业经纪人");
  ui.playerBusinessAgentRank = AddField(*grid, "playerBusinessAgentRank", "商业经纪人");
  ui.playerPersonalAgentRank = AddField(*grid, "playerPersonalAgentRank", "私人经纪人");
  ui.teamPositioning = AddField(*grid, "teamPositioning", "队内地位");
  ui.socialStatus = AddField(*grid, "socialStatus", "社会地位");
  ui.age = AddField(*grid, "age", "年龄");
  for (int k = 0; k < kPortraits; ++k) ui.allCharacterImages.push_back("portrait/" + std::to_string(k));
}

// The tabs; `other` builds another footballer's variants, without the
// retire buttons.
void BuildTabs(fc::Node& panel, InformationInterface& ui, bool other) {
  fc::Node* bar = AddLayout(panel, "tabBar", "row");
  AddButton(*bar, "playerTabBtn", "球员", [&ui] { ui.OpenPlayerInformationPanel(); });
  AddButton(*bar, "clubTabBtn", "俱乐部", [&ui] { ui.OpenClubInformationPanel(); });
  AddButton(*bar, "countryTabBtn", "国家队", [&ui] { ui.OpenCountryInformationPanel(); });
  AddButton(*bar, "backBtn", "返回", [&ui] { ui.BackBtn(); });

  fc::Node* player = Hidden(AddLayout(panel, "playerInformationPanel", "column"));
  fc::Node* pager = AddLayout(*player, "pager", "row");
  AddButton(*pager, "subPageBtn", "上一页", [&ui] { ui.SubPlayerInformationPanel(); });
  AddButton(*pager, "addPageBtn", "下一页", [&ui] { ui.AddPlayerInformationPanel(); });
  // Page 0 holds the attribute sheets; page 1 has nothing to show yet.
  fc::Node* sheetsPage = Hidden(AddLayout(*player, "page0", "column"));
  fc::Node* sheets = sheetsPage->AddChild("playerSheets");
  sheets->AddComponent<fc::Layout>("column");
  if (other)
    player_sheets_screen::Build(*sheets, *sheets->AddComponent<OtherMemberPlayerInformationInterface>(), false);
  else
    player_sheets_screen::Build(*sheets, *sheets->AddComponent<PlayerInformationInterface>(), true);
  fc::Node* morePage = Hidden(AddLayout(*player, "page1", "column"));
  AddText(*morePage, "title", "暂无更多信息", 28);
  ui.playerInformationPanels = {sheetsPage, morePage};
  fc::Node* club = Hidden(AddLayout(panel, "clubInformationPanel", "column"));
  if (other) {
    club_tab_screen::Build(*club, *club->AddComponent<OtherMemberClubInformationInterface>());
  } else {
    auto* clubTab = club->AddComponent<ClubInformationInterface>();
    club_tab_screen::Build(*club, *clubTab);
    club_tab_screen::AddRetireButton(*club, *clubTab);
  }
  fc::Node* country = Hidden(AddLayout(panel, "countryInformationPanel", "column"));
  if (other) {
    country_tab_screen::Build(*country, *country->AddComponent<OtherMemberCountryInformationInterface>());
  } else {
    auto* countryTab = country->AddComponent<CountryInformationInterface>();
    country_tab_screen::Build(*country, *countryTab);
    country_tab_screen::AddRetireButton(*country, *countryTab);
  }
  ui.playerInformationPanel = player;
  ui.clubInformationPanel = club;
  ui.countryInformationPanel = country;
  ui.panels = {player, club, country};
}

}  // namespace

void Build(fc::Node& parent) {
  fc::Node* panel = Hidden(AddLayout(parent, "informationPanel", "screen"));
  panel->AddComponent<fc::Image>("", kPaper);
  auto* ui = panel->AddComponent<InformationInterface>();
  ui->informationPanel = panel;
  BuildCard(*panel, *ui);
  BuildTabs(*panel, *ui, false);
}

void BuildOtherMember(fc::Node& detailPanel) {
  auto* ui = detailPanel.AddComponent<OtherMemberInformationInterface>();
  ui->teamDetailedDataInformationPanel = &detailPanel;
  BuildCard(detailPanel, *ui);
  BuildTabs(detailPanel, *ui, true);
}

void BuildDevScreenSet(fc::Node& root) {
  if (!LoadPlayer::playerCharacter) DevWorld::Build(2022, 1);
  Build(root);
  fc::Node* information = root.FindChild("informationPanel");
  fc::Node* main = Hidden(AddLayout(root, "gameMainInterfacePanel", "screen"));
  main->AddComponent<fc::Image>("", kPaper);
  AddText(*main, "title", "主界面（开发用）", 36);
  AddButton(*main, "informationBtn", "球员信息", [main, information] {
    information->Show();
    main->Hide();
  });
  information->GetComponent<InformationInterface>()->gameMainInterfacePanel = main;
  information->SetActiveFlag(true);
}

}  // namespace information_screen
