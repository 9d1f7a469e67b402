/*
 * Fills the given root with a background image and a card holding an emblem, three texts and a
 * quit button, the card's parts made through one shared kit of button settings.
 */
#include "app/PlaceholderScreen.h"

#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Layout.h"
#include "platform/Node.h"
#include "platform/Runtime.h"
#include "platform/ScreenKit.h"
#include "platform/Text.h"

namespace fc {
namespace {

const Kit kit = Kit().ButtonInk(Color::White()).ButtonSize(32).ButtonFill(Color{0.75f, 0.2f, 0.2f, 1}).ButtonLabelChild("Label");

}  // namespace

void BuildPlaceholderScreen(Node& root) {
  root.AddComponent<Layout>("screen");
  root.AddComponent<Image>("bg/pitch");
  Node* card = kit.Box(root, "Card", "column");
  Fill(*card, Color{1, 1, 1, 0.92f});
  kit.Image(*card, "Emblem", "emblem/1");
  kit.Text(*card, "Title", "足球生涯", 72)->color = Color{0.1f, 0.3f, 0.15f, 1};
  kit.Text(*card, "Message", "游戏正在制作中，敬请期待。", 40)->color = Color{0.2f, 0.2f, 0.2f, 1};
  kit.Text(*card, "Detail", "<color=#2e7d32ff>球场已经画好</color>，球员们还在路上。", 28)->color = Color{0.3f, 0.3f, 0.3f, 1};
  // The callback captures nothing and looks up the current runtime when it runs, so it keeps no
  // pointer to `root` or `card`.
  kit.Button(*card, "QuitButton", "退出游戏", [] { Runtime::Current()->Quit(); });
}

}  // namespace fc
