#pragma once
// A scrolling area around its node's children; the game can scroll it back
// to the top (the page follows).
#include "platform/Widget.h"

namespace fc {

class ScrollView : public Widget {
 public:
  bool horizontal = false;
  // 1 at the top, 0 at the bottom, as the game last set it.
  float verticalNormalizedPosition = 1;

  void ScrollToTop();
  int scrollRequests() const { return scrollRequests_; }

  const char* Kind() const override { return "scroll"; }
  void Describe(JsonOut& out) const override;

 protected:
  bool ShowsKept() const override {
    return horizontal == keptHorizontal_ && scrollRequests_ == keptScrollRequests_;
  }
  void KeepShown() const override {
    keptHorizontal_ = horizontal;
    keptScrollRequests_ = scrollRequests_;
  }

 private:
  mutable bool keptHorizontal_ = false;  // the fields as the kept JSON shows them
  mutable int keptScrollRequests_ = 0;

  int scrollRequests_ = 0;  // the page scrolls to the top when this grows
};

}  // namespace fc
