/*
 * Mirrors the newest entries of the shared news list into the headline texts, blanked on show and
 * copied again every fixed step.
 */
#include "career/HotNews.h"

#include <algorithm>

#include "career/HotNewsInterface.h"
#include "platform/Text.h"

void HotNews::OnShow() {
  for (fc::Text* line : news)
    if (line) line->text = "";
}

void HotNews::FixedUpdate() {
  const auto& items = HotNewsInterface::hotNews;
  const size_t shown = std::min({items.size(), static_cast<size_t>(kHeadlines), news.size()});
  for (size_t i = 0; i < shown; ++i)
    if (news[i]) news[i]->text = items[i].titlecontext;
}
