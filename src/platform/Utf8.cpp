/*
 * Walks UTF-8 text one sequence at a time, with Utf8SequenceLength deciding what is well formed.
 * Counting and cutting go through Advance, which takes an ill-formed byte as one character, so
 * they finish on any input and never split a well-formed sequence. Validation stops at the first
 * such byte, while ToValidUtf8 replaces it and goes on.
 */
#include "platform/Utf8.h"

namespace fc {
namespace {

size_t Advance(std::string_view text, size_t i) {
  size_t len = Utf8SequenceLength(text, i);
  return i + (len == 0 ? 1 : len);
}

}  // namespace

size_t Utf8SequenceLength(std::string_view text, size_t i) {
  auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  unsigned char c = byte(i);
  if (c < 0x80) return 1;
  size_t need;
  unsigned char lo = 0x80, hi = 0xBF;
  if (c >= 0xC2 && c <= 0xDF) {
    need = 1;
  } else if (c >= 0xE0 && c <= 0xEF) {
    need = 2;
    // After E0 a second byte below A0 would be an overlong form; after ED one above 9F would be a
    // surrogate.
    if (c == 0xE0) lo = 0xA0;
    if (c == 0xED) hi = 0x9F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    need = 3;
    if (c == 0xF0) lo = 0x90;
    // F4 90 and above would pass U+10FFFF, the last code point.
    if (c == 0xF4) hi = 0x8F;
  } else {
    return 0;
  }
  if (i + need >= text.size()) return 0;  // the text ends inside the sequence
  unsigned char second = byte(i + 1);
  if (second < lo || second > hi) return 0;
  for (size_t k = 2; k <= need; ++k)
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
  return need + 1;
}

size_t Utf8Length(std::string_view text) {
  size_t count = 0;
  for (size_t i = 0; i < text.size(); i = Advance(text, i)) ++count;
  return count;
}

std::string Utf8First(std::string_view text, size_t n) {
  size_t i = 0;
  for (size_t count = 0; i < text.size() && count < n; ++count) i = Advance(text, i);
  return std::string(text.substr(0, i));
}

std::string Utf8Last(std::string_view text, size_t n) {
  size_t total = Utf8Length(text);
  if (total <= n) return std::string(text);
  size_t i = 0;
  // With 5 characters and n = 2, three are skipped and the rest is returned.
  for (size_t count = 0; count < total - n; ++count) i = Advance(text, i);
  return std::string(text.substr(i));
}

bool IsValidUtf8(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    if (static_cast<unsigned char>(text[i]) < 0x80) {
      ++i;
      continue;
    }
    size_t len = Utf8SequenceLength(text, i);
    if (len == 0) return false;
    i += len;
  }
  return true;
}

std::string ToValidUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    size_t len = Utf8SequenceLength(text, i);
    if (len == 0) {
      // One replacement per byte: a text of only E4 BD gives two.
      out += "\xEF\xBF\xBD";
      ++i;
    } else {
      out.append(text.substr(i, len));
      i += len;
    }
  }
  return out;
}

}  // namespace fc
