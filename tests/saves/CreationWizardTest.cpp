// The creation wizard from the first page to the career: the page checks,
// the footballer built from the pages, the first store and the held load.
#include <gtest/gtest.h>

#include "SaveSlotFixture.h"
#include "creation/CreationTables.h"
#include "creation/NameRule.h"
#include "creation/SensitiveStr.h"
#include "creation/SetCharacterProp.h"
#include "footballer/Character.h"
#include "platform/InputField.h"
#include "platform/Node.h"
#include "game/CreateTeams.h"
#include "game/LoadPlayer.h"

namespace {

// Paths of the first page's controls are built by appending to this. It is a plain char pointer,
// so each use wraps it in std::string before adding a literal.
constexpr const char* kBase = "Wizard/BaseInformation";

// Every test gets its own fixture, so its own runtime and driver, with the creation screens just
// opened. A failed assertion in SetUp keeps the test body from running. The helpers act through
// the driver by node path, as a player would, and Footballer gives the object the pages write to.
struct Wizard : ::testing::Test {
  RunningScreens screens;
  void SetUp() override { ASSERT_TRUE(screens.Open("CreatePeople")); }
  // A failed assertion here returns from this helper only: it ends the repeats, while the calling
  // test goes on. That is why the tests assert with Shown that the next page was reached before
  // they rely on it.
  void Press(const std::string& path, int times = 1) {
    for (int i = 0; i < times; ++i) ASSERT_TRUE(screens.driver.Press(path).ok()) << path;
  }
  void Type(const std::string& path, const std::string& text) {
    ASSERT_TRUE(screens.driver.Type(path, text).ok()) << path;
  }
  std::string Text(const std::string& path) { return screens.driver.ReadText(path); }
  // The check's message covers the wizard until it is closed.
  void CloseMessage() { Press("MessagePanel/CloseBtn"); }
  bool Shown(const std::string& path) { return screens.driver.IsShown(path); }
  // Reads what the field holds after the page's check has run, which may differ from what was
  // typed. The path must exist and carry an InputField, as neither lookup is checked.
  std::string Input(const std::string& path) { return screens.driver.Find(path)->GetComponent<fc::InputField>()->text(); }
  Character& Footballer() { return *screens.runtime.root()->Find("Character")->GetComponent<Character>(); }

  // Leaves the first page complete but still open: the caller presses ContinueBtn, so it can check
  // the move itself.
  void FillBasicInformation() {
    const std::string base = kBase;
    // The spaces around the name are deliberate: the career test expects to read it back without
    // them.
    Type(base + "/Identity/NameInput", " 李雷 ");
    Type(base + "/Body/HeightInput", "180");
    Type(base + "/Body/WeightInput", "70");
    Type(base + "/Body/ReachInput", "100");
    // The two indices do not count alike: 8 gives the eighth month, but 1 gives the second day.
    ASSERT_TRUE(screens.driver.Select(base + "/Birthday/MonthDropdown", 8).ok());
    ASSERT_TRUE(screens.driver.Select(base + "/Birthday/DayDropdown", 1).ok());  // 2 August
    Press(base + "/Country/CountryBtn");
    Press(base + "/SelectCountryPanel/Country9");
    // Slots count from 1 and the options from 0, so slot 1 takes Position0, slot 2 Position1 and
    // slot 3 Position2: three different positions.
    for (int slot = 1; slot <= 3; ++slot) {
      Press(base + "/Positions/Position" + std::to_string(slot) + "Btn");
      Press(base + "/Position" + std::to_string(slot) + "Panel/Position" + std::to_string(slot - 1));
    }
  }
  // Expects the family page to be open and ends on the life page, passing through the skeleton
  // page.
  void FinishParentsAndBody() {
    Type("Wizard/Family/Father/NameInput", "李父");
    Type("Wizard/Family/Mother/NameInput", "韩母");
    Press("Wizard/Family/Navigation/ContinueBtn");
    // More presses are made than the pool can pay for, and Press still demands that each one
    // reports ok: an empty pool must not make the button fail.
    for (int part = 0; part < 4; ++part) Press("Wizard/Skeleton/Part" + std::to_string(part) + "/AddBtn", 6);
    Press("Wizard/Skeleton/Navigation/ContinueBtn");  // pool 20 - 24 presses: stops at 0
  }
};

}  // namespace

