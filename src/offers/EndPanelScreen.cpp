/*
 * Builds a compact invitation dialog and wires its buttons to an EndPanelInterface on the outer
 * panel. The five inner panels are stored in that component, whose OnShow decides which one
 * appears. The offers panel here holds only a caption.
 */
#include "offers/EndPanelScreen.h"

#include <string>

#include "offers/EndPanelInterface.h"
#include "platform/Layout.h"
#include "platform/Node.h"
#include "platform/ScreenKit.h"
#include "world/DevWorld.h"

namespace end_panel_screen {
namespace {

const fc::Kit kit = fc::Kit().TextSize(24);

}  // namespace

// The button callbacks keep a raw pointer to the component, so they rely on it living as long as
// the buttons inside its panel.
fc::Node* Build(fc::Node& parent) {
  fc::Node* panel = kit.Panel(parent, "endPanel", "dialog");
  auto* ui = panel->AddComponent<EndPanelInterface>();
  ui->mainInterfacePanel = kit.Panel(*panel, "mainInterfacePanel", "column", std::nullopt);
  kit.Text(*ui->mainInterfacePanel, "text", "青训营生涯即将结束，有三家俱乐部向你发出了职业合同邀约。要看看他们的报价吗？");
  kit.Button(*ui->mainInterfacePanel, "AcceptRecommendBtn", "查看报价", [ui] { ui->AcceptRecommendBtn(); });
  kit.Button(*ui->mainInterfacePanel, "RejectionRecommendBtn", "拒绝", [ui] { ui->RejectionRecommendBtn(); });
  kit.Button(*ui->mainInterfacePanel, "OpenHelpPanel", "帮助", [ui] { ui->OpenHelpPanel(); });
  ui->helpPanel = kit.Panel(*panel, "helpPanel", "column", std::nullopt);
  kit.Text(*ui->helpPanel, "text", "查看报价后，每一轮谈判、回复和签约都会占用一个时段并消耗体力。拒绝则不再收到这些报价。");
  kit.Closer(*ui->helpPanel, "CloseBtn", "关闭");
  ui->recommendPanel = kit.Panel(*panel, "recommendPanel", "column", std::nullopt);
  kit.Text(*ui->recommendPanel, "text", "合同报价");
  ui->SuccessPanel = kit.Panel(*panel, "SuccessPanel", "column", std::nullopt);
  kit.Text(*ui->SuccessPanel, "text", "签约成功");
  ui->failurePanel = kit.Panel(*panel, "failurePanel", "column", std::nullopt);
  kit.Text(*ui->failurePanel, "text", "你拒绝了所有报价。");
  // This closer belongs to the outer panel, so it does not depend on which inner panel is shown.
  kit.Closer(*panel, "CloseBtn", "关闭");
  return panel;
}

void BuildDevScreenSet(fc::Node& root) {
  root.AddComponent<fc::Layout>("screen");
  if (!DevWorld::Root()) DevWorld::Build();
  // Build returns the panel hidden, so the set has to switch it on itself.
  Build(root)->SetActiveFlag(true);
}

}  // namespace end_panel_screen
