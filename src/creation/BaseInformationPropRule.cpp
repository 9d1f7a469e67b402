/*
 * Backs the controls of the basic information page: the screen builder puts widgets into the
 * pointers, and button presses and finished edits call the methods. A failed check resets the
 * input and raises one popup through OpenPanel; the height and weight rolls draw from the same
 * ranges the checks accept. RollCharacter chains the single rolls and also stores the drawn
 * positions in PositionOption's statics, while SelectCountry leaves its choice in countryIndex.
 */
#include "creation/BaseInformationPropRule.h"

#include <exception>
#include <vector>

#include "creation/MouthOption.h"
#include "creation/NameRule.h"
#include "creation/PositionOption.h"
#include "footballer/RandomName.h"
#include "platform/Dropdown.h"
#include "platform/InputField.h"
#include "platform/Node.h"
#include "platform/Random.h"
#include "platform/ScreenKit.h"
#include "platform/Text.h"

namespace {

const char* const kCaption1 =
    "任意游戏开始年份都不会改变你只有16岁这个事实，当然，不同的开始年份决定了整个游戏世界里所有俱乐部的不同球员名单，"
    "你可以选择从不同的时间开始游玩，游戏内的球员能力也会随着不同的时间而产生变化。尝试选择不同的开始时间，"
    "试着与不同时空的超级球星们同场竞技吧。";
const char* const kCaption2 =
    "身高、体重决定了球员的部分天赋属性初始潜力值，合理的选择身高、体重，能让你获得更好的收益。\n"
    "臂展决定了你作为守门员时的覆盖面积，它也会影响到你的灵活性。";
const char* const kCaption3 =
    "擅长位置：玩家在创建球员时可以选择任意一个位置作为擅长位置，此位置将决定玩家球员的初始主属性、副属性和其它属性。"
    "初始擅长位置会作为评分位置来对玩家的各项属性值进行评定，并给出相应的评分。当玩家拥有多个擅长位置时，"
    "可以通过主教练办公室-位置更改来改变球员的评分位置，从而得到不同的评分值。\n"
    "第二位置：玩家可以通过训练增加第二位置的经验值，当第二位置训练完成时，会自动变换为擅长位置。\n"
    "第三位置：玩家可以通过训练增加第三位置的经验值，当第二位置训练完成时，会自动变换为第二位置。"
    "玩家可以在游戏进行的过程中，随时更改第三位置。";

}  // namespace

// The index is the position's number: the picker buttons, RollCharacter and PositionOption's
// statics use it, so a new entry in the middle would shift the later ones and break the groups in
// RollCharacter.
const std::array<std::string, 13>& BaseInformationPropRule::positionStrs() {
  static const std::array<std::string, 13> kCodes = {"ST(中锋)", "CF(影锋)", "RW(右边锋)", "LW(左边锋)", "AM(前腰)",
                                                     "CM(中卫)", "RM(右前卫)", "LM(左前卫)", "DM(后腰)", "CD(中后卫)",
                                                     "RB(右边后卫)", "LB(左边后卫)", "GK(门将)"};
  return kCodes;
}

void BaseInformationPropRule::OpenSelectCountryPanel() { SetShown(selectCountryPanel, true); }

// The area follows from the index alone, so the country table must stay grouped: 0 to 7, 8 to 17,
// 18 to 25, then the rest. Index 8 is thus the first European one.
void BaseInformationPropRule::SelectCountry(int index) {
  countryIndex = index;
  if (areaText != nullptr)
    areaText->text = index <= 7 ? "亚洲" : index <= 17 ? "欧洲" : index <= 25 ? "非洲" : "美洲";
  if (selectCountryPanel != nullptr) selectCountryPanel->Hide();
}

void BaseInformationPropRule::OpenPanel(const std::string& s) {
  if (text != nullptr) text->text = s;
  SetShown(panel, true);
}

void BaseInformationPropRule::InputName() {
  if (nameInput == nullptr) return;
  std::string message;
  // An empty message means the name passed. If the check throws, the general length message stands
  // in, so the input is still cleared and the popup shown.
  try {
    message = name_rule::Check(nameInput->text());
  } catch (const std::exception&) {
    message = "请输入1-5个字符的名字";
  }
  if (message.empty()) return;
  nameInput->SetText("");
  OpenPanel(message);
}

