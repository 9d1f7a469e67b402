#pragma once
// UTF-8 texts counted in characters (code points), as the screens cut names.
#include <cstddef>
#include <string>
#include <string_view>

namespace fc {

size_t Utf8Length(std::string_view text);
// The first n characters (the whole text when it is shorter).
std::string Utf8First(std::string_view text, size_t n);
// The last n characters (the whole text when it is shorter).
std::string Utf8Last(std::string_view text, size_t n);
// The length of the well-formed sequence that starts at text[i], or 0 when
// the bytes there are ill-formed.
size_t Utf8SequenceLength(std::string_view text, size_t i);
// True when the bytes are well-formed UTF-8 (no overlong forms, no surrogates).
bool IsValidUtf8(std::string_view text);
// The bytes with every ill-formed sequence replaced by U+FFFD.
std::string ToValidUtf8(std::string_view text);

}  // namespace fc
