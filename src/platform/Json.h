#pragma once
// The JSON text of saved records, driven by their field lists: members in
// declaration order, no whitespace, raw UTF-8 in strings, integers exact,
// doubles in the shortest form that reads back to the same value. Reading
// overwrites a target member by member: a missing member keeps the field, an
// unknown member is skipped, a list replaces the field's whole content.
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/FieldList.h"
#include "platform/SharedTexts.h"

namespace fc {

class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

template <class T>
struct IsVector : std::false_type {};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::true_type {};
template <class T>
struct IsStdArray : std::false_type {};
template <class E, std::size_t N>
struct IsStdArray<std::array<E, N>> : std::true_type {};

// Appends the JSON escape of one byte that a JSON string may not hold as it
// is (a control byte, a quote or a backslash).
void AppendJsonEscape(std::string& out, unsigned char c);

// Writes JSON values into a string.
class JsonWriter {
 public:
  explicit JsonWriter(std::string& out) : out_(out) {}

  template <class T>
  void Value(const T& v) {
    if constexpr (std::is_same_v<T, bool>) {
      out_ += v ? "true" : "false";
    } else if constexpr (std::is_integral_v<T>) {
      char buf[24];
      auto res = std::to_chars(buf, buf + sizeof buf, v);
      out_.append(buf, res.ptr);
    } else if constexpr (std::is_floating_point_v<T>) {
      Real(v);
    } else if constexpr (std::is_same_v<T, std::string>) {
      String(v);
    } else if constexpr (std::is_pointer_v<T>) {
      out_ += "null";  // a reference to a component: a placeholder, never resolved
    } else if constexpr (IsVector<T>::value || IsStdArray<T>::value || IsSharedTexts<T>::value) {
      out_ += '[';
      bool first = true;
      for (const auto& e : v) {
        if (!first) out_ += ',';
        first = false;
        Value(static_cast<const typename T::value_type&>(e));
      }
      out_ += ']';
    } else if constexpr (SavedRecord<T>) {
      out_ += '{';
      bool first = true;
      ForEachField(v, [&](const char* name, const auto& member) {
        if (!first) out_ += ',';
        first = false;
        out_ += '"';
        out_ += name;
        out_ += "\":";
        Value(member);
      });
      out_ += '}';
    } else {
      static_assert(sizeof(T) == 0, "type has no JSON form");
    }
  }

  void String(std::string_view s);
  void Real(double v);
  void Real(float v);

 private:
  std::string& out_;
};

// Reads JSON values from a text, overwriting targets in place.
class JsonReader {
 public:
  explicit JsonReader(std::string_view text) : begin_(text.data()), p_(text.data()), end_(text.data() + text.size()) {}

