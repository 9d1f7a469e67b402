#pragma once
// The career's news list: the 20 newest items, newest first, which every part
// of the game posts through news::AddHotNews.
#include <cstddef>
#include <string>
#include <vector>

#include "platform/FieldList.h"

// One news item, dated by the game clock.
struct NewsItem {
  std::string title;
  std::string titlecontext;
  int year = 0;
  int month = 0;
  int day = 0;
  int attitudeForMail = 0;  // 0 not answered, 1 agreed, 2 disagreed
  std::string context;
  bool IsRead = false;
  std::string type;
  SAVE_FIELDS(NewsItem, title, titlecontext, year, month, day, attitudeForMail, context, IsRead, type)
};

// The news list's part of the career record.
struct NewsState {
  std::vector<NewsItem> hotNews;
  static NewsState& Running();
};

namespace news {

inline constexpr std::size_t kMaxNews = 20;

// Adds an item, keeps the list newest first and drops all beyond the 20th.
void AddHotNews(NewsItem item);

}  // namespace news
