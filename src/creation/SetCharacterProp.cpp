/*
 * Fills the Character from the wizard's widgets in three passes. CreateCharacterFrontProp copies
 * identity, body, positions and parents, CreateCharacterSkillProp adds the questionnaire's gains
 * onto the current skills, and CreateCharacterBackProp reads the skill potentials and then has the
 * EXP set. The widget readers throw on a missing widget or a bad number; the guard around them
 * shows a message, and fields not yet written keep their old values. The passes build on each
 * other, so they belong in that order.
 */
#include "creation/SetCharacterProp.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>

#include "calendar/GameDate.h"
#include "creation/BaseInformationPropRule.h"
#include "creation/CreationTables.h"
#include "footballer/Character.h"
#include "footballer/EXPSystem.h"
#include "platform/Dropdown.h"
#include "platform/InputField.h"
#include "platform/Node.h"
#include "platform/Random.h"
#include "platform/Text.h"
#include "platform/Toggle.h"
#include "platform/ToggleGroup.h"
#include "slot_screens/ScreenParts.h"

namespace {

std::string Trim(const std::string& text) {
  const char* space = " \t\r\n\f\v";
  size_t a = text.find_first_not_of(space);
  if (a == std::string::npos) return "";
  size_t b = text.find_last_not_of(space);
  return text.substr(a, b - a + 1);
}

// The whole trimmed text as a 32-bit integer; anything else fails.
int Integer(const std::string& text) {
  std::string t = Trim(text);
  size_t used = 0;
  long long value = std::stoll(t, &used);
  // stoll stops at the first character that is no digit, so "180cm" uses 3 of 5 characters and is
  // refused. Empty or far too large text makes stoll itself throw.
  if (used != t.size() || value < INT32_MIN || value > INT32_MAX) throw std::invalid_argument("not an integer: " + t);
  return static_cast<int>(value);
}

const std::string& TextOf(const fc::Text* label) {
  if (label == nullptr) throw std::runtime_error("a label is missing");
  return label->text;
}

const std::string& TextOf(const fc::InputField* input) {
  if (input == nullptr) throw std::runtime_error("an input is missing");
  return input->text();
}

// Selector 0 is offend, 1 defend and 2 pass. Any other value yields a scratch variable, zeroed on
// each such call, so a caller may add to it without touching the character.
int& MentalValue(Character& c, int selector) {
  static int none;
  if (selector == 0) return c.mentality.offend;
  if (selector == 1) return c.mentality.defend;
  if (selector == 2) return c.mentality.pass;
  none = 0;
  return none;
}

}  // namespace

void SetCharacterProp::Report(const char* message) { screen_parts::ReportError(captionPanel, message); }

// Runs one guarded step: a failure shows its message; `ends` steps pass the
// error on and end the build.
#define FC_STEP(message, ends, ...)   \
  try {                               \
    __VA_ARGS__;                      \
  } catch (const std::exception&) {   \
    Report(message);                  \
    if (ends) throw;                  \
  }

