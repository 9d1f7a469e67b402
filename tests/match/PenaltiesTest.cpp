/*
 * Checks who takes the penalties a side has won, at which minutes, and which of them go in. Places
 * sets the penalty order and grade of the home club, SetMinutes decides who is on the pitch, and
 * creatingPenaltyCount says how many penalties a member won. Settle then scripts the random draws
 * and runs GetPenaltyGoals for both clubs. For one side the draws are used in a fixed order: the
 * minutes for the winners in member order, then the outcome draws of the takers, so a script has
 * to be written in that order.
 */
#include <gtest/gtest.h>

#include "MatchFixture.h"
#include "platform/Random.h"

using namespace matchtest;

namespace {

// Gives the home club's members 0.. the penalty places `places` (the rest
// follow after them) and the penalty grade `grade`.
void Places(MatchFixture& f, std::vector<int> places, int grade = 16) {
  Team& club = f.home();
  int next = 100;
  for (size_t j = 0; j < club.characters.size(); ++j) {
    club.characters[j]->penaltyOrder = j < places.size() ? places[j] : next++;
    auto& props = MatchFixture::HomeMember(static_cast<int>(j)).reactionProp.skillReactionProp;
    props[7] = props[27] = grade;
  }
}

void Settle(MatchFixture& f, std::vector<double> draws) {
  fc::RandomSource::Script(std::move(draws));
  CompetitionSystem::GetPenaltyGoals(f.clubs(), f.homeIndex(), f.awayIndex(), MatchFixture::kSlot);
}

}  // namespace

TEST(PenaltyTakers, FirstInPenaltyOrderOnThePitchTakesThemWinnerFirstThenMinute) {
  MatchFixture f;
  Places(f, {1, 4, 7});
  MatchFixture::SetMinutes(MatchFixture::HomeMember(0), 0, 94);  // T, place 1
  MatchFixture::SetMinutes(MatchFixture::HomeMember(1), 0, 94);  // A, place 4
  MatchFixture::SetMinutes(MatchFixture::HomeMember(2), 0, 94);  // B, place 7
  MatchFixture::HomeMember(1).creatingPenaltyCount = 1;
  MatchFixture::HomeMember(2).creatingPenaltyCount = 1;
  MatchFixture::HomeMember(5).creatingPenaltyCount = 2;  // did not play
  // A's minute 70, B's minute 20, then T's outcome draw 50: both scored.
  Settle(f, {70, 20, 50});
  const Member& t = MatchFixture::HomeMember(0);
  EXPECT_EQ(t.penaltyGoalsCount, 2);
  EXPECT_EQ(t.penaltyGoalsTime, (std::vector<int>{70, 20}));
  EXPECT_TRUE(t.penaltyNotGoalsTime.empty());
  const Member& a = MatchFixture::HomeMember(1);
  ASSERT_EQ(a.creatingPenaltyTime.size(), 1u);
  EXPECT_TRUE(a.creatingPenaltyTime[0].isUse);
  EXPECT_EQ(a.penaltyGoalsCount, 0);
  EXPECT_TRUE(MatchFixture::HomeMember(5).creatingPenaltyTime.empty());
  // The earliest minute is one after coming on, so a member on from 0 to 94 draws between 1 and
  // 94.
  EXPECT_EQ(fc::RandomSource::Asked().at(0).lo, 1);
  EXPECT_EQ(fc::RandomSource::Asked().at(0).hi, 94);
  EXPECT_EQ(fc::RandomSource::Asked().size(), 3u);
}

TEST(PenaltyTakers, MinutesAtTheEdgesOfTimeOnThePitch) {
  MatchFixture f;
  Places(f, {2, 1, 3, 4});
  // Member 0 (place 2) goes off at 60 and member 1 (place 1) comes on at 60.
  MatchFixture::SetMinutes(MatchFixture::HomeMember(0), 0, 60);
  MatchFixture::SetMinutes(MatchFixture::HomeMember(1), 60, 94);
  // Member 2 (place 3) came on at 93 and played a single minute.
  MatchFixture::SetMinutes(MatchFixture::HomeMember(2), 93, 94);
  // Member 3 (place 4) won two penalties: at 60 and at 30.
  MatchFixture::SetMinutes(MatchFixture::HomeMember(3), 0, 94);
  MatchFixture::HomeMember(0).creatingPenaltyCount = 0;
  MatchFixture::HomeMember(2).creatingPenaltyCount = 1;
  MatchFixture::HomeMember(3).creatingPenaltyCount = 2;
  // Minutes: member 2's is Next(94, 94) = 94 with no draw; member 3's 60
  // and 30, sorted into 30, 60. Outcomes in penalty order: member 1 (60 and
  // 94) r 99; member 0 (30) r 99.
  Settle(f, {60, 30, 99, 99});
  EXPECT_EQ(MatchFixture::HomeMember(2).creatingPenaltyTime.at(0).time, 94);
  const auto& won = MatchFixture::HomeMember(3).creatingPenaltyTime;
  ASSERT_EQ(won.size(), 2u);
  EXPECT_EQ(won[0].time, 30);
  EXPECT_EQ(won[1].time, 60);
  EXPECT_EQ(MatchFixture::HomeMember(1).penaltyGoalsTime, (std::vector<int>{94, 60}));
  EXPECT_EQ(MatchFixture::HomeMember(0).penaltyGoalsTime, (std::vector<int>{30}));
  EXPECT_EQ(fc::RandomSource::Asked().size(), 5u);  // the single-minute draw asks Next(94, 94)
}

