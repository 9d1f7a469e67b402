/*
 * Holds the parts of JSON writing and reading that do not depend on the record type; the templates
 * in the header call them for each field. The reader moves one pointer, p_, through the text: a
 * token method expects p_ at the start of its token and leaves it just past the end, or throws
 * through Fail. Whitespace is skipped by the callers, not by the token methods. FromJson checks
 * the UTF-8 of the whole text, then reads the value, then calls End, so a bad tail is found only
 * after the target was changed.
 */
#include "platform/Json.h"

#include <cstring>

#include "platform/Utf8.h"

namespace fc {
namespace {

// The number of bytes follows from the size of the code point; the first byte holds the top bits
// and each later one six bits. U+20AC takes three: E2 82 AC.
void AppendUtf8(std::string& out, uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

void AppendJsonEscape(std::string& out, unsigned char c) {
  switch (c) {
    case '"': out += "\\\""; break;
    case '\\': out += "\\\\"; break;
    case '\n': out += "\\n"; break;
    case '\r': out += "\\r"; break;
    case '\t': out += "\\t"; break;
    case '\b': out += "\\b"; break;
    case '\f': out += "\\f"; break;
    default: {
      static const char kHex[] = "0123456789abcdef";
      out += "\\u00";
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
}

void JsonWriter::String(std::string_view raw) {
  // Texts are kept as UTF-8; anything ill-formed would make the record
  // unreadable, so it is written as U+FFFD instead.
  std::string repaired;
  // s may point into repaired, so repaired must outlive the loop.
  std::string_view s = raw;
  if (!IsValidUtf8(raw)) {
    repaired = ToValidUtf8(raw);
    s = repaired;
  }
  out_ += '"';
  std::size_t run = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c >= 0x20 && c != '"' && c != '\\') continue;
    out_.append(s.substr(run, i - run));
    run = i + 1;
    AppendJsonEscape(out_, c);
  }
  out_.append(s.substr(run));
  out_ += '"';
}

void JsonWriter::Real(double v) {
  // JSON has no NaN or infinity: they are written as 0 and the largest finite value.
  if (std::isnan(v)) v = 0;
  if (std::isinf(v)) v = v > 0 ? std::numeric_limits<double>::max() : std::numeric_limits<double>::lowest();
  char buf[32];
  auto res = std::to_chars(buf, buf + sizeof buf, v);
  out_.append(buf, res.ptr);
}

// Kept apart from the double form so 0.1f is written as 0.1; widened first it would be
// 0.10000000149011612.
void JsonWriter::Real(float v) {
  if (std::isnan(v)) v = 0;
  if (std::isinf(v)) v = v > 0 ? std::numeric_limits<float>::max() : std::numeric_limits<float>::lowest();
  char buf[32];
  auto res = std::to_chars(buf, buf + sizeof buf, v);
  out_.append(buf, res.ptr);
}

// JsonReader::String copies bytes from 0x80 up unexamined and relies on this check having run
// first.
void CheckJsonText(std::string_view text) {
  if (!IsValidUtf8(text)) throw JsonError("text is not valid UTF-8");
}

// The offset is where p_ stands, which is why the number methods put p_ back to the token's start
// before failing on its value.
void JsonReader::Fail(const std::string& problem) const {
  std::string message = problem;
  if (member_) message += std::string(" (member \"") + member_ + "\")";
  message += " at offset " + std::to_string(p_ - begin_);
  throw JsonError(message);
}

void JsonReader::End() {
  SkipSpace();
  if (p_ != end_) Fail("unexpected text after the object");
}

bool JsonReader::TakeNull() {
  if (end_ - p_ >= 4 && std::memcmp(p_, "null", 4) == 0) {
    p_ += 4;
    return true;
  }
  return false;
}

bool JsonReader::Bool() {
  if (end_ - p_ >= 4 && std::memcmp(p_, "true", 4) == 0) {
    p_ += 4;
    return true;
  }
  if (end_ - p_ >= 5 && std::memcmp(p_, "false", 5) == 0) {
    p_ += 5;
    return false;
  }
  Fail("expected true or false");
}

// Scans with q and moves p_ only once the whole token fits the JSON grammar, so a failure points
// at the number's start. A fraction or exponent clears integral, even in 1.0 or 1e3.
std::string_view JsonReader::NumberToken(bool& integral) {
  const char* start = p_;
  const char* q = p_;
  integral = true;
  if (q < end_ && *q == '-') ++q;
  if (q >= end_ || !(*q >= '0' && *q <= '9')) Fail("expected a number");
  // A leading 0 stands alone: 012 gives the token 0 and leaves 12, which the next check for a
  // comma, bracket or end refuses.
  if (*q == '0') {
    ++q;
  } else {
    while (q < end_ && *q >= '0' && *q <= '9') ++q;
  }
  if (q < end_ && *q == '.') {
    integral = false;
    ++q;
    if (q >= end_ || !(*q >= '0' && *q <= '9')) Fail("malformed number");
    while (q < end_ && *q >= '0' && *q <= '9') ++q;
  }
  if (q < end_ && (*q == 'e' || *q == 'E')) {
    integral = false;
    ++q;
    if (q < end_ && (*q == '+' || *q == '-')) ++q;
    if (q >= end_ || !(*q >= '0' && *q <= '9')) Fail("malformed number");
    while (q < end_ && *q >= '0' && *q <= '9') ++q;
  }
  p_ = q;
  return std::string_view(start, q - start);
}

int64_t JsonReader::Integer() {
  if (p_ >= end_ || !(*p_ == '-' || (*p_ >= '0' && *p_ <= '9'))) Fail("expected an integer");
  bool integral;
  const char* start = p_;
  std::string_view token = NumberToken(integral);
  if (!integral) {
    p_ = start;
    Fail("expected an integer");
  }
  int64_t value = 0;
  auto res = std::from_chars(token.data(), token.data() + token.size(), value);
  if (res.ec != std::errc() || res.ptr != token.data() + token.size()) {
    p_ = start;
    Fail("integer out of range");
  }
  return value;
}

double JsonReader::Number() {
  bool integral;
  const char* start = p_;
  std::string_view token = NumberToken(integral);
  double value = 0;
  auto res = std::from_chars(token.data(), token.data() + token.size(), value);
  if (res.ec != std::errc() || !std::isfinite(value)) {
    p_ = start;
    Fail("number out of range");
  }
  return value;
}

float JsonReader::NumberFloat() {
  bool integral;
  const char* start = p_;
  std::string_view token = NumberToken(integral);
  // Parsed directly as a float, so it is rounded once; 1e39 would fit a double but is refused
  // here.
  float value = 0;
  auto res = std::from_chars(token.data(), token.data() + token.size(), value);
  if (res.ec != std::errc() || !std::isfinite(value)) {
    p_ = start;
    Fail("number out of range");
  }
  return value;
}

void JsonReader::String(std::string& out) {
  if (p_ >= end_ || *p_ != '"') Fail("expected a string");
  ++p_;
  out.clear();
  // run marks the start of plain bytes not yet copied; they are appended at an escape or at the
  // closing quote.
  const char* run = p_;
  for (;;) {
    if (p_ >= end_) Fail("unterminated string");
    unsigned char c = static_cast<unsigned char>(*p_);
    if (c == '"') {
      out.append(run, p_);
      ++p_;
      return;
    }
    if (c < 0x20) Fail("control character in a string");
    if (c != '\\') {
      ++p_;
      continue;
    }
    out.append(run, p_);
    ++p_;
    if (p_ >= end_) Fail("unterminated string");
    char e = *p_++;
    switch (e) {
      case '"': out += '"'; break;
      case '\\': out += '\\'; break;
      case '/': out += '/'; break;
      case 'b': out += '\b'; break;
      case 'f': out += '\f'; break;
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      case 't': out += '\t'; break;
      case 'u': {
        auto hex4 = [&]() -> uint32_t {
          if (end_ - p_ < 4) Fail("short \\u escape");
          uint32_t v = 0;
          for (int i = 0; i < 4; ++i) {
            int d = HexDigit(p_[i]);
            if (d < 0) Fail("bad \\u escape");
            v = v * 16 + static_cast<uint32_t>(d);
          }
          p_ += 4;
          return v;
        };
        uint32_t cp = hex4();
        if (cp >= 0xD800 && cp <= 0xDBFF) {
          if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u') Fail("unpaired surrogate");
          p_ += 2;
          uint32_t low = hex4();
          if (low < 0xDC00 || low > 0xDFFF) Fail("unpaired surrogate");
          cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
        } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
          Fail("unpaired surrogate");
        }
        AppendUtf8(out, cp);
        break;
      }
      default: Fail("bad escape in a string");
    }
    run = p_;
  }
}

// The view points into the source text or into key_, and reading another escaped name or skipping
// a string overwrites key_. Record therefore matches the name before it reads the value.
std::string_view JsonReader::Key() {
  if (p_ >= end_ || *p_ != '"') Fail("expected a member name");
  // Fast path: a name without escapes is read in place.
  const char* q = p_ + 1;
  while (q < end_ && *q != '"' && *q != '\\' && static_cast<unsigned char>(*q) >= 0x20) ++q;
  if (q < end_ && *q == '"') {
    std::string_view key(p_ + 1, q - p_ - 1);
    p_ = q + 1;
    return key;
  }
  // Also reached by a name with a control byte or no closing quote, which String then reports.
  String(key_);
  return key_;
}

// Checks the grammar of what it passes over, so a broken unknown member still fails. It calls
// itself for nested values, and Enter refuses more than 200 levels.
void JsonReader::SkipValue() {
  SkipSpace();
  char c = Peek();
  if (c == '{') {
    ++p_;
    Enter();
    SkipSpace();
    if (Peek() == '}') {
      ++p_;
    } else {
      for (;;) {
        SkipSpace();
        Key();
        Expect(':', "expected ':' after a member name");
        SkipValue();
        SkipSpace();
        if (Peek() == ',') {
          ++p_;
          continue;
        }
        Expect('}', "expected ',' or '}' in an object");
        break;
      }
    }
    Leave();
  } else if (c == '[') {
    ++p_;
    Enter();
    SkipSpace();
    if (Peek() == ']') {
      ++p_;
    } else {
      for (;;) {
        SkipValue();
        SkipSpace();
        if (Peek() == ',') {
          ++p_;
          continue;
        }
        Expect(']', "expected ',' or ']' in a list");
        break;
      }
    }
    Leave();
  } else if (c == '"') {
    String(key_);
  } else if (c == 't' || c == 'f') {
    Bool();
  } else if (c == 'n') {
    if (!TakeNull()) Fail("unexpected text");
  } else {
    // Peek gives '\0' at the end of the text, so a missing value lands here and fails as a number.
    bool integral;
    NumberToken(integral);
  }
}

}  // namespace fc
