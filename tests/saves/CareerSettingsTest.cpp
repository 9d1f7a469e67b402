// The main screen's buttons in the career screen set (those of this set's
// own screens), the in-game settings
// with the save-slot screen's two modes, the help pager, and the creation
// wizard's help panels and music button.
#include <gtest/gtest.h>

#include "SaveSlotFixture.h"
#include "career/GameMainInterface.h"
#include "creation/CreateSettings.h"
#include "platform/AudioMixer.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "title/OpitionPanel.h"

namespace {

constexpr const char* kMain = "GameMainInterface";

// The first node of that name below `from`, depth first.
fc::Node* Named(fc::Node* from, const std::string& name) {
  for (int i = 0; i < from->ChildCount(); ++i) {
    fc::Node* child = from->GetChild(i);
    // A child is tested before its own subtree, so with duplicate names the earliest in tree order
    // wins. The starting node itself is not tested, and it must not be null.
    if (child->name() == name) return child;
    if (fc::Node* found = Named(child, name)) return found;
  }
  return nullptr;
}

// Starts each test on the main screen of a career with the tutorial finished. Its helpers assert
// inside void functions, so a failed press ends only the helper and the test body goes on.
struct CareerSettings : ::testing::Test {
  RunningScreens screens;
  void SetUp() override {
    // The career must be in slot 0 before the Game screens open. A fatal failure in SetUp keeps
    // the test body from running.
    StoreNewFootballer(0);
    ASSERT_TRUE(screens.Open("Game"));
    Press("BeginnerPanel/DialogPanel/OpenTeamsBtn");
    Press("BeginnerPanel/TeamPanel/Buttons/ChooseTeamBtn");
    Press("BeginnerPanel/SkipBtn");
    ASSERT_TRUE(Shown(kMain));
  }
  void Press(const std::string& path) { ASSERT_TRUE(screens.driver.Press(path).ok()) << path; }
  // Presses a button known by name but not by its depth in the panel. The press uses the node's
  // id, so it reaches exactly the node that was found.
  void PressIn(const std::string& panel, const std::string& name) {
    fc::Node* node = Named(screens.driver.Find(panel), name);
    ASSERT_NE(node, nullptr) << panel << " has no " << name;
    ASSERT_TRUE(screens.driver.Press(node->id()).ok()) << panel << "/" << name;
  }
  bool Shown(const std::string& path) { return screens.driver.IsShown(path); }
  // The path must exist, since the result of Find is used unchecked.
  fc::Button* ButtonAt(const std::string& path) { return screens.driver.Find(path)->GetComponent<fc::Button>(); }
};

}  // namespace

TEST_F(CareerSettings, EveryMainScreenButtonOpensItsScreenAndItsBackButtonReturns) {
  // The back buttons differ in name as well as in place, so each case carries its own name and the
  // press searches the panel for it.
  const struct {
    const char* button;
    const char* screen;
    const char* back;
  } cases[] = {
      {"hotNewsBtn", "hotNewsPanel", "closeBtn"},
      {"gameCalendarBtn", "calendarMainPanel", "closeBtn"},
      {"setScheduleBtn", "schedulePanel", "closeBtn"},  // back to the calendar first
      {"informationBtn", "informationPanel", "backBtn"},
      {"rankingsBtn", "rankingsInterfacePanel", "backBtn"},
      {"settingsBtn", "settingsPanel", "CloseSettingsBtn"},
  };
  for (const auto& c : cases) {
    Press(std::string(kMain) + "/buttons/" + c.button);
    EXPECT_TRUE(Shown(c.screen)) << c.button;
    EXPECT_FALSE(Shown(kMain)) << c.button;
    PressIn(c.screen, c.back);
    // Closing the schedule leads to the calendar, not to the main screen, so one more close is
    // needed before the common checks below hold.
    if (std::string(c.screen) == "schedulePanel") {
      EXPECT_TRUE(Shown("calendarMainPanel"));
      PressIn("calendarMainPanel", "closeBtn");
    }
    EXPECT_FALSE(Shown(c.screen)) << c.button;
    EXPECT_TRUE(Shown(kMain)) << c.button;
  }

  // The away club's card opens the team card on the side the main screen chose.
  PressIn(kMain, "team2Card");
  // The index counts from zero, so the card named team2 gives 1.
  EXPECT_EQ(GameMainInterface::teamIndex, 1);
  EXPECT_TRUE(Shown("teamInformationPanel"));
  PressIn("teamInformationPanel", "backBtn");
  EXPECT_TRUE(Shown(kMain));
}

