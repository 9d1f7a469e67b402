#include "offers/EndPanelScreen.h"

#include <string>

#include "offers/EndPanelInterface.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Layout.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "world/DevWorld.h"

namespace end_panel_screen {
namespace {

fc::Node* AddPanel(fc::Node& parent, const std::string& name, const std::string& text) {
  fc::Node* panel = parent.AddChild(name);
  panel->AddComponent<fc::Layout>("column");
  panel->AddChild("text")->AddComponent<fc::Text>(text, 24);
  panel->SetActiveFlag(false);
  return panel;
}

template <class F>
void AddButton(fc::Node& parent, const std::string& name, const std::string& label, F onClick) {
  fc::Node* node = parent.AddChild(name);
  node->AddComponent<fc::Button>()->onClick.AddPersistentListener(onClick);
  node->AddComponent<fc::Text>(label);
}

}  // namespace

fc::Node* Build(fc::Node& parent) {
  fc::Node* panel = parent.AddChild("endPanel");
  panel->AddComponent<fc::Layout>("dialog");
  panel->AddComponent<fc::Image>("", fc::Color{0.96f, 0.95f, 0.9f, 1});
  auto* ui = panel->AddComponent<EndPanelInterface>();
  ui->mainInterfacePanel =
      AddPanel(*panel, "mainInterfacePanel", "青训营生涯即将结束，有三家俱乐部向你发出了职业合同邀约。要看看他们的报价吗？");
  AddButton(*ui->mainInterfacePanel, "AcceptRecommendBtn", "查看报价", [ui] { ui->AcceptRecommendBtn(); });
  AddButton(*ui->mainInterfacePanel, "RejectionRecommendBtn", "拒绝", [ui] { ui->RejectionRecommendBtn(); });
  AddButton(*ui->mainInterfacePanel, "OpenHelpPanel", "帮助", [ui] { ui->OpenHelpPanel(); });
  ui->helpPanel = AddPanel(*panel, "helpPanel",
                           "查看报价后，每一轮谈判、回复和签约都会占用一个时段并消耗体力。拒绝则不再收到这些报价。");
  AddButton(*ui->helpPanel, "CloseBtn", "关闭", [ui] { ui->helpPanel->Hide(); });
  ui->recommendPanel = AddPanel(*panel, "recommendPanel", "合同报价");
  ui->SuccessPanel = AddPanel(*panel, "SuccessPanel", "签约成功");
  ui->failurePanel = AddPanel(*panel, "failurePanel", "你拒绝了所有报价。");
  AddButton(*panel, "CloseBtn", "关闭", [panel] { panel->Hide(); });
  panel->SetActiveFlag(false);
  return panel;
}

void BuildDevScreenSet(fc::Node& root) {
  root.AddComponent<fc::Layout>("screen");
  if (!DevWorld::Root()) DevWorld::Build();
  Build(root)->SetActiveFlag(true);
}

}  // namespace end_panel_screen
