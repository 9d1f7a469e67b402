#include "career/HotNewsInterface.h"

#include <algorithm>

void HotNewsInterface::AddHotNews(HotNews hotnew) {
  hotNews.push_back(std::move(hotnew));
  std::stable_sort(hotNews.begin(), hotNews.end(), [](const HotNews& a, const HotNews& b) {
    if (a.year != b.year) return a.year > b.year;
    if (a.month != b.month) return a.month > b.month;
    return a.day > b.day;
  });
  if (hotNews.size() > kMaxNews) hotNews.resize(kMaxNews);
}

void HotNewsInterface::Reset() { hotNews.clear(); }
