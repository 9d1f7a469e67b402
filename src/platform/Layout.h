#pragma once
// A layout hint that the page turns into CSS: how the node's children are
// placed ("row", "column", "grid:N", "stack"), whether the node is a "popup"
// or "dialog" (modal, centred), an "overlay" (covers the screen, lets presses through),
// or a "screen" (fills the page); width and height are optional, in layout
// units, and x, y move the node from its place (y upwards), e.g. a ticker.
// A grid's hidden cells keep their places: when a hidden child stands before
// a shown one, the hint also lists each shown child's place among all the
// children ("places"), so a month grid's first day stays under its weekday.
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/Widget.h"

namespace fc {

class Layout : public Widget {
 public:
  Layout() { Live().insert(this); }
  explicit Layout(std::string k) : kind(std::move(k)) { Live().insert(this); }
  Layout(const Layout&) = delete;
  Layout& operator=(const Layout&) = delete;
  ~Layout() override { Live().erase(this); }

  // Every layout hint that exists, so that the open popups and dialogs are
  // found without a walk over the whole tree.
  static std::unordered_set<const Layout*>& Live();
  bool IsModal() const { return kind == "popup" || kind == "dialog"; }

  std::string kind = "column";
  int width = 0;   // 0: as wide as its content wants
  int height = 0;  // 0: as high as its content wants
  float x = 0;     // offset to the right
  float y = 0;     // offset upwards

  const char* Kind() const override { return "layout"; }
  void Describe(JsonOut& out) const override;

 protected:
  bool ShowsKept() const override {
    return kind == kept_.kind && width == kept_.width && height == kept_.height && SameBits(x, kept_.x) &&
           SameBits(y, kept_.y) && PlacesAre(kept_.places);
  }
  void KeepShown() const override { kept_ = {kind, width, height, x, y, Places()}; }

 private:
  struct Shown {
    std::string kind;
    int width = 0, height = 0;
    float x = 0, y = 0;
    std::vector<int> places;
  };
  mutable Shown kept_;  // the fields as the kept JSON shows them

  bool IsGrid() const { return kind.compare(0, 5, "grid:") == 0; }
  // The places of a grid's shown children among all its children; empty when
  // no hidden child stands before a shown one (the places are the order).
  std::vector<int> Places() const;
  // True when Places() would give `places`, without making the list.
  bool PlacesAre(const std::vector<int>& places) const;
};

}  // namespace fc
