/*
 * Keeps the three position slots free of duplicates while the player picks them. Each pick stores
 * its index, writes the position's name on the slot's label, refreshes the description and then
 * compares the slots; the lower-ranked slot of an equal pair is emptied with a notice. The indices
 * are references into ScreenChoices, so all instances share them.
 */
#include "creation/PositionOption.h"

#include "creation/BaseInformationPropRule.h"
#include "platform/Node.h"
#include "platform/ScreenKit.h"
#include "platform/Text.h"

namespace {

// The description shown for each position index (the goalkeeper's too).
constexpr int kCaptionOf[13] = {0, 2, 1, 1, 3, 5, 4, 4, 6, 8, 7, 7, 9};

}  // namespace

const std::array<std::string, 10>& PositionOption::captionStr() {
  static const std::array<std::string, 10> kTexts = {
      "ST：球场上离对方球门最近的一个人，要时刻做好准备与对方后卫肉搏，并迎接队友的传球完成破门。",
      "RW/LW：边路是你最为辽阔的家园，你要负责拉扯对方的防守阵型，并准确的做出传中或内切的判断。",
      "CF：通常你需要靠后一些拿球，利用你自身的技术优势，策应你的队友或是突破对方的防线。",
      "AM：你是中场的一把尖刀，从对方的中路撕开防线并为你的队友送上助攻或是直接攻破对手的大门。",
      "RM/LM：球队阵型的宽度将由你来决定，进攻或是捍卫住边路，是你在场上最为重要的职责。",
      "CM：中场的调度决策者，把控好每一次球权，为前场球员提供源源不断的火力。",
      "DM：你将是后场球员身前的最后一道屏障，如何拦截并切断对方中场球员之间的联系是你需要认真思考的对策。",
      "RB/LB：如何化解对方的边路攻势是你的本职工作，如果你拥有更好的体能，协助边路进攻往往会收获意想不到的成绩。",
      "CD：身强体壮的你是所有前场球员都不愿面对的存在，你要做的就是利用自己的身体优势最大程度的限制对手。",
      "GK：你是场上独一无二的存在，你的重要性无需言论，时刻保持专注，应对一切突发状况。"};
  return kTexts;
}

void PositionOption::OpenPanel(const std::string& s) {
  SetText(panelText, s);
  if (panel != nullptr) panel->Show();
}

// An index outside 0..12, such as an emptied slot's -2, leaves the description as it was. Index 3
// maps to entry 1, the RW/LW text.
void PositionOption::Describe(int position) {
  if (position >= 0 && position < 13) SetText(captionText, captionStr()[kCaptionOf[position]]);
}

void PositionOption::ClearSecond() {
  OpenPanel("擅长位置与第二位置相同，清空第二位置");
  SetText(text2, "");
  // Each slot has its own empty value, -1, -2 or -3, so two empty slots never compare equal.
  position2 = -2;
}

void PositionOption::ClearThird(const char* message) {
  OpenPanel(message);
  SetText(text3, "");
  position3 = -3;
}

void PositionOption::SelectPosition1(int index) {
  position1 = index;
  SetText(text1, BaseInformationPropRule::positionStrs().at(index));
  Describe(position1);
  if (position1 == position2) ClearSecond();
  else if (position1 == position3) ClearThird("擅长位置与第三位置相同，清空第三位置");
  SetShown(position1Panel, false);
}

void PositionOption::SelectPosition2(int index) {
  position2 = index;
  SetText(text2, BaseInformationPropRule::positionStrs().at(index));
  Describe(position2);
  // The second slot gives way even though it was just picked: with position1 at 4, choosing 4 here
  // shows the notice and sets position2 back to -2.
  if (position1 == position2) ClearSecond();
  else if (position2 == position3) ClearThird("第二位置与第三位置相同，清空第三位置");
  SetShown(position2Panel, false);
}

void PositionOption::SelectPosition3(int index) {
  position3 = index;
  SetText(text3, BaseInformationPropRule::positionStrs().at(index));
  Describe(position1);
  if (position1 == position3) ClearThird("擅长位置与第三位置相同，清空第三位置");
  else if (position2 == position3) ClearThird("第二位置与第三位置相同，清空第三位置");
  SetShown(position3Panel, false);
}
