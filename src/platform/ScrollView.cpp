/*
 * Counts requests to scroll up, so a repeated one shows even when the position is already 1.
 */
#include "platform/ScrollView.h"

namespace fc {

void ScrollView::ScrollToTop() {
  verticalNormalizedPosition = 1;
  ++scrollRequests_;
}

void ScrollView::Describe(JsonOut& out) const {
  out.BeginObject();
  out.Key("horizontal").Bool(horizontal);
  out.Key("toTop").Int(scrollRequests_);
  out.EndObject();
}

}  // namespace fc