// Steps marked true (nationality, status, height) rethrow after their message, so the caller gets
// the exception and nothing after them runs; the others let the build go on. The traits are
// cleared before Parents calls SetParentTrait, since the other order would wipe what it sets.
void SetCharacterProp::CreateCharacterFrontProp() {
  Character& c = *character;
  FC_STEP("错误(Bug):玩家名字", false, c.characterName = Trim(TextOf(palyername)))
  FC_STEP("错误(Bug):出生日期", false, BirthDate())
  FC_STEP("错误(Bug):国籍", true, GetCharacterCountry())
  FC_STEP("错误(Bug):身份地位", true, c.socialStatus = "新秀")
  FC_STEP("错误(Bug):身高", true, c.height = Integer(TextOf(heightInput)))
  FC_STEP("错误(Bug):体重", false, c.weight = Integer(TextOf(weightInput)))
  FC_STEP("错误(Bug):臂展", false, c.reach = Integer(TextOf(reachInput)))
  FC_STEP("错误(Bug):臂展", false, {
    if (perferredFood[0] != nullptr && perferredFood[0]->isOn()) c.preferredFoot = "右脚";
    if (perferredFood[1] != nullptr && perferredFood[1]->isOn()) c.preferredFoot = "左脚";
  })
  FC_STEP("错误(Bug):擅长位置", false, {
    c.position.position1 = TextOf(position1Text);
    c.position.SetPosition1(c.position.position1);
  })
  FC_STEP("错误(Bug):第二位置", false, {
    c.position.position2 = TextOf(position2Text);
    c.position.position2Level = 10;
    c.position.position2EXP = EXPSystem::GetEXP(10);
  })
  FC_STEP("错误(Bug):第三位置", false, {
    c.position.position3 = TextOf(position3Text);
    c.position.position3Level = 5;
    c.position.position3EXP = EXPSystem::GetEXP(5);
  })
  FC_STEP("错误(Bug):金钱", false, c.money = 0)
  FC_STEP("错误(Bug):父母特性清除", false, ClearCharacterTrait())
  Parents();
  // Works from the footballer's height and weight and both parents' figures, so it comes after all
  // of those are read.
  BodyPotentials();
  BodyPoints();
  // Next excludes its upper bound, so determinacy and attitude each start at 4 to 7. GetState is
  // passed the attitude and therefore comes last.
  fc::Random rng;
  FC_STEP("错误(Bug):心理属性的默认稳定性值", false, c.mentality.determinacy = rng.Next(4, 8))
  FC_STEP("错误(Bug):心理属性的默认心态值", false, c.mentality.attitude = rng.Next(4, 8))
  FC_STEP("错误(Bug):状态", false, c.GetState(c.mentality.attitude))
}

// Sets the birth year so that the footballer is 16 on 1 August of the chosen start year. With
// 2022, a birthday on 1 August gives 2006, while 2 August gives 2005.
void SetCharacterProp::BirthDate() {
  static constexpr int kYears[4] = {1998, 2006, 2014, 2022};
  Character& c = *character;
  for (int i = 0; i < 4; ++i)
    if (yearToggles[i] != nullptr && yearToggles[i]->isOn()) {
      // The choice also moves the game's calendar. With no toggle on, both years keep their
      // earlier values.
      GameDate::year = kYears[i];
      c.year = std::to_string(kYears[i] - 16);
    }
  if (month == nullptr || day == nullptr) throw std::runtime_error("no birth date lists");
  c.month = month->ShownText();
  c.day = day->ShownText();
  const int m = Integer(c.month), d = Integer(c.day);
  if (m > 8 || (m == 8 && d > 1)) c.year = std::to_string(Integer(c.year) - 1);
}

void SetCharacterProp::GetCharacterCountry() {
  // An index outside the table is reported without a throw, and country and area stay as they
  // were.
  const int i = BaseInformationPropRule::countryIndex;
  if (i < 0 || i >= static_cast<int>(creation_tables::kCountries.size())) {
    Report("错误(Bug):国家不存在");
    return;
  }
  character->country = std::string(creation_tables::kCountries[i].country);
  character->area = std::string(creation_tables::kCountries[i].area);
}

void SetCharacterProp::ClearCharacterTrait() {
  character->trait.traitIsTrue.fill(0);
  character->trait.traitTime.fill(0);
}

// Each parent has a guard of their own, so a bad figure for the father does not stop the mother's
// from being read. Within one guard the fields before the failing one stay written, and the
// career's trait is not applied.
void SetCharacterProp::Parents() {
  Character& c = *character;
  FC_STEP("错误(Bug):父亲", false, {
    c.father.parentName = Trim(TextOf(fatherName));
    c.father.career = Trim(TextOf(fathercaeer));
    c.father.height = Integer(TextOf(fatherHeight));
    c.father.weight = Integer(TextOf(fatherWeight));
    c.trait.SetParentTrait(c.father.career, c);
  })
  FC_STEP("错误(Bug):母亲", false, {
    c.mother.parentName = Trim(TextOf(motherName));
    c.mother.career = Trim(TextOf(mothercaeer));
    c.mother.height = Integer(TextOf(motherHeight));
    c.mother.weight = Integer(TextOf(motherWeight));
    c.trait.SetParentTrait(c.mother.career, c);
  })
}

