// The news screen driven as the page drives it: the rows, the detail view
// with its seven-day answer window, and what an answer does to the user.
#include <string>

#include "CalendarFixture.h"
#include "MainScreenFixture.h"
#include "calendar/GameSchedule.h"
#include "career/HotNewsInterface.h"
#include "footballer/Character.h"
#include "footballer/EXPSystem.h"
#include "platform/Button.h"
#include "platform/Random.h"
#include "platform/Text.h"

namespace {

class NewsScreen : public MainScreenFixture {
 protected:
  void SetUp() override {
    MainScreenFixture::SetUp();
    news = driver.Find("hotNewsPanel")->GetComponent<HotNewsInterface>();
    // The news list is static and outlives the screen object, so without this an item from one
    // test would stay in the next and shift the indexes.
    HotNewsInterface::Reset();
  }

  // One item of the given type, dated `daysAgo` plan days before today.
  void Post(const std::string& type, int daysAgo = 0) {
    // The offset counts back inside this game year's plan, so daysAgo must not exceed today's
    // index. With the clock on day 12, an offset of 2 reads entry 10, which is 11 August.
    const auto& day = GameSchedule::scheduleDates[GameDate::dayOfYearIndex - daysAgo];
    HotNewsInterface::HotNews item;
    item.type = type;
    item.title = "标题" + type;
    item.titlecontext = "列表" + type;
    item.context = "<color=red>正文</color>";
    item.year = day.year;
    item.month = day.month;
    item.day = day.day;
    HotNewsInterface::AddHotNews(item);
  }
  void OpenList() { Press("GameMainInterface/buttons/hotNewsBtn"); }
  bool Answerable() {
    return news->agreeBtn->GetComponent<fc::Button>()->interactable &&
           news->disagreeBtn->GetComponent<fc::Button>()->interactable;
  }

  HotNewsInterface* news = nullptr;
};

}  // namespace

TEST_F(NewsScreen, RowsTurnGreyOnlyAfterTheDetailViewCloses) {
  SetClockToDayOfYear(2022, 12);
  Post("SeasonStart", 2);
  Post("Goals2Win");
  OpenList();
  fc::Node* context = driver.Find("hotNewsPanel/scrollView/hotNewsContext");
  ASSERT_EQ(context->ChildCount(), 2);
  // Looks the row up again at each call, so it still works if the rows are rebuilt between two
  // checks. Text 0 of a row is the date, text 1 the list line.
  auto dateOf = [&](int row) { return context->GetChild(row)->GetComponentsInChildren<fc::Text>()[0]; };
  EXPECT_EQ(dateOf(0)->text, "8月13日");
  EXPECT_EQ(context->GetChild(1)->GetComponentsInChildren<fc::Text>()[1]->text, "列表SeasonStart");
  EXPECT_EQ(dateOf(1)->color, fc::Color::Red());

  Press("hotNewsPanel/scrollView/hotNewsContext/hotNewsRow");  // the first row of that name
  EXPECT_TRUE(driver.IsShown("hotNewsPanel/detailContextPanel"));
  EXPECT_EQ(news->titleText->text, "标题Goals2Win");
  EXPECT_EQ(news->timeText->text, "2022年8月13日");
  EXPECT_EQ(news->contextText->text, "<color=red>正文</color>");
  // Opening marks the stored item as read at once, while the row behind the detail view keeps its
  // red until the view is closed.
  EXPECT_TRUE(HotNewsInterface::hotNews[0].IsRead);
  EXPECT_EQ(dateOf(0)->color, fc::Color::Red());
  Press("hotNewsPanel/detailContextPanel/closeBtn");
  EXPECT_FALSE(driver.IsShown("hotNewsPanel/detailContextPanel"));
  EXPECT_EQ(dateOf(0)->color, fc::Color::Grey());
  EXPECT_EQ(dateOf(1)->color, fc::Color::Red());
}

TEST_F(NewsScreen, AnswerableOnItsDateAndTheSevenDaysAfterWithinTheGameYear) {
  SetClockToDayOfYear(2022, 20);
  // Day 20 is 21 August, so the items are dated 21, 14 and 13 August; the last two stand on either
  // side of the limit.
  struct Case { int daysAgo; bool answerable; };
  for (Case c : {Case{0, true}, Case{7, true}, Case{8, false}}) {
    HotNewsInterface::Reset();
    Post("SeasonEnd", c.daysAgo);
    news->OpenHotNewsBtn(0);
    EXPECT_EQ(Answerable(), c.answerable) << c.daysAgo;
    EXPECT_EQ(news->agreeBtn->GetComponent<fc::Image>()->sprite, news->chooseBtnImages[c.answerable ? 0 : 2]);
    EXPECT_EQ(news->attitudeForMailIamge->color, fc::Color::Clear());
  }
  // On 1 August an item of 31 July belongs to the year before.
  SetClockToDayOfYear(2022, 0);
  HotNewsInterface::Reset();
  // Post cannot make this date, since its index would be -1. The item is one day old and still
  // closed, so age alone does not decide.
  HotNewsInterface::HotNews item;
  item.year = 2022;
  item.month = 7;
  item.day = 31;
  HotNewsInterface::AddHotNews(item);
  news->OpenHotNewsBtn(0);
  EXPECT_FALSE(Answerable());
}

