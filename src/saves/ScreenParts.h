#pragma once
// Small builders shared by the title, creation and career screen sets: laid
// out boxes, labels, pictures and buttons, and the error panel's report.
#include <functional>
#include <string>

namespace fc {
class Node;
class Text;
}  // namespace fc

namespace screen_parts {

fc::Node* Box(fc::Node& parent, const std::string& name, const std::string& layout, bool shown = true);
fc::Text* Label(fc::Node& parent, const std::string& name, const std::string& text, int size = 28);
fc::Node* Picture(fc::Node& parent, const std::string& name, const std::string& sprite);
fc::Node* Button(fc::Node& parent, const std::string& name, const std::string& label, std::function<void()> onClick);
// A hidden modal panel with a message label and a close button.
fc::Node* ErrorPanel(fc::Node& parent);

// Puts the message into the first label below the panel and shows it; the
// message also goes to the log.
void ReportError(fc::Node* errorPanel, const std::string& message);

}  // namespace screen_parts