// The head follows the parents' summed height, the body the footballer's own weight, the thigh the
// own height and the calf the parents' summed weight; stamina has a fixed potential.
void SetCharacterProp::BodyPotentials() {
  using namespace creation_tables;
  Character& c = *character;
  auto& s = c.characterSkeleton;
  FC_STEP("错误(Bug):骨骼图头部潜力值", false, s.max_Head = BandLevel(kHeadBands, c.father.height + c.mother.height, s.max_Head))
  FC_STEP("错误(Bug):骨骼图身体潜力值", false, s.max_Body = BandLevel(kBodyBands, c.weight, s.max_Body))
  FC_STEP("错误(Bug):骨骼图大腿潜力值", false, s.max_Thign = BandLevel(kThighBands, c.height, s.max_Thign))
  FC_STEP("错误(Bug):骨骼图小腿潜力值", false, s.max_Cnemis = BandLevel(kCalfBands, c.father.weight + c.mother.weight, s.max_Cnemis))
  FC_STEP("错误(Bug):骨骼图体能潜力值", false, s.max_Stamina = 15)
}

// One label feeds two attributes: a 5 for the thigh makes both explosiveness and legStrength 5.
// Only stamina has a label to itself.
void SetCharacterProp::BodyPoints() {
  auto& s = character->characterSkeleton;
  FC_STEP("错误(Bug):骨骼图头部对应的属性", false, s.reaction = s.flexible = Integer(TextOf(skeletonProp[0])))
  FC_STEP("错误(Bug):骨骼图身体对应的属性", false, s.strong = s.balence = Integer(TextOf(skeletonProp[1])))
  FC_STEP("错误(Bug):骨骼图大腿对应的属性", false, s.explosiveness = s.legStrength = Integer(TextOf(skeletonProp[2])))
  FC_STEP("错误(Bug):骨骼图小腿对应的属性", false, s.bounce = s.limitingVelocity = Integer(TextOf(skeletonProp[3])))
  FC_STEP("错误(Bug):骨骼图体能属性", false, s.stamina = Integer(TextOf(skeletonProp[4])))
}

// Sets the base of 1 that the questionnaire adds to. CreateCharacterSkillProp only ever adds, so a
// repeated run needs this and ClearLifeTrait first, or the gains pile up.
void SetCharacterProp::ClerCharacterSkillProp() {
  character->characterSkill.skillProp.fill(1);
  character->mentality.offend = character->mentality.defend = character->mentality.pass = 1;
}

// Resets just the range the fourth question draws from; traits below 20, such as any set from the
// parents, stay.
void SetCharacterProp::ClearLifeTrait() {
  for (int i = 20; i <= 25; ++i) character->trait.traitIsTrue[i] = 0;
}

// The named skills +1/2 in argument order, then every other skill +0/1.
void SetCharacterProp::AddNamedSkills(std::initializer_list<int> named) {
  fc::Random rng;
  auto& skills = character->characterSkill.skillProp;
  for (int i : named) skills.at(i) += rng.Next(1, 3);
  for (int i = 0; i < static_cast<int>(skills.size()); ++i)
    if (std::find(named.begin(), named.end(), i) == named.end()) skills[i] += rng.Next(0, 2);
}

// The named skills +2, then every other skill +0/1.
void SetCharacterProp::AddFixedTwo(std::initializer_list<int> named) {
  fc::Random rng;
  auto& skills = character->characterSkill.skillProp;
  for (int i : named) skills.at(i) += 2;
  for (int i = 0; i < static_cast<int>(skills.size()); ++i)
    if (std::find(named.begin(), named.end(), i) == named.end()) skills[i] += rng.Next(0, 2);
}

void SetCharacterProp::ADDProp6(int a1, int a2, int a3, int a4, int a5, int a6) { AddNamedSkills({a1, a2, a3, a4, a5, a6}); }
void SetCharacterProp::ADDProp7(int a1, int a2, int a3, int a4, int a5, int a6, int a7) {
  AddNamedSkills({a1, a2, a3, a4, a5, a6, a7});
}
void SetCharacterProp::ADDProp8(int a1, int a2, int a3, int a4, int a5, int a6, int a7, int a8) {
  AddNamedSkills({a1, a2, a3, a4, a5, a6, a7, a8});
}

