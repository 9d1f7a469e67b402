// The commentary lines: the templates' values and their order, the fixed
// half-time scores, and the inputs that give no line.
#include <gtest/gtest.h>

#include <string>

#include "match_screens/CompetitionPanelInterface.h"
#include "platform/Random.h"

namespace {

// The panel is used on its own, with no screen loaded: the text methods need only the two goal
// counts, their arguments and a scripted draw that picks the template.
class CommentaryTexts : public testing::Test {
 protected:
  CompetitionPanelInterface panel;
  void Score(int g1, int g2) {
    panel.team1Goals = g1;
    panel.team2Goals = g2;
  }
  bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
};

// The away side scores in both halves of this test, yet the home count still comes first. The two
// templates place the score at different points, after the footballer in one and before him in the
// other, so the values must be matched to their slots and not just filled in one order.
TEST_F(CommentaryTexts, GoalLinesWriteTheHomeCountFirst) {
  Score(0, 1);
  fc::RandomSource::Script({4});
  EXPECT_EQ(panel.GetCompetitionGoalsText("SnatchGoals", "客队", "李四"),
            "背身接球，转身射门，客队的李四就是用这样在训练场上随时能看到的动作轻松的洞穿了对方的球门，0比1。");
  ASSERT_EQ(fc::RandomSource::Asked().size(), 1u);
  // The bound of the draw depends on the kind of goal: 10 here and 5 for free kicks.
  EXPECT_EQ(fc::RandomSource::Asked()[0].hi, 10);
  Score(1, 2);
  fc::RandomSource::Script({3});
  EXPECT_EQ(panel.GetCompetitionGoalsText("FreeGoals", "客队", "李四"),
            "圆月弯刀再现球场，这是多么不可思议的任意球破门，让我们回想起了那个金发少年！1比2，客队的李四通过任意球改写了比分。");
  EXPECT_EQ(fc::RandomSource::Asked()[0].hi, 5);
}

TEST_F(CommentaryTexts, EveryGoalKindNamesClubAndFootballer) {
  Score(3, 2);
  for (const char* kind : {"SnatchGoals", "LongRangeGoals", "BreakthroughGoals", "PenaltyGoals", "FreeGoals"}) {
    // Draws 0 to 4 stay inside the smaller bound of 5 that free kicks use; for snatch goals they
    // reach the first half of the range. A brace left in the line would mean a slot that was never
    // filled.
    for (int draw = 0; draw < 5; ++draw) {
      fc::RandomSource::Script({static_cast<double>(draw)});
      std::string line = panel.GetCompetitionGoalsText(kind, "主队", "张三");
      EXPECT_TRUE(Contains(line, "主队的张三")) << kind << draw << line;
      EXPECT_TRUE(Contains(line, "3比2")) << kind << draw << line;
      EXPECT_FALSE(Contains(line, "{")) << kind << draw;
    }
  }
}

// A score is set although the line must not show it, so a template that wrongly took the counts
// would differ from the expected text.
TEST_F(CommentaryTexts, MissedPenaltyHoldsNoScore) {
  Score(2, 2);
  fc::RandomSource::Script({2});
  EXPECT_EQ(panel.GetCompetitionGoalsText("PenaltyNoGoals", "主队", "张三"),
            "主队的张三站在了12码前，射门！Duang！皮球狠狠的撞在了横梁之上，飞向了观众席。");
  fc::RandomSource::Script({0});
  EXPECT_EQ(panel.GetCompetitionGoalsText("PenaltyNoGoals", "主队", "张三"),
            "点球！让我们来看看主队的张三能否将点球踢进。射门！哎，很可惜，他尽然将球打偏了。");
}

TEST_F(CommentaryTexts, HalfTimeUsesFixedTextsForFourScoresOnly) {
  struct Case {
    int g1, g2, draw;
    const char* line;
  };
  // The first four scores have texts of their own, matched to the last character, including the
  // space before a comma. The other three share one general set with the score filled in: draws 0,
  // 1 and 2 give its three different lines.
  const Case cases[] = {
      {1, 0, 2, "虽说比分是1比0 ，但是场面还是有些无聊，希望下半场双方能够贡献更多的进球。"},
      {0, 1, 0, "半场结束，0比1，虽然场面上看起来有些枯燥，不过总算是打破了场上的僵局。"},
      {1, 1, 1, "1比1战平，双方肯定都不满足于这个半场比分吧，下半场见胜负。"},
      {0, 0, 1, "0比0，平淡的半场比赛总算过去了，希望下半场双方能够打得更激情一些。"},
      {2, 0, 0, "激烈的半场比赛结束，双方战至2比0，让我们共同期待下半场比赛的开始。"},
      {0, 2, 1, "让人热血沸腾的半场比赛结束，0比2，希望下半场双方依然保持激情。"},
      {2, 1, 2, "2比1，双方球队为球迷贡献了相当精彩的上半场比赛，让我们休息一会儿，下半场比赛不容错过。"},
  };
  for (const Case& c : cases) {
    Score(c.g1, c.g2);
    fc::RandomSource::Script({static_cast<double>(c.draw)});
    EXPECT_EQ(panel.GetCompetitionMiddleText(), c.line) << c.g1 << ":" << c.g2;
  }
}

// The number after the name selects the set of texts: the injury grade, or which yellow card it
// is. The scripted draw then picks a line within that set.
TEST_F(CommentaryTexts, InjuryAndCardLines) {
  fc::RandomSource::Script({0});
  EXPECT_EQ(panel.GetCompetitionInjuryText("主队", "张三", 3), "主队的张三躺着地上久久未能站起来，队医进场，希望他没事。");
  fc::RandomSource::Script({1});
  EXPECT_EQ(panel.GetCompetitionInjuryText("主队", "张三", 5),
            "队医已经进场治疗了很久，看起来主队的张三遭遇的不是普通的伤病，这真是令人悲痛的消息。");
  fc::RandomSource::Script({4});
  EXPECT_EQ(panel.GetCompetitionYellowCardText("主队", "张三", 2),
            "尽管主队的张三已经很多小心了，但还是避免不了第二张黄牌的到来，回到更衣室冷静一下吧。");
  fc::RandomSource::Script({3});
  EXPECT_EQ(panel.GetCompetitionRedCardText("主队", "张三"), "直接红牌！主队的张三为他刚刚过激的行为付出了代价。");
  fc::RandomSource::Script({2});
  EXPECT_EQ(panel.GetCompetitionStartText(), "在全场球迷的高呼下，比赛正式开始。");
}

// An unknown kind, a grade just below or above the range, or a third yellow card gives an empty
// string instead of a lookup outside the tables.
TEST_F(CommentaryTexts, InputsOutsideTheTablesGiveNoLine) {
  EXPECT_EQ(panel.GetCompetitionGoalsText("OwnGoals", "主队", "张三"), "");
  EXPECT_EQ(panel.GetCompetitionInjuryText("主队", "张三", 0), "");
  EXPECT_EQ(panel.GetCompetitionInjuryText("主队", "张三", 6), "");
  EXPECT_EQ(panel.GetCompetitionYellowCardText("主队", "张三", 3), "");
}

}  // namespace
