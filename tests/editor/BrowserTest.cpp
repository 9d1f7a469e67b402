// The club browser driven as the page drives it: continents, countries, the
// two league lists, the club information panel and the member search.
#include "EditorFixture.h"
#include "editor/EditorClubTable.h"
#include "editor/TeamEditingToolTeamInformationInterface.h"
#include "footballer/Character.h"
#include "platform/Button.h"
#include "platform/Text.h"

namespace {

// Each test starts from a freshly opened tool. The path helpers turn a slot index counted from 0
// into a driver path; both league lists use the same slot prefix and differ only in their panel.
class Browser : public EditorScreen {
 protected:
  void SetUp() override { Open(); }
  std::string Slot(const std::string& panel, int k, const char* prefix) {
    return panel + "/slots/" + prefix + std::to_string(k);
  }
  std::string Country(int k) { return Slot("clubCountryPanel", k, "country"); }
  std::string Top(int k) { return Slot("leagues/clubTopLeaguePanel", k, "team"); }
  std::string Secondary(int k) { return Slot("leagues/clubSecondaryLeaguePanel", k, "team"); }
  bool Enabled(const std::string& path) { return driver.Find(path)->GetComponent<fc::Button>()->interactable; }
  std::string Label(const std::string& path) { return driver.ReadText(path + "/Label"); }
  // The toolbar button comes first because the continents panel is hidden when the tool opens and
  // again after a club is chosen. While the panel is still up, tests press a continent slot
  // directly.
  void ChooseContinent(int c) {
    Press("toolBar/openClubBtn");
    Press("clubContinentsPanel/slots/continent" + std::to_string(c));
  }
  // A member on a node of its own, joined to `team`'s member list only.
  void AddMember(Team& team, const std::string& name) {
    auto* member = team.node()->AddChild(name)->AddComponent<Character>();
    member->characterName = name;
    team.characters.push_back(member);
  }
  void Search(const std::string& text) {
    // A failed ASSERT returns from this helper only: the search button is not pressed, but the
    // calling test carries on.
    ASSERT_TRUE(driver.Type("toolBar/searchField", text));
    Press("toolBar/searchBtn");
  }
  // Rows are read in child order, so comparing the result checks the order of the hits as well as
  // the names.
  std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    for (const auto& row : tool->searchTeamMembersContent->children())
      rows.push_back(row->FindChild("name")->GetComponent<fc::Text>()->text);
    return rows;
  }
};

TEST_F(Browser, ContinentsFillTheirCountrySlotsAndBlankTheRest) {
  ChooseContinent(3);
  EXPECT_TRUE(driver.IsShown("clubCountryPanel"));
  EXPECT_EQ(Label(Country(0)), "阿尔及利亚");
  EXPECT_EQ(Label(Country(7)), "突尼斯和塞内加尔");
  // This continent fills slots 0 to 7 of ten. The last two must be blank and also refuse a press,
  // since a slot that stayed live would select a country that does not exist.
  for (int k : {8, 9}) {
    EXPECT_EQ(Label(Country(k)), "");
    EXPECT_FALSE(Enabled(Country(k)));
    EXPECT_FALSE(driver.Press(Country(k)));
  }
  Press("clubContinentsPanel/slots/continent0");
  // Slot 9 was blank and disabled a moment ago, so this shows that filling a slot enables it
  // again.
  EXPECT_EQ(Label(Country(9)), "英格兰");
  EXPECT_TRUE(Enabled(Country(9)));
  // The method is called directly with an index out of range. All ten slots were filled just
  // before, so they must be actively cleared.
  tool->SelectClubContinents(7);  // no such continent: every slot blank
  for (int k = 0; k < 10; ++k) EXPECT_FALSE(Enabled(Country(k)));
}

TEST_F(Browser, ACountryListsBothLeaguesInBuildOrder) {
  ChooseContinent(1);
  Press(Country(7));  // 中国
  EXPECT_TRUE(driver.IsShown("leagues/clubTopLeaguePanel"));
  EXPECT_TRUE(driver.IsShown("leagues/clubSecondaryLeaguePanel"));
  // The table puts a country's secondary league before its top league, so index 0 is the secondary
  // list here and index 1 the top one.
  const EditorLeagueRows& secondary = kEditorClubTable[0];
  const EditorLeagueRows& top = kEditorClubTable[1];
  ASSERT_EQ(tool->clubTopLeagueTeams.size(), 16u);
  for (int k = 0; k < 16; ++k) {
    EXPECT_EQ(Label(Top(k)), top.clubs[static_cast<size_t>(k)].clubName);
    EXPECT_EQ(Label(Secondary(k)), secondary.clubs[static_cast<size_t>(k)].clubName);
    // Slots count from 0 but club numbers from 1, so slot 0 holds club 1 and slot 15 holds club
    // 16.
    EXPECT_EQ(tool->clubTopLeagueTeams[static_cast<size_t>(k)]->teamNumber, k + 1);
  }
  // The country slots keep what the continent choice put there.
  EXPECT_EQ(Label(Country(0)), "澳大利亚");
  // A European country has empty leagues.
  Press("clubContinentsPanel/slots/continent0");
  Press(Country(1));
  // The sixteen clubs from the previous country must be gone from both the list and the buttons,
  // or a press would open a club of the wrong country.
  EXPECT_TRUE(tool->clubTopLeagueTeams.empty());
  EXPECT_FALSE(Enabled(Top(0)));
  EXPECT_EQ(Label(Top(0)), "");
}

