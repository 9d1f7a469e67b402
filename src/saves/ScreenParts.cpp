#include "saves/ScreenParts.h"

#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Layout.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Text.h"

namespace screen_parts {

fc::Node* Box(fc::Node& parent, const std::string& name, const std::string& layout, bool shown) {
  fc::Node* node = parent.AddChild(name);
  node->AddComponent<fc::Layout>(layout);
  node->SetActiveFlag(shown);
  return node;
}

fc::Text* Label(fc::Node& parent, const std::string& name, const std::string& text, int size) {
  return parent.AddChild(name)->AddComponent<fc::Text>(text, size);
}

fc::Node* Picture(fc::Node& parent, const std::string& name, const std::string& sprite) {
  fc::Node* node = parent.AddChild(name);
  node->AddComponent<fc::Image>(sprite);
  return node;
}

fc::Node* Button(fc::Node& parent, const std::string& name, const std::string& label,
                 std::function<void()> onClick) {
  fc::Node* node = parent.AddChild(name);
  node->AddComponent<fc::Image>("", fc::Color{0.18f, 0.49f, 0.2f, 1});
  node->AddComponent<fc::Button>()->onClick.AddPersistentListener(std::move(onClick));
  if (!label.empty()) node->AddComponent<fc::Text>(label)->color = fc::Color::White();
  return node;
}

fc::Node* ErrorPanel(fc::Node& parent) {
  fc::Node* panel = Box(parent, "errorPanel", "dialog", false);
  panel->AddComponent<fc::Image>("", fc::Color{1, 0.95f, 0.95f, 1});
  Label(*panel, "Message", "", 28)->color = fc::Color{0.7f, 0.1f, 0.1f, 1};
  Button(*panel, "CloseBtn", "关闭", [panel] { panel->Hide(); });
  return panel;
}

void ReportError(fc::Node* errorPanel, const std::string& message) {
  fc::Log::Write(message);
  if (errorPanel == nullptr) return;
  auto labels = errorPanel->GetComponentsInChildren<fc::Text>();
  if (!labels.empty()) labels.front()->text = message;
  errorPanel->Show();
}

}  // namespace screen_parts
