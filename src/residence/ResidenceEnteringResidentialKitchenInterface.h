#pragma once
// The home's kitchen: the nutrition plans, the current one marked. The
// current plan stays "青训营特供"; a plan has no effect on the footballer.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "residence/House.h"

namespace fc {
class Button;
class Image;
class Node;
class Text;
}  // namespace fc

class ResidenceEnteringResidentialKitchenInterface : public fc::Component {
 public:
  static inline int& changeNutritionPlanIndex = HouseState::Running().changeNutritionPlanIndex;
  std::vector<fc::Image*> allNutritionPlanImages;  // index = plan number
  std::vector<fc::Button*> allNutritionPlanButtons;
  std::string noChooseNutritionPlanImage;
  std::string chooseNutritionPlanImage;
  std::string changeNutritionPlanImage;
  fc::Node* dialoguePanel = nullptr;
  fc::Text* dialogueText = nullptr;
  std::vector<fc::Node*> dialoguePanelallBtns;

  // The plan count of the home's kitchen grade, worked out at every showing;
  // it limits nothing: every plan button stays usable.
  int nutritionPlanMaxIndex = 0;
  // The plan pressed last, awaiting a choice that nothing makes (-1: none).
  int changeIndex = -1;

  static constexpr int kPlanCount = 11;
  // Sets `nutritionPlanMaxIndex` by kitchen grade: "S" 11, "A" 10, "B" 9,
  // "C" 8, "D" 7, "E" 6; another grade leaves it as it was.
  void GetNutritionPlanMaxIndex(const std::string& grade);
  // The plan's name; empty for another number.
  static std::string GetNutritionPlanName(int index);

  void OnShow() override;
  void ChangeNutritionPlan(int index);

  static void Reset() { changeNutritionPlanIndex = 0; }

 private:
  void MarkCurrent();
};