TEST_F(Browser, ACountryChoiceBeforeAnyContinentLooksUnderEurope) {
  // Index 7 tells the two cases apart: under Asia it is 中国 with sixteen clubs, under Europe a
  // country with none. The league panel is shown even though its list is empty.
  tool->SelectClubCountry(7);
  EXPECT_TRUE(tool->clubTopLeagueTeams.empty());
  EXPECT_TRUE(driver.IsShown("leagues/clubTopLeaguePanel"));
}

TEST_F(Browser, ChoosingAClubShowsItsPanelAndHidesTheBrowser) {
  ChooseContinent(1);
  Press(Country(7));
  Press(Top(2));
  EXPECT_TRUE(driver.IsShown("teamInformationPanel"));
  EXPECT_EQ(driver.ReadText("teamInformationPanel/nameRow/teamName"), kEditorClubTable[1].clubs[2].clubName);
  EXPECT_EQ(driver.ReadText("teamInformationPanel/rankRow/teamRank"), "");
  for (const char* panel : {"clubContinentsPanel", "clubCountryPanel", "leagues/clubTopLeaguePanel"})
    EXPECT_FALSE(driver.IsShown(panel)) << panel;
  // The panel stays up through browsing; a second choice refills it.
  ChooseContinent(1);
  Press(Country(7));
  EXPECT_TRUE(driver.IsShown("teamInformationPanel"));
  Press(Secondary(5));
  // The information panel keeps its club in a static pointer, so this compares identity, not just
  // equal names.
  EXPECT_EQ(TeamEditingToolTeamInformationInterface::team, tool->clubSecondaryLeagueTeams[5]);
  EXPECT_EQ(driver.ReadText("teamInformationPanel/nameRow/teamName"), tool->clubSecondaryLeagueTeams[5]->teamName);
  // Were the two clubs to share a name, the check above could pass on text left from the first
  // choice.
  EXPECT_NE(tool->clubSecondaryLeagueTeams[5]->teamName, kEditorClubTable[1].clubs[2].clubName);
  // The panel is closed first so that the last check can tell whether the invalid choice opened it
  // again. Valid indices end at 15, so 16 is the first one past the list.
  Press("teamInformationPanel/closeBtn");
  // An index past the list chooses nothing.
  tool->SelectClubTopLeague(16);
  EXPECT_FALSE(driver.IsShown("teamInformationPanel"));
}

TEST_F(Browser, SearchAddsRowsUntilTheNextNavigationStep) {
  Team* china = League("亚洲", "中国", "顶级联赛")->GetChild(0)->GetComponent<Team>();
  Team* egypt = League("非洲", "埃及", "次级联赛")->GetChild(3)->GetComponent<Team>();
  AddMember(*china, "王明远");
  AddMember(*egypt, "哈米德·明卡");
  // National teams hang under a root of their own, so a hit here shows that the search covers more
  // than the club tree.
  Team* national = tool->nationalGameObject->AddChild("国家队")->AddComponent<Team>();
  AddMember(*national, "李明");
  AddMember(*national, "张伟");
  Search("明");
  // The text matches anywhere in a name: in the middle for the first two, at the end for 李明, and
  // not at all for 张伟. Club members come in tree order, Asia before Africa, and national players
  // follow.
  EXPECT_EQ(Rows(), (std::vector<std::string>{"王明远", "哈米德·明卡", "李明"}));
  Search("");  // every member below both roots, after the earlier rows
  // An empty search matches all four members, and its rows are added to the three already there,
  // giving seven.
  EXPECT_EQ(Rows().size(), 7u);
  Search("MING");
  // A search without hits adds nothing and leaves the earlier rows in place.
  EXPECT_EQ(Rows().size(), 7u);
  Press("toolBar/openClubBtn");
  // Opening the club browser is the navigation step that both empties the result list and hides
  // it.
  EXPECT_TRUE(Rows().empty());
  EXPECT_FALSE(driver.IsShown("searchTeamMembersContent"));
}

}  // namespace
