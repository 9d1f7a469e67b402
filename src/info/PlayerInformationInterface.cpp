/*
 * Fills the sheets' labels and bars from whatever Footballer() returns, so a subclass can swap the
 * person without touching the drawing. OnShow resets the pages and leaves the talent sheet
 * visible; each sheet's opener hides the five sheets before it shows its own. Talent, skill and
 * mental rows all pass through DrawRow, while trait pages read two lists that only OnShow
 * rebuilds, so a trait gained later appears at the next OnShow. Widgets are found by row index,
 * which ties the row tables here to the order in which the rows were created.
 */
#include "info/PlayerInformationInterface.h"

#include <iterator>

#include "footballer/Character.h"
#include "footballer/EXPSystem.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/ScreenKit.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "platform/Utf8.h"
#include "game/LoadPlayer.h"

namespace {

constexpr fc::Color kGreen{0, 1, 0, 1};
constexpr fc::Color kYellow = fc::Color::Yellow();
constexpr int kSkillPages = 3;
constexpr int kHonorRows = 12;

// Level 10 is still green, level 11 is the first yellow one.
fc::Color LevelColour(int level) { return level < 11 ? kGreen : kYellow; }

// A null label is skipped, as are null bars in the two helpers below, so row code can pass on what
// At returns unchecked.
void SetColour(fc::Text* label, fc::Color colour) {
  if (label) label->color = colour;
}

void SetBar(fc::Slider* bar, float value) {
  if (bar) bar->SetValueWithoutNotify(value);
}

// The first picture of a bar: its own node first, then its children.
void SetBarColour(fc::Slider* bar, fc::Color colour) {
  if (!bar || !bar->node()) return;
  std::vector<fc::Image*> images = bar->node()->GetComponentsInChildren<fc::Image>();
  if (!images.empty()) images.front()->color = colour;
}

// (level * 0.04 + 0.4) * 100 as a whole number.
std::string PercentText(int level) { return std::to_string(40 + 4 * level) + "%"; }

}  // namespace

// Asked again at each fill instead of being stored. When it returns nullptr the fills that read
// him stop early and leave their widgets as they were.
Character* PlayerInformationInterface::Footballer() const { return LoadPlayer::playerCharacter; }

// Level 8 gives 60 + 40 = 100.
int PlayerInformationInterface::StaminaValue(const Character& c) const { return 60 + 5 * c.characterSkeleton.stamina; }

std::string PlayerInformationInterface::ProgressText(int level, int exp) {
  if (level > 14) return "FULL";
  // Together with the check above this keeps the table index within 0 to 14. Level 3 with 40
  // points reads "40/" followed by EXPPhase[3].
  if (level < 0) level = 0;
  return std::to_string(exp) + "/" + std::to_string(EXPSystem::EXPPhase[level]);
}

// Attitude 8 with a temporary +1 and a running injury of grade 3 gives 8 + 1 - 3 = 6; a sum of 1
// or less comes out as 1. The argument is not const because reading the temporary part may drop
// entries.
int PlayerInformationInterface::ShownAttitude(Character& c) {
  int a = c.mentality.attitude + c.temporaryAttitude.GetTemporaryAttitude();
  // The injury counts only while time remains on it, and grades outside 1 to 5 subtract nothing.
  if (c.injury.injuryTime >= 1 && c.injury.injuryGrade >= 1 && c.injury.injuryGrade <= 5) a -= c.injury.injuryGrade;
  return a < 2 ? 1 : a;
}

// Paging state from the last visit is dropped and a popup left open is closed. The trait lists are
// built here although the trait sheet is still hidden, because OpenTraitPanel and its paging only
// read them.
void PlayerInformationInterface::OnShow() {
  HideSheets();
  SetShown(retireFromAFootballTeamPopup, false);
  skillIndex = traitIndex = honorIndex = 0;
  GetTalentProp();
  SetShown(talentPanel, true);
  BuildTraitLists();
}

void PlayerInformationInterface::HideSheets() {
  for (fc::Node* panel : panels) SetShown(panel, false);
}

void PlayerInformationInterface::OpenTalentPanel() {
  HideSheets();
  GetTalentProp();
  SetShown(talentPanel, true);
}