TEST_F(Wizard, IncompletePagesAreNotLeft) {
  Press(std::string(kBase) + "/Navigation/ContinueBtn");
  EXPECT_TRUE(Shown("MessagePanel"));
  EXPECT_EQ(Text("MessagePanel/Text"), "请完成当前页面的所有选择后再点击继续");
  EXPECT_TRUE(Shown(kBase));
  CloseMessage();
  // One above the upper limit. The field falls back to the lower limit, 160, and not to the
  // nearest allowed value, 200.
  Type(std::string(kBase) + "/Body/HeightInput", "201");
  EXPECT_EQ(Input(std::string(kBase) + "/Body/HeightInput"), "160");
  EXPECT_EQ(Text("MessagePanel/Text"), "身高要在160厘米到200厘米之间");
  CloseMessage();
  // Six characters, one over the limit. The field is emptied, not cut to five.
  Type(std::string(kBase) + "/Identity/NameInput", "一二三四五六");
  EXPECT_EQ(Input(std::string(kBase) + "/Identity/NameInput"), "");
  EXPECT_EQ(Text("MessagePanel/Text"), "名字的长度要在1-5个字符之间");
  CloseMessage();
  // Two characters pass the length check, so the banned fragment inside the name is what gets it
  // refused.
  Type(std::string(kBase) + "/Identity/NameInput", "小他");
  EXPECT_EQ(Text("MessagePanel/Text"), "包含敏感词");
  EXPECT_FALSE(SensitiveStr::GetHasSensitive(""));
  EXPECT_FALSE(SensitiveStr::GetHasSensitive("s b"));
}

// The steps build on each other: each page must be finished before the next one opens, and the
// store comes only after the last page.
TEST_F(Wizard, ThePagesBuildTheFootballerAndTheFirstStoreOpensTheCareer) {
  FillBasicInformation();
  Press(std::string(kBase) + "/Navigation/ContinueBtn");
  // If the page was not left, the message text printed here tells which check refused it.
  ASSERT_TRUE(Shown("Wizard/Family")) << Text("MessagePanel/Text");
  FinishParentsAndBody();
  ASSERT_TRUE(Shown("Wizard/Life"));
  // Taken once and read again on later pages, so it shows that they all fill the same object.
  Character& c = Footballer();
  EXPECT_EQ(c.characterName, "李雷");  // trimmed, as the parents' names
  EXPECT_EQ(GameDate::year, 2022);
  EXPECT_EQ(c.year, "2005");  // born 2 August: 17 years before the start year
  EXPECT_EQ(c.country, "德国");
  EXPECT_EQ(c.position.position1, "ST(中锋)");
  EXPECT_EQ(c.position.position2Level, 10);
  EXPECT_EQ(c.father.parentName, "李父");
  EXPECT_EQ(c.characterSkeleton.max_Thign, 7);  // 180 cm
  EXPECT_EQ(c.characterSkeleton.reaction, 7);
  EXPECT_EQ(c.characterSkeleton.stamina, 1);

  Press("Wizard/Life/Problem1/Answer1");
  Press("Wizard/Life/Navigation/ContinueBtn");
  ASSERT_TRUE(Shown("Wizard/Skill"));
  EXPECT_EQ(Text("Wizard/Skill/Pool"), "50");
  EXPECT_GE(c.mentality.offend, 3);
  // At one point a press, 58 presses meet a pool of 50: the first round takes 29, the second 21
  // more, and the last 8 find nothing left.
  for (int round = 0; round < 2; ++round)
    for (int i = 0; i < 29; ++i) Press("Wizard/Skill/Skills/Skill" + std::to_string(i) + "/AddBtn");
  EXPECT_EQ(Text("Wizard/Skill/Pool"), "0");
  Press("Wizard/Skill/Navigation/ContinueBtn");
  ASSERT_TRUE(Shown("Wizard/Trait"));
  EXPECT_EQ(Text("Wizard/Trait/Card/NameText"), "李雷");
  EXPECT_EQ(Text("Wizard/Trait/Card/HeightText"), "180cm");
  EXPECT_EQ(c.brawn, c.maxBrawn);
  EXPECT_GT(c.characterSkill.maxSkillProp[0], 1);

  // Finishing the wizard stores nothing yet. It opens the slot panel, where a slot is picked
  // before the save button is pressed.
  Press("Wizard/Trait/FinishBtn");
  ASSERT_TRUE(Shown("LoadingFilePanel"));
  Press("LoadingFilePanel/Slots/Slot0");
  Press("LoadingFilePanel/Buttons/SavePlayerBtn");
  // The flag is set by the store and is false again once the career has opened, as the last line
  // checks.
  EXPECT_TRUE(LoadingInformation::IsCreate);
  ASSERT_TRUE(Shown("LoadingPanel"));
  EXPECT_FALSE(Shown("LoadingPanel/StartGameBtn"));
  // Enough time for the load to finish. The start button appears only then, and the screen set
  // changes only when it is pressed.
  screens.driver.Advance(0.2);
  EXPECT_EQ(screens.runtime.screenSetName(), "CreatePeople");  // held
  ASSERT_TRUE(Shown("LoadingPanel/StartGameBtn"));
  EXPECT_EQ(Text("LoadingPanel/CaptionText"), "加载完毕，请点击开始游戏进入游戏场景。");
  Press("LoadingPanel/StartGameBtn");
  screens.driver.Advance(0.1);
  EXPECT_EQ(screens.runtime.screenSetName(), "Game");
  // From here the footballer is read through the career's own pointer, since the creation screens
  // that held the first object have been replaced.
  ASSERT_NE(LoadPlayer::playerCharacter, nullptr);
  EXPECT_EQ(LoadPlayer::playerCharacter->characterName, "李雷");
  EXPECT_EQ(CreateTeams::playerteams.size(), 16u);
  EXPECT_FALSE(LoadingInformation::IsCreate);
}

