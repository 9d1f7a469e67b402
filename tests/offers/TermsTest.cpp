// The offers' weekly wage, formation test and formation draw, and the drawing
// of three distinct clubs with their terms.
#include <algorithm>
#include <set>

#include "OffersFixture.h"
#include "offers/OfferClubTable.h"
#include "platform/Random.h"

namespace {

TEST(OfferWage, FollowsTheRatingFansAndReputation) {
  struct Case {
    double grade;
    int fans, reputation, r1, r2, wage;
  };
  // The product uses the grade rounded to one decimal, but the test for being above 6 uses the
  // unrounded grade: 6.01 counts as 6.0 in the product and still earns the 1.3. The last two rows
  // have no grade or reputation, so the fans alone make the wage: 2860 / 520 = 5.5 and 3380 / 520
  // = 6.5. Both become 6, where rounding away from zero would give 6 and 7.
  for (const Case& c : std::vector<Case>{
           {7.25, 52000, 40, 60, 50, 10160},  // 7.3 x 800 x 2 x 1.3 = 15184
           {6.0, 0, 0, 100, 50, 4800},        // exactly 6: no multiplier
           {6.01, 0, 0, 100, 50, 6240},       // 6.0 x 800 x 1 x 1.3
           {0, 2860, 0, 50, 100, 6},          // 5.5 rounds to even 6
           {0, 3380, 0, 50, 100, 6},          // 6.5 rounds to even 6
       }) {
    EXPECT_EQ(RecommendInterface::WeeklyWage(c.grade, c.fans, c.reputation, c.r1, c.r2), c.wage) << c.grade;
  }
}

TEST(OfferFormation, SlotsOfTheFormations) {
  // The order matters beyond this test: the formation draw's numbers index the same sequence, from
  // 0 for "3-5-2/A" to 22 for "6-3-1/B".
  const std::vector<std::string> names = {
      "3-5-2/A", "3-5-2/B", "3-6-1/A", "3-6-1/B", "3-6-1/C", "3-4-3/A", "3-4-3/B", "4-3-3/A",
      "4-3-3/B", "4-3-3/C", "4-4-2/A", "4-4-2/B", "4-4-2/C", "4-5-1/A", "4-5-1/B", "4-5-1/C",
      "5-3-2/A", "5-3-2/B", "5-4-1/A", "5-4-1/B", "5-4-1/C", "6-3-1/A", "6-3-1/B"};
  // Adds one for each formation with a slot for the position, so 23 means that every name in the
  // list has it.
  auto fitting = [&](const std::string& position) {
    int n = 0;
    for (const std::string& name : names) n += RecommendInterface::IsExistPosition(position, name);
    return n;
  };
  for (const char* position : {"CD(中后卫)", "RB(右边后卫)", "LB(左边后卫)", "CM(中卫)", "DM(后腰)"})
    EXPECT_EQ(fitting(position), 23) << position;
  EXPECT_EQ(fitting("RM(右前卫)"), 16);
  EXPECT_EQ(fitting("AM(前腰)"), 21);
  EXPECT_EQ(fitting("ST(中锋)"), 21);
  EXPECT_EQ(fitting("LW(左边锋)"), 7);
  // No formation lists the goalkeeper, so a draw that waited for a fitting one would never end for
  // him. The draw test below covers that case.
  EXPECT_EQ(fitting("GK(门将)"), 0);
  // A name outside the list gives false, even for a position that all 23 known formations have.
  EXPECT_FALSE(RecommendInterface::IsExistPosition("CD(中后卫)", "4-4-3/Z"));
}

TEST(OfferFormation, TheDrawRepeatsUntilTheUsersPositionFitsAndEndsForAGoalkeeper) {
  Character user;
  // The global points at a local object, so it has to be cleared before the test returns. The
  // checks between are EXPECTs, which don't return early, so the reset is reached when one fails.
  LoadPlayer::playerCharacter = &user;
  user.position.position1 = "RW(右边锋)";
  fc::RandomSource::Script({0, 10, 1});  // "3-5-2/A", "4-4-2/A" have no wing; "3-5-2/B" has
  EXPECT_EQ(RecommendInterface::DrawLineup(), "3-5-2/B");
  user.position.position1 = "CD(中后卫)";
  fc::RandomSource::Script({22});
  EXPECT_EQ(RecommendInterface::DrawLineup(), "6-3-1/B");
  user.position.position1 = "GK(门将)";
  // The first draw is taken as it stands: index 4 is accepted although the goalkeeper has no slot
  // in it.
  fc::RandomSource::Script({4});
  EXPECT_EQ(RecommendInterface::DrawLineup(), "3-6-1/C");
  LoadPlayer::playerCharacter = nullptr;
}

TEST(OfferTable, CountriesGradesAndCoaches) {
  const std::vector<std::string> countries = {"中国", "印度", "伊朗", "泰国", "沙特", "日本", "韩国"};
  // Numbers of C, D and other grades for each country, in the order of the countries above. Each
  // triple adds up to 16, the rows a country has in the table.
  const std::vector<std::array<int, 3>> grades = {{2, 5, 9}, {1, 4, 11}, {0, 6, 10}, {0, 4, 12},
                                                  {2, 6, 8}, {3, 5, 8},  {1, 4, 11}};
  std::set<int> noCoach;
  for (int r = 0; r < 112; ++r)
    if (!kOfferClubTable[static_cast<size_t>(r)].coachName) noCoach.insert(r);
  std::set<int> expected;
  // Both ends of each range belong to it, as the loop runs up to and including the second number.
  for (auto [from, to] : std::vector<std::pair<int, int>>{{25, 32}, {37, 39}, {42, 44}, {46, 47}, {68, 69},
                                                          {71, 73}, {75, 79}, {104, 111}})
    for (int r = from; r <= to; ++r) expected.insert(r);
  EXPECT_EQ(noCoach, expected);
  for (size_t c = 0; c < countries.size(); ++c) {
    std::array<int, 3> counted{};
    // The table is laid out in blocks of 16 rows by country, so row / 16 gives the country: row 40
    // falls in block 2, the third country.
    for (size_t r = c * 16; r < c * 16 + 16; ++r) {
      EXPECT_EQ(kOfferClubTable[r].country, countries[c]);
      std::string grade = kOfferClubTable[r].grade;
      ++counted[grade == "C" ? 0 : grade == "D" ? 1 : 2];
      // The capacity is stored as text. Text without a leading number makes stoi throw, and a
      // thousands separator would cut "85,000" to 85, which fails the lower bound.
      int capacity = std::stoi(kOfferClubTable[r].stadiumCapacity);
      EXPECT_GE(capacity, 4992);
      EXPECT_LE(capacity, 85000);
    }
    EXPECT_EQ(counted, grades[c]) << countries[c];
  }
}

// Opens the screens without showing the offers, so that a test can set the row marks or script the
// draws before any club is drawn.
class OfferDraw : public OfferScreen {
 protected:
  void SetUp() override { Open(); }
};

TEST_F(OfferDraw, ThreeDistinctClubsWithTheirTermsAndANewSetEachShowing) {
  ShowOffers();
  // A set drops duplicates, so its size is 3 only when the three rows differ.
  std::set<int> rows = {RecommendInterface::mainPanelTeam1EmblemIndex, RecommendInterface::mainPanelTeam2EmblemIndex,
                        RecommendInterface::mainPanelTeam3EmblemIndex};
  EXPECT_EQ(rows.size(), 3u);
  // Club 1 comes from the first 16 rows, the block of the home country, while the other two may
  // come from further down the table.
  EXPECT_LT(RecommendInterface::mainPanelTeam1EmblemIndex, 16);
  EXPECT_EQ(RecommendInterface::mainPanelTeam1Country, "中国");
  EXPECT_EQ(RecommendInterface::mainPanelTeam1CompetitionType, "中国次级联赛、中国国家杯");
  for (int k = 0; k < 3; ++k) {
    RecommendInterface::Offer offer = RecommendInterface::OfferOf(k);
    const OfferClubRow& row = kOfferClubTable[static_cast<size_t>(*offer.emblemIndex)];
    EXPECT_EQ(*offer.card[1], row.clubName);
    // rfind from position 0 tests for a prefix: the card's text starts with the location and may
    // go on after it.
    EXPECT_EQ(offer.card[5]->rfind(row.location, 0), 0u);
    EXPECT_EQ(*offer.terms[0], 3);
    EXPECT_EQ(*offer.terms[7], 5);
    EXPECT_TRUE(*offer.terms[2] == 3000 || *offer.terms[2] == 4000);
    EXPECT_TRUE(*offer.terms[6] == 9000 || *offer.terms[6] == 10000);
    EXPECT_TRUE(RecommendInterface::IsExistPosition(LoadPlayer::playerCharacter->position.position1, *offer.card[8]));
    EXPECT_EQ(driver.ReadText(Card(k) + "/row1/value"), row.clubName);
  }
  EXPECT_TRUE(driver.IsShown(Panel("captionText")));
  // Shown again before any round: a new set, drawn from rows not yet used for clubs 2 and 3.
  Press("endPanel/recommendPanel/buttons/backBtn");  // a round: the stored set now comes back
  EXPECT_EQ(EndPanelInterface::negotiationCount, 1);
  // Copied by value, because a fresh draw would overwrite the static name and a reference would
  // then compare it with itself.
  const std::string name2 = RecommendInterface::mainPanelTeam2Name;
  Press("toolBar/openEndPanelBtn");
  EXPECT_TRUE(driver.IsShown(Panel("mainPanel")));
  EXPECT_FALSE(driver.IsShown(Panel("captionText")));
  EXPECT_EQ(RecommendInterface::mainPanelTeam2Name, name2);
  EXPECT_EQ(driver.ReadText(Card(1) + "/row1/value"), name2);
}

TEST_F(OfferDraw, ClubsTwoAndThreeRedrawRowsAlreadyUsed) {
  // Club 1 row 3 (and its stadium, coach, formation draws), then club 2 draws
  // row 3 again before row 40.
  offers->isUse = {};
  // The repeated 3 is refused because club 1 has marked that row, so the order of the two Create
  // calls matters. Draws beyond the script are real ones, which the checks below don't depend on.
  fc::RandomSource::Script({3, 0, 7, 3, 40});
  offers->CreateTeam1Information();
  offers->CreateTeam2Information();
  EXPECT_EQ(RecommendInterface::mainPanelTeam1EmblemIndex, 3);
  EXPECT_EQ(RecommendInterface::mainPanelTeam2EmblemIndex, 40);
  EXPECT_EQ(RecommendInterface::mainPanelTeam2Country, "伊朗");
  EXPECT_EQ(RecommendInterface::mainPanelTeam2CompetitionType, "伊朗次级联赛、伊朗国家杯");
}

TEST_F(OfferDraw, APanelThatHasDrawnEveryRowStartsTheMarksAgain) {
  struct Case {
    const char* what;
    std::vector<int> freeRows;
  } cases[] = {{"no row free", {}}, {"one row free", {50}}};
  // With fewer free rows than clubs to place, redrawing until an unused row comes up could not
  // finish. The marks have to be cleared on the way, without losing those of the clubs already
  // placed in this set. The draws are real, so the checks hold for whatever rows come up.
  for (const Case& c : cases) {
    offers->isUse.fill(true);
    for (int row : c.freeRows) offers->isUse[static_cast<size_t>(row)] = false;
    offers->CreateTeam1Information();
    offers->CreateTeam2Information();
    offers->CreateTeam3Information();
    const int rows[] = {RecommendInterface::mainPanelTeam1EmblemIndex, RecommendInterface::mainPanelTeam2EmblemIndex,
                        RecommendInterface::mainPanelTeam3EmblemIndex};
    EXPECT_NE(rows[0], rows[1]) << c.what;
    EXPECT_NE(rows[0], rows[2]) << c.what;
    EXPECT_NE(rows[1], rows[2]) << c.what;
    // Only this set's three clubs are marked now.
    EXPECT_EQ(std::count(offers->isUse.begin(), offers->isUse.end(), true), 3) << c.what;
    for (int row : rows) EXPECT_TRUE(offers->isUse[static_cast<size_t>(row)]) << c.what;
  }
}

}  // namespace
