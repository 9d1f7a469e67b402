/*
 * Builds JSON text front to back in out_, with no check that the calls form a valid order. Every
 * value passes through Separate, which uses one flag in first_ per open container to decide on a
 * comma and afterKey_ to leave it out between a key and its value. Each Begin needs its matching
 * End, and inside an object each value needs a Key before it.
 */
#include "platform/JsonOut.h"

#include <charconv>
#include <cmath>

#include "platform/Json.h"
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
  // The name is written as a string first, so it takes the comma; the flag set afterwards makes
  // the value's Separate skip its own.
  String(key);
  out_ += ':';
  afterKey_ = true;
  return *this;
}

void JsonOut::String(std::string_view text) {
  Separate();
  out_ += '"';
  // Runs of bytes that need no escape are copied at once; the text is checked
  // for ill-formed UTF-8 on the way.
  const char* bytes = text.data();
  size_t run = 0;
  for (size_t i = 0; i < text.size();) {
    unsigned char c = static_cast<unsigned char>(bytes[i]);
    if (c >= 0x80) {
      size_t len = Utf8SequenceLength(text, i);
      if (len == 0) {
        // From the first bad byte on, the rest is repaired in one call and then escaped.
        out_.append(bytes + run, i - run);
        AppendEscaped(ToValidUtf8(text.substr(i)));
        out_ += '"';
        return;
      }
      i += len;
      continue;
    }
    if (c >= 0x20 && c != '"' && c != '\\') {
      ++i;
      continue;
    }
    out_.append(bytes + run, i - run);
    AppendJsonEscape(out_, c);
    run = ++i;
  }
  out_.append(bytes + run, text.size() - run);
  out_ += '"';
}

void JsonOut::AppendEscaped(std::string_view valid) {
  size_t run = 0;
  for (size_t i = 0; i < valid.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(valid[i]);
    if (c >= 0x20 && c != '"' && c != '\\') continue;
    out_.append(valid.data() + run, i - run);
    AppendJsonEscape(out_, c);
    run = i + 1;
  }
  out_.append(valid.data() + run, valid.size() - run);
}

void JsonOut::Int(int64_t value) {
  Separate();
  char buf[24];
  auto res = std::to_chars(buf, buf + sizeof buf, value);
  out_.append(buf, res.ptr);
}

void JsonOut::Number(double value) {
  Separate();
  // Unlike JsonWriter::Real, which writes a finite number, this gives null.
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
    // An empty text marks a slot not filled yet, whose default colour must not match.
    if (!w.text.empty() && w.color == c) {
      Raw(w.text);
      return;
    }
  }
  // A separate writer keeps the stored text free of a comma belonging to this place.
  JsonOut one;
  one.BeginArray();
  one.Number(c.r);
  one.Number(c.g);
  one.Number(c.b);
  one.Number(c.a);
  one.EndArray();
  Raw(one.str());
  // Take moves the text out, so it must come after Raw has copied it. next goes round 0 to 3 and
  // replaces the oldest.
  recent[next] = {c, one.Take()};
  next = (next + 1) % 4;
}

void JsonOut::Raw(std::string_view json) {
  Separate();
  out_ += json;
}

}  // namespace fc
