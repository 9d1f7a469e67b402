/*
 * Builds the error and message dialogs and fills them later: both makers create a Message label,
 * which ShowMessage finds again by searching the panel, so no label pointer has to be kept.
 */
#include "slot_screens/ScreenParts.h"

#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Text.h"

namespace screen_parts {

fc::Node* ErrorPanel(fc::Node& parent) {
  fc::Node* panel = kit.Panel(parent, "errorPanel", "dialog", fc::Color{1, 0.95f, 0.95f, 1});
  kit.Text(*panel, "Message", "", 28)->color = fc::Color{0.7f, 0.1f, 0.1f, 1};
  kit.Closer(*panel, "CloseBtn", "关闭");
  return panel;
}

fc::Node* MessagePanel(fc::Node& parent, const std::string& name) {
  fc::Node* panel = kit.Panel(parent, name, "dialog");
  kit.Text(*panel, "Message", "", 28);
  kit.Closer(*panel, "CloseBtn", "知道了");
  return panel;
}

void ShowMessage(fc::Node* panel, const std::string& message) {
  if (panel == nullptr) return;
  // Message is created before the close button, so that it comes first in this search.
  auto labels = panel->GetComponentsInChildren<fc::Text>();
  if (!labels.empty()) labels.front()->text = message;
  panel->Show();
}

void ReportError(fc::Node* errorPanel, const std::string& message) {
  // Logged before the panel is checked, so a null panel still leaves the message in the log.
  fc::Log::Write(message);
  ShowMessage(errorPanel, message);
}

}  // namespace screen_parts