void PlayerInformationInterface::OpenMentalPanel() {
  HideSheets();
  GetMentalProp();
  SetShown(mentalPanel, true);
}

// The page index goes back to 0 before the fill, since GetSkillProp works out which skills to draw
// from it.
void PlayerInformationInterface::OpenSkillPanel() {
  HideSheets();
  skillIndex = 0;
  GetSkillProp();
  SetShown(skillPanel, true);
}

// Draws from the lists of the last OnShow; the footballer himself is not read again here.
void PlayerInformationInterface::OpenTraitPanel() {
  HideSheets();
  traitIndex = 0;
  GetTrait();
  SetShown(traitPanel, true);
}

void PlayerInformationInterface::OpenHonorPanel() {
  HideSheets();
  honorIndex = 0;
  SetShown(honorPanel, true);
}

void PlayerInformationInterface::AddSkillPanel() {
  // Page indices run from 0 to 2, so a press on the last page changes nothing.
  if (skillIndex >= kSkillPages - 1) return;
  ++skillIndex;
  GetSkillProp();
}

void PlayerInformationInterface::SubSkillPanel() {
  if (skillIndex <= 0) return;
  --skillIndex;
  GetSkillProp();
}

void PlayerInformationInterface::AddTraitPanel() {
  const size_t rows = traitName.size();
  // The rows test comes first because it guards the division. With 8 rows and 20 traits, 20 / 8 =
  // 2 is the highest page index.
  if (rows == 0 || traitIndex >= static_cast<int>(traitNameList.size() / rows)) return;
  ++traitIndex;
  GetTrait();
}

void PlayerInformationInterface::SubTraitPanel() {
  if (traitIndex <= 0) return;
  --traitIndex;
  GetTrait();
}

void PlayerInformationInterface::AddHonorPanel() {
  if (honorIndex < static_cast<int>(honorList.size()) / kHonorRows) ++honorIndex;
}

void PlayerInformationInterface::SubHonorPanel() {
  if (honorIndex > 0) --honorIndex;
}

void PlayerInformationInterface::OpenRetireFromAFootballTeamPopup() { SetShown(retireFromAFootballTeamPopup, true); }

namespace {

// One row's values, copied for a single draw. The name is only borrowed, so the string behind it
// must outlive the DrawRow call; the last two fields are read only when hasPotential is set.
struct LevelRow {
  const char* name;
  int level;
  int exp;
  bool hasPotential;
  int potential;
  int potentialExp;
};

// One level row by the common rules: name, bar, level, progress, potential.
void DrawRow(const PlayerInformationInterface::Labels& names,
             const PlayerInformationInterface::Bars& bars, const PlayerInformationInterface::Labels& levels,
             const PlayerInformationInterface::Labels& progress, const PlayerInformationInterface::Labels& potentials,
             const PlayerInformationInterface::Labels& potentialProgress, size_t i, const LevelRow& row,
             int shownLevel) {
  // Colour and progress follow the stored level, while bar and number follow shownLevel. The two
  // differ only for attitude: stored 12 and shown 9 draws a yellow 9 with the progress of level
  // 12.
  const fc::Color colour = LevelColour(row.level);
  SetText(At(names, i), row.name);
  SetBar(At(bars, i), static_cast<float>(shownLevel));
  SetText(At(levels, i), std::to_string(shownLevel));
  SetText(At(progress, i), PlayerInformationInterface::ProgressText(row.level, row.exp));
  SetColour(At(names, i), colour);
  SetBarColour(At(bars, i), colour);
  SetColour(At(levels, i), colour);
  // Rows without a potential leave these lists alone, since the talent sheet creates potential
  // labels for its first eight rows only.
  if (row.hasPotential) {
    SetText(At(potentials, i), "潜力 " + std::to_string(row.potential));
    SetText(At(potentialProgress, i), PlayerInformationInterface::ProgressText(row.potential, row.potentialExp));
    SetColour(At(potentials, i), colour);
  }
}

}  // namespace

