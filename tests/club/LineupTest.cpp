/*
 * Checks the formation table and the squads generated from it. A formation's name selects its row,
 * the row's counts say how many places each slot has, and a slot may name two positions that share
 * its places. BeginnerLineupPositions turns a row into position indexes, three for each outfield
 * place and three goalkeepers at the end. GetBeginnerLineup then makes a footballer for each of
 * them under the club's node.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "club/Lineup.h"
#include "club/Team.h"
#include "footballer/Character.h"
#include "platform/Node.h"
#include "platform/NodeTemplate.h"
#include "platform/Random.h"

namespace {

const std::vector<std::string> kOutfieldCodes{"ST", "CF", "RW", "LW", "AM", "CM", "RM", "LM", "DM", "CD", "RB", "LB"};

// Slot names are two-letter codes joined by one character, hence the step of 3: "CM_DM" yields CM
// at 0 and DM at 3. Slots without a place are skipped, so the set holds only what the formation
// really uses.
std::set<std::string> CodesWithAPlace(const Lineup::Formation& formation) {
  std::set<std::string> codes;
  for (int s = 0; s < Lineup::kSlotCount; ++s) {
    if (formation.counts[s] < 1) continue;
    std::string_view name = Lineup::SlotCodes(static_cast<Lineup::Slot>(s));
    for (size_t at = 0; at < name.size(); at += 3) codes.insert(std::string(name.substr(at, 2)));
  }
  return codes;
}

Lineup Named(const std::string& name) {
  Lineup lineup;
  lineup.lineupName = name;
  return lineup;
}

}  // namespace

// Every row has ten outfield places, and the codes its slots name are the
// ones the formation table lists for it.
TEST(Lineup, FormationTableMatchesItsPlaces) {
  const std::map<std::string, std::string> expected{
      {"3-5-2/A", "RB LB CD CM DM RM LM AM ST CF"}, {"3-5-2/B", "RB LB CD CM DM AM RW LW"},
      {"3-4-3/A", "ST CF RW LW AM CM RM LM DM CD RB LB"}, {"3-4-3/B", "ST CF RW LW AM CM RM LM DM CD RB LB"},
      {"4-3-3/A", "RB LB CD CM DM RM LM RW LW ST CF"}, {"4-3-3/B", "RB LB CD CM DM AM RW LW ST CF"},
      {"4-3-3/C", "RB LB CD CM DM AM RW LW ST CF"}, {"4-4-2/A", "RB LB CD CM DM RM LM ST CF"},
      {"4-4-2/B", "RB LB CD CM DM RM LM AM ST CF"}, {"4-4-2/C", "RB LB CD CM DM AM RW LW"},
      {"4-5-1/A", "RB LB CD CM DM AM RM LM ST CF"}, {"4-5-1/B", "RB LB CD CM DM AM RM LM ST CF"},
      {"4-5-1/C", "RB LB CD CM DM AM RM LM ST CF"}, {"5-3-2/A", "RB LB CD CM DM AM RM LM ST CF"},
      {"5-3-2/B", "RB LB CD CM DM AM ST CF"}, {"5-4-1/A", "RB LB CD CM DM AM RM LM ST CF"},
      {"3-6-1/A", "RB LB CD CM DM RM LM AM ST CF"}, {"3-6-1/B", "RB LB CD CM DM RM LM AM ST CF"},
      {"3-6-1/C", "RB LB CD CM DM RM LM AM ST CF"}, {"5-4-1/B", "RB LB CD CM DM AM ST CF"},
      {"5-4-1/C", "RB LB CD CM DM AM RM LM ST CF"}, {"6-3-1/A", "RB LB CD CM DM AM ST CF"},
      {"6-3-1/B", "RB LB CD CM DM AM RM LM ST CF"},
  };
  // Together with at() below, which throws for a name that is not in the map, this shows a row
  // added to the table or taken out of it.
  ASSERT_EQ(Lineup::Formations().size(), expected.size());
  for (const auto& formation : Lineup::Formations()) {
    SCOPED_TRACE(formation.name);
    int places = 0;
    for (int c : formation.counts) places += c;
    EXPECT_EQ(places, 10);
    std::set<std::string> listed;
    std::string codes = expected.at(formation.name);
    for (size_t at = 0; at < codes.size(); at += 3) listed.insert(codes.substr(at, 2));
    EXPECT_EQ(CodesWithAPlace(formation), listed);
    // The generation order of a career formation fills each slot place once.
    if (&formation - &Lineup::Formations()[0] < Lineup::kBeginnerFormationCount) {
      std::array<int, Lineup::kSlotCount> trios{};
      for (auto slot : formation.generationOrder) ++trios[slot];
      EXPECT_EQ(trios, formation.counts);
    }
  }
}

TEST(Lineup, IsExistPosition) {
  for (const auto& formation : Lineup::Formations()) {
    SCOPED_TRACE(formation.name);
    Lineup lineup = Named(formation.name);
    EXPECT_TRUE(lineup.IsExistPosition("CD(中后卫)"));
    // Every formation has its goalkeeper's place.
    EXPECT_TRUE(lineup.IsExistPosition("GK(门将)"));
  }
  EXPECT_FALSE(Named("4-4-2/A").IsExistPosition("RW(右边锋)"));
  EXPECT_TRUE(Named("4-4-2/A").IsExistPosition("CF(影锋)"));
  EXPECT_FALSE(Named("5-3-2/B").IsExistPosition("LM(左前卫)"));
  // The answer follows the name, not the stored counts.
  Lineup counted = Named("4-4-2/A");
  counted.RW = 1;
  EXPECT_FALSE(counted.IsExistPosition("RW(右边锋)"));
  // Without a known name even the goalkeeper's place, which each listed formation has, is denied.
  for (const char* position : {"CD(中后卫)", "GK(门将)", "ST(中锋)"}) {
    EXPECT_FALSE(Named("9-0-1/Z").IsExistPosition(position));
    EXPECT_FALSE(Lineup().IsExistPosition(position));
  }
}

TEST(Lineup, BeginnerPositionsFollowTheGenerationOrder) {
  enum { ST, CF, RW, LW, AM, CM, RM, LM, DM, CD, RB, LB, GK };
  // 4-5-1/C: nine among CM and DM, three among RM and AM, three among LM and AM.
  Lineup lineup;
  // Ten outfield places of three members each, then three goalkeepers, make 33. The counts are
  // copied into the lineup as well: CM_DM is 3, so nine members come from that slot.
  std::vector<int> positions = lineup.BeginnerLineupPositions(12);
  ASSERT_EQ(positions.size(), 33u);
  EXPECT_EQ(lineup.lineupName, "4-5-1/C");
  EXPECT_EQ(lineup.CM_DM, 3);
  EXPECT_EQ(lineup.RM_AM, 1);
  EXPECT_EQ(lineup.RM, 0);
  std::vector<int> expectedFixed{RB, RB, RB, LB, LB, LB, CD, CD, CD, CD, CD, CD};
  EXPECT_EQ(std::vector<int>(positions.begin(), positions.begin() + 12), expectedFixed);
  // These draws are not scripted, so either position of the slot has to be accepted.
  for (int i = 12; i < 21; ++i) EXPECT_TRUE(positions[i] == CM || positions[i] == DM) << i;
  for (int i = 21; i < 24; ++i) EXPECT_TRUE(positions[i] == RM || positions[i] == AM) << i;
  for (int i = 24; i < 27; ++i) EXPECT_TRUE(positions[i] == LM || positions[i] == AM) << i;
  for (int i = 27; i < 30; ++i) EXPECT_TRUE(positions[i] == ST || positions[i] == CF) << i;
  for (int i = 30; i < 33; ++i) EXPECT_EQ(positions[i], GK);

  // 3-4-3/B: three DM right after the three central defenders.
  Lineup three;
  positions = three.BeginnerLineupPositions(3);
  EXPECT_EQ(std::vector<int>(positions.begin() + 6, positions.begin() + 12),
            (std::vector<int>{CD, CD, CD, DM, DM, DM}));

  // Each member of a mixed trio draws his own position.
  fc::RandomSource::Script({0, 1, 0, 1, 1, 0});
  Lineup mixed;
  positions = mixed.BeginnerLineupPositions(0);  // 3-5-2/A: RB, LB, CD, CM_DM, CM_DM, ...
  EXPECT_EQ(std::vector<int>(positions.begin() + 9, positions.begin() + 15),
            (std::vector<int>{CM, DM, CM, DM, DM, CM}));
}

TEST(Lineup, IndexOutsideTheCareerFormationsGivesOnlyGoalkeepers) {
  // One index below the table, the first one past the career formations, and the last row of the
  // table. Rows 16 to 22 exist but are not used for a career, and the lineup's name and counts
  // must stay as they were.
  for (int index : {-1, 16, 22}) {
    Lineup lineup;
    lineup.lineupName = "4-4-2/A";
    lineup.CD = 2;
    std::vector<int> positions = lineup.BeginnerLineupPositions(index);
    EXPECT_EQ(positions, (std::vector<int>{12, 12, 12}));
    EXPECT_EQ(lineup.lineupName, "4-4-2/A");
    EXPECT_EQ(lineup.CD, 2);
  }
}

TEST(Lineup, GetBeginnerLineupGeneratesMembersOnNodesUnderTheClub) {
  fc::Node league("League");
  Team* team = league.AddChild("Team1")->AddComponent<Team>();
  // The template's builder adds nothing, so the Character found on each node below comes from the
  // generation itself.
  const fc::NodeTemplate characterTemplate("Member", [](fc::Node&) {});
  team->coach.lineup.GetBeginnerLineup(7, *team, &characterTemplate);
  ASSERT_EQ(team->characters.size(), 33u);
  EXPECT_EQ(team->node()->ChildCount(), 33);
  EXPECT_EQ(team->node()->GetChild(0)->name(), "Member");
  // Nodes and the characters list are in the same order, so an index means the same member in
  // both.
  EXPECT_EQ(team->node()->GetChild(32)->GetComponent<Character>(), team->characters[32]);
  EXPECT_EQ(team->characters[0]->position.position1, "RB(右边后卫)");
  EXPECT_EQ(team->characters[9]->position.position1, "CD(中后卫)");  // 4-4-2/A: two trios of CD
  EXPECT_EQ(team->characters[32]->position.position1, "GK(门将)");

  Team* other = league.AddChild("Team2")->AddComponent<Team>();
  other->coach.lineup.GetBeginnerLineup(16, *other, &characterTemplate);
  // The three goalkeepers still become real members, although no formation was chosen.
  ASSERT_EQ(other->characters.size(), 3u);
  for (Character* keeper : other->characters) EXPECT_EQ(keeper->position.position1, "GK(门将)");
  EXPECT_EQ(other->coach.lineup.lineupName, "");
}