TEST(NameRule, ControlAndInvisibleFormatCharactersAreRefused) {
  const std::string refused = "名字不能包含换行、控制字符或不可见字符";
  struct Case {
    const char* what;
    // A std::string, because a char pointer would end at the NUL row's zero byte and leave only
    // the first character, an acceptable name. That row gives its length: 3 bytes, the NUL and 3
    // bytes make 7.
    std::string name;
    std::string message;
  } cases[] = {
      {"plain", "李雷", ""},
      {"spaces around", " 李雷 ", ""},
      {"a space inside", "李 雷", ""},
      {"NUL", std::string("李\0雷", 4 + 3), refused},
      {"line feed", "李\n雷", refused},
      {"carriage return", "李\r雷", refused},
      {"tab", "李\t雷", refused},
      {"delete", "李\x7f雷", refused},
      {"a C1 control", "李\u0085雷", refused},
      {"line separator", "李\u2028雷", refused},
      {"right-to-left override", "\u202e李雷", refused},
      {"right-to-left isolate", "李\u2067雷", refused},
      {"left-to-right mark", "李雷\u200e", refused},
      {"zero-width space", "李\u200b雷", refused},
      {"zero-width joiner", "李\u200d雷", refused},
      {"byte order mark", "\ufeff李雷", refused},
      {"soft hyphen", "李\u00ad雷", refused},
      {"a tag character", "李雷\U000E0041", refused},
      {"ill-formed bytes", "李\xff雷", refused},
      {"too long comes first", "一二三四五\u200b", "名字的长度要在1-5个字符之间"},
  };
  // An empty message means the name is accepted. The label is printed on failure because many of
  // these names look alike on screen.
  for (const Case& c : cases) EXPECT_EQ(name_rule::Check(c.name), c.message) << c.what;
}

// The same rule seen through the pages: the first page can still be completed after a refusal, and
// the father's name is held to it too.
TEST_F(Wizard, ANameWithAnInvisibleCharacterIsEmptiedWithItsMessage) {
  const std::string input = std::string(kBase) + "/Identity/NameInput";
  Type(input, "李\u202e雷");
  EXPECT_EQ(Input(input), "");
  EXPECT_EQ(Text("MessagePanel/Text"), "名字不能包含换行、控制字符或不可见字符");
  CloseMessage();
  FillBasicInformation();
  Press(std::string(kBase) + "/Navigation/ContinueBtn");
  ASSERT_TRUE(Shown("Wizard/Family"));
  Type("Wizard/Family/Father/NameInput", "李\n父");
  EXPECT_EQ(Input("Wizard/Family/Father/NameInput"), "");
}

// BandLevel returns the level of the band a value falls in, or its third argument when none
// matches. Passing 0 there makes a match easy to tell from an unchanged level.
TEST(CreationTables, BodyPotentialBandsAtTheirEdges) {
  using namespace creation_tables;
  EXPECT_EQ(BandLevel(kHeadBands, 343, 0), 8);
  EXPECT_EQ(BandLevel(kHeadBands, 344, 0), 9);
  EXPECT_EQ(BandLevel(kHeadBands, 319, 3), 3);  // below the first band: unchanged
  // Neighbouring values can differ by more than one level: 171 gives 7 and 172 gives 9.
  EXPECT_EQ(BandLevel(kThighBands, 171, 0), 7);
  EXPECT_EQ(BandLevel(kThighBands, 172, 0), 9);
  EXPECT_EQ(BandLevel(kBodyBands, 100, 0), 5);
  EXPECT_EQ(BandLevel(kCalfBands, 90, 0), 5);
  EXPECT_EQ(BandLevel(kCalfBands, 192, 0), 5);
}
