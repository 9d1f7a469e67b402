/*
 * Shows the nutrition plans and marks the current one, whose number lives in the shared house
 * state rather than in this screen. OnShow refreshes the plan count from the home's kitchen grade,
 * repaints the marks and opens the dialogue naming the current plan. Pressing a plan records it in
 * changeIndex and paints it over those marks, leaving the current plan as it was.
 */
#include "residence/ResidenceEnteringResidentialKitchenInterface.h"

#include <array>
#include <string_view>
#include <utility>

#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "residence/ResidenceEnteringResidentialMainInterface.h"

std::string ResidenceEnteringResidentialKitchenInterface::GetNutritionPlanName(int index) {
  static constexpr const char* kNames[kPlanCount] = {"青训营特供", "寒酸", "果腹", "节约", "方便", "日常",
                                                     "增肌",       "享受", "丰盛", "佳肴", "奢侈"};
  return index >= 0 && index < kPlanCount ? kNames[index] : "";
}

void ResidenceEnteringResidentialKitchenInterface::GetNutritionPlanMaxIndex(const std::string& grade) {
  static constexpr std::array<std::pair<std::string_view, int>, 6> kCounts{
      {{"S", 11}, {"A", 10}, {"B", 9}, {"C", 8}, {"D", 7}, {"E", 6}}};
  for (const auto& [key, count] : kCounts)
    if (grade == key) nutritionPlanMaxIndex = count;
}

// Repaints every plan from changeNutritionPlanIndex, which also wipes a pressed mark. The current
// plan's button is disabled and the others enabled. The image list drives the loop, so a shorter
// button list is bounds-checked.
void ResidenceEnteringResidentialKitchenInterface::MarkCurrent() {
  for (size_t i = 0; i < allNutritionPlanImages.size(); ++i) {
    const bool current = static_cast<int>(i) == changeNutritionPlanIndex;
    if (allNutritionPlanImages[i] != nullptr)
      allNutritionPlanImages[i]->sprite = current ? chooseNutritionPlanImage : noChooseNutritionPlanImage;
    if (i < allNutritionPlanButtons.size() && allNutritionPlanButtons[i] != nullptr)
      allNutritionPlanButtons[i]->interactable = !current;
  }
}

void ResidenceEnteringResidentialKitchenInterface::OnShow() {
  if (const auto& home = ResidenceEnteringResidentialMainInterface::house) GetNutritionPlanMaxIndex(home->houseKitchenGrade);
  MarkCurrent();
  for (size_t i = 0; i < dialoguePanelallBtns.size(); ++i)
    if (dialoguePanelallBtns[i] != nullptr) dialoguePanelallBtns[i]->SetActive(i < 2);
  if (dialogueText != nullptr)
    dialogueText->text = "请合理的制定你的营养计划，不同的计划能给你的天赋属性成长带来不一样的加成，目前营养计划为" +
                         GetNutritionPlanName(changeNutritionPlanIndex);
  if (dialoguePanel != nullptr) dialoguePanel->Show();
}

void ResidenceEnteringResidentialKitchenInterface::ChangeNutritionPlan(int index) {
  changeIndex = index;
  // Must come before the pressed sprite is set. With plan 0 current, pressing 3 and then 5 returns
  // 3 to the unchosen sprite and leaves only 5 marked as pressed.
  MarkCurrent();
  if (index >= 0 && index < static_cast<int>(allNutritionPlanImages.size()) && allNutritionPlanImages[index] != nullptr)
    allNutritionPlanImages[index]->sprite = changeNutritionPlanImage;
}
