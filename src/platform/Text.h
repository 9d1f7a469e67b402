#pragma once
// A label: UTF-8 text with a colour and a size. Rich-text tags such as
// <color=red>, <color=#ff0000ff> and <size=72> stay in the text; the page renders them.
#include <string>

#include "platform/Color.h"
#include "platform/Widget.h"

namespace fc {

class Text : public Widget {
 public:
  Text() = default;
  explicit Text(std::string t, int size = 28) : text(std::move(t)), fontSize(size) {}

  std::string text;
  Color color{0.2f, 0.2f, 0.2f, 1};
  int fontSize = 28;  // layout units; the page scales them

  const char* Kind() const override { return "text"; }
  void Describe(JsonOut& out) const override;

 protected:
  bool ShowsKept() const override {
    return text == kept_.text && SameBits(color, kept_.color) && fontSize == kept_.fontSize;
  }
  void KeepShown() const override { kept_ = {text, color, fontSize}; }

 private:
  struct Shown {
    std::string text;
    Color color;
    int fontSize = 0;
  };
  mutable Shown kept_;  // the fields as the kept JSON shows them
};

}  // namespace fc
