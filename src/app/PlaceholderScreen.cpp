#include "app/PlaceholderScreen.h"

#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Layout.h"
#include "platform/Node.h"
#include "platform/Runtime.h"
#include "platform/Text.h"

namespace fc {
namespace {

Text* AddLabel(Node& parent, const char* name, const char* text, int size, Color color) {
  auto* label = parent.AddChild(name)->AddComponent<Text>(text, size);
  label->color = color;
  return label;
}

}  // namespace

void BuildPlaceholderScreen(Node& root) {
  root.AddComponent<Layout>("screen");
  root.AddComponent<Image>("bg/pitch");
  Node* card = root.AddChild("Card");
  card->AddComponent<Layout>("column");
  card->AddComponent<Image>("", Color{1, 1, 1, 0.92f});
  card->AddChild("Emblem")->AddComponent<Image>("emblem/1");
  AddLabel(*card, "Title", "足球生涯", 72, Color{0.1f, 0.3f, 0.15f, 1});
  AddLabel(*card, "Message", "游戏正在制作中，敬请期待。", 40, Color{0.2f, 0.2f, 0.2f, 1});
  AddLabel(*card, "Detail", "<color=#2e7d32ff>球场已经画好</color>，球员们还在路上。", 28, Color{0.3f, 0.3f, 0.3f, 1});
  Node* quit = card->AddChild("QuitButton");
  quit->AddComponent<Image>("", Color{0.75f, 0.2f, 0.2f, 1});
  quit->AddComponent<Button>()->onClick.AddPersistentListener([] { Runtime::Current()->Quit(); });
  AddLabel(*quit, "Label", "退出游戏", 32, Color::White());
}

}  // namespace fc
