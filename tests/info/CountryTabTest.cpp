// The national-team tab: its sub-panels and two career pages, and the user's
// retire/resume button, independent of the club tab's.
#include <gtest/gtest.h>

#include <string>

#include "info/ClubInformationInterface.h"
#include "info/CountryInformationInterface.h"
#include "info/InformationScreen.h"
#include "platform/Driver.h"
#include "platform/Image.h"
#include "platform/Runtime.h"
#include "platform/ScreenSets.h"
#include "world/DevWorld.h"

namespace {

// Drives the national-team tab through button presses on a freshly built world. SetUp builds the
// world and registers the screen builder before loading the set, then opens the tab and keeps a
// pointer to its component. Paths given to PressTab and Shown are relative to kTab, while Press
// takes a path from the root. One test walks the sub-panels and career pages; the other checks
// that retirement from the country team leaves the club's flag alone.
class CountryTab : public testing::Test {
 protected:
  void SetUp() override {
    DevWorld::Build(2022, 1);
    fc::ScreenSets::Register("CountryTabTest", information_screen::BuildDevScreenSet);
    ASSERT_TRUE(runtime.LoadScreenSet("CountryTabTest"));
    Press("informationPanel/tabBar/countryTabBtn");
    tab = driver.Find(kTab)->GetComponent<CountryInformationInterface>();
  }
  void Press(const std::string& path) {
    auto result = driver.Press(path);
    // A fatal assertion returns from this helper alone, so the caller's next statement still runs
    // after a failed press.
    ASSERT_TRUE(result) << path << ": " << result.message;
  }
  void PressTab(const std::string& path) { Press(std::string(kTab) + "/" + path); }
  bool Shown(const std::string& path) { return driver.IsShown(std::string(kTab) + "/" + path); }

  static constexpr const char* kTab = "informationPanel/countryInformationPanel";
  fc::Runtime runtime;
  // Built from runtime, so runtime has to be declared above it: members are initialised in
  // declaration order.
  fc::Driver driver{runtime};
  CountryInformationInterface* tab = nullptr;
};

TEST_F(CountryTab, SubPanelsAndCareerPagesStopAtTheirEnds) {
  EXPECT_TRUE(Shown("seasonPanel"));
  PressTab("countryButtons/careerBtn");
  EXPECT_FALSE(Shown("seasonPanel"));
  EXPECT_TRUE(Shown("careerPanel/page0"));
  // Already on page 0, so the press must be accepted and leave the index unchanged.
  PressTab("careerPanel/pager/subPageBtn");
  EXPECT_EQ(tab->PageIndex(), 0);
  // Two presses from page 0: the first reaches page 1, the second has nowhere to go, which makes 1
  // the last index.
  PressTab("careerPanel/pager/addPageBtn");
  PressTab("careerPanel/pager/addPageBtn");
  EXPECT_EQ(tab->PageIndex(), 1);
  EXPECT_TRUE(Shown("careerPanel/page1"));
  EXPECT_FALSE(Shown("careerPanel/page0"));
  PressTab("countryButtons/honorBtn");
  EXPECT_TRUE(Shown("honorPanel"));
  // The index was 1 when honours were opened; coming back to the career panel starts it at 0
  // again.
  PressTab("countryButtons/careerBtn");
  EXPECT_EQ(tab->PageIndex(), 0);
  // Leaving for another main tab and returning also resets the choice of sub-panel, not just the
  // page.
  Press("informationPanel/tabBar/playerTabBtn");
  Press("informationPanel/tabBar/countryTabBtn");
  EXPECT_TRUE(Shown("seasonPanel"));
  EXPECT_FALSE(Shown("careerPanel"));
}

TEST_F(CountryTab, RetireAndResumeHaveTheirOwnFlag) {
  PressTab("countryButtons/retireBtn");
  ASSERT_TRUE(Shown("applyForRetirementFromTheCountryTeamPopup"));
  PressTab("applyForRetirementFromTheCountryTeamPopup/confirmBtn");
  EXPECT_TRUE(tab->Retired());
  // The button's picture shows the action it offers next, so a retired player sees the resumption
  // sprite.
  EXPECT_EQ(tab->btnImage->sprite, tab->applyForCountryTeamResumption);
  auto* club = driver.Find("informationPanel/clubInformationPanel")->GetComponent<ClubInformationInterface>();
  EXPECT_FALSE(club->Retired());
  PressTab("applyForRetirementFromTheCountryTeamPopup/closeBtn");
  // The same button opens the other popup now, because the choice follows the Retired flag set by
  // the first confirmation.
  PressTab("countryButtons/retireBtn");
  EXPECT_TRUE(Shown("applyForCountryTeamResumptionPopup"));
  PressTab("applyForCountryTeamResumptionPopup/confirmBtn");
  EXPECT_FALSE(tab->Retired());
  EXPECT_EQ(tab->btnImage->sprite, tab->applyForRetirementFromTheCountryTeam);
}

}  // namespace
