// The club database's data against the structure and the counts it must have.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "editor/EditorClubTable.h"
#include "editor/TeamEditingToolChooseTeamInterface.h"

namespace {

// Each country takes two neighbouring entries, so country c is read from 2c (secondary) and 2c + 1
// (top): 印度, with c = 1, comes from entries 2 and 3. Inserting a country shifts the pairs after
// it, so this list must follow the same order.
TEST(ClubTable, BuildOrderAndNamedCoachesPerLeague) {
  // Named coaches (secondary, top) per country, in build order.
  const std::vector<std::tuple<std::string, std::string, int, int>> expected = {
      {"亚洲", "中国", 16, 16}, {"亚洲", "印度", 9, 16}, {"亚洲", "伊朗", 7, 16}, {"亚洲", "泰国", 16, 16},
      {"亚洲", "沙特", 6, 16}, {"亚洲", "日本", 16, 16}, {"亚洲", "韩国", 8, 16}, {"亚洲", "澳大利亚", 8, 14},
      {"非洲", "阿尔及利亚", 2, 15}, {"非洲", "埃及", 6, 14}, {"非洲", "安哥拉和喀麦隆", 0, 3},
      {"非洲", "加纳", 5, 11}, {"非洲", "摩洛哥", 6, 14}, {"非洲", "南非", 5, 15},
      {"非洲", "尼日利亚和肯尼亚", 1, 3}, {"非洲", "突尼斯和塞内加尔", 3, 6}};
  auto named = [](const EditorLeagueRows& league) {
    int n = 0;
    // A null coachName is a club without a named coach. The comparison adds 1 or 0, so 印度's
    // secondary league must come to 9.
    for (const EditorClubRow& row : league.clubs) n += row.coachName != nullptr;
    return n;
  };
  for (size_t c = 0; c < expected.size(); ++c) {
    const auto& [continent, country, secondary, top] = expected[c];
    const EditorLeagueRows& first = kEditorClubTable[2 * c];
    const EditorLeagueRows& second = kEditorClubTable[2 * c + 1];
    SCOPED_TRACE(country);
    EXPECT_EQ(first.continent, continent);
    EXPECT_EQ(first.country, country);
    EXPECT_EQ(second.country, country);
    EXPECT_STREQ(first.league, "次级联赛");
    EXPECT_STREQ(second.league, "顶级联赛");
    EXPECT_EQ(named(first), secondary);
    EXPECT_EQ(named(second), top);
  }
}

TEST(ClubTable, NamesCitiesAndCoachesHaveTheirCounts) {
  std::set<std::string> clubs;
  std::map<std::string, int> cityRows, coachRows;
  std::map<std::string, std::set<int>> cityLeagues;
  std::map<std::string, std::set<std::string>> cityCountries;
  for (int l = 0; l < 32; ++l) {
    for (const EditorClubRow& row : kEditorClubTable[static_cast<size_t>(l)].clubs) {
      clubs.insert(row.clubName);
      ++cityRows[row.homeCity];
      cityLeagues[row.homeCity].insert(l);
      cityCountries[row.homeCity].insert(kEditorClubTable[static_cast<size_t>(l)].country);
      // The null check must come first, since a std::string key cannot be built from a null
      // pointer.
      if (row.coachName) ++coachRows[row.coachName];
    }
  }
  EXPECT_EQ(clubs.size(), 512u);
  EXPECT_EQ(cityRows.size(), 346u);
  std::map<int, int> citiesByRows;
  for (const auto& [city, rows] : cityRows) ++citiesByRows[rows];
  // Cities grouped by how many clubs they house. The groups add up to 346 cities, and 252 + 116 +
  // 51 + 36 + 40 + 8 + 9 = 512 rows; with 512 distinct names above, no club name is used twice.
  EXPECT_EQ(citiesByRows, (std::map<int, int>{{1, 252}, {2, 58}, {3, 17}, {4, 9}, {5, 8}, {8, 1}, {9, 1}}));
  int multiLeague = 0, multiCountry = 0;
  for (const auto& [city, leagues] : cityLeagues) multiLeague += leagues.size() > 1;
  for (const auto& [city, countries] : cityCountries) multiCountry += countries.size() > 1;
  EXPECT_EQ(multiLeague, 60);
  EXPECT_EQ(multiCountry, 3);
  int namedRows = 0, twice = 0;
  for (const auto& [name, rows] : coachRows) {
    namedRows += rows;
    twice += rows == 2;
    EXPECT_LE(rows, 2) << name;
  }
  // Ties in with the first test: its figures sum to 114 secondary and 207 top coaches, 321 in all,
  // and 311 names with 10 of them on two rows give the same 321.
  EXPECT_EQ(namedRows, 321);
  EXPECT_EQ(coachRows.size(), 311u);
  EXPECT_EQ(twice, 10);
}

TEST(ClubTable, EveryTableCountryIsABrowserCountryOfItsContinent) {
  for (const EditorLeagueRows& league : kEditorClubTable) {
    // The first test expects just 亚洲 and 非洲, so whatever is not 亚洲 is looked up as 3. A further
    // continent would need its own number here.
    int continent = std::string(league.continent) == "亚洲" ? 1 : 3;
    const auto& countries = TeamEditingToolChooseTeamInterface::CountriesOf(continent);
    EXPECT_NE(std::find_if(countries.begin(), countries.end(),
                           [&](const char* c) { return std::string(c) == league.country; }),
              countries.end())
        << league.country;
  }
}

}  // namespace
