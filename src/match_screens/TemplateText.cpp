/*
 * Expands numbered placeholders in a single pass, so braces inside an inserted value are not
 * expanded again.
 */
#include "match_screens/TemplateText.h"

namespace template_text {

std::string Fill(const std::string& format, const std::vector<std::string>& values) {
  std::string out;
  out.reserve(format.size() + 32);
  for (size_t i = 0; i < format.size(); ++i) {
    if (format[i] == '{') {
      size_t close = format.find('}', i);
      if (close != std::string::npos && close > i + 1) {
        std::string digits = format.substr(i + 1, close - i - 1);
        // Fewer than four digits keeps std::stoul in range: {007} means index 7, while {1000} and
        // {x} are copied as written.
        bool numeric = digits.find_first_not_of("0123456789") == std::string::npos && digits.size() < 4;
        if (numeric) {
          size_t index = std::stoul(digits);
          if (index < values.size()) {
            out += values[index];
            i = close;
            continue;
          }
        }
      }
    }
    out += format[i];
  }
  return out;
}

}  // namespace template_text