// Rows 0 to 9 come from the table, row 10 holds the positions and rows 11 and 12 the second and
// third position. A new row or a changed order must be matched in BuildTalent, which creates the
// widgets by the same numbers.
void PlayerInformationInterface::GetTalentProp() {
  Character* c = Footballer();
  if (!c) return;
  const Skeleton& s = c->characterSkeleton;
  const Position& p = c->position;
  // Some potentials are shared: top speed and bounce both show max_Cnemis, reaction and
  // flexibility both show max_Head, so one change there alters two rows.
  const LevelRow rows[] = {
      {"爆发力", s.explosiveness, s.explosivenessEXP, true, s.max_Thign, s.max_ThignEXP},
      {"极限速度", s.limitingVelocity, s.limitingVelocityEXP, true, s.max_Cnemis, s.max_CnemisEXP},
      {"反应", s.reaction, s.reactionEXP, true, s.max_Head, s.max_HeadEXP},
      {"弹跳", s.bounce, s.bounceEXP, true, s.max_Cnemis, s.max_CnemisEXP},
      {"灵活", s.flexible, s.flexibleEXP, true, s.max_Head, s.max_HeadEXP},
      {"强壮", s.strong, s.strongEXP, true, s.max_Body, s.max_BodyEXP},
      {"平衡性", s.balence, s.balenceEXP, true, s.max_Body, s.max_BodyEXP},
      {"腿部力量", s.legStrength, s.legStrengthEXP, true, s.max_Thign, s.max_ThignEXP},
      {"体能", s.stamina, s.staminaEXP, false, 0, 0},
      {"逆足", s.antipodal, s.antipodalEXP, false, 0, 0},
  };
  for (size_t i = 0; i < std::size(rows); ++i)
    DrawRow(talentPropName, talentPropLevelSlider, talentPropLevel, talentPropLevelEXP, talentMAXPropLevel,
            talentMAXPropLevelEXP, i, rows[i], rows[i].level);
  // These two levels live in Position, not in Skeleton, and are drawn past row 10, which has no
  // level of its own.
  const LevelRow second{"第二位置", p.position2Level, p.position2EXP, false, 0, 0};
  const LevelRow third{"第三位置", p.position3Level, p.position3EXP, false, 0, 0};
  DrawRow(talentPropName, talentPropLevelSlider, talentPropLevel, talentPropLevelEXP, talentMAXPropLevel,
          talentMAXPropLevelEXP, 11, second, second.level);
  DrawRow(talentPropName, talentPropLevelSlider, talentPropLevel, talentPropLevelEXP, talentMAXPropLevel,
          talentMAXPropLevelEXP, 12, third, third.level);

  // Stamina value with the marks of the two traits that change it.
  std::string stamina = "体力值   " + std::to_string(StaminaValue(*c));
  // The marks are text appended after the value and do not change the number: trait 0 at level 2
  // adds "-30" behind it.
  if (c->trait.traitIsTrue[0] > 0) stamina += "<size=25>  -" + std::to_string(15 * c->trait.traitIsTrue[0]) + "</size>";
  if (c->trait.traitIsTrue[11] > 0) stamina += "<size=25>  +" + std::to_string(15 * c->trait.traitIsTrue[11]) + "</size>";
  SetText(PhysicalStrengthValueText, stamina);
  SetColour(PhysicalStrengthValueText, LevelColour(s.stamina));
  // Level 5 reads 40 + 20 = 60%, and level 15 reaches 100%.
  SetText(AntipodalPercentageText, PercentText(s.antipodal));
  SetColour(AntipodalPercentageText, LevelColour(s.antipodal));
  SetText(position2PercentageText, PercentText(p.position2Level));
  SetColour(position2PercentageText, LevelColour(p.position2Level));
  SetText(position3PercentageText, PercentText(p.position3Level));
  SetColour(position3PercentageText, LevelColour(p.position3Level));

  // Positions: the main one first, then the others he plays in table order.
  std::string positions = fc::Utf8First(p.position1, 2);
  const auto& codes = Position::Codes();
  // The main position is skipped by its code, as it already opens the text and would otherwise
  // appear twice.
  for (int k = 0; k < Position::kCount; ++k)
    if (p.position[k] > 0 && codes[k] != p.position1) positions += "\\" + fc::Utf8First(codes[k], 2);
  SetText(At(talentPropName, 10), "擅长位置");
  // With no level behind it, this row gets a full bar and the high-level colour as fixed values.
  SetBar(At(talentPropLevelSlider, 10), 15);
  SetColour(At(talentPropName, 10), kYellow);
  SetBarColour(At(talentPropLevelSlider, 10), kYellow);
  SetText(proficientInPositionText, positions);
  SetColour(proficientInPositionText, kYellow);
}

