#pragma once
// A picture: a sprite name (the page draws each name with a small drawing of
// its own) tinted by a colour with alpha. No sprite draws a plain colour box.
#include <string>

#include "platform/Color.h"
#include "platform/Widget.h"

namespace fc {

class Image : public Widget {
 public:
  Image() = default;
  explicit Image(std::string s, Color c = Color::White()) : sprite(std::move(s)), color(c) {}

  std::string sprite;  // "kind/name", e.g. "portrait/3", "emblem/5", "icon/mail", "bg/match"
  Color color = Color::White();

  const char* Kind() const override { return "image"; }
  void Describe(JsonOut& out) const override;

 protected:
  bool ShowsKept() const override { return sprite == keptSprite_ && SameBits(color, keptColor_); }
  void KeepShown() const override {
    keptSprite_ = sprite;
    keptColor_ = color;
  }

 private:
  mutable std::string keptSprite_;  // the fields as the kept JSON shows them
  mutable Color keptColor_;
};

}  // namespace fc
