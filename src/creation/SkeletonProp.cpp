/*
 * Moves points between a shared pool and five body values. The labels are the only store, so each
 * click parses both numbers, checks the limits and writes them back.
 */
#include "creation/SkeletonProp.h"

#include <string>

#include "platform/Node.h"
#include "platform/Text.h"

void SkeletonProp::ADDProp(int i) {
  int pool = std::stoi(grossText->text);
  int value = std::stoi(text.at(i)->text);
  // Both limits are checked before either label changes, so the total stays constant: pool 20 and
  // value 1 become 19 and 2.
  if (pool <= 0 || value >= maxNumber) return;
  text[i]->text = std::to_string(value + 1);
  grossText->text = std::to_string(pool - 1);
}

void SkeletonProp::SubtractProp(int i) {
  int pool = std::stoi(grossText->text);
  int value = std::stoi(text.at(i)->text);
  if (pool >= 20 || value <= minNumnber) return;
  text[i]->text = std::to_string(value - 1);
  grossText->text = std::to_string(pool + 1);
}

void SkeletonProp::OpenHelpPanel() {
  if (captionText != nullptr)
    captionText->text =
        "请合理分配骨骼属性初始属性点，各个身体部位对应着不同的天赋属性，你最高能将它们加到7。"
        "初始属性点会无视你当前的潜力值，这意味着你可以直接越过潜力值增加属性值，但是这样一来你就无法在训练中获取经验值，"
        "除非你能通过传奇伙伴来提高你的潜力值。\n这里给你一个善意的提醒，千万不要忽视掉体能这个选项，"
        "它的属性决定了你的体力值上限，在游戏里，如果你没有足够的体力值，将会寸步难行。";
  if (captionPanel != nullptr) captionPanel->Show();
}