void PlayerInformationInterface::GetMentalProp() {
  Character* c = Footballer();
  if (!c) return;
  const Mentality& m = c->mentality;
  const LevelRow rows[] = {
      {"稳定性", m.determinacy, m.determinacyEXP, true, m.max_Determinacy, m.max_DeterminacyEXP},
      {"进攻跑位", m.offend, m.offendEXP, true, m.max_Offend, m.max_OffendEXP},
      {"防守站位", m.defend, m.defendEXP, true, m.max_Defend, m.max_DefendEXP},
      {"传球视野", m.pass, m.passEXP, true, m.max_Pass, m.max_PassEXP},
      {"心态", m.attitude, m.attitudeEXP, true, m.max_Attitude, m.max_AttitudeEXP},
  };
  // Goes through the virtual, so the user's sheet gets the adjusted attitude and another
  // footballer's the raw one. Only row 4 uses it; the other rows show their stored level.
  const int attitude = AttitudeLevel(*c);
  for (size_t i = 0; i < std::size(rows); ++i)
    DrawRow(mentalPropName, mentalPropLevelSlider, mentalPropLevel, mentalPropLevelEXP, mentalMAXPropLevel,
            mentalMAXPropLevelEXP, i, rows[i], i == 4 ? attitude : rows[i].level);
}

void PlayerInformationInterface::GetSkillProp() {
  Character* c = Footballer();
  if (!c) return;
  const Skill& s = c->characterSkill;
  const size_t rows = skillPropName.size();
  for (size_t r = 0; r < rows; ++r) {
    // The number of name labels is the page length: with 10 rows, page 2 and row 3 give skill 23.
    const size_t k = skillIndex * rows + r;
    if (k < s.skillStr.size()) {
      // The name points into the footballer's own string, which stays in place during the draw.
      // The parallel vectors are read at the same k and must be as long as skillStr.
      const LevelRow row{s.skillStr[k].c_str(), s.skillProp[k], s.skillPropEXP[k], true, s.maxSkillProp[k],
                         s.max_SkillPropEXP[k]};
      DrawRow(skillPropName, skillPropLevelSlider, skillPropLevel, skillPropLevelEXP, skillMAXPropLevel,
              skillMAXPropLevelEXP, r, row, row.level);
      continue;
    }
    // Rows past the last skill are emptied, or they would keep the text of the page shown before.
    for (const Labels* labels : {&skillPropName, &skillPropLevel, &skillPropLevelEXP, &skillMAXPropLevel,
                                 &skillMAXPropLevelEXP})
      SetText(At(*labels, r), "");
    SetBar(At(skillPropLevelSlider, r), 0);
  }
}

void PlayerInformationInterface::BuildTraitLists() {
  // Cleared before the null check, so without a footballer the trait sheet turns empty instead of
  // keeping the previous one's traits.
  traitNameList.clear();
  traitCaptionList.clear();
  const Character* c = Footballer();
  if (!c) return;
  for (size_t i = 0; i < c->trait.traitIsTrue.size(); ++i) {
    // Only traits above level 0 are listed. Name and caption are pushed together, which lets
    // GetTrait read both lists with one index.
    if (c->trait.traitIsTrue[i] <= 0) continue;
    traitNameList.push_back(c->trait.traitStr[i]);
    traitCaptionList.push_back(c->trait.traitCaption[i]);
  }
}

void PlayerInformationInterface::GetTrait() {
  const size_t rows = traitName.size();
  for (size_t r = 0; r < rows; ++r) {
    const size_t j = traitIndex * rows + r;
    // Rows beyond the list get empty text, which wipes what an earlier page left there.
    const bool inList = j < traitNameList.size();
    SetText(At(traitName, r), inList ? traitNameList[j] : "");
    SetText(At(traitCaption, r), inList ? traitCaptionList[j] : "");
  }
}
