#pragma once
// The main screen's block of headlines: the list lines of the five newest
// news items, refreshed every fixed step while the main screen is shown.
#include <vector>

#include "platform/Component.h"

namespace fc {
class Text;
}

class HotNews : public fc::Component {
 public:
  static constexpr int kHeadlines = 5;
  std::vector<fc::Text*> news;  // one per headline line, at least five

  void OnShow() override;
  void FixedUpdate() override;
};