TEST(PenaltyOutcomes, GradeDrawAndWhichPenaltiesGoIn) {
  struct Case {
    const char* what;
    int k, grade;
    std::vector<double> outcomeDraws;
    std::vector<int> goals, misses;
  };
  // The taker's minutes are 11, 12, .. in list order.
  const Case cases[] = {
      {"one, grade 12, r 9", 1, 12, {9}, {}, {11}},
      {"one, grade 12, r 10", 1, 16, {10}, {11}, {}},
      {"one, grade 4, r 49", 1, 0, {49}, {}, {11}},
      {"one, grade 4, r 50", 1, 4, {50}, {11}, {}},
      {"two, one in: the first", 2, 8, {29}, {11}, {12}},
      {"two at grade 11, r 0", 2, 11, {0}, {11}, {12}},
      {"two, none", 2, 8, {4}, {}, {11, 12}},
      {"three at grade 8, r 4", 3, 8, {4, 2}, {13}, {11, 12}},
      {"three, two in, drawn", 3, 8, {10, 2, 2, 0}, {13, 11}, {12}},
      {"nine, all in list order", 9, 12, {10}, {11, 12, 13, 14, 15, 16, 17, 18, 19}, {}},
      {"ten, all drawn", 10, 12, {10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}, {20, 19, 18, 17, 16, 15, 14, 13, 12, 11}, {}},
      {"twelve, ten drawn", 12, 12, {10, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 11}, {11, 12, 13, 14, 15, 16, 17, 18, 19, 22},
       {20, 21}},
  };
  for (const Case& c : cases) {
    MatchFixture f;
    Places(f, {}, c.grade);
    f.home().characters[0]->penaltyOrder = 1;
    MatchFixture::SetMinutes(MatchFixture::HomeMember(0), 0, 94);
    std::vector<double> draws;
    // Each winner gets two penalties, and the last gets one when k is odd: k = 3 gives member 0
    // the minutes 11 and 12 and member 1 the minute 13. The minutes rise, so sorting a winner's
    // own pair changes nothing.
    const int winners = (c.k + 1) / 2;
    for (int w = 0; w < winners; ++w) {
      Member& winner = MatchFixture::HomeMember(w);
      if (w > 0) MatchFixture::SetMinutes(winner, 0, 94);
      winner.creatingPenaltyCount = (w == winners - 1 && c.k % 2 == 1) ? 1 : 2;
      draws.push_back(11 + 2 * w);
      if (winner.creatingPenaltyCount == 2) draws.push_back(12 + 2 * w);
    }
    draws.insert(draws.end(), c.outcomeDraws.begin(), c.outcomeDraws.end());
    Settle(f, draws);
    const Member& taker = MatchFixture::HomeMember(0);
    EXPECT_EQ(taker.penaltyGoalsCount, static_cast<int>(c.goals.size())) << c.what;
    EXPECT_EQ(taker.penaltyGoalsTime, c.goals) << c.what;
    EXPECT_EQ(taker.penaltyNotGoalsTime, c.misses) << c.what;
    // An empty script proves that the repeated positions were really drawn again; accepting a
    // repeat would leave a draw over.
    EXPECT_EQ(fc::RandomSource::ScriptRemaining(), 0u) << c.what;
  }
}

TEST(PenaltyOutcomes, SideTwoDrawsAfterSideOneAndTakesOnlyItsOwn) {
  MatchFixture f;
  Places(f, {1});
  MatchFixture::SetMinutes(MatchFixture::HomeMember(0), 0, 94);
  MatchFixture::HomeMember(0).creatingPenaltyCount = 1;
  f.away().characters[3]->penaltyOrder = 0;
  MatchFixture::SetMinutes(MatchFixture::AwayMember(3), 0, 94);
  MatchFixture::SetMinutes(MatchFixture::AwayMember(5), 0, 94);
  MatchFixture::AwayMember(5).creatingPenaltyCount = 1;
  MatchFixture::AwayMember(3).reactionProp.skillReactionProp[7] = 0;  // grade 0: T 50
  // Home uses its minute 33 and outcome 99 before away draws 44 and 49. Were both sides' minutes
  // drawn first, 99 would be taken as a minute. The away 49 falls just short of the 50 needed, and
  // the miss goes to the taker, not to the winner.
  Settle(f, {33, 99, 44, 49});
  EXPECT_EQ(MatchFixture::HomeMember(0).penaltyGoalsTime, (std::vector<int>{33}));
  EXPECT_EQ(MatchFixture::AwayMember(3).penaltyNotGoalsTime, (std::vector<int>{44}));
  EXPECT_TRUE(MatchFixture::AwayMember(5).penaltyNotGoalsTime.empty());
  EXPECT_EQ(MatchFixture::HomeMember(1).penaltyGoalsCount, 0);
}
