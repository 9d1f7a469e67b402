#include "platform/JsonOut.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "platform/Utf8.h"

namespace fc {

void JsonOut::Separate() {
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  if (!first_.empty()) {
    if (!first_.back()) out_ += ',';
    first_.back() = false;
  }
}

void JsonOut::BeginObject() {
  Separate();
  out_ += '{';
  first_.push_back(true);
}
void JsonOut::EndObject() {
  out_ += '}';
  first_.pop_back();
}
void JsonOut::BeginArray() {
  Separate();
  out_ += '[';
  first_.push_back(true);
}
void JsonOut::EndArray() {
  out_ += ']';
  first_.pop_back();
}

JsonOut& JsonOut::Key(std::string_view key) {
  String(key);
  out_ += ':';
  afterKey_ = true;
  return *this;
}

void JsonOut::String(std::string_view text) {
  Separate();
  std::string valid;
  if (!IsValidUtf8(text)) {
    valid = ToValidUtf8(text);
    text = valid;
  }
  out_ += '"';
  for (char ch : text) {
    unsigned char c = static_cast<unsigned char>(ch);
    switch (c) {
      case '"': out_ += "\\\""; break;
      case '\\': out_ += "\\\\"; break;
      case '\n': out_ += "\\n"; break;
      case '\r': out_ += "\\r"; break;
      case '\t': out_ += "\\t"; break;
      default:
        if (c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out_ += buf;
        } else {
          out_ += ch;
        }
    }
  }
  out_ += '"';
}

void JsonOut::Int(int64_t value) {
  Separate();
  out_ += std::to_string(value);
}

void JsonOut::Number(double value) {
  Separate();
  if (!std::isfinite(value)) {
    out_ += "null";
    return;
  }
  char buf[32];
  // Values that are floats (colours, slider values) print in their shortest
  // float form: 0.2f is "0.2", not "0.200000003".
  float asFloat = static_cast<float>(value);
  auto res = static_cast<double>(asFloat) == value ? std::to_chars(buf, buf + sizeof buf, asFloat)
                                                   : std::to_chars(buf, buf + sizeof buf, value);
  out_.append(buf, res.ptr);
}

void JsonOut::Bool(bool value) {
  Separate();
  out_ += value ? "true" : "false";
}

void JsonOut::Null() {
  Separate();
  out_ += "null";
}

void JsonOut::ColorValue(const Color& c) {
  // Most colours on a screen repeat: the last few are kept written out.
  struct Written {
    Color color;
    std::string text;
  };
  thread_local Written recent[4];
  thread_local int next = 0;
  for (const Written& w : recent) {
    if (!w.text.empty() && w.color == c) {
      Raw(w.text);
      return;
    }
  }
  JsonOut one;
  one.BeginArray();
  one.Number(c.r);
  one.Number(c.g);
  one.Number(c.b);
  one.Number(c.a);
  one.EndArray();
  Raw(one.str());
  recent[next] = {c, one.Take()};
  next = (next + 1) % 4;
}

void JsonOut::Raw(std::string_view json) {
  Separate();
  out_ += json;
}

}  // namespace fc
