/*
 * Creates the widgets of the attribute sheets and stores their pointers in the
 * PlayerInformationInterface that later fills them. Build adds the button row, then the five
 * sheets, then the popup if wanted, and last gathers the sheets in ui.panels. Widgets are appended
 * to the lists in ui, so a widget's place in its list is the row number the filling code uses, and
 * a second Build on the same ui would append a second set behind the first. The button callbacks
 * hold ui by reference, so it must live as long as the buttons.
 */
#include "info/PlayerSheetsScreen.h"

#include <string>

#include "info/PlayerInformationInterface.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/ScreenKit.h"
#include "platform/Slider.h"

namespace player_sheets_screen {
namespace {

using fc::Hidden;

const fc::Kit kit = fc::Kit().TextSize(20).ButtonSize(22).Ink(fc::Color::Black());

using Labels = PlayerInformationInterface::Labels;
using Bars = PlayerInformationInterface::Bars;

// A read-only level bar 0..15 whose fill picture takes the row's colour.
fc::Slider* AddBar(fc::Node& row) {
  fc::Node* node = kit.Box(row, "levelSlider", "column", 160);
  auto* bar = node->AddComponent<fc::Slider>();
  bar->minValue = 0;
  // The range ends at 15, the level from which ProgressText reads "FULL", so a full bar and that
  // text go together.
  bar->maxValue = 15;
  // The bar only displays; its value is set by the drawing code.
  bar->interactable = false;
  node->AddChild("fill")->AddComponent<fc::Image>("", fc::Color{0, 1, 0, 1});
  return bar;
}

// Points at the lists inside ui, so that a row built through it lands there directly. It is needed
// only during the AddLevelRow call.
struct RowLists {
  Labels* names;
  Bars* bars;
  Labels* levels;
  Labels* progress;
  Labels* potentials;         // nullptr: the row has none
  Labels* potentialProgress;  // nullptr: the row has none
};

// Pushes one widget to each list given, keeping them in step. The row is returned so the caller
// can append extra labels to it.
fc::Node* AddLevelRow(fc::Node& sheet, int index, const RowLists& lists) {
  fc::Node* row = kit.Box(sheet, "row" + std::to_string(index), "row");
  lists.names->push_back(kit.Text(*row, "name"));
  lists.bars->push_back(AddBar(*row));
  lists.levels->push_back(kit.Text(*row, "level"));
  lists.progress->push_back(kit.Text(*row, "progress", "", 16));
  if (lists.potentials) lists.potentials->push_back(kit.Text(*row, "potential"));
  if (lists.potentialProgress) lists.potentialProgress->push_back(kit.Text(*row, "potentialProgress", "", 16));
  return row;
}

// The sheet starts hidden, like the other four, until OnShow or a sheet button shows it.
void BuildTalent(fc::Node& node, PlayerInformationInterface& ui) {
  fc::Node* sheet = Hidden(kit.Box(node, "talentPanel", "column"));
  ui.talentPanel = sheet;
  for (int i = 0; i < 13; ++i) {
    // Rows 0 to 7 have a potential. Because they come first, the shorter potential lists still
    // share their index with the name list; a row without potential placed among them would shift
    // the rest.
    const bool potential = i < 8;
    fc::Node* row = AddLevelRow(*sheet, i, {&ui.talentPropName, &ui.talentPropLevelSlider, &ui.talentPropLevel,
                                            &ui.talentPropLevelEXP, potential ? &ui.talentMAXPropLevel : nullptr,
                                            potential ? &ui.talentMAXPropLevelEXP : nullptr});
    // Each of the last five rows carries one extra label, and the numbers must match the rows
    // GetTalentProp draws: 8 stamina, 9 weaker foot, 10 positions, 11 and 12 the further
    // positions.
    switch (i) {
      case 8: ui.PhysicalStrengthValueText = kit.Text(*row, "PhysicalStrengthValueText"); break;
      case 9: ui.AntipodalPercentageText = kit.Text(*row, "AntipodalPercentageText"); break;
      case 10: ui.proficientInPositionText = kit.Text(*row, "proficientInPositionText"); break;
      case 11: ui.position2PercentageText = kit.Text(*row, "position2PercentageText"); break;
      case 12: ui.position3PercentageText = kit.Text(*row, "position3PercentageText"); break;
      default: break;
    }
  }
}

void BuildSkill(fc::Node& node, PlayerInformationInterface& ui) {
  fc::Node* sheet = Hidden(kit.Box(node, "skillPanel", "column"));
  ui.skillPanel = sheet;
  // The rows built here set the page length, as GetSkillProp counts the name labels: 10 rows over
  // three pages reach 30 skills.
  for (int i = 0; i < kSkillRows; ++i)
    AddLevelRow(*sheet, i, {&ui.skillPropName, &ui.skillPropLevelSlider, &ui.skillPropLevel, &ui.skillPropLevelEXP,
                            &ui.skillMAXPropLevel, &ui.skillMAXPropLevelEXP});
  fc::Node* pager = kit.Box(*sheet, "pager", "row");
  kit.Button(*pager, "subBtn", "上一页", [&ui] { ui.SubSkillPanel(); });
  kit.Button(*pager, "addBtn", "下一页", [&ui] { ui.AddSkillPanel(); });
}

void BuildMental(fc::Node& node, PlayerInformationInterface& ui) {
  fc::Node* sheet = Hidden(kit.Box(node, "mentalPanel", "column"));
  ui.mentalPanel = sheet;
  // One row for each entry of the table in GetMentalProp; the fifth, index 4, is the attitude row.
  for (int i = 0; i < 5; ++i)
    AddLevelRow(*sheet, i, {&ui.mentalPropName, &ui.mentalPropLevelSlider, &ui.mentalPropLevel,
                            &ui.mentalPropLevelEXP, &ui.mentalMAXPropLevel, &ui.mentalMAXPropLevelEXP});
}

void BuildTrait(fc::Node& node, PlayerInformationInterface& ui) {
  fc::Node* sheet = Hidden(kit.Box(node, "traitPanel", "column"));
  ui.traitPanel = sheet;
  // Trait rows are plain text without bar or level. Their number is the page length by which
  // GetTrait and AddTraitPanel calculate.
  for (int i = 0; i < kTraitRows; ++i) {
    fc::Node* row = kit.Box(*sheet, "row" + std::to_string(i), "row");
    ui.traitName.push_back(kit.Text(*row, "name", "", 22));
    ui.traitCaption.push_back(kit.Text(*row, "caption", "", 18));
  }
  fc::Node* pager = kit.Box(*sheet, "pager", "row");
  kit.Button(*pager, "subBtn", "上一页", [&ui] { ui.SubTraitPanel(); });
  kit.Button(*pager, "addBtn", "下一页", [&ui] { ui.AddTraitPanel(); });
}

void BuildHonor(fc::Node& node, PlayerInformationInterface& ui) {
  fc::Node* sheet = Hidden(kit.Box(node, "honorPanel", "column"));
  ui.honorPanel = sheet;
  kit.Text(*sheet, "note", "暂无荣誉", 24);
  fc::Node* pager = kit.Box(*sheet, "pager", "row");
  kit.Button(*pager, "subBtn", "上一页", [&ui] { ui.SubHonorPanel(); });
  kit.Button(*pager, "addBtn", "下一页", [&ui] { ui.AddHonorPanel(); });
}

// Called only with withRetire; otherwise the popup pointer in ui keeps its nullptr.
void BuildPopup(fc::Node& node, PlayerInformationInterface& ui) {
  fc::Node* popup = kit.Panel(node, "retireFromAFootballTeamPopup", "popup");
  kit.Text(*popup, "text", "退队暂不可用。", 24);
  kit.Closer(*popup, "closeBtn", "关闭");
  ui.retireFromAFootballTeamPopup = popup;
}

}  // namespace

// The callbacks run on a later press, so the buttons can be created before the sheets they open.
void Build(fc::Node& node, PlayerInformationInterface& ui, bool withRetire) {
  fc::Node* buttons = kit.Box(node, "sheetButtons", "row");
  kit.Button(*buttons, "talentBtn", "天赋", [&ui] { ui.OpenTalentPanel(); });
  kit.Button(*buttons, "skillBtn", "技术", [&ui] { ui.OpenSkillPanel(); });
  kit.Button(*buttons, "mentalBtn", "心理", [&ui] { ui.OpenMentalPanel(); });
  kit.Button(*buttons, "traitBtn", "特性", [&ui] { ui.OpenTraitPanel(); });
  kit.Button(*buttons, "honorBtn", "荣誉", [&ui] { ui.OpenHonorPanel(); });
  if (withRetire) kit.Button(*buttons, "retireBtn", "退队", [&ui] { ui.OpenRetireFromAFootballTeamPopup(); });
  BuildTalent(node, ui);
  BuildSkill(node, ui);
  BuildMental(node, ui);
  BuildTrait(node, ui);
  BuildHonor(node, ui);
  if (withRetire) BuildPopup(node, ui);
  // Copies the sheet pointers, so it has to follow the builders that set them. HideSheets walks
  // this list, and a sheet left out would stay visible when another one opens.
  ui.panels = {ui.talentPanel, ui.skillPanel, ui.mentalPanel, ui.traitPanel, ui.honorPanel};
}

}  // namespace player_sheets_screen
