#pragma once
// The news feed of a slot ("hotNew.txt"): a copy of HotNewsInterface::hotNews.
#include <vector>

#include "career/HotNewsInterface.h"
#include "platform/FieldList.h"

class SaveHotNews {
 public:
  std::vector<HotNewsInterface::HotNews> hotNews;
  SAVE_FIELDS(SaveHotNews, hotNews)

  // Copies every item and writes slot LoadingInformation::index.
  void SaveHotNewsInformation();
  // The slot's items become HotNewsInterface::hotNews; none when the file is missing.
  void LoadHotNewsInformation();
};
