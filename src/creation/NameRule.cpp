#include "creation/NameRule.h"

#include "creation/SensitiveStr.h"

namespace name_rule {

size_t Utf16Length(const std::string& text) {
  size_t units = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if ((c & 0xC0) == 0x80) continue;  // continuation byte
    units += c >= 0xF0 ? 2 : 1;
  }
  return units;
}

std::string Trim(const std::string& text) {
  const char* space = " \t\r\n\f\v";
  size_t a = text.find_first_not_of(space);
  if (a == std::string::npos) return "";
  return text.substr(a, text.find_last_not_of(space) - a + 1);
}

std::string Check(const std::string& name) {
  size_t length = Utf16Length(Trim(name));
  if (length < 1 || length > 5) return "名字的长度要在1-5个字符之间";
  if (SensitiveStr::GetHasSensitive(name)) return "包含敏感词";
  return "";
}

}  // namespace name_rule
