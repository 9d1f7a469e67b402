// The club database built when the editing tool starts: the tree of leagues
// and clubs, their locations, stadiums and head coaches, and the marker file.
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "EditorFixture.h"
#include "editor/EditorClubTable.h"
#include "editor/TeamEditingToolTeamInformationInterface.h"
#include "platform/AppData.h"
#include "game/CreateTeams.h"

namespace {

const char* const kStadiumWords[] = {"体育场", "体育中心", "体育馆", "球场", "足球馆"};

bool EndsWithStadiumWord(const std::string& stadium, const std::string& location) {
  // Searching backwards from position 0 can only match at the start, so this is a prefix test. It
  // also guarantees that the substr below starts within the string.
  if (stadium.rfind(location, 0) != 0) return false;
  // The whole remainder has to equal one of the words, so a bare location or extra text after the
  // word fails.
  std::string word = stadium.substr(location.size());
  for (const char* w : kStadiumWords)
    if (word == w) return true;
  return false;
}

TEST_F(EditorScreen, TheMarkerFileSuppressesTheBuildButThePanelsAreHidden) {
  // The directory has to exist first, because an output stream does not create missing folders and
  // the marker would silently not be written.
  std::filesystem::create_directories(fc::AppData::Dir() / "game_SaveData");
  // The marker is empty, so its presence alone must stop the build. The temporary stream is closed
  // at the end of this statement, before the tool opens.
  std::ofstream(fc::AppData::Dir() / "game_SaveData" / "allTeams.txt").flush();
  Open();
  EXPECT_TRUE(tool->clubGameObject->GetComponentsInChildren<Team>().empty());
  EXPECT_TRUE(tool->stadiumName.empty());
  for (const char* panel : {"clubContinentsPanel", "clubCountryPanel", "leagues/clubTopLeaguePanel",
                            "leagues/clubSecondaryLeaguePanel", "searchTeamMembersContent"})
    EXPECT_FALSE(driver.IsShown(panel)) << panel;
}

TEST_F(EditorScreen, BuildsSixteenNumberedClubsInEveryAsianAndAfricanLeague) {
  Open();
  // 512 clubs at sixteen per league make 32 leagues. Counting the whole tree also catches clubs
  // placed outside the leagues checked below.
  EXPECT_EQ(tool->clubGameObject->GetComponentsInChildren<Team>().size(), 512u);
  for (const EditorLeagueRows& rows : kEditorClubTable) {
    fc::Node* league = League(rows.continent, rows.country, rows.league);
    // These two checks are fatal because the loop dereferences the league and its sixteen
    // children.
    ASSERT_NE(league, nullptr);
    ASSERT_EQ(league->ChildCount(), 16);
    for (int k = 0; k < 16; ++k) {
      Team* team = league->GetChild(k)->GetComponent<Team>();
      ASSERT_NE(team, nullptr);
      EXPECT_EQ(league->GetChild(k)->GetComponents<Team>().size(), 1u);
      EXPECT_EQ(team->teamNumber, k + 1);
      EXPECT_EQ(team->teamName, rows.clubs[static_cast<size_t>(k)].clubName);
      EXPECT_EQ(league->GetChild(k)->name(), team->teamName);
      EXPECT_TRUE(team->characters.empty());
      EXPECT_TRUE(team->teamRank.empty());
      // A new club has a coach with a lineup but no rank, and neither members nor a rank of its
      // own.
      EXPECT_TRUE(team->coach.rank.empty());
      EXPECT_FALSE(team->coach.lineup.lineupName.empty());
      EXPECT_TRUE(EndsWithStadiumWord(team->stadiumName, team->teamLocation)) << team->stadiumName;
    }
  }
  // League nodes exist for Europe and the Americas too, but they stay empty.
  EXPECT_TRUE(tool->clubGameObject->Find("欧洲/德国/顶级联赛")->children().empty());
  EXPECT_TRUE(tool->clubGameObject->Find("美洲/巴西/次级联赛")->children().empty());
  // The game's world is untouched.
  EXPECT_TRUE(CreateTeams::playerteams.empty());
}

TEST_F(EditorScreen, SuffixesFollowTheBuildOrderAcrossLeaguesAndCountries) {
  Open();
  std::map<std::string, int> suffixCounts;
  std::map<std::string, std::vector<std::string>> locationsOfCity;
  int generated = 0;
  // Walking the table in its own order matters here: the suffixes are collected per city in that
  // order and compared with it at the end.
  for (const EditorLeagueRows& rows : kEditorClubTable) {
    fc::Node* league = League(rows.continent, rows.country, rows.league);
    for (int k = 0; k < 16; ++k) {
      const EditorClubRow& row = rows.clubs[static_cast<size_t>(k)];
      Team* team = league->GetChild(k)->GetComponent<Team>();
      std::string city = row.homeCity;
      // The location must begin with the home city, or cutting off the city's length would yield a
      // meaningless suffix.
      ASSERT_EQ(team->teamLocation.rfind(city, 0), 0u) << team->teamLocation;
      std::string suffix = team->teamLocation.substr(city.size());
      ++suffixCounts[suffix];
      locationsOfCity[city].push_back(suffix);
      // A row with a coach name must keep it; a null name means one is generated, and only names
      // that are not empty are counted.
      if (row.coachName) EXPECT_EQ(team->coach.coachName, row.coachName);
      else generated += !team->coach.coachName.empty();
    }
  }
  EXPECT_EQ(generated, 191);
  // The counts add up to 512. Since a city's first club takes 北, there are 346 cities; 94 of them
  // have a second club, so 252 have just one. A single city reaches 东南, the ninth suffix.
  EXPECT_EQ(suffixCounts, (std::map<std::string, int>{{"北", 346}, {"西", 94}, {"南", 36}, {"东", 19},
                                                      {"中心", 10}, {"西北", 2}, {"西南", 2}, {"东北", 2},
                                                      {"东南", 1}}));
  // Each city's clubs take the suffixes in build order.
  const std::vector<std::string> order = {"北", "西", "南", "东", "中心", "西北", "西南", "东北", "东南"};
  // The suffix count must run across leagues and countries: restarting it per league would give a
  // city 北 twice and fail at its second entry.
  for (const auto& [city, suffixes] : locationsOfCity)
    for (size_t i = 0; i < suffixes.size(); ++i) EXPECT_EQ(suffixes[i], order[i]) << city;
}

TEST_F(EditorScreen, TwoBuildsDifferOnlyInDrawnValues) {
  Open();
  std::vector<std::string> first;
  // Only name, location and number are compared, as they follow from the table; values such as
  // generated coach names may differ between builds.
  for (Team* team : tool->clubGameObject->GetComponentsInChildren<Team>())
    first.push_back(team->teamName + "|" + team->teamLocation + "|" + std::to_string(team->teamNumber));
  // Suffix counts carried over from the first build would shift the locations, for example from 北
  // to 西, and make the lists differ.
  Open();
  std::vector<std::string> second;
  for (Team* team : tool->clubGameObject->GetComponentsInChildren<Team>())
    second.push_back(team->teamName + "|" + team->teamLocation + "|" + std::to_string(team->teamNumber));
  EXPECT_EQ(first, second);
}

}  // namespace
