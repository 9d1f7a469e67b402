#include "creation/NameRule.h"

#include "creation/SensitiveStr.h"
#include "platform/Utf8.h"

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

namespace {

// Characters no name may hold: control characters (NUL, line breaks, tabs,
// ...), the line and paragraph separators, and the invisible format
// characters (zero-width ones, bidirectional marks, embeddings, overrides
// and isolates, the byte order mark, tags, ...), which would break the
// lines the name is shown on or make it read other than it is.
bool IsControlOrFormat(char32_t c) {
  if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return true;
  if (c == 0x00AD || c == 0x061C || c == 0x06DD || c == 0x070F || c == 0x08E2 || c == 0x180E || c == 0xFEFF)
    return true;
  if ((c >= 0x0600 && c <= 0x0605) || (c >= 0x200B && c <= 0x200F) || (c >= 0x2028 && c <= 0x202E) ||
      (c >= 0x2060 && c <= 0x206F) || (c >= 0xFFF9 && c <= 0xFFFB))
    return true;
  if (c == 0x110BD || c == 0x110CD || (c >= 0x13430 && c <= 0x1343F) || (c >= 0x1BCA0 && c <= 0x1BCA3) ||
      (c >= 0x1D173 && c <= 0x1D17A) || c == 0xE0001 || (c >= 0xE0020 && c <= 0xE007F))
    return true;
  return false;
}

// True when every character is one a name may hold; ill-formed bytes are not.
bool PrintableName(const std::string& text) {
  if (!fc::IsValidUtf8(text)) return false;
  for (size_t i = 0; i < text.size();) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t c = length == 1 ? lead : lead & (0xFF >> (length + 1));
    for (size_t k = 1; k < length; ++k) c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    if (IsControlOrFormat(c)) return false;
    i += length;
  }
  return true;
}

}  // namespace

std::string Check(const std::string& name) {
  size_t length = Utf16Length(Trim(name));
  if (length < 1 || length > 5) return "名字的长度要在1-5个字符之间";
  if (!PrintableName(name)) return "名字不能包含换行、控制字符或不可见字符";
  if (SensitiveStr::GetHasSensitive(name)) return "包含敏感词";
  return "";
}

}  // namespace name_rule
