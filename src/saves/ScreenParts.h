#pragma once
// What the title, creation and career screen sets share: their look (white
// labels on green buttons) and the error panel with its report.
#include <functional>
#include <string>

#include "platform/ScreenKit.h"

namespace screen_parts {

inline const fc::Kit kit = fc::Kit().ButtonInk(fc::Color::White()).ButtonFill(fc::Color{0.18f, 0.49f, 0.2f, 1});

// The same look as free functions, for builders not yet written with the kit.
inline fc::Node* Box(fc::Node& parent, const std::string& name, const std::string& layout, bool shown = true) {
  fc::Node* node = kit.Box(parent, name, layout);
  return shown ? node : fc::Hidden(node);
}
inline fc::Text* Label(fc::Node& parent, const std::string& name, const std::string& text, int size = 28) {
  return kit.Text(parent, name, text, size);
}
fc::Node* Picture(fc::Node& parent, const std::string& name, const std::string& sprite);
inline fc::Node* Button(fc::Node& parent, const std::string& name, const std::string& label,
                        std::function<void()> onClick) {
  return kit.Button(parent, name, label, std::move(onClick));
}

// A hidden modal panel with a message label and a close button.
fc::Node* ErrorPanel(fc::Node& parent);

// A hidden modal panel that tells the player how an action went, with a
// message label and a close button.
fc::Node* MessagePanel(fc::Node& parent, const std::string& name);

// Puts the message into the first label below the panel and shows it; the
// message also goes to the log.
void ReportError(fc::Node* errorPanel, const std::string& message);
// The same for a message that is no error: it does not go to the log.
void ShowMessage(fc::Node* panel, const std::string& message);

}  // namespace screen_parts
