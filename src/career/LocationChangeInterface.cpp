/*
 * Lets the user pick a position and ask the coach for it. A button's place in positionBtns is also
 * the index into Codes and PositionTexts, so the three lists must keep one order. Selecting only
 * stores the index and redraws the buttons; ChangePosition checks the cool-down and the
 * proficiency before it writes the new position.
 */
#include "career/LocationChangeInterface.h"

#include "career/OfficeRequest.h"
#include "footballer/Character.h"
#include "loop/ContinueBtn.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/ScreenKit.h"
#include "platform/Text.h"
#include "game/LoadPlayer.h"

const std::vector<std::string>& LocationChangeInterface::Codes() {
  static const std::vector<std::string> codes = {"ST", "CF", "RW", "LW", "AM", "CM", "RM",
                                                 "LM", "DM", "CD", "RB", "LB", "GK"};
  return codes;
}

const std::vector<std::string>& LocationChangeInterface::PositionTexts() {
  static const std::vector<std::string> texts = {
      "ST(中锋)", "CF(影锋)", "RW(右边锋)", "LW(左边锋)",   "AM(前腰)",     "CM(中卫)", "RM(右前卫)",
      "LM(左前卫)", "DM(后腰)", "CD(中后卫)", "RB(右边后卫)", "LB(左边后卫)", "GK(门将)"};
  return texts;
}

void LocationChangeInterface::OnShow() {
  selectIndex = -1;
  // GetLocationChange only disables buttons, so without this the position held at an earlier visit
  // would stay locked after a change.
  for (fc::Button* button : positionBtns)
    if (button != nullptr) button->interactable = true;
  GetLocationChange();
}

void LocationChangeInterface::GetLocationChange() {
  const Character* user = LoadPlayer::playerCharacter;
  for (size_t i = 0; i < positionBtns.size(); ++i) {
    fc::Button* button = positionBtns[i];
    if (button == nullptr) continue;
    fc::Node* node = button->node();
    auto* picture = node->GetComponent<fc::Image>();
    auto labels = node->GetComponentsInChildren<fc::Text>();
    fc::Text* label = labels.empty() ? nullptr : labels.front();
    if (picture != nullptr) picture->sprite = unSelectSprite;
    if (label != nullptr) label->color = fc::Color::Black();
    // The node's name is the bare code while position1 holds the full text, so "ST" is found
    // inside "ST(中锋)". The position already held cannot be picked.
    if (user != nullptr && user->position.position1.find(node->name()) != std::string::npos) {
      button->interactable = false;
      if (label != nullptr) label->color = fc::Color::Red();
    }
    if (selectIndex >= 0 && selectIndex == static_cast<int>(i) && picture != nullptr) picture->sprite = selectSprite;
  }
}

void LocationChangeInterface::select(int index) {
  selectIndex = index;
  GetLocationChange();
}

void LocationChangeInterface::ChangePosition() {
  if (selectIndex < 0 || selectIndex >= static_cast<int>(Codes().size())) return;
  Character* user = LoadPlayer::playerCharacter;
  if (user == nullptr) return;
  office::WeeklySettlementFirst(weeklySettlementPanel);
  std::string answer;
  if (!office::IsOpen(year, month, day)) {
    answer = "球队不是某一个人的，任何工作都需要时间来执行。";
  } else {
    // The cool-down is set before the proficiency check, so asking for a position he is not
    // proficient in also uses up the request.
    office::Set(year, month, day, office::PlanDaysAhead(31));
    const std::string& code = Codes()[selectIndex];
    const std::string& full = PositionTexts()[selectIndex];
    // Proficiency is looked up by the bare code, but the playing position is stored as the full
    // text.
    if (user->position.GetProficientInPosition(code)) {
      user->position.position1 = full;
      user->characterSkill.GetSkillProp(*user);
      answer = "你已经获得了新的阵容位置，保持竞争力，尽快适应新的战术体系。";
    } else {
      answer = full + "不是你的擅长位置，不能进行更换。";
    }
  }
  office::CoachSays(answer);
  fc::SetShown(Dialogue, true);
  ContinueBtn::Absenteeism();
}

void LocationChangeInterface::ClosePanel() {
  fc::SetShown(closePanel, false);
}
