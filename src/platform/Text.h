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
};

}  // namespace fc