// The index of the first answer that is on (0-based), or -1.
int SetCharacterProp::Answer(int question) const {
  // The question is 0-based and must be below 4. An unset group counts as unanswered.
  const fc::ToggleGroup* group = problems[question];
  if (group == nullptr) return -1;
  const auto& toggles = group->toggles();
  for (int i = 0; i < static_cast<int>(toggles.size()); ++i)
    if (toggles[i]->isOn()) return i;
  return -1;
}

// Both parts share one guard: a throw keeps the gains already added and skips the rest.
void SetCharacterProp::CreateCharacterSkillProp() {
  try {
    Questionnaire();
    MainPositionBonus();
  } catch (const std::exception&) {
    Report("错误(Bug):问答环节");
  }
}

void SetCharacterProp::Questionnaire() {
  Character& c = *character;
  switch (Answer(0)) {
    case 0: c.mentality.offend += 2; AddFixedTwo({5, 6, 7, 8, 9, 10}); break;
    case 1: c.mentality.pass += 2; AddFixedTwo({0, 5, 13, 14, 15, 16}); break;
    case 2:
      c.mentality.defend += 2;
      ADDProp6(4, 17, 18, 19, 20, 21);
      AddFixedTwo({4, 17, 18, 19, 20, 21});
      break;
    default: break;
  }
  if (int a = Answer(1); a >= 0) {
    const auto& s = creation_tables::kQuestion2.at(a);
    ADDProp6(s[0], s[1], s[2], s[3], s[4], s[5]);
  }
  if (int a = Answer(2); a >= 0) {
    const auto& answer = creation_tables::kQuestion3.at(a);
    if (answer.mental >= 0) {
      fc::Random rng;
      MentalValue(c, answer.mental) += rng.Next(1, 3);
    }
    const auto& s = answer.skills;
    // A negative eighth entry marks an answer that names seven skills.
    if (s[7] < 0) ADDProp7(s[0], s[1], s[2], s[3], s[4], s[5], s[6]);
    else ADDProp8(s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7]);
  }
  if (int a = Answer(3); a >= 0) {
    // Answer index 1 raises trait 21; a further trait is then drawn from 23 to 25, whatever the
    // answer was.
    c.trait.traitIsTrue.at(20 + a) += 1;
    fc::Random rng;
    c.trait.traitIsTrue[23 + rng.Next(0, 3)] += 1;
  }
}

void SetCharacterProp::MainPositionBonus() {
  Character& c = *character;
  // Has to run before skillProp1 is read. Entry 0 of that list selects a mental value and the rest
  // are skill indices, so {2, 5, 6} would add one to pass and one each to skills 5 and 6.
  c.characterSkill.GetSkillProp(c);
  const auto& primary = c.characterSkill.skillProp1;
  if (primary.empty()) return;
  for (size_t k = 1; k < primary.size(); ++k) c.characterSkill.skillProp.at(primary[k]) += 1;
  MentalValue(c, primary[0]) += 1;
}

void SetCharacterProp::CreateCharacterBackProp() {
  auto& skill = character->characterSkill;
  try {
    for (int i = 0; i < static_cast<int>(skillProp.size()); ++i) {
      // The first text below each node holds the potential. A missing node or a bad number ends
      // the loop, and the skills after it keep their old potentials.
      if (skillProp[i] == nullptr) throw std::runtime_error("a skill node is missing");
      auto* label = skillProp[i]->GetComponentsInChildren<fc::Text>().at(0);
      skill.maxSkillProp[i] = Integer(label->text);
      skill.max_SkillPropEXP[i] = EXPSystem::GetEXP(skill.maxSkillProp[i]);
    }
  } catch (const std::exception&) {
    Report("错误(Bug):技巧的潜力值和经验值");
  }
  // Runs even if the loop above failed, so the current levels still get their EXP.
  SetPropEXP();
}

// Skill EXP is computed from the level at this moment, so this has to follow the last change to
// the levels.
void SetCharacterProp::SetPropEXP() {
  try {
    auto& skill = character->characterSkill;
    for (size_t i = 0; i < skill.skillProp.size(); ++i) skill.skillPropEXP[i] = EXPSystem::GetEXP(skill.skillProp[i]);
    character->characterSkeleton.SetEXP();
    character->characterSkeleton.SetMaxEXP();
    character->mentality.SetEXP();
    character->mentality.SetMaxEXP();
  } catch (const std::exception&) {
    Report("错误(Bug):属性经验值");
  }
}
