#include "platform/Widget.h"

#include <cstdio>
#include <cstdlib>

namespace fc {

const Widget::Json& Widget::DescribedJson() const {
  thread_local JsonOut out;
  if (json_ && ShowsKept()) {
#ifndef NDEBUG
    // Checked builds (the test suites) make sure the kept copy covers every
    // field Describe shows: a stale text here would be a change the page
    // never receives.
    out.Clear();
    Describe(out);
    if (out.str() != *json_) {
      std::fprintf(stderr, "%s widget: kept JSON %s is stale, the widget shows %s\n", Kind(), json_->c_str(),
                   out.str().c_str());
      std::abort();
    }
#endif
    return json_;
  }
  out.Clear();
  Describe(out);
  KeepShown();
  if (!json_ || *json_ != out.str()) json_ = std::make_shared<const std::string>(out.str());
  return json_;
}

}  // namespace fc
