// The mail screen driven as the page drives it: the order and the cut to the
// 20 newest, the read pictures, the fifteen-day answer window, one answer per
// mail, and delete from a row or from the detail view.
#include <gtest/gtest.h>

#include <string>

#include "CalendarFixture.h"
#include "calendar/GameSchedule.h"
#include "career/MailInterface.h"
#include "career/StoryScreens.h"
#include "platform/Button.h"
#include "platform/Driver.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/Runtime.h"
#include "platform/ScreenSets.h"
#include "platform/Text.h"
#include "slot_screens/LoadingInformation.h"
#include "saves/SaveMail.h"

namespace {

// Loads the screen set anew for each test and hands out the mail panel's component. The driver
// holds on to the runtime, so the runtime must stay declared before it: members are built in that
// order and destroyed in reverse.
class MailScreen : public testing::Test {
 protected:
  void SetUp() override {
    fc::ScreenSets::Register("MailTest", story_screens::BuildDevScreenSet);
    ASSERT_TRUE(runtime.LoadScreenSet("MailTest"));
    mail = driver.Find("mailPanel")->GetComponent<MailInterface>();
    // The mailbox is static and would carry mails from one test into the next. It is emptied after
    // the screen set has loaded, so each test begins with no mail.
    MailInterface::Reset();
    // Index 0 is 1 August, so index 30 is 31 August. Post counts back from here, which limits
    // daysAgo to 30: a larger value would index before the start of the plan.
    SetClockToDayOfYear(2022, 30);
  }
  // A mail dated `daysAgo` plan days before today.
  static void Post(const std::string& title, int daysAgo = 0) {
    const auto& day = GameSchedule::scheduleDates[GameDate::dayOfYearIndex - daysAgo];
    MailInterface::Mail m;
    m.title = title;
    m.fromName = "主教练:王";
    m.context = "正文" + title;
    m.year = day.year;
    m.month = day.month;
    m.day = day.day;
    MailInterface::mails.push_back(m);
  }
  // An ASSERT in a helper ends the helper, not the test, so the checks after a failed press still
  // run. The message names the path to tell which press it was.
  void Press(const std::string& path) {
    auto result = driver.Press(path);
    ASSERT_TRUE(result) << path << ": " << result.message;
  }
  fc::Node* Row(int i) { return mail->mailContext->GetChild(i); }
  // The texts of a row come in the order title, date, sender. The first test reads the other two
  // by the same positions.
  std::string TitleOf(int i) { return Row(i)->GetComponentsInChildren<fc::Text>()[0]->text; }
  std::vector<bool> Answerable() {
    std::vector<bool> enabled;
    for (fc::Node* b : {mail->agreeBtn, mail->disagreeBtn, mail->acceptBtn, mail->rejectBtn})
      enabled.push_back(b->GetComponent<fc::Button>()->interactable);
    return enabled;
  }

