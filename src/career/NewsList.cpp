/*
 * Adds a news item by appending, sorting by date and cutting the end.
 */
#include "career/NewsList.h"

#include <algorithm>

namespace news {

void AddHotNews(NewsItem item) {
  auto& list = NewsState::Running().hotNews;
  list.push_back(std::move(item));
  // Stable, so items of one date keep their posting order.
  std::stable_sort(list.begin(), list.end(), [](const NewsItem& a, const NewsItem& b) {
    if (a.year != b.year) return a.year > b.year;
    if (a.month != b.month) return a.month > b.month;
    return a.day > b.day;
  });
  if (list.size() > kMaxNews) list.resize(kMaxNews);
}

}  // namespace news
