// The attribute sheets of the user's information screen: level rows, the
// talent sheet's extras, the adjusted attitude, skill and trait pages.
#include <gtest/gtest.h>

#include <string>

#include "footballer/Character.h"
#include "info/InformationInterface.h"
#include "info/InformationScreen.h"
#include "info/PlayerInformationInterface.h"
#include "platform/Driver.h"
#include "platform/Image.h"
#include "platform/Runtime.h"
#include "platform/ScreenSets.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "world/DevWorld.h"
#include "game/LoadPlayer.h"

namespace {

// Checks the attribute sheets on page 0 of the user's information screen. SetUp builds a world and
// clears the user's traits; a test then sets the levels it needs and calls Open, which loads the
// screen and keeps the sheets' component. Most sheets are refreshed when their button is pressed,
// so a test that changes the model midway has to leave a sheet and return. The trait list is the
// exception: it is gathered when the sheets are shown, and paging uses that list until the next
// showing. The two colours are those of lower and higher levels.
constexpr fc::Color kGreen{0, 1, 0, 1};
constexpr fc::Color kYellow{1, 0.92156863f, 0.015686275f, 1};

class PlayerSheets : public testing::Test {
 protected:
  void SetUp() override {
    DevWorld::Build(2022, 1);
    user = LoadPlayer::playerCharacter;
    // The generated world may give the user traits; clearing them makes the suffixes and trait
    // pages depend on the test alone.
    user->trait.traitIsTrue.fill(0);
    fc::ScreenSets::Register("SheetsTest", information_screen::BuildDevScreenSet);
  }
  void Open() {
    ASSERT_TRUE(runtime.LoadScreenSet("SheetsTest"));
    sheets = driver.Find(kSheets)->GetComponent<PlayerInformationInterface>();
    ASSERT_NE(sheets, nullptr);
  }
  void Press(const std::string& path) {
    auto result = driver.Press(std::string(kSheets) + "/" + path);
    ASSERT_TRUE(result) << path << ": " << result.message;
  }
  // The slider holds a value but no colour of its own here; the tint sits on the Image of its
  // child "fill".
  fc::Color BarColour(fc::Slider* bar) { return bar->node()->FindChild("fill")->GetComponent<fc::Image>()->color; }

