/*
 * Builds picture nodes and the error panel from the shared kit, and later fills that panel with a
 * message.
 */
#include "saves/ScreenParts.h"

#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Text.h"

namespace screen_parts {

fc::Node* Picture(fc::Node& parent, const std::string& name, const std::string& sprite) {
  return kit.Image(parent, name, sprite)->node();
}

fc::Node* ErrorPanel(fc::Node& parent) {
  fc::Node* panel = kit.Panel(parent, "errorPanel", "dialog", fc::Color{1, 0.95f, 0.95f, 1});
  // ReportError writes into the first label it finds below the panel, so Message is made before
  // the close button.
  kit.Text(*panel, "Message", "", 28)->color = fc::Color{0.7f, 0.1f, 0.1f, 1};
  kit.Closer(*panel, "CloseBtn", "关闭");
  return panel;
}

void ReportError(fc::Node* errorPanel, const std::string& message) {
  // Logged before the null test, so the message is kept even when there is no panel.
  fc::Log::Write(message);
  if (errorPanel == nullptr) return;
  auto labels = errorPanel->GetComponentsInChildren<fc::Text>();
  if (!labels.empty()) labels.front()->text = message;
  errorPanel->Show();
}

}  // namespace screen_parts
