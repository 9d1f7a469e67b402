/*
 * Fills the parents' page with random careers, heights and weights, and screens typed parent
 * names. DrawAll and the single rolls share two helpers that write straight into the labels, so
 * the label texts are the only place here that holds the drawn values. Typed names of both parents
 * go through CheckName, which empties a refused field and opens the message popup.
 */
#include "creation/FamilyProp.h"

#include <exception>

#include "creation/CreationTables.h"
#include "creation/NameRule.h"
#include "footballer/RandomName.h"
#include "platform/InputField.h"
#include "platform/Node.h"
#include "platform/Random.h"
#include "platform/Text.h"

namespace {

void DrawCareer(fc::Text* label) {
  fc::Random rng;
  if (label != nullptr) label->text = FamilyProp::CareerStr()[rng.Next(0, 10)];
}
// Next excludes its upper bound, so one is added: heights of 160 to 199 are drawn with Next(160,
// 200).
void DrawNumber(fc::Text* label, int lo, int hiInclusive) {
  fc::Random rng;
  if (label != nullptr) label->text = std::to_string(rng.Next(lo, hiInclusive + 1));
}

}  // namespace

const std::array<std::string, 10>& FamilyProp::CareerStr() {
  // Built once on the first call, as owned strings copied from the table's views; later calls
  // return the same array.
  static const std::array<std::string, 10> kCareers = [] {
    std::array<std::string, 10> careers;
    for (size_t i = 0; i < careers.size(); ++i) careers[i] = std::string(creation_tables::kCareers[i]);
    return careers;
  }();
  return kCareers;
}

void FamilyProp::DrawAll() {
  FatherRollCareer();
  FatherRollHeight();
  FatherRollWeight();
  MotherRollCareer();
  MotherRollHeight();
  MotherRollWeight();
}

void FamilyProp::FatherRollCareer() { DrawCareer(fatherCareer); }
void FamilyProp::FatherRollHeight() { DrawNumber(fatherHeight, 160, 199); }
void FamilyProp::FatherRollWeight() { DrawNumber(fatherWeight, 45, 99); }
void FamilyProp::MotherRollCareer() { DrawCareer(motherCareer); }
void FamilyProp::MotherRollHeight() { DrawNumber(motherHeight, 160, 199); }
void FamilyProp::MotherRollWeight() { DrawNumber(motherWeight, 45, 99); }

void FamilyProp::CheckName(fc::InputField* input) {
  if (input == nullptr) return;
  std::string message;
  try {
    message = name_rule::Check(input->text());
  } catch (const std::exception&) {
    // An exception during the check counts as a refusal, so the name is cleared like any other
    // rejected one.
    message = "请输入1-5个字符的名字";
  }
  if (message.empty()) return;
  input->SetText("");
  if (text != nullptr) text->text = message;
  if (panel != nullptr) panel->Show();
}

void FamilyProp::RollFatherName() {
  if (fatherNameInput != nullptr) fatherNameInput->SetText(RandomName::GetBoyName());
}
void FamilyProp::RollMotherName() {
  if (motherNameInput != nullptr) motherNameInput->SetText(RandomName::GetGirlName());
}

void FamilyProp::OpenHelpPanel() {
  if (captionText != nullptr)
    captionText->text =
        "父母的职业会赋予你一些初始能力值或者特性。球员特性给予球员一些特殊的能力，有作用于赛场上的，也有作用于生活之中的，"
        "发现并收集它们吧，它们会为你的整个职业生涯提供无与伦比的助力。\n父母的身高体重与骨骼图初始潜力值相关，"
        "毕竟你的所有天赋都来自于你的父母。";
  if (captionPanel != nullptr) captionPanel->Show();
}
