#pragma once
// The rule for every typed name of the wizard: 1 to 5 characters after
// trimming, no control or invisible format character, and no banned fragment. Answers the message to show, "" when the
// name is accepted; a refused name is to be emptied.
#include <string>

namespace name_rule {

// Length in 16-bit units, as the name rule counts.
size_t Utf16Length(const std::string& text);
std::string Trim(const std::string& text);
// The message for a name, or "" when it stands.
std::string Check(const std::string& name);

}  // namespace name_rule
