#pragma once
// What the title, creation and career screen sets share: their look (white
// labels on green buttons) and the error panel with its report.
#include <string>

#include "platform/ScreenKit.h"

namespace screen_parts {

inline const fc::Kit kit = fc::Kit().ButtonInk(fc::Color::White()).ButtonFill(fc::Color{0.18f, 0.49f, 0.2f, 1});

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
