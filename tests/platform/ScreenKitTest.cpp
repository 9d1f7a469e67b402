// The screen kit: the node trees its builders make, the kit's look applied
// to texts and buttons, and the null-safe setters.
#include <gtest/gtest.h>

#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Layout.h"
#include "platform/Node.h"
#include "platform/ScreenKit.h"
#include "platform/Text.h"

using namespace fc;

namespace {

// Lists the widget kinds of a node in the order its components are attached. Components that are
// not widgets are left out, since the cast gives null for them.
std::vector<std::string> KindsOf(const Node& node) {
  std::vector<std::string> kinds;
  for (const auto& c : node.components())
    if (auto* w = dynamic_cast<const Widget*>(c.get())) kinds.push_back(w->Kind());
  return kinds;
}

TEST(ScreenKit, BuildsBoxesPanelsAndFieldsUnderTheirNames) {
  Node root("root");
  const Kit kit = fc::Kit().TextSize(22).CaptionSize(18).Ink(Color::Black());
  Node* box = kit.Box(root, "bar", "row", 40, 30);
  auto* layout = box->GetComponent<Layout>();
  EXPECT_EQ(layout->kind, "row");
  EXPECT_EQ(layout->width, 40);
  EXPECT_EQ(layout->height, 30);
  EXPECT_TRUE(box->activeSelf());

  // A popup panel starts hidden and gets a paper background; passing nullopt, as for the page
  // below, leaves the image out.
  Node* panel = kit.Panel(root, "helpPanel", "popup");
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(KindsOf(*panel), (std::vector<std::string>{"layout", "image"}));
  EXPECT_EQ(panel->GetComponent<Image>()->color, kPaper);
  EXPECT_EQ(KindsOf(*kit.Panel(root, "page", "column", std::nullopt)), std::vector<std::string>{"layout"});

  // Field returns the value's text, named by the last argument; the caption is a child of the row
  // and has its own size.
  Text* value = kit.Field(root, "ageRow", "年龄", "age");
  EXPECT_EQ(value->node()->name(), "age");
  EXPECT_EQ(value->fontSize, 22);
  Text* caption = root.FindChild("ageRow")->FindChild("caption")->GetComponent<Text>();
  EXPECT_EQ(caption->text, "年龄");
  EXPECT_EQ(caption->fontSize, 18);
  EXPECT_EQ(caption->color, Color::Black());

  // A fresh root, so the count shows that GridField adds two cells straight to the grid, with no
  // row node around them.
  Node grid("grid");
  Text* cell = kit.GridField(grid, "playerName", "姓名");
  ASSERT_EQ(grid.children().size(), 2u);
  EXPECT_EQ(grid.children()[0]->name(), "playerNameCaption");
  EXPECT_EQ(cell->node()->name(), "playerName");
  EXPECT_EQ(cell->text, "");

  // The returned image sits on an inner node called sprite, one level below the node that holds
  // the stack layout.
  Image* picture = kit.Picture(root, "portrait", "portrait/3", 64, 64);
  EXPECT_EQ(picture->node()->name(), "sprite");
  EXPECT_EQ(picture->node()->parent()->GetComponent<Layout>()->kind, "stack");
}

TEST(ScreenKit, ButtonsCarryTheKitsLookAndRunTheirListener) {
  Node root("root");
  int presses = 0;
  const Kit plain;
  Node* bare = plain.Button(root, "iconBtn", "", [&presses] { ++presses; });
  EXPECT_EQ(KindsOf(*bare), std::vector<std::string>{"button"});
  EXPECT_TRUE(bare->GetComponent<Button>()->Press());
  EXPECT_EQ(presses, 1);

  const Kit filled = Kit().ButtonSize(24).ButtonInk(Color::White()).ButtonFill(Color::Red());
  Node* full = filled.Button(root, "okBtn", "确定", [] {}, "icon/ball");
  // The order matters when looking images up: the fill comes first and the icon second, which is
  // why the icon is read at index 1.
  EXPECT_EQ(KindsOf(*full), (std::vector<std::string>{"image", "button", "image", "text"}));
  EXPECT_EQ(full->GetComponent<Text>()->fontSize, 24);
  EXPECT_EQ(full->GetComponent<Text>()->color, Color::White());
  EXPECT_EQ(full->GetComponents<Image>()[1]->sprite, "icon/ball");

  Node* child = plain.ButtonLabelChild("Label").Button(root, "childBtn", "返回", [] {});
  EXPECT_EQ(KindsOf(*child), std::vector<std::string>{"button"});
  EXPECT_EQ(child->FindChild("Label")->GetComponent<Text>()->text, "返回");

  Node* panel = plain.Panel(root, "popup", "popup");
  panel->SetActiveFlag(true);
  Node* inner = plain.Box(*panel, "buttons", "row");
  plain.Closer(*inner, "closeBtn", "关闭", panel)->GetComponent<Button>()->Press();
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_TRUE(inner->activeSelf());
  // The button is pressed while its panel is hidden, and its listener still runs: it shows the
  // panel and hides the last argument.
  plain.Opener(*inner, "openBtn", "打开", panel, inner)->GetComponent<Button>()->Press();
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_FALSE(inner->activeSelf());
}

TEST(ScreenKit, SettersIgnoreMissingWidgets) {
  SetText(nullptr, "x");
  SetShown(nullptr, true);
  SetSprite(nullptr, "icon/x");
  Node node("n");
  Text* label = node.AddComponent<Text>("old");
  std::vector<Text*> labels = {label, nullptr};
  SetText(At(labels, 0), "new");
  SetText(At(labels, 1), "none");
  // Index 5 lies past the two entries, so At has to check the range and SetText has to accept what
  // it gives back.
  SetText(At(labels, 5), "none");
  EXPECT_EQ(label->text, "new");
  SetShown(&node, false);
  EXPECT_FALSE(node.activeSelf());
}

}  // namespace