TEST_F(CareerSettings, SavingAndLoadingOpenTheSlotsWithOnlyTheirButtonUsable) {
  Press("GameMainInterface/buttons/settingsBtn");
  // Both buttons are fetched once, before the slots screen is shown, and read again after each
  // opening, so the checks follow the same two components through both modes.
  fc::Button* save = ButtonAt("LoadingFilePanel/Buttons/SaveBtn");
  fc::Button* load = ButtonAt("LoadingFilePanel/Buttons/LoadBtn");
  Press("settingsPanel/menu/SaveGameBtn");
  EXPECT_TRUE(Shown("LoadingFilePanel"));
  EXPECT_TRUE(save->interactable);
  EXPECT_FALSE(load->interactable);
  EXPECT_EQ(load->node()->GetComponent<fc::Image>()->color, fc::Color::Grey());
  Press("LoadingFilePanel/Buttons/CloseBtn");
  // Opening for loading after saving shows that the mode is set both ways: the load button, grey a
  // moment ago, must become usable and white again.
  Press("settingsPanel/menu/LoadGameBtn");
  EXPECT_FALSE(save->interactable);
  EXPECT_TRUE(load->interactable);
  EXPECT_EQ(save->node()->GetComponent<fc::Image>()->color, fc::Color::Grey());
  EXPECT_EQ(load->node()->GetComponent<fc::Image>()->color, fc::Color::White());
  Press("LoadingFilePanel/Buttons/CloseBtn");

  Press("settingsPanel/menu/ScreenSettingsBtn");
  Press("ScreenSettingsPanel/modes/WindowedBtn");
  // The two marks exclude each other, so choosing windowed must also clear the full-screen one.
  EXPECT_TRUE(Shown("ScreenSettingsPanel/modes/WindowedMark"));
  EXPECT_FALSE(Shown("ScreenSettingsPanel/modes/FullScreenMark"));
  Press("ScreenSettingsPanel/CloseBtn");
  EXPECT_FALSE(Shown("ScreenSettingsPanel"));
}

TEST_F(CareerSettings, TheHelpPagerStaysWithinItsTenPagesAndGreysTheButtonAtAnEnd) {
  Press("GameMainInterface/buttons/settingsBtn");
  Press("settingsPanel/menu/HelpBtn");
  auto* pager = screens.driver.Find("OpitionPanel")->GetComponent<OpitionPanel>();
  fc::Image* back = pager->backBtn;
  fc::Image* next = pager->nextBtn;
  EXPECT_EQ(back->color, fc::Color::Grey());
  EXPECT_EQ(next->color, fc::Color::White());
  // The press itself must succeed although the button is grey: the colour does not block it, and
  // the pager has to hold the index at 0.
  Press("OpitionPanel/buttons/BackBtn");  // page 1: nothing to go back to
  EXPECT_EQ(pager->panelIndex, 0);
  // Nine presses lead from index 0 to the last page, 9; the other three must change nothing.
  for (int i = 0; i < 12; ++i) Press("OpitionPanel/buttons/NextBtn");
  EXPECT_EQ(pager->panelIndex, 9);
  EXPECT_TRUE(Shown("OpitionPanel/pages/page9"));
  EXPECT_FALSE(Shown("OpitionPanel/pages/page8"));
  EXPECT_EQ(next->color, fc::Color::Grey());
  EXPECT_EQ(back->color, fc::Color::White());
  Press("OpitionPanel/CloseBtn");
  EXPECT_FALSE(Shown("OpitionPanel"));
}

// Runs without the career fixture because the wizard comes before any stored career.
TEST(CreationWizardExtras, HelpPanelsShowTheirPageTextAndTheMusicButtonMutesThenRestores) {
  RunningScreens screens;
  ASSERT_TRUE(screens.Open("CreatePeople"));
  for (const char* page : {"Family", "Skeleton", "Life", "Skill"})
    EXPECT_NE(screens.driver.Find(std::string("Wizard/") + page + "/HelpBtn"), nullptr) << page;
  fc::Node* family = screens.driver.Find("Wizard/Family");
  // Showing the page directly spares filling in the wizard page before it.
  family->SetActive(true);  // the page as shown by the wizard
  ASSERT_TRUE(screens.driver.Press("Wizard/Family/HelpBtn").ok());
  EXPECT_TRUE(screens.driver.IsShown("Wizard/Family/HelpPanel"));
  // rfind with position 0 matches only at the start, so a result of 0 means the text begins with
  // these words.
  EXPECT_EQ(screens.driver.ReadText("Wizard/Family/HelpPanel/HelpText").rfind("父母的职业", 0), 0u);
  ASSERT_TRUE(screens.driver.Press("Wizard/Family/HelpPanel/CloseBtn").ok());

  // Starts at a value that none of the checks expects, so a volume that was not read cannot pass
  // for a right one.
  float volume = 1;
  ASSERT_TRUE(screens.driver.Press("CreateSettings/MusicBtn").ok());
  ASSERT_TRUE(fc::AudioMixer::Music().GetFloat("BGMVolum", volume));
  EXPECT_EQ(volume, -80);
  auto* settings = screens.driver.Find("CreateSettings")->GetComponent<CreateSettings>();
  EXPECT_EQ(settings->musicBtn->sprite, "icon/music-off");
  ASSERT_TRUE(screens.driver.Press("CreateSettings/MusicBtn").ok());
  // The second press must bring back 0, the level before muting, and the icon must change with it.
  ASSERT_TRUE(fc::AudioMixer::Music().GetFloat("BGMVolum", volume));
  EXPECT_EQ(volume, 0);
  EXPECT_EQ(settings->musicBtn->sprite, "icon/music");
  // The slider is moved after the sound is restored and must write to the same mixer parameter as
  // the button.
  ASSERT_TRUE(screens.driver.Slide("CreateSettings/VolumeSlider", -20).ok());
  ASSERT_TRUE(fc::AudioMixer::Music().GetFloat("BGMVolum", volume));
  EXPECT_EQ(volume, -20);
  ASSERT_TRUE(screens.driver.Press("CreateSettings/OpenBackHomeBtn").ok());
  EXPECT_TRUE(screens.driver.IsShown("BackHomePanel"));
}