// Accepts a whole number in [lo, hi], both ends included, and leaves valid text as typed; a
// failure resets the input to lo.
void BaseInformationPropRule::CheckRange(fc::InputField* input, int lo, int hi, const char* outOfRange,
                                         const char* notInteger) {
  if (input == nullptr) return;
  std::string t = name_rule::Trim(input->text());
  size_t used = 0;
  long long value = 0;
  try {
    value = std::stoll(t, &used);
  } catch (const std::exception&) {
    used = std::string::npos;
  }
  // stoll stops at the first character it can't use, so the whole trimmed text must be consumed:
  // "170cm" gives used 3 against size 5. Empty or overflowing text throws, and npos then matches
  // no size.
  if (used != t.size()) {
    OpenPanel(notInteger);
    input->SetText(std::to_string(lo));
    return;
  }
  if (value < lo || value > hi) {
    input->SetText(std::to_string(lo));
    OpenPanel(outOfRange);
  }
}

void BaseInformationPropRule::InputHeight() {
  CheckRange(heightInput, 160, 200, "身高要在160厘米到200厘米之间", "请输入160 -200之间正确的整数");
}

void BaseInformationPropRule::InputWeight() {
  CheckRange(weightInput, 45, 100, "体重要在45千克到100千克之间", "请输入45-100之间正确的整数");
}

void BaseInformationPropRule::RollName() {
  if (nameInput != nullptr) nameInput->SetText(RandomName::GetBoyName());
}

void BaseInformationPropRule::RollMonth() {
  fc::Random rng;
  if (monthDropdown != nullptr) monthDropdown->SetValue(rng.Next(1, 13));
}

void BaseInformationPropRule::RollDay() {
  if (monthDropdown == nullptr || dayDropdown == nullptr) return;
  const int days = MouthOption::DaysOf(monthDropdown->value());
  // With no days for the chosen month there is nothing to draw. Otherwise the value is a
  // zero-based index, 0 to 30 for 31 days.
  if (days == 0) return;
  fc::Random rng;
  dayDropdown->SetValue(rng.Next(0, days));
}

void BaseInformationPropRule::RollHeight() {
  fc::Random rng;
  if (heightInput != nullptr) heightInput->SetText(std::to_string(rng.Next(160, 201)));
}

void BaseInformationPropRule::RollWeight() {
  fc::Random rng;
  if (weightInput != nullptr) weightInput->SetText(std::to_string(rng.Next(45, 101)));
}

void BaseInformationPropRule::RollCharacter() {
  RollName();
  RollMonth();
  // Must follow RollMonth, because the number of days is read from the month dropdown.
  RollDay();
  RollHeight();
  RollWeight();
  if (reachInput != nullptr) reachInput->SetText("100");
  // One group supplies all three positions, so they suit each other; index 12, the goalkeeper, is
  // in no group. Each group needs at least three entries, or the loop drawing distinct positions
  // would never end; the last has exactly 9, 10 and 11.
  static constexpr int kGroups[3][2] = {{0, 4}, {4, 9}, {9, 12}};  // [first, end) of each group
  fc::Random rng;
  const auto& group = kGroups[rng.Next(0, 3)];
  std::vector<int> drawn;
  while (drawn.size() < 3) {
    int p = rng.Next(group[0], group[1]);
    bool taken = false;
    for (int d : drawn) taken = taken || d == p;
    if (!taken) drawn.push_back(p);
  }
  fc::Text* labels[3] = {text1, text2, text3};
  for (int k = 0; k < 3; ++k)
    if (labels[k] != nullptr) labels[k]->text = positionStrs()[drawn[k]];
  PositionOption::position1 = drawn[0];
  PositionOption::position2 = drawn[1];
  PositionOption::position3 = drawn[2];
}

void BaseInformationPropRule::OpenPosition1Panel() { SetShown(position1Panel, true); }
void BaseInformationPropRule::OpenPosition2Panel() { SetShown(position2Panel, true); }
void BaseInformationPropRule::OpenPosition3Panel() { SetShown(position3Panel, true); }

void BaseInformationPropRule::OpenCaption1() {
  if (captionContext != nullptr) captionContext->text = kCaption1;
  SetShown(captionPanel, true);
}
void BaseInformationPropRule::OpenCaption2() {
  if (captionContext != nullptr) captionContext->text = kCaption2;
  SetShown(captionPanel, true);
}
void BaseInformationPropRule::OpenCaption3() {
  if (captionContext != nullptr) captionContext->text = kCaption3;
  SetShown(captionPanel, true);
}
