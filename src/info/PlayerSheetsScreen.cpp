#include "info/PlayerSheetsScreen.h"

#include <string>

#include "info/PlayerInformationInterface.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Layout.h"
#include "platform/Node.h"
#include "platform/Slider.h"
#include "platform/Text.h"

namespace player_sheets_screen {
namespace {

using Labels = PlayerInformationInterface::Labels;
using Bars = PlayerInformationInterface::Bars;

fc::Node* AddLayout(fc::Node& parent, const std::string& name, const std::string& kind, int width = 0) {
  fc::Node* node = parent.AddChild(name);
  node->AddComponent<fc::Layout>(kind)->width = width;
  return node;
}

fc::Text* AddText(fc::Node& parent, const std::string& name, int size = 20) {
  auto* label = parent.AddChild(name)->AddComponent<fc::Text>("", size);
  label->color = fc::Color::Black();
  return label;
}

template <class F>
fc::Node* AddButton(fc::Node& parent, const std::string& name, const std::string& label, F onClick) {
  fc::Node* node = parent.AddChild(name);
  node->AddComponent<fc::Button>()->onClick.AddPersistentListener(onClick);
  node->AddComponent<fc::Text>(label, 22);
  return node;
}

fc::Node* Hidden(fc::Node* node) {
  node->SetActiveFlag(false);
  return node;
}

// A read-only level bar 0..15 whose fill picture takes the row's colour.
fc::Slider* AddBar(fc::Node& row) {
  fc::Node* node = AddLayout(row, "levelSlider", "column", 160);
  auto* bar = node->AddComponent<fc::Slider>();
  bar->minValue = 0;
  bar->maxValue = 15;
  bar->interactable = false;
  node->AddChild("fill")->AddComponent<fc::Image>("", fc::Color{0, 1, 0, 1});
  return bar;
}

struct RowLists {
  Labels* names;
  Bars* bars;
  Labels* levels;
  Labels* progress;
  Labels* potentials;         // nullptr: the row has none
  Labels* potentialProgress;  // nullptr: the row has none
};

fc::Node* AddLevelRow(fc::Node& sheet, int index, const RowLists& lists) {
  fc::Node* row = AddLayout(sheet, "row" + std::to_string(index), "row");
  lists.names->push_back(AddText(*row, "name"));
  lists.bars->push_back(AddBar(*row));
  lists.levels->push_back(AddText(*row, "level"));
  lists.progress->push_back(AddText(*row, "progress", 16));
  if (lists.potentials) lists.potentials->push_back(AddText(*row, "potential"));
  if (lists.potentialProgress) lists.potentialProgress->push_back(AddText(*row, "potentialProgress", 16));
  return row;
}

void BuildTalent(fc::Node& node, PlayerInformationInterface& ui) {
  fc::Node* sheet = Hidden(AddLayout(node, "talentPanel", "column"));
  ui.talentPanel = sheet;
  for (int i = 0; i < 13; ++i) {
    const bool potential = i < 8;
    fc::Node* row = AddLevelRow(*sheet, i, {&ui.talentPropName, &ui.talentPropLevelSlider, &ui.talentPropLevel,
                                            &ui.talentPropLevelEXP, potential ? &ui.talentMAXPropLevel : nullptr,
                                            potential ? &ui.talentMAXPropLevelEXP : nullptr});
    switch (i) {
      case 8: ui.PhysicalStrengthValueText = AddText(*row, "PhysicalStrengthValueText"); break;
      case 9: ui.AntipodalPercentageText = AddText(*row, "AntipodalPercentageText"); break;
      case 10: ui.proficientInPositionText = AddText(*row, "proficientInPositionText"); break;
      case 11: ui.position2PercentageText = AddText(*row, "position2PercentageText"); break;
      case 12: ui.position3PercentageText = AddText(*row, "position3PercentageText"); break;
      default: break;
    }
  }
}

void BuildSkill(fc::Node& node, PlayerInformationInterface& ui) {
  fc::Node* sheet = Hidden(AddLayout(node, "skillPanel", "column"));
  ui.skillPanel = sheet;
  for (int i = 0; i < kSkillRows; ++i)
    AddLevelRow(*sheet, i, {&ui.skillPropName, &ui.skillPropLevelSlider, &ui.skillPropLevel, &ui.skillPropLevelEXP,
                            &ui.skillMAXPropLevel, &ui.skillMAXPropLevelEXP});
  fc::Node* pager = AddLayout(*sheet, "pager", "row");
  AddButton(*pager, "subBtn", "上一页", [&ui] { ui.SubSkillPanel(); });
  AddButton(*pager, "addBtn", "下一页", [&ui] { ui.AddSkillPanel(); });
}

void BuildMental(fc::Node& node, PlayerInformationInterface& ui) {
  fc::Node* sheet = Hidden(AddLayout(node, "mentalPanel", "column"));
  ui.mentalPanel = sheet;
  for (int i = 0; i < 5; ++i)
    AddLevelRow(*sheet, i, {&ui.mentalPropName, &ui.mentalPropLevelSlider, &ui.mentalPropLevel,
                            &ui.mentalPropLevelEXP, &ui.mentalMAXPropLevel, &ui.mentalMAXPropLevelEXP});
}

void BuildTrait(fc::Node& node, PlayerInformationInterface& ui) {
  fc::Node* sheet = Hidden(AddLayout(node, "traitPanel", "column"));
  ui.traitPanel = sheet;
  for (int i = 0; i < kTraitRows; ++i) {
    fc::Node* row = AddLayout(*sheet, "row" + std::to_string(i), "row");
    ui.traitName.push_back(AddText(*row, "name", 22));
    ui.traitCaption.push_back(AddText(*row, "caption", 18));
  }
  fc::Node* pager = AddLayout(*sheet, "pager", "row");
  AddButton(*pager, "subBtn", "上一页", [&ui] { ui.SubTraitPanel(); });
  AddButton(*pager, "addBtn", "下一页", [&ui] { ui.AddTraitPanel(); });
}

void BuildHonor(fc::Node& node, PlayerInformationInterface& ui) {
  fc::Node* sheet = Hidden(AddLayout(node, "honorPanel", "column"));
  ui.honorPanel = sheet;
  auto* note = sheet->AddChild("note")->AddComponent<fc::Text>("暂无荣誉", 24);
  note->color = fc::Color::Black();
  fc::Node* pager = AddLayout(*sheet, "pager", "row");
  AddButton(*pager, "subBtn", "上一页", [&ui] { ui.SubHonorPanel(); });
  AddButton(*pager, "addBtn", "下一页", [&ui] { ui.AddHonorPanel(); });
}

void BuildPopup(fc::Node& node, PlayerInformationInterface& ui) {
  fc::Node* popup = Hidden(AddLayout(node, "retireFromAFootballTeamPopup", "popup"));
  popup->AddComponent<fc::Image>("", fc::Color{0.96f, 0.95f, 0.9f, 1});
  auto* text = popup->AddChild("text")->AddComponent<fc::Text>("退队暂不可用。", 24);
  text->color = fc::Color::Black();
  AddButton(*popup, "closeBtn", "关闭", [popup] { popup->Hide(); });
  ui.retireFromAFootballTeamPopup = popup;
}

}  // namespace

void Build(fc::Node& node, PlayerInformationInterface& ui, bool withRetire) {
  fc::Node* buttons = AddLayout(node, "sheetButtons", "row");
  AddButton(*buttons, "talentBtn", "天赋", [&ui] { ui.OpenTalentPanel(); });
  AddButton(*buttons, "skillBtn", "技术", [&ui] { ui.OpenSkillPanel(); });
  AddButton(*buttons, "mentalBtn", "心理", [&ui] { ui.OpenMentalPanel(); });
  AddButton(*buttons, "traitBtn", "特性", [&ui] { ui.OpenTraitPanel(); });
  AddButton(*buttons, "honorBtn", "荣誉", [&ui] { ui.OpenHonorPanel(); });
  if (withRetire) AddButton(*buttons, "retireBtn", "退队", [&ui] { ui.OpenRetireFromAFootballTeamPopup(); });
  BuildTalent(node, ui);
  BuildSkill(node, ui);
  BuildMental(node, ui);
  BuildTrait(node, ui);
  BuildHonor(node, ui);
  if (withRetire) BuildPopup(node, ui);
  ui.panels = {ui.talentPanel, ui.skillPanel, ui.mentalPanel, ui.traitPanel, ui.honorPanel};
}

}  // namespace player_sheets_screen