  fc::Runtime runtime;
  fc::Driver driver{runtime};
  MailInterface* mail = nullptr;
};

TEST_F(MailScreen, ListsNewestFirstAndKeepsTheTwentyNewest) {
  // Mail 0 is 24 days old and mail 24 is from today. Of the 25, mails 0 to 4 are cut, which leaves
  // mail 5 in the last row.
  for (int i = 0; i < 25; ++i) Post("第" + std::to_string(i) + "封", 24 - i);  // oldest first
  Press("GameMainInterface/buttons/mailBtn");
  ASSERT_EQ(MailInterface::mails.size(), 20u);
  ASSERT_EQ(mail->mailContext->ChildCount(), 20);
  EXPECT_EQ(TitleOf(0), "第24封");
  EXPECT_EQ(TitleOf(19), "第5封");
  const auto texts = Row(0)->GetComponentsInChildren<fc::Text>();
  EXPECT_EQ(texts[1]->text, "2022年8月31日");
  EXPECT_EQ(texts[2]->text, "主教练:王");
}

TEST_F(MailScreen, OpeningMarksReadAndTheRowChangesOnlyAfterClosing) {
  Post("甲");
  Press("GameMainInterface/buttons/mailBtn");
  // A lambda and not a stored value, because the same row's picture is compared before opening,
  // while the mail is open and after closing.
  auto status = [&] { return Row(0)->GetComponent<fc::Image>()->sprite; };
  EXPECT_EQ(status(), mail->mailStatus[0]);
  Press("mailPanel/scrollView/mailContext/mailRow/openBtn");
  EXPECT_TRUE(MailInterface::mails[0].IsRead);
  EXPECT_EQ(mail->contextText->text, "正文甲");
  EXPECT_EQ(mail->fromNameText->text, "主教练:王");
  // The mail is already marked read in the list, but the row behind the detail view still has the
  // unread picture. The close button brings the change.
  EXPECT_EQ(status(), mail->mailStatus[0]);
  Press("mailPanel/detailContextPanel/buttons/closeBtn");
  EXPECT_FALSE(driver.IsShown("mailPanel/detailContextPanel"));
  EXPECT_EQ(status(), mail->mailStatus[1]);
}

TEST_F(MailScreen, AnswerableOnItsDateAndTheFifteenDaysAfter) {
  struct Case { int daysAgo; bool answerable; };
  // The two sides of the limit: with today at index 30, a mail from 16 August (15 days) can still
  // be answered and one from 15 August (16 days) cannot.
  for (Case c : {Case{0, true}, Case{15, true}, Case{16, false}}) {
    SCOPED_TRACE(c.daysAgo);
    MailInterface::Reset();
    Post("信", c.daysAgo);
    // Called directly instead of through the buttons, so that each pass shows its new mail without
    // walking through the screens again.
    mail->GetMail();
    mail->OpenMailBtn(0);
    EXPECT_EQ(Answerable(), std::vector<bool>(4, c.answerable));
    // A mail without an answer hides the answer mark by making it clear, whether or not the window
    // is still open.
    EXPECT_EQ(mail->attitudeForMailIamge->color, fc::Color::Clear());
    EXPECT_EQ(mail->agreeBtn->GetComponent<fc::Image>()->sprite, mail->chooseBtnImages[c.answerable ? 0 : 4]);
  }
}

TEST_F(MailScreen, OneAnswerLocksTheMailAlsoAfterAReload) {
  Post("信");
  Press("GameMainInterface/buttons/mailBtn");
  mail->OpenMailBtn(0);
  Press("mailPanel/detailContextPanel/answers/rejectBtn");
  EXPECT_EQ(MailInterface::mails[0].attitudeForMail, 2);
  EXPECT_EQ(Answerable(), std::vector<bool>(4, false));
  // The handler is called directly because the locked button could not be pressed. The stored
  // answer must hold even without the button's own lock.
  mail->attitudeForMail0();  // already answered: nothing changes
  EXPECT_EQ(MailInterface::mails[0].attitudeForMail, 2);
  // The stored answers start at 1 and the pictures at 0, so answer 2 shows picture 1.
  EXPECT_EQ(mail->attitudeForMailIamge->sprite, mail->attitudeImages[1]);
  // A mailbox read back from a save keeps the mark.
  LoadingInformation::index = 1;
  SaveMail().SaveMailInformation();
  // Emptied between saving and loading, so the mark checked below can only come from the save.
  MailInterface::Reset();
  SaveMail().LoadMailInformation();
  mail->CloseMailConTextPanel();
  mail->OpenMailBtn(0);
  EXPECT_EQ(Answerable(), std::vector<bool>(4, false));
  EXPECT_EQ(mail->attitudeForMailIamge->color, fc::Color::White());
}

TEST_F(MailScreen, TheDetailViewDeletesTheMailShownOnly) {
  Post("甲", 2);
  Post("乙", 1);
  Post("丙", 0);
  Press("GameMainInterface/buttons/mailBtn");
  // The rows are 丙, 乙, 甲, newest first. Rows 0 and 2 are opened and closed before 乙 so that a
  // delete button still tied to an earlier view would take the wrong mail, or more than one.
  mail->OpenMailBtn(0);
  mail->CloseMailConTextPanel();
  mail->OpenMailBtn(2);
  mail->CloseMailConTextPanel();
  mail->OpenMailBtn(1);  // 乙
  Press("mailPanel/detailContextPanel/buttons/deleteBtn");
  ASSERT_EQ(MailInterface::mails.size(), 2u);
  EXPECT_EQ(MailInterface::mails[0].title, "丙");
  EXPECT_EQ(MailInterface::mails[1].title, "甲");
  EXPECT_FALSE(driver.IsShown("mailPanel/detailContextPanel"));
  EXPECT_EQ(mail->mailContext->ChildCount(), 2);
  // A row's own delete button.
  Press("mailPanel/scrollView/mailContext/mailRow/deleteBtn");
  // Both rows have the same name and the path meets the first one, so 丙 goes and 甲 is left.
  ASSERT_EQ(MailInterface::mails.size(), 1u);
  EXPECT_EQ(MailInterface::mails[0].title, "甲");
  Press("mailPanel/titleBar/closeBtn");
  EXPECT_TRUE(driver.IsShown("GameMainInterface"));
  EXPECT_FALSE(driver.IsShown("mailPanel"));
}

}  // namespace
