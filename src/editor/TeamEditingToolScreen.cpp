#include "editor/TeamEditingToolScreen.h"

#include <string>

#include "editor/TeamEditingToolChooseTeamInterface.h"
#include "editor/TeamEditingToolTeamInformationInterface.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/InputField.h"
#include "platform/Layout.h"
#include "platform/Node.h"
#include "platform/Text.h"

namespace team_editing_tool_screen {
namespace {

using Tool = TeamEditingToolChooseTeamInterface;

fc::Node* AddLayout(fc::Node& parent, const std::string& name, const std::string& kind) {
  fc::Node* node = parent.AddChild(name);
  node->AddComponent<fc::Layout>(kind);
  return node;
}

fc::Text* AddText(fc::Node& parent, const std::string& name, const std::string& text, int size = 28) {
  return parent.AddChild(name)->AddComponent<fc::Text>(text, size);
}

template <class F>
fc::Node* AddButton(fc::Node& parent, const std::string& name, const std::string& label, F onClick) {
  fc::Node* node = parent.AddChild(name);
  node->AddComponent<fc::Button>()->onClick.AddPersistentListener(onClick);
  if (!label.empty()) node->AddComponent<fc::Text>(label);
  return node;
}

// A slot: a button with its caption on the child "Label", blank and disabled
// until the browser fills it.
template <class F>
fc::Node* AddSlot(fc::Node& parent, const std::string& name, F onClick) {
  fc::Node* slot = parent.AddChild(name);
  auto* button = slot->AddComponent<fc::Button>();
  button->onClick.AddPersistentListener(onClick);
  button->interactable = false;
  slot->AddComponent<fc::Image>("", fc::Color{0.9f, 0.93f, 0.97f, 1});
  AddText(*slot, "Label", "", 24);
  return slot;
}

fc::Node* AddPanel(fc::Node& parent, const std::string& name, const std::string& kind, const std::string& title) {
  fc::Node* panel = AddLayout(parent, name, "column");
  if (!title.empty()) AddText(*panel, "title", title, 30);
  AddLayout(*panel, "slots", kind);
  panel->SetActiveFlag(false);
  return panel;
}

// The club tree: four continents, their countries, two leagues each.
void BuildClubTree(fc::Node& root, Tool& tool) {
  tool.clubGameObject = root.AddChild("clubGameObject");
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
  tool.teamTemplate = fc::NodeTemplate("team", [](fc::Node&) {});
}

void BuildBrowserPanels(fc::Node& root, Tool& tool) {
  tool.clubContinentsPanel = AddPanel(root, "clubContinentsPanel", "row", "大洲");
  fc::Node* continents = tool.clubContinentsPanel->FindChild("slots");
  for (int c = 0; c < 4; ++c)
    AddButton(*continents, "continent" + std::to_string(c), Tool::Continents()[static_cast<size_t>(c)],
              [&tool, c] { tool.SelectClubContinents(c); });

  tool.clubCountryPanel = AddPanel(root, "clubCountryPanel", "grid:5", "国家");
  for (int k = 0; k < Tool::kCountrySlots; ++k)
    tool.clubCountryGameObject[static_cast<size_t>(k)] = AddSlot(
        *tool.clubCountryPanel->FindChild("slots"), "country" + std::to_string(k), [&tool, k] { tool.SelectClubCountry(k); });

  fc::Node* leagues = AddLayout(root, "leagues", "row");
  tool.clubTopLeaguePanel = AddPanel(*leagues, "clubTopLeaguePanel", "grid:2", "顶级联赛");
  tool.clubSecondaryLeaguePanel = AddPanel(*leagues, "clubSecondaryLeaguePanel", "grid:2", "次级联赛");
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
  fc::Text* searchText = AddText(bar, "searchNameText", "", 24);
  auto* field = bar.AddChild("searchField")->AddComponent<fc::InputField>();
  field->placeholder = "球员姓名";
  field->onEndEdit.AddPersistentListener([searchText](std::string text) { searchText->text = std::move(text); });
  tool.searchNameText = searchText;
  tool.searchTeamMembersContent = AddLayout(root, "searchTeamMembersContent", "column");
  tool.searchTeamMembersContent->SetActiveFlag(false);
  tool.searchCharacterTemplate =
      fc::NodeTemplate("searchCharacter", [](fc::Node& row) { AddText(row, "name", "", 24); });
  // The layout shows the result list after a search; the search itself does not.
  AddButton(bar, "searchBtn", "搜索", [&tool] {
    tool.SearchTeamsCharacters();
    tool.searchTeamMembersContent->Show();
  });
}

void BuildInformationPanel(fc::Node& root, Tool& tool) {
  fc::Node* panel = AddLayout(root, "teamInformationPanel", "popup");
  panel->AddComponent<fc::Image>("", fc::Color{0.96f, 0.95f, 0.9f, 1});
  auto* info = panel->AddComponent<TeamEditingToolTeamInformationInterface>();
  fc::Node* nameRow = AddLayout(*panel, "nameRow", "row");
  AddText(*nameRow, "nameCaption", "俱乐部：", 28);
  info->teamName = AddText(*nameRow, "teamName", "", 28);
  fc::Node* rankRow = AddLayout(*panel, "rankRow", "row");
  AddText(*rankRow, "rankCaption", "等级：", 28);
  info->teamRank = AddText(*rankRow, "teamRank", "", 28);
  AddButton(*panel, "closeBtn", "关闭", [panel] { panel->Hide(); });
  panel->SetActiveFlag(false);
  tool.teamInformationPanel = panel;
}

}  // namespace

void Build(fc::Node& root) {
  root.AddComponent<fc::Layout>("screen");
  root.AddComponent<fc::Image>("bg/editor", fc::Color::White());
  auto* tool = root.AddComponent<Tool>();
  fc::Node* bar = AddLayout(root, "toolBar", "row");
  AddText(*bar, "title", "俱乐部编辑工具", 36);
  AddButton(*bar, "openClubBtn", "浏览俱乐部", [tool] { tool->OpenClubContinentsPanel(); });
  BuildSearch(*bar, root, *tool);
  BuildBrowserPanels(root, *tool);
  BuildInformationPanel(root, *tool);
  BuildClubTree(root, *tool);
}

}  // namespace team_editing_tool_screen
