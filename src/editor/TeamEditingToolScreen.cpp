/*
 * Builds the club editing page under one root node and wires it to a single tool component. Build
 * adds that component first, and each helper then creates part of the page and stores its nodes in
 * the tool's fields. The buttons hold only the tool and an index, so a click goes straight to one
 * of the tool's handlers. The browser panels and the club tree start inactive, and the tree has to
 * be in place before the tool starts, because the club database is built into it.
 */
#include "editor/TeamEditingToolScreen.h"

#include <string>

#include "editor/TeamEditingToolChooseTeamInterface.h"
#include "editor/TeamEditingToolTeamInformationInterface.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/InputField.h"
#include "platform/Layout.h"
#include "platform/Node.h"
#include "platform/ScreenKit.h"
#include "platform/Text.h"

namespace team_editing_tool_screen {
namespace {

// At namespace scope, so the row template in BuildSearch can use it without a capture after Build
// has returned.
const fc::Kit kit;

using Tool = TeamEditingToolChooseTeamInterface;

// A slot: a button with its caption on the child "Label", blank and disabled
// until the browser fills it.
template <class F>
fc::Node* AddSlot(fc::Node& parent, const std::string& name, F onClick) {
  fc::Node* slot = parent.AddChild(name);
  auto* button = slot->AddComponent<fc::Button>();
  // The handler receives the slot's position, not a club or a country; the tool maps it to
  // whatever the slot currently shows.
  button->onClick.AddPersistentListener(onClick);
  button->interactable = false;
  slot->AddComponent<fc::Image>("", fc::Color{0.9f, 0.93f, 0.97f, 1});
  kit.Text(*slot, "Label", "", 24);
  return slot;
}

// Returns the outer node, so hiding or showing it takes the title and the slots together. Callers
// find the inner box again by the name "slots", so that name must stay the same here and there. An
// empty title adds no title node.
fc::Node* AddPanel(fc::Node& parent, const std::string& name, const std::string& kind, const std::string& title) {
  fc::Node* panel = kit.Box(parent, name, "column");
  if (!title.empty()) kit.Text(*panel, "title", title, 30);
  kit.Box(*panel, "slots", kind);
  panel->SetActiveFlag(false);
  return panel;
}

// The club tree: four continents, their countries, two leagues each.
void BuildClubTree(fc::Node& root, Tool& tool) {
  tool.clubGameObject = root.AddChild("clubGameObject");
  // The bound matches the four entries of Continents(), and the browser's continent buttons use
  // the same indexes, so child 2 of the tree is the continent behind button "continent2".
  for (int c = 0; c < 4; ++c) {
    fc::Node* continent = tool.clubGameObject->AddChild(Tool::Continents()[static_cast<size_t>(c)]);
    for (const char* country : Tool::CountriesOf(c)) {
      fc::Node* countryNode = continent->AddChild(country);
      countryNode->AddChild("次级联赛");
      countryNode->AddChild("顶级联赛");
    }
  }
  // The tree holds data only; the page does not draw it.
  tool.clubGameObject->SetActiveFlag(false);
  tool.nationalGameObject = root.AddChild("nationalGameObject");
  tool.nationalGameObject->SetActiveFlag(false);
  // The builder callback is empty, so the template itself puts nothing on a club's node.
  tool.teamTemplate = fc::NodeTemplate("team", [](fc::Node&) {});
}

void BuildBrowserPanels(fc::Node& root, Tool& tool) {
  tool.clubContinentsPanel = AddPanel(root, "clubContinentsPanel", "row", "大洲");
  fc::Node* continents = tool.clubContinentsPanel->FindChild("slots");
  // The index is captured by value because the loop variable is gone by the time of a click; the
  // tool is captured by reference and must outlive the buttons.
  for (int c = 0; c < 4; ++c)
    kit.Button(*continents, "continent" + std::to_string(c), Tool::Continents()[static_cast<size_t>(c)],
              [&tool, c] { tool.SelectClubContinents(c); });

  tool.clubCountryPanel = AddPanel(root, "clubCountryPanel", "grid:5", "国家");
  // Name, array position and handler argument share one index: slot 7 is "country7", sits at index
  // 7 and calls SelectClubCountry(7).
  for (int k = 0; k < Tool::kCountrySlots; ++k)
    tool.clubCountryGameObject[static_cast<size_t>(k)] = AddSlot(
        *tool.clubCountryPanel->FindChild("slots"), "country" + std::to_string(k), [&tool, k] { tool.SelectClubCountry(k); });

  // The row itself stays active; the two league panels in it are hidden separately.
  fc::Node* leagues = kit.Box(root, "leagues", "row");
  tool.clubTopLeaguePanel = AddPanel(*leagues, "clubTopLeaguePanel", "grid:2", "顶级联赛");
  tool.clubSecondaryLeaguePanel = AddPanel(*leagues, "clubSecondaryLeaguePanel", "grid:2", "次级联赛");
  // Both lists name their slots "team0" to "team15"; the different parents keep them apart.
  for (int k = 0; k < Tool::kLeagueSlots; ++k) {
    tool.clubTopLeagueTeamsGameObject[static_cast<size_t>(k)] = AddSlot(
        *tool.clubTopLeaguePanel->FindChild("slots"), "team" + std::to_string(k), [&tool, k] { tool.SelectClubTopLeague(k); });
    tool.clubSecondaryLeagueTeamsGameObject[static_cast<size_t>(k)] =
        AddSlot(*tool.clubSecondaryLeaguePanel->FindChild("slots"), "team" + std::to_string(k),
                [&tool, k] { tool.SelectClubSecondaryLeague(k); });
  }
  // The national-team browser has no content; the tool only hides it.
  tool.nationalTeamContinentsPanel = AddPanel(root, "nationalTeamContinentsPanel", "row", "");
  tool.nationalTeamCountryPanel = AddPanel(root, "nationalTeamCountryPanel", "row", "");
  tool.nationalTeamType = AddPanel(root, "nationalTeamType", "row", "");
}

void BuildSearch(fc::Node& bar, fc::Node& root, Tool& tool) {
  fc::Text* searchText = kit.Text(bar, "searchNameText", "", 24);
  auto* field = bar.AddChild("searchField")->AddComponent<fc::InputField>();
  field->placeholder = "球员姓名";
  // Typed text reaches the label only when editing ends, not at each key.
  field->onEndEdit.AddPersistentListener([searchText](std::string text) { searchText->text = std::move(text); });
  tool.searchNameText = searchText;
  tool.searchTeamMembersContent = kit.Box(root, "searchTeamMembersContent", "column");
  tool.searchTeamMembersContent->SetActiveFlag(false);
  tool.searchCharacterTemplate =
      fc::NodeTemplate("searchCharacter", [](fc::Node& row) { kit.Text(row, "name", "", 24); });
  // The layout shows the result list after a search; the search itself does not.
  kit.Button(bar, "searchBtn", "搜索", [&tool] {
    tool.SearchTeamsCharacters();
    tool.searchTeamMembersContent->Show();
  });
}

void BuildInformationPanel(fc::Node& root, Tool& tool) {
  // A panel in the page, not a popup: the browser stays usable while it is
  // open, and a club chosen there refills it.
  fc::Node* panel = kit.Panel(root, "teamInformationPanel", "column");
  auto* info = panel->AddComponent<TeamEditingToolTeamInformationInterface>();
  fc::Node* nameRow = kit.Box(*panel, "nameRow", "row");
  kit.Text(*nameRow, "nameCaption", "俱乐部：", 28);
  // Stays blank until the panel's OnShow writes the chosen club's name; the rank label below works
  // the same way.
  info->teamName = kit.Text(*nameRow, "teamName", "", 28);
  fc::Node* rankRow = kit.Box(*panel, "rankRow", "row");
  kit.Text(*rankRow, "rankCaption", "等级：", 28);
  info->teamRank = kit.Text(*rankRow, "teamRank", "", 28);
  kit.Closer(*panel, "closeBtn", "关闭");
  tool.teamInformationPanel = panel;
}

}  // namespace

void Build(fc::Node& root) {
  root.AddComponent<fc::Layout>("screen");
  root.AddComponent<fc::Image>("bg/editor", fc::Color::White());
  auto* tool = root.AddComponent<Tool>();
  fc::Node* bar = kit.Box(root, "toolBar", "row");
  kit.Text(*bar, "title", "俱乐部编辑工具", 36);
  kit.Button(*bar, "openClubBtn", "浏览俱乐部", [tool] { tool->OpenClubContinentsPanel(); });
  BuildSearch(*bar, root, *tool);
  BuildBrowserPanels(root, *tool);
  BuildInformationPanel(root, *tool);
  BuildClubTree(root, *tool);
}

}  // namespace team_editing_tool_screen
