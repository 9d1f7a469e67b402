#pragma once
// A small, fast JSON text writer for snapshots: the caller writes keys and
// values in order; commas are placed for it. Text is escaped, and ill-formed
// UTF-8 becomes U+FFFD.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Color.h"

namespace fc {

class JsonOut {
 public:
  void BeginObject();
  void EndObject();
  void BeginArray();
  void EndArray();
  JsonOut& Key(std::string_view key);
  void String(std::string_view text);
  void Int(int64_t value);
  void Number(double value);
  void Bool(bool value);
  void Null();
  void ColorValue(const Color& c);
  void Raw(std::string_view json);

  const std::string& str() const { return out_; }
  std::string Take() { return std::move(out_); }
  // Starts over, keeping the buffer's memory.
  void Clear() {
    out_.clear();
    first_.clear();
    afterKey_ = false;
  }

 private:
  void Separate();
  // Writes well-formed UTF-8 with JSON escapes, without quotes.
  void AppendEscaped(std::string_view valid);
  std::string out_;
  std::vector<bool> first_;  // per open container: nothing written yet
  bool afterKey_ = false;
};

}  // namespace fc
