#pragma once
// Fills positional placeholders {0}, {1}, ... of a fixed text with values; a
// placeholder without a value stays as it stands.
#include <string>
#include <vector>

namespace template_text {

std::string Fill(const std::string& format, const std::vector<std::string>& values);

}  // namespace template_text
