/*
 * Writes the questionnaire's explanation before showing its panel; a null text or panel is skipped
 * separately.
 */
#include "creation/LifeProp.h"

#include "platform/Node.h"
#include "platform/Text.h"

void LifeProp::OpenHelpPanel() {
  if (captionText != nullptr)
    captionText->text =
        "喜闻乐见的问答环节，不同的答案对应着不同的属性点，如果你很有耐心，那么你可以反复的尝试不同的回答，"
        "虽然它不一定会带给你想要的结果。";
  if (captionPanel != nullptr) captionPanel->Show();
}