  template <class T>
  void Value(T& v) {
    SkipSpace();
    if constexpr (std::is_same_v<T, bool>) {
      v = Bool();
    } else if constexpr (std::is_integral_v<T>) {
      int64_t n = Integer();
      if (n < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
          (n > 0 && static_cast<uint64_t>(n) > static_cast<uint64_t>(std::numeric_limits<T>::max())))
        Fail("integer out of range");
      v = static_cast<T>(n);
    } else if constexpr (std::is_same_v<T, double>) {
      v = Number();
    } else if constexpr (std::is_same_v<T, float>) {
      v = NumberFloat();
    } else if constexpr (std::is_same_v<T, std::string>) {
      if (TakeNull()) {
        v.clear();
      } else {
        String(v);
      }
    } else if constexpr (std::is_pointer_v<T>) {
      SkipValue();
      v = nullptr;
    } else if constexpr (IsVector<T>::value) {
      if (TakeNull()) {
        v.clear();
        return;
      }
      Expect('[', "expected a list");
      v.clear();
      Enter();
      SkipSpace();
      if (Peek() == ']') {
        ++p_;
      } else {
        for (;;) {
          typename T::value_type element{};
          Value(element);
          v.push_back(std::move(element));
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
    } else if constexpr (IsStdArray<T>::value) {
      Expect('[', "expected a list");
      Enter();
      std::size_t count = 0;
      SkipSpace();
      if (Peek() == ']') {
        ++p_;
      } else {
        for (;;) {
          if (count >= v.size()) Fail("list longer than the field's " + std::to_string(v.size()) + " places");
          Value(v[count++]);
          SkipSpace();
          if (Peek() == ',') {
            ++p_;
            continue;
          }
          Expect(']', "expected ',' or ']' in a list");
          break;
        }
      }
      if (count != v.size()) Fail("list shorter than the field's " + std::to_string(v.size()) + " places");
      Leave();
    } else if constexpr (IsSharedTexts<T>::value) {
      // Read as the table itself, into a copy that then becomes the record's own.
      typename T::container_type texts = v.Get();
      Value(texts);
      v = std::move(texts);
    } else if constexpr (SavedRecord<T>) {
      Record(v);
    } else {
      static_assert(sizeof(T) == 0, "type has no JSON form");
    }
  }

  // Only whitespace may follow the top-level value.
  void End();
  // Skips one value of any kind.
  void SkipValue();
  [[noreturn]] void Fail(const std::string& problem) const;

 private:
  template <class T>
  using ReadFn = void (*)(JsonReader&, T&);

  template <class T, std::size_t I>
  static void ReadFieldAt(JsonReader& r, T& obj) {
    const auto& field = std::get<I>(kFieldsOf<T>);
    r.member_ = field.name;
    r.Value(obj.*(field.member));
  }
  template <class T, std::size_t... I>
  static constexpr std::array<ReadFn<T>, sizeof...(I)> Readers(std::index_sequence<I...>) {
    return {&ReadFieldAt<T, I>...};
  }

  template <class T>
  void Record(T& obj) {
    static constexpr auto kReaders = Readers<T>(std::make_index_sequence<kFieldCount<T>>{});
    constexpr std::size_t n = kFieldCount<T>;
    Expect('{', "expected an object");
    Enter();
    SkipSpace();
    if (Peek() == '}') {
      ++p_;
      Leave();
      return;
    }
    std::size_t hint = 0;
    for (;;) {
      SkipSpace();
      std::string_view key = Key();
      SkipSpace();
      Expect(':', "expected ':' after a member name");
      std::size_t found = n;
      for (std::size_t k = 0; k < n; ++k) {
        std::size_t i = (hint + k) % (n > 0 ? n : 1);  // records without fields never loop
        if (kFieldNamesOf<T>[i] == key) {
          found = i;
          break;
        }
      }
      if constexpr (n > 0) {
        if (found < n) {
          const char* outer = member_;
          kReaders[found](*this, obj);
          member_ = outer;
          hint = found + 1;
        } else {
          SkipValue();
        }
      } else {
        SkipValue();
      }
      SkipSpace();
      if (Peek() == ',') {
        ++p_;
        continue;
      }
      Expect('}', "expected ',' or '}' in an object");
      break;
    }
    Leave();
  }

  void SkipSpace() {
    while (p_ < end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
  }
  char Peek() const { return p_ < end_ ? *p_ : '\0'; }
  void Expect(char c, const char* problem) {
    SkipSpace();
    if (p_ >= end_ || *p_ != c) Fail(problem);
    ++p_;
  }
  void Enter() {
    if (++depth_ > kMaxDepth) Fail("nested too deeply");
  }
  void Leave() { --depth_; }
  bool TakeNull();
  bool Bool();
  int64_t Integer();
  double Number();
  float NumberFloat();
  std::string_view NumberToken(bool& integral);
  void String(std::string& out);
  std::string_view Key();

  static constexpr int kMaxDepth = 200;
  const char* begin_;
  const char* p_;
  const char* end_;
  int depth_ = 0;
  const char* member_ = nullptr;
  std::string key_;
};

// Refuses a text that is not well-formed UTF-8; throws JsonError.
void CheckJsonText(std::string_view text);

// The JSON text of a saved record.
template <class T>
std::string ToJson(const T& record) {
  std::string out;
  JsonWriter(out).Value(record);
  return out;
}

// Overwrites `target` from a JSON object text; throws JsonError.
template <class T>
void FromJson(std::string_view text, T& target) {
  CheckJsonText(text);
  JsonReader reader(text);
  reader.Value(target);
  reader.End();
}

}  // namespace fc