  static constexpr const char* kSheets = "informationPanel/playerInformationPanel/page0/playerSheets";
  fc::Runtime runtime;
  fc::Driver driver{runtime};
  Character* user = nullptr;
  PlayerInformationInterface* sheets = nullptr;
};

// The first argument is the level and picks the EXP needed for the next one. Level 15 is the top,
// so it reads "FULL" whatever the EXP.
TEST(SheetProgress, ShowsEXPAgainstTheNextLevelOrFull) {
  EXPECT_EQ(PlayerInformationInterface::ProgressText(0, 12000), "12000/30000");
  EXPECT_EQ(PlayerInformationInterface::ProgressText(14, 900000), "900000/953177");
  EXPECT_EQ(PlayerInformationInterface::ProgressText(15, 999999), "FULL");
}

TEST_F(PlayerSheets, TalentRowsColoursAndExtras) {
  Skeleton& s = user->characterSkeleton;
  // Levels 10 and 11 lie on either side of a colour boundary: row 0 is green and row 1 yellow.
  s.explosiveness = 10;
  s.max_Thign = 15;
  s.max_ThignEXP = 999999;
  s.limitingVelocity = 11;
  // With stamina 0 the text still starts at 60, so the base does not begin at zero.
  s.stamina = 0;
  s.antipodal = 15;
  user->position.position2Level = 5;
  // Trait 0 counts by its level, here 2 for "-30", and trait 11 adds a separate "+15"; the text
  // keeps them as two parts.
  user->trait.traitIsTrue[0] = 2;
  user->trait.traitIsTrue[11] = 1;
  user->position.position1 = "ST(中锋)";
  user->position.position.fill(0);
  // Set before index 1 on purpose: the text lists the main position first and then the flags in
  // index order, giving ST, CF, LW.
  user->position.position[3] = 1;  // LW
  user->position.position[1] = 1;  // CF
  Open();
  ASSERT_TRUE(driver.IsShown(std::string(kSheets) + "/talentPanel"));
  EXPECT_EQ(sheets->talentPropName[0]->text, "爆发力");
  EXPECT_EQ(sheets->talentPropLevel[0]->text, "10");
  EXPECT_EQ(sheets->talentPropName[0]->color, kGreen);
  EXPECT_EQ(sheets->talentMAXPropLevel[0]->text, "潜力 15");
  // The potential is 15 yet green, because its label takes the colour of the row's current level,
  // 10.
  EXPECT_EQ(sheets->talentMAXPropLevel[0]->color, kGreen);
  EXPECT_EQ(sheets->talentMAXPropLevelEXP[0]->text, "FULL");
  EXPECT_EQ(BarColour(sheets->talentPropLevelSlider[0]), kGreen);
  EXPECT_EQ(sheets->talentPropLevel[1]->color, kYellow);
  EXPECT_EQ(sheets->PhysicalStrengthValueText->text, "体力值   60<size=25>  -30</size><size=25>  +15</size>");
  EXPECT_EQ(sheets->AntipodalPercentageText->text, "100%");
  EXPECT_EQ(sheets->AntipodalPercentageText->color, kYellow);
  EXPECT_EQ(sheets->position2PercentageText->text, "60%");
  EXPECT_EQ(sheets->proficientInPositionText->text, "ST\\CF\\LW");
  EXPECT_EQ(sheets->proficientInPositionText->color, kYellow);
  EXPECT_EQ(sheets->talentPropLevelSlider[10]->value(), 15);
}

TEST_F(PlayerSheets, AttitudeShownWithTemporaryEffectsAndInjuryNeverBelowOne) {
  Mentality& m = user->mentality;
  m.attitude = 3;
  // Each pair is the amount and then what remains of it; zero remaining means expired, so +4 must
  // not count.
  user->temporaryAttitude.temporaryAttitude = {{-1, 5}, {4, 0}};  // the expired entry is dropped
  user->injury.injuryGrade = 2;
  user->injury.injuryTime = 4;
  Open();
  Press("sheetButtons/mentalBtn");
  // 3 minus 1 leaves 2, the running injury takes more off, and the result is held at 1.
  EXPECT_EQ(sheets->mentalPropLevel[4]->text, "1");
  // The EXP text goes by the stored level 3, not by the adjusted 1 shown beside it.
  EXPECT_EQ(sheets->mentalPropLevelEXP[4]->text, PlayerInformationInterface::ProgressText(3, m.attitudeEXP));
  EXPECT_EQ(sheets->mentalPropName[4]->color, kGreen);
  // Showing the sheet changes the model: the expired pair is gone from the user's own list.
  EXPECT_EQ(user->temporaryAttitude.temporaryAttitude.size(), 1u);

  user->injury.injuryTime = 0;  // an injury whose days ran out subtracts nothing
  m.attitude = 14;
  // A negative remainder is not expired, so the +3 counts and 14 becomes 17.
  user->temporaryAttitude.temporaryAttitude = {{3, -1}};
  // Going to another sheet and back redraws the attitude from the changed values.
  Press("sheetButtons/talentBtn");
  Press("sheetButtons/mentalBtn");
  EXPECT_EQ(sheets->mentalPropLevel[4]->text, "17");
  // The text may pass the top level but the bar stops at 15.
  EXPECT_EQ(sheets->mentalPropLevelSlider[4]->value(), 15);
  EXPECT_EQ(sheets->mentalPropName[4]->color, kYellow);
}

TEST_F(PlayerSheets, SkillPagesStopAtTheThirdWithABlankLastRow) {
  Open();
  Press("sheetButtons/skillBtn");
  EXPECT_EQ(sheets->skillPropName[0]->text, "基础盘带");
  EXPECT_EQ(sheets->skillPropName[9]->text, "终结");
  // Three presses from page 0 end on page 2, the last being ignored.
  Press("skillPanel/pager/addBtn");
  Press("skillPanel/pager/addBtn");
  Press("skillPanel/pager/addBtn");
  EXPECT_EQ(sheets->SkillPage(), 2);
  EXPECT_EQ(sheets->skillPropName[8]->text, "角球");
  EXPECT_EQ(sheets->skillPropName[9]->text, "");
  // The blank row must also have its bar emptied, or it would keep the level of the previous
  // page's tenth skill.
  EXPECT_EQ(sheets->skillPropLevelSlider[9]->value(), 0);
  // Returning from another sheet starts the skills at the first page again.
  Press("sheetButtons/mentalBtn");
  Press("sheetButtons/skillBtn");
  EXPECT_EQ(sheets->SkillPage(), 0);
}

TEST_F(PlayerSheets, TraitPagesFollowTheListOfTheLastShowing) {
  for (int i = 0; i < 8; ++i) user->trait.traitIsTrue[i * 2] = 1;  // exactly one page
  Open();
  Press("sheetButtons/traitBtn");
  EXPECT_EQ(sheets->traitName[0]->text, user->trait.traitStr[0]);
  EXPECT_EQ(sheets->traitCaption[0]->text, user->trait.traitCaption[0]);
  // Eight rows a page: the traits held are 0, 2, up to 14, so row 7 shows trait 14.
  EXPECT_EQ(sheets->traitName[7]->text, user->trait.traitStr[14]);
  user->trait.traitIsTrue[40] = 1;  // not seen until the sheets are shown again
  Press("traitPanel/pager/addBtn");
  // Eight traits fill page 0 exactly, and there is still one empty page after it; the last page
  // index behaves like 8 / 8 = 1.
  EXPECT_EQ(sheets->TraitPage(), 1);
  EXPECT_EQ(sheets->traitName[0]->text, "");
  Press("traitPanel/pager/addBtn");
  EXPECT_EQ(sheets->TraitPage(), 1);
  Press("traitPanel/pager/subBtn");
  Press("traitPanel/pager/subBtn");
  EXPECT_EQ(sheets->TraitPage(), 0);

  Press("sheetButtons/retireBtn");
  EXPECT_TRUE(driver.IsShown(std::string(kSheets) + "/retireFromAFootballTeamPopup"));
  // The screen is left as its back button leaves it (the button lies under the popup).
  driver.Find("informationPanel")->GetComponent<InformationInterface>()->BackBtn();
  // A new showing closes the popup, returns to the talent sheet and gathers the traits again.
  ASSERT_TRUE(driver.Press("gameMainInterfacePanel/informationBtn"));
  EXPECT_FALSE(driver.IsShown(std::string(kSheets) + "/retireFromAFootballTeamPopup"));
  EXPECT_TRUE(driver.IsShown(std::string(kSheets) + "/talentPanel"));
  Press("sheetButtons/traitBtn");
  Press("traitPanel/pager/addBtn");
  // Trait 40 is now the ninth in the list, so it opens page 1, which was empty before.
  EXPECT_EQ(sheets->traitName[0]->text, user->trait.traitStr[40]);
}

TEST_F(PlayerSheets, NoTraitsGiveOneEmptyPage) {
  Open();
  Press("sheetButtons/traitBtn");
  EXPECT_EQ(sheets->traitName[0]->text, "");
  // With an empty list the last page index is 0, so the press has no effect.
  Press("traitPanel/pager/addBtn");
  EXPECT_EQ(sheets->TraitPage(), 0);
}

}  // namespace
