/*
 * Spreads potential points over the skills, with the labels as the store. NewSkillProp has to run
 * first: it fills the pool and the labels and records each starting level as the floor below which
 * SubtractProp will not go.
 */
#include "creation/SkillProp.h"

#include <string>

#include "footballer/Character.h"
#include "platform/Node.h"
#include "platform/Text.h"

namespace {
int Value(const fc::Text* label) { return std::stoi(label->text); }
}  // namespace

void SkillProp::NewSkillProp() {
  grossText->text = "50";
  const auto& skill = ch->characterSkill;
  for (int i = 0; i < 29; ++i) {
    text[i]->text = std::to_string(skill.skillProp[i]);
    minNumnber[i] = skill.skillProp[i];
  }
  auto paint = [&](const std::vector<int>& group, fc::Color color) {
    // The first entry is not painted; in skillProp1 it selects a mental value rather than a skill.
    for (size_t k = 1; k < group.size(); ++k)
      if (group[k] >= 0 && group[k] < 29) text[group[k]]->color = color;
  };
  paint(skill.skillProp1, fc::Color{1, 0, 0, 1});
  paint(skill.skillProp2, fc::Color::Yellow());
  paint(skill.skillProp3, fc::Color{1, 1, 1, 1});
}

void SkillProp::ADDProp(int i) {
  const int a = Value(text.at(i));
  const int b = Value(grossText);
  number9 = number10 = 0;
  for (const fc::Text* label : text) {
    int v = Value(label);
    if (v >= 9) ++number9;
    if (v >= 10) ++number10;
  }
  // With fewer than eight skills at 9 or more the cap is 10, or 9 once three are at 10. From eight
  // on, only a 9 may still rise, to 10, while fewer than three are there; an 8 stays at 8.
  if (number9 < 8) maxNumber = number10 < 3 ? 10 : 9;
  else maxNumber = number10 < 3 ? (a == 9 ? 10 : 8) : 8;
  if (b > 0 && a < maxNumber) {
    text[i]->text = std::to_string(a + 1);
    grossText->text = std::to_string(b - 1);
  }
}

void SkillProp::SubtractProp(int i) {
  const int b = Value(grossText);
  if (b >= 50) return;
  const int a = Value(text.at(i));
  if (a > minNumnber[i]) {
    text[i]->text = std::to_string(a - 1);
    grossText->text = std::to_string(b + 1);
  }
}

void SkillProp::OpenHelpPanel() {
  if (captionText != nullptr)
    captionText->text =
        "技巧属性潜力值：当你经历了问答环节后，则需要思考下如何安排你的技巧属性潜力值了，你会看到不同的初始值，"
        "那是综合了上诉所有环节后你得到属性值，你现在需要做的是合理的安排它们的潜力值，让你在今后的训练中更加巧妙、快速的提高属性值。";
  if (captionPanel != nullptr) captionPanel->Show();
}
