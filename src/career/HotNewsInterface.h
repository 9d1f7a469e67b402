#pragma once
// The news screen and the career's news list: the 20 newest items, newest
// first, which every part of the game posts through AddHotNews.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/FieldList.h"

class HotNewsInterface : public fc::Component {
 public:
  // One news item, dated by the game clock.
  struct HotNews {
    std::string title;
    std::string titlecontext;
    int year = 0;
    int month = 0;
    int day = 0;
    int attitudeForMail = 0;  // 0 not answered, 1 agreed, 2 disagreed
    std::string context;
    bool IsRead = false;
    std::string type;
    SAVE_FIELDS(HotNews, title, titlecontext, year, month, day, attitudeForMail, context, IsRead, type)
  };

  static constexpr size_t kMaxNews = 20;
  static inline std::vector<HotNews> hotNews;

  // Adds an item, keeps the list newest first and drops all beyond the 20th.
  static void AddHotNews(HotNews hotnew);

  // The program-start values: an empty list.
  static void Reset();
};
