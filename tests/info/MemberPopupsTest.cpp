// The member detail popups: options, confirm and the two popups, the name
// colours of the member list after closing, and the close-only component.
#include <gtest/gtest.h>

#include <string>

#include "club/Team.h"
#include "footballer/Character.h"
#include "info/DetailedInformationInterface.h"
#include "info/DetailedInformationPanelInterface.h"
#include "info/TeamInformationScreen.h"
#include "platform/Driver.h"
#include "platform/Node.h"
#include "platform/Runtime.h"
#include "platform/ScreenSets.h"
#include "platform/Text.h"
#include "game/CreateTeams.h"
#include "world/DevWorld.h"
#include "game/LoadPlayer.h"

namespace {

// Checks how the member detail panel opens its popups, what it forgets between showings and how
// closing it recolours the member list. The fixture tests run on a small node tree built by
// BuildMemberList, with the component's fields wired by hand, and call the component directly. The
// last test instead goes through the team information screen, where a different component does
// nothing but close its panel. The colours here are the resting ones for an ordinary member and
// the user, plus one that stands for a leftover highlight.
constexpr fc::Color kWhite{1, 1, 1, 1};
// Green and blue are 235/255 and 4/255 written as floats.
constexpr fc::Color kYellow{1, 0.92156863f, 0.015686275f, 1};
constexpr fc::Color kGreen{0, 1, 0, 1};

// The member list as its screen leaves it: one row per member of the user's
// club with a position and a name label, and the detail panel beside it.
void BuildMemberList(fc::Node& root) {
  // The club number counts from 1 and the list from 0: the fixture's club 5 is playerteams[4].
  const Team& club = *CreateTeams::playerteams[LoadPlayer::playerCharacter->youthTrainingCampTeamNumber - 1];
  fc::Node* list = root.AddChild("memberPanel");
  for (size_t i = 0; i < club.characters.size(); ++i) {
    fc::Node* row = list->AddChild("row" + std::to_string(i));
    // A second label in the row, there to show that closing recolours the names and leaves the
    // other text alone.
    row->AddChild("position")->AddComponent<fc::Text>("CM");
    auto* name = row->AddChild("name")->AddComponent<fc::Text>(club.characters[i]->characterName);
    // The user is recognised by pointer identity, so a member with the same name would still be
    // white.
    name->color = club.characters[i] == LoadPlayer::playerCharacter ? kYellow : kWhite;
  }
  fc::Node* detail = root.AddChild("detailedInformationPanel");
  auto* ui = detail->AddComponent<DetailedInformationPanelInterface>();
  // The component hides whatever node closePanel names; here that is its own node.
  ui->closePanel = detail;
  ui->memberPanel = list;
  ui->Popup = root.AddChild("Popup");
  ui->nonePopup = root.AddChild("nonePopup");
  ui->Popup->SetActiveFlag(false);
  ui->nonePopup->SetActiveFlag(false);
  // The panel starts hidden, so a test's Show is a real showing and triggers the component's
  // reset.
  detail->SetActiveFlag(false);
}

class MemberPopups : public testing::Test {
 protected:
  void SetUp() override {
    DevWorld::Build(2022, 5);
    fc::ScreenSets::Register("MemberListTest", BuildMemberList);
    ASSERT_TRUE(runtime.LoadScreenSet("MemberListTest"));
    panel = driver.Find("detailedInformationPanel")->GetComponent<DetailedInformationPanelInterface>();
  }
  fc::Text* NameOf(int row) {
    return driver.Find("memberPanel/row" + std::to_string(row) + "/name")->GetComponent<fc::Text>();
  }

  fc::Runtime runtime;
  fc::Driver driver{runtime};
  DetailedInformationPanelInterface* panel = nullptr;
};

TEST_F(MemberPopups, ConfirmShowsThePopupOfTheChoiceAndShowingForgetsIt) {
  driver.Find("detailedInformationPanel")->Show();
  // Nothing has been chosen, so index is -1 and confirming raises nonePopup.
  panel->OpenPanel();
  EXPECT_TRUE(driver.IsShown("nonePopup"));
  EXPECT_FALSE(driver.IsShown("Popup"));
  panel->ChooseBtn(2);
  panel->OpenPanel();
  EXPECT_TRUE(driver.IsShown("Popup"));
  // Closing and showing again must discard the choice 2 made above.
  panel->ClosePanel();
  // Still up from the first confirmation; hidden by hand so that the check below proves OpenPanel
  // raised it anew.
  driver.Find("nonePopup")->Hide();
  driver.Find("detailedInformationPanel")->Show();
  EXPECT_EQ(panel->index, -1);
  panel->OpenPanel();
  EXPECT_TRUE(driver.IsShown("nonePopup"));
  panel->index = -2;  // below -1: nothing
  driver.Find("nonePopup")->Hide();
  driver.Find("Popup")->Hide();
  panel->OpenPanel();
  EXPECT_FALSE(driver.IsShown("nonePopup"));
  EXPECT_FALSE(driver.IsShown("Popup"));
}

TEST_F(MemberPopups, ClosingGivesTheNamesTheirRestingColours) {
  // The user is the last member of his club, and rows are numbered like the members, so this is
  // also his row.
  const int user = static_cast<int>(CreateTeams::playerteams[4]->characters.size()) - 1;
  // Both rows get a wrong colour first, one for an ordinary member and one for the user, so
  // closing has to correct each differently.
  NameOf(3)->color = kGreen;
  NameOf(user)->color = kWhite;
  driver.Find("detailedInformationPanel")->Show();
  panel->ClosePanel();
  EXPECT_FALSE(driver.IsShown("detailedInformationPanel"));
  EXPECT_EQ(NameOf(3)->color, kWhite);
  EXPECT_EQ(NameOf(user)->color, kYellow);
  // This label was built without a colour and must still have the default of a new Text.
  EXPECT_EQ(driver.Find("memberPanel/row3/position")->GetComponent<fc::Text>()->color, fc::Text{}.color);
}

TEST(MemberPopupsCloseOnly, TheOpponentCardsDetailPanelClosesWithoutOtherChanges) {
  DevWorld::Build(2022, 1);
  fc::Runtime runtime;
  fc::Driver driver{runtime};
  fc::ScreenSets::Register("CardPopupTest", team_information_screen::BuildDevScreenSet);
  ASSERT_TRUE(runtime.LoadScreenSet("CardPopupTest"));
  ASSERT_TRUE(driver.Press("gameMainInterfacePanel/teamBtn0"));
  ASSERT_TRUE(driver.Press("teamInformationPanel/groups/keyGroup/row0"));
  const std::string detail = "teamInformationPanel/details/InformationPanel2";
  ASSERT_TRUE(driver.IsShown(detail));
  // The pointer check confirms that this panel carries the close-only component, not the one used
  // by the fixture above.
  EXPECT_NE(driver.Find(detail)->GetComponent<DetailedInformationInterface>(), nullptr);
  ASSERT_TRUE(driver.Press(detail + "/closeBtn"));
  EXPECT_FALSE(driver.IsShown(detail));
  EXPECT_TRUE(driver.IsShown("teamInformationPanel"));
}

}  // namespace