TEST_F(NewsScreen, AnAnswerIsGivenOnceAndShowsAgainWhenReopened) {
  Post("SeasonStart");
  user->fansNumber = 1000;
  OpenList();
  news->OpenHotNewsBtn(0);
  Press("hotNewsPanel/detailContextPanel/answers/disagreeBtn");
  EXPECT_EQ(user->fansNumber, -1000);  // only the champion's answer is floored
  EXPECT_EQ(HotNewsInterface::hotNews[0].attitudeForMail, 2);
  EXPECT_FALSE(Answerable());
  // Calls the handlers directly, past the disabled buttons, to check that they refuse a second
  // answer themselves.
  news->attitudeForHotNew0();
  news->attitudeForHotNew1();
  EXPECT_EQ(user->fansNumber, -1000);
  EXPECT_EQ(HotNewsInterface::hotNews[0].attitudeForMail, 2);

  Press("hotNewsPanel/detailContextPanel/closeBtn");
  news->OpenHotNewsBtn(0);
  // The mark is restored from the stored answer: 2 is disagree and shows image 1. The closed
  // disagree button has image 3, where a closed agree button has 2.
  EXPECT_EQ(news->attitudeForMailIamge->sprite, news->attitudeImages[1]);
  EXPECT_EQ(news->attitudeForMailIamge->color, fc::Color::White());
  EXPECT_EQ(news->disagreeBtn->GetComponent<fc::Image>()->sprite, news->chooseBtnImages[3]);
  EXPECT_FALSE(Answerable());
}

TEST_F(NewsScreen, EffectsOfAnAnswerByType) {
  struct Case {
    const char* type;
    bool agree;
    int draw;  // the scripted draw, when the answer draws
    int fansBefore;
    int fansAfter;
    int64_t moneyAfter;
  };
  // Drawn fans come in thousands: a 3 on an agreed Goals2Win gives 3000. A draw of -1 means that
  // the answer must not draw. The lower-case "seasonstart" and the empty type change nothing.
  const Case cases[] = {
      {"Goals2Win", true, 1, 0, 1000, 0},        {"Goals2Win", true, 3, 0, 3000, 0},
      {"Goals2Draw", true, 0, 0, 0, 0},          {"Goals2Draw", true, 2, 0, 2000, 0},
      {"Goals2Win", false, -1, 0, -5000, 0},     {"Goals2Lose", true, -1, 0, 0, 0},
      {"WinningStreak5", true, -1, 0, 0, 10000}, {"WinningStreak5", false, -1, 0, 0, 0},
      {"Championship", true, -1, 0, 20000, 0},   {"Championship", false, -1, 30000, 0, 0},
      {"TransferPeriodEnd", true, 1, 0, 1000, 0}, {"seasonstart", true, -1, 0, 0, 0},
      {"", true, -1, 0, 0, 0},
  };
  for (const Case& c : cases) {
    user->fansNumber = c.fansBefore;
    user->money = 0;
    // Empties the log of draws, so that the size checked below counts this case alone, also when
    // nothing is scripted.
    fc::RandomSource::Reset();
    if (c.draw >= 0) fc::RandomSource::Script({static_cast<double>(c.draw)});
    HotNewsInterface::ApplyAnswer(c.type, c.agree);
    EXPECT_EQ(user->fansNumber, c.fansAfter) << c.type << " " << c.agree;
    EXPECT_EQ(user->money, c.moneyAfter) << c.type;
    // A draw of 0 leaves the fans as they were, so in that Goals2Draw case only the log proves
    // that a draw took place.
    if (c.draw >= 0) {
      ASSERT_EQ(fc::RandomSource::Asked().size(), 1u) << c.type;
    } else {
      EXPECT_TRUE(fc::RandomSource::Asked().empty()) << c.type;
    }
  }
}

TEST_F(NewsScreen, WinningStreakTenPaysAndTrainsDeterminacyInOnePress) {
  Post("WinningStreak10");
  user->money = 5;
  // The copy is taken before the press and put through AddDeterminacyEXP itself, so the expected
  // level and EXP follow its rules without repeating them here.
  Mentality expected = user->mentality;
  expected.AddDeterminacyEXP(20000);
  OpenList();
  news->OpenHotNewsBtn(0);
  Press("hotNewsPanel/detailContextPanel/answers/agreeBtn");
  EXPECT_EQ(user->money, 50005);
  EXPECT_EQ(user->mentality.determinacyEXP, expected.determinacyEXP);
  EXPECT_EQ(user->mentality.determinacy, expected.determinacy);
}
