// Home locations with district suffixes, stadium words and random formations
// of the editing tool's clubs.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "club/Lineup.h"
#include "editor/TeamEditingToolChooseTeamInterface.h"
#include "platform/Random.h"

namespace {

// Each call for the same city hands out the next suffix in a fixed order. The tenth and eleventh
// calls get an empty text and leave the count at 9, so the counter cannot run past the suffix
// list.
TEST(LocationName, NineSuffixesThenNoneAndTheCounterStaysAtNine) {
  TeamEditingToolChooseTeamInterface tool;
  const std::vector<std::string> expected = {"港城北", "港城西", "港城南", "港城东", "港城中心",
                                             "港城西北", "港城西南", "港城东北", "港城东南", "", ""};
  for (const std::string& location : expected) EXPECT_EQ(tool.GetTeamLocationName("港城"), location);
  ASSERT_EQ(tool.stadiumName.size(), 1u);
  EXPECT_EQ(tool.stadiumName[0].count, 9);
}

// The trailing space makes "石川 " a city of its own, starting again at 北. The second call for "石川"
// continues that city's count and gets 西, although two other cities were asked for in between.
// Entries stand in the order of first request.
TEST(LocationName, CitiesAreComparedExactlyAndCountedApart) {
  TeamEditingToolChooseTeamInterface tool;
  EXPECT_EQ(tool.GetTeamLocationName("石川"), "石川北");
  EXPECT_EQ(tool.GetTeamLocationName("石川 "), "石川 北");
  EXPECT_EQ(tool.GetTeamLocationName("云谷"), "云谷北");
  EXPECT_EQ(tool.GetTeamLocationName("石川"), "石川西");
  ASSERT_EQ(tool.stadiumName.size(), 3u);
  EXPECT_EQ(tool.stadiumName[0].name, "石川");
  EXPECT_EQ(tool.stadiumName[0].count, 2);
  EXPECT_EQ(tool.stadiumName[1].count, 1);
}

TEST(StadiumName, EachDrawGivesItsWord) {
  TeamEditingToolChooseTeamInterface tool;
  const std::vector<std::string> words = {"体育场", "体育中心", "体育馆", "球场", "足球馆"};
  for (int k = 0; k < 5; ++k) {
    // The scripted number stands in for the random draw, so draw k must pick word k. The recorded
    // bounds 0 and 5 tie the range to the five words; a sixth word needs both changed.
    fc::RandomSource::Script({static_cast<double>(k)});
    EXPECT_EQ(tool.GetStadiumName(), words[static_cast<size_t>(k)]);
    ASSERT_FALSE(fc::RandomSource::Asked().empty());
    EXPECT_EQ(fc::RandomSource::Asked().back().lo, 0);
    EXPECT_EQ(fc::RandomSource::Asked().back().hi, 5);
  }
}

int Outfield(const Lineup& l) {
  return l.RB + l.LB + l.CD + l.CM_DM + l.RM + l.LM + l.AM + l.ST_CF + l.CM + l.RW + l.LW + l.DM + l.CM_AM_RM +
         l.CM_AM_LM + l.CM_AM + l.RM_AM + l.LM_AM;
}

TEST(RandomLineup, EveryFormationCanBeDrawnAndPlacesTen) {
  TeamEditingToolChooseTeamInterface tool;
  std::set<std::string> names;
  for (int k = 0; k < 23; ++k) {
    fc::RandomSource::Script({static_cast<double>(k)});
    // A fresh lineup for each draw matters: RandomLineup leaves unlisted slots alone, so counts
    // left from an earlier formation would push the sum past ten.
    Lineup lineup;
    tool.RandomLineup(lineup);
    EXPECT_EQ(fc::RandomSource::Asked().back().hi, 23);
    EXPECT_EQ(Outfield(lineup), 10) << lineup.lineupName;
    names.insert(lineup.lineupName);
  }
  // With 23 draws, 23 distinct names prove that no two draws give the same formation.
  EXPECT_EQ(names.size(), 23u);
  // Draw numbers as the tool numbers its formations.
  for (auto [k, name] : std::vector<std::pair<int, std::string>>{
           {0, "3-5-2/A"}, {4, "3-6-1/C"}, {5, "3-4-3/A"}, {13, "4-5-1/A"}, {16, "5-3-2/A"}, {20, "5-4-1/C"}}) {
    fc::RandomSource::Script({static_cast<double>(k)});
    Lineup lineup;
    tool.RandomLineup(lineup);
    EXPECT_EQ(lineup.lineupName, name);
  }
  fc::RandomSource::Script({22});
  Lineup last;
  tool.RandomLineup(last);
  EXPECT_EQ(last.lineupName, "6-3-1/B");
  EXPECT_EQ(last.CD, 4);
  EXPECT_EQ(last.CM_AM_RM, 1);
  EXPECT_EQ(last.CM_AM_LM, 1);
}

// The drawn formation assigns its own slots and does not add to them or clear the rest: CD goes
// from 9 to 2, while RW keeps its 7. A caller that reuses a lineup has to reset it first.
TEST(RandomLineup, SlotsTheFormationDoesNotListKeepTheirCounts) {
  TeamEditingToolChooseTeamInterface tool;
  Lineup lineup;
  lineup.RW = 7;
  lineup.CD = 9;
  fc::RandomSource::Script({10});  // "4-4-2/A": no wingers
  tool.RandomLineup(lineup);
  EXPECT_EQ(lineup.lineupName, "4-4-2/A");
  EXPECT_EQ(lineup.RW, 7);
  EXPECT_EQ(lineup.CD, 2);
  EXPECT_EQ(lineup.ST_CF, 2);
}

}  // namespace
