/*
 * Assembles the whole information screen: the header card, the tab bar and the player, club and
 * national-team panels, each with the component that drives it. Build makes the user's screen, and
 * BuildOtherMember puts the same layout into an existing detail panel with the variants for
 * another footballer. Both go through BuildCard and BuildTabs, which see either screen as an
 * InformationInterface. BuildDevScreenSet wraps the user's screen with a development world and a
 * main screen.
 */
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
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/ScreenKit.h"
#include "world/DevWorld.h"
#include "game/LoadPlayer.h"

namespace information_screen {
namespace {

using fc::Hidden;

// Portraits are numbered from 0, so the valid image indices are 0 to 19; FillCard ignores others.
constexpr int kPortraits = 20;

const fc::Kit kit = fc::Kit().TextSize(24).ButtonSize(24).Ink(fc::Color::Black());

// Only captions and empty value labels are made here; FillCard supplies the values. Every label it
// writes to has to be assigned in this method.
void BuildCard(fc::Node& panel, InformationInterface& ui) {
  fc::Node* card = kit.Box(panel, "headerCard", "row");
  fc::Node* portrait = kit.Box(*card, "playerImage", "column", 160);
  ui.playerImage = portrait->AddComponent<fc::Image>("portrait/0");
  fc::Node* grid = kit.Box(*card, "cardFields", "grid:6");
  ui.playerName = kit.GridField(*grid, "playerName", "姓名");
  ui.playerArea = kit.GridField(*grid, "playerArea", "地区");
  ui.playerGrade = kit.GridField(*grid, "playerGrade", "能力");
  ui.playerHeight = kit.GridField(*grid, "playerHeight", "身高");
  ui.playerWeight = kit.GridField(*grid, "playerWeight", "体重");
  ui.playerPosition = kit.GridField(*grid, "playerPosition", "位置");
  ui.playerWeeklyPay = kit.GridField(*grid, "playerWeeklyPay", "周薪");
  ui.footballPlayerValue = kit.GridField(*grid, "footballPlayerValue", "身价");
  ui.playerFansNumber = kit.GridField(*grid, "playerFansNumber", "球迷");
  ui.playerReputation = kit.GridField(*grid, "playerReputation", "声望");
  ui.playerCareerAgentRank = kit.GridField(*grid, "playerCareerAgentRank", "职业经纪人");
  ui.playerBusinessAgentRank = kit.GridField(*grid, "playerBusinessAgentRank", "商业经纪人");
  ui.playerPersonalAgentRank = kit.GridField(*grid, "playerPersonalAgentRank", "私人经纪人");
  ui.teamPositioning = kit.GridField(*grid, "teamPositioning", "队内地位");
  ui.socialStatus = kit.GridField(*grid, "socialStatus", "社会地位");
  ui.age = kit.GridField(*grid, "age", "年龄");
  // Entry k must be "portrait/k", because FillCard uses the footballer's image index directly as
  // the position in this list.
  for (int k = 0; k < kPortraits; ++k) ui.allCharacterImages.push_back("portrait/" + std::to_string(k));
}

// The tabs; `other` builds another footballer's variants, without the
// retire buttons.
void BuildTabs(fc::Node& panel, InformationInterface& ui, bool other) {
  fc::Node* bar = kit.Box(panel, "tabBar", "row");
  kit.Button(*bar, "playerTabBtn", "球员", [&ui] { ui.OpenPlayerInformationPanel(); });
  kit.Button(*bar, "clubTabBtn", "俱乐部", [&ui] { ui.OpenClubInformationPanel(); });
  kit.Button(*bar, "countryTabBtn", "国家队", [&ui] { ui.OpenCountryInformationPanel(); });
  kit.Button(*bar, "backBtn", "返回", [&ui] { ui.BackBtn(); });

  // The three tab panels start hidden, and so do the pages inside the player tab.
  // InformationInterface::OnShow later reveals the first tab and its first page, so a panel hidden
  // here needs no further setup.
  fc::Node* player = Hidden(kit.Box(panel, "playerInformationPanel", "column"));
  fc::Node* pager = kit.Box(*player, "pager", "row");
  kit.Button(*pager, "subPageBtn", "上一页", [&ui] { ui.SubPlayerInformationPanel(); });
  kit.Button(*pager, "addPageBtn", "下一页", [&ui] { ui.AddPlayerInformationPanel(); });
  // Page 0 holds the attribute sheets; page 1 has nothing to show yet.
  fc::Node* sheetsPage = Hidden(kit.Box(*player, "page0", "column"));
  fc::Node* sheets = kit.Box(*sheetsPage, "playerSheets", "column");
  if (other)
    player_sheets_screen::Build(*sheets, *sheets->AddComponent<OtherMemberPlayerInformationInterface>(), false);
  else
    player_sheets_screen::Build(*sheets, *sheets->AddComponent<PlayerInformationInterface>(), true);
  fc::Node* morePage = Hidden(kit.Box(*player, "page1", "column"));
  kit.Text(*morePage, "title", "暂无更多信息", 28);
  // The order is the paging order: playerInformationIndex 0 shows the sheets and 1 the further
  // page.
  ui.playerInformationPanels = {sheetsPage, morePage};
  fc::Node* club = Hidden(kit.Box(panel, "clubInformationPanel", "column"));
  if (other) {
    club_tab_screen::Build(*club, *club->AddComponent<OtherMemberClubInformationInterface>());
  } else {
    // The pointer keeps its concrete type because Build takes the tab as a ClubRecordTab, while
    // AddRetireButton needs the ClubInformationInterface. Build goes first, as it creates the row
    // the retire button joins.
    auto* clubTab = club->AddComponent<ClubInformationInterface>();
    club_tab_screen::Build(*club, *clubTab);
    club_tab_screen::AddRetireButton(*club, *clubTab);
  }
  fc::Node* country = Hidden(kit.Box(panel, "countryInformationPanel", "column"));
  if (other) {
    country_tab_screen::Build(*country, *country->AddComponent<OtherMemberCountryInformationInterface>());
  } else {
    // The same two steps in the same order as for the club tab, since this retire button also
    // joins a row made by Build.
    auto* countryTab = country->AddComponent<CountryInformationInterface>();
    country_tab_screen::Build(*country, *countryTab);
    country_tab_screen::AddRetireButton(*country, *countryTab);
  }
  ui.playerInformationPanel = player;
  ui.clubInformationPanel = club;
  ui.countryInformationPanel = country;
  // ShowTab hides whatever is in this list before showing one tab, so a new tab has to be added
  // here or it would stay visible behind the others.
  ui.panels = {player, club, country};
}

}  // namespace

// gameMainInterfacePanel is not set here; the caller has to supply it, as BackBtn shows that panel
// when the user leaves.
void Build(fc::Node& parent) {
  fc::Node* panel = kit.Panel(parent, "informationPanel", "screen");
  auto* ui = panel->AddComponent<InformationInterface>();
  ui->informationPanel = panel;
  BuildCard(*panel, *ui);
  BuildTabs(*panel, *ui, false);
}

// No panel is created: the component goes onto the given node, which is also recorded as
// teamDetailedDataInformationPanel. Passing true leaves out the retire buttons.
void BuildOtherMember(fc::Node& detailPanel) {
  auto* ui = detailPanel.AddComponent<OtherMemberInformationInterface>();
  ui->teamDetailedDataInformationPanel = &detailPanel;
  BuildCard(detailPanel, *ui);
  BuildTabs(detailPanel, *ui, true);
}

void BuildDevScreenSet(fc::Node& root) {
  // A world is built only when no user footballer exists, so one that is already loaded is kept.
  if (!LoadPlayer::playerCharacter) DevWorld::Build(2022, 1);
  Build(root);
  fc::Node* information = root.FindChild("informationPanel");
  // Build has to come before this, because the panel is found by name and the main screen is given
  // that node for its button. The node MainScreen returns becomes the place BackBtn goes back to.
  information->GetComponent<InformationInterface>()->gameMainInterfacePanel =
      DevWorld::MainScreen(root, kit, "informationBtn", "球员信息", *information);
  information->SetActiveFlag(true);
}

}  // namespace information_screen
