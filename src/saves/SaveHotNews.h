#pragma once
// The news feed of a slot ("hotNew.txt"): a copy of the career's news list.
#include <vector>

#include "career/NewsList.h"
#include "platform/FieldList.h"

class SaveHotNews {
 public:
  std::vector<NewsItem> hotNews;
  SAVE_FIELDS(SaveHotNews, hotNews)

  // Copies every item and writes slot LoadingInformation::index.
  void SaveHotNewsInformation(const NewsState& from = NewsState::Running());
  // The slot's items become the news list; none when the file is missing.
  void LoadHotNewsInformation(NewsState& into = NewsState::Running());
};
