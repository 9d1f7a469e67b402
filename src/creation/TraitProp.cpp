/*
 * Draws the summary page from the Character each time the page is shown. OnShow also writes to the
 * character: it fills brawn to its maximum and picks a random portrait. ShowTraits records in
 * indexNumber which trait each button stands for, and OpenTraitcaptionText later finds the caption
 * through it.
 */
#include "creation/TraitProp.h"

#include "footballer/Character.h"
#include "platform/Button.h"
#include "platform/Format.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/Random.h"
#include "platform/Rounding.h"
#include "platform/Text.h"
#include "platform/Utf8.h"

namespace {
fc::Button* ButtonOf(fc::Text* label) { return label->node()->GetComponent<fc::Button>(); }
}  // namespace

void TraitProp::OnShow() {
  Character& c = *character;
  nameText->text = c.characterName;
  const std::string* positions[3] = {&c.position.position1, &c.position.position2, &c.position.position3};
  for (int k = 0; k < 3; ++k) positionsText[k]->text = fc::Utf8First(*positions[k], 2);
  heightText->text = std::to_string(c.height) + "cm";
  weightText->text = std::to_string(c.weight) + "kg";
  ShowTraits();
  socialStatus->text = c.socialStatus;
  // Comes before maxBrawn is read for the label and the refill.
  c.GetmaxBrawn();
  brawnText->text = std::to_string(c.maxBrawn);
  c.brawn = c.maxBrawn;
  // A grade of 72.5 becomes "72" in large type and ".5" in small type: the last two characters are
  // split off as the decimal part.
  std::string grade = fc::FormatF1(fc::RoundEven(c.GetGrade(), 1));
  gradeText->text = "<size=120>" + grade.substr(0, grade.size() - 2) + "</size><size=50>" +
                    grade.substr(grade.size() - 2) + "</size>";
  RandomCharacterImageBtn();
}

void TraitProp::ClearTraits() {
  for (fc::Text* label : traitsText) {
    label->text.clear();
    if (auto* button = ButtonOf(label)) button->interactable = false;
  }
}

void TraitProp::ShowTraits() {
  std::vector<int> present;
  for (int i = 0; i <= 25; ++i)
    if (character->trait.traitIsTrue[i] > 0) present.push_back(i);
  // Clearing first leaves the buttons beyond the present traits blank and disabled, so old
  // indexNumber entries behind them are not offered.
  ClearTraits();
  // Bounds the loop by both the recorded indices and the labels; traits beyond that are not shown
  // and raise the message below.
  const size_t fits = std::min(indexNumber.size(), traitsText.size());
  for (size_t k = 0; k < present.size() && k < fits; ++k) {
    indexNumber[k] = present[k];
    traitsText[k]->text = character->trait.traitStr[present[k]];
    if (auto* button = ButtonOf(traitsText[k])) button->interactable = true;
  }
  if (present.size() > fits && traitcaptionText != nullptr) traitcaptionText->text = "错误(Bug):特性的显示";
}

void TraitProp::OnHide() { ClearTraits(); }

void TraitProp::OpenTraitcaptionText(int value) {
  if (value < 0 || value >= static_cast<int>(indexNumber.size())) return;
  traitcaptionText->text = character->trait.traitCaption[indexNumber[value]];
}

void TraitProp::RandomCharacterImageBtn() {
  if (allcharacterImahes.empty()) return;
  fc::Random rng;
  int i = rng.Next(0, static_cast<int>(allcharacterImahes.size()));
  character->characterImageIndex = i;
  if (characterImage != nullptr) characterImage->sprite = allcharacterImahes[i];
}
