/*
 * Adds news items out of date order and checks that the shared static list stays sorted with the
 * newest first and drops the oldest beyond twenty. It then writes a news item and a mail as JSON
 * and compares the exact text, since the order of the fields is part of the saved form. No screen
 * is loaded: the tests work on the records and the list alone.
 */
#include <gtest/gtest.h>

#include "career/HotNewsInterface.h"
#include "career/MailInterface.h"
#include "platform/Json.h"

namespace {

HotNewsInterface::HotNews Item(int year, int month, int day, std::string title = "") {
  HotNewsInterface::HotNews item;
  item.year = year;
  item.month = month;
  item.day = day;
  item.title = std::move(title);
  return item;
}

}  // namespace

TEST(HotNews, NewestFirstAndAtMostTwenty) {
  HotNewsInterface::AddHotNews(Item(2023, 1, 1, "a"));
  HotNewsInterface::AddHotNews(Item(2023, 1, 3, "b"));
  // The year counts before the month. By month and day alone, 31 December 2022 would wrongly stand
  // ahead of both January items.
  HotNewsInterface::AddHotNews(Item(2022, 12, 31, "c"));
  ASSERT_EQ(HotNewsInterface::hotNews.size(), 3u);
  EXPECT_EQ(HotNewsInterface::hotNews[0].title, "b");
  EXPECT_EQ(HotNewsInterface::hotNews[1].title, "a");
  EXPECT_EQ(HotNewsInterface::hotNews[2].title, "c");

  // 21 items: the oldest by date goes, whichever was added last.
  HotNewsInterface::Reset();
  for (int day = 2; day <= 21; ++day) HotNewsInterface::AddHotNews(Item(2022, 9, day));
  // The list is full with days 2 to 21. This item sorts to the end and is itself the one dropped,
  // so day 2 stays last.
  HotNewsInterface::AddHotNews(Item(2022, 9, 1, "oldest"));
  ASSERT_EQ(HotNewsInterface::hotNews.size(), 20u);
  EXPECT_EQ(HotNewsInterface::hotNews.front().day, 21);
  EXPECT_EQ(HotNewsInterface::hotNews.back().day, 2);
  // Now the new item goes to the front and pushes out day 2, which makes day 3 the last.
  HotNewsInterface::AddHotNews(Item(2022, 10, 1, "newest"));
  EXPECT_EQ(HotNewsInterface::hotNews.size(), 20u);
  EXPECT_EQ(HotNewsInterface::hotNews.front().title, "newest");
  EXPECT_EQ(HotNewsInterface::hotNews.back().day, 3);
}

TEST(HotNews, RecordsKeepTheirSavedFieldOrder) {
  auto item = Item(2022, 8, 1, "欢迎新闻");
  item.titlecontext = "欢迎新球员";
  item.type = "SeasonStart";
  // The two records differ: news has a titlecontext and a type, while a mail has a fromName and
  // neither of those. Fields left unset are still written, as 0, false or an empty text.
  EXPECT_EQ(fc::ToJson(item),
            R"({"title":"欢迎新闻","titlecontext":"欢迎新球员","year":2022,"month":8,"day":1,)"
            R"("attitudeForMail":0,"context":"","IsRead":false,"type":"SeasonStart"})");
  MailInterface::Mail mail;
  mail.title = "伤病邮件";
  mail.fromName = "主教练:某";
  mail.year = 2022;
  mail.attitudeForMail = 2;
  mail.IsRead = true;
  std::string text = fc::ToJson(mail);
  EXPECT_EQ(text, R"({"title":"伤病邮件","fromName":"主教练:某","year":2022,"month":0,"day":0,)"
                  R"("attitudeForMail":2,"context":"","IsRead":true})");
  // Starts from the defaults, so a field set above and lost in reading would change the text
  // written again.
  MailInterface::Mail back;
  fc::FromJson(text, back);
  EXPECT_EQ(fc::ToJson(back), text);
}
