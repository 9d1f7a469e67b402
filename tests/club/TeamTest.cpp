/*
 * These tests check a club's bookkeeping: shirt numbers, head-coach trust, facility tables,
 * set-piece orders and the JSON form. Most build a club on a local node tree, add members by hand,
 * call one method and read the fields it changed on both club and members. Joining a club depends
 * on the numbering and trust rules that the first two tests pin down separately. Random draws are
 * scripted only where the number pool has run out, and the larger cases take a ready-made club
 * from the world fixture.
 */
#include <gtest/gtest.h>

#include <set>

#include "ClubTestSupport.h"
#include "platform/Json.h"
#include "platform/Random.h"

using namespace clubtest;

TEST(Team, ShirtNumbersComeFromTheZonePoolsThenRandomFreeNumbers) {
  fc::Node root;
  Team& team = MakeClub(root);
  std::vector<int> keepers;
  for (int i = 0; i < 3; ++i) {
    Character& gk = MakeMember(*team.node(), GK, i);
    team.GetUniformNumber(gk);
    keepers.push_back(gk.uniformNumber);
  }
  EXPECT_EQ(keepers, (std::vector<int>{1, 45, 90}));
  // The fourth keeper draws until a free number comes up: 45 is taken.
  fc::RandomSource::Script({45, 1, 63});
  Character& fourth = MakeMember(*team.node(), GK, 4);
  team.GetUniformNumber(fourth);
  EXPECT_EQ(fourth.uniformNumber, 63);
  EXPECT_EQ(team.GKNumberOfPeople, 4);
  EXPECT_TRUE(team.uniformNumber100[63]);
  // Two refused draws, 45 and 1, plus the accepted 63 make three requests, so a taken number costs
  // a fresh draw rather than a step to a neighbour.
  ASSERT_EQ(fc::RandomSource::Asked().size(), 3u);
  EXPECT_EQ(fc::RandomSource::Asked()[0].lo, 1);
  EXPECT_EQ(fc::RandomSource::Asked()[0].hi, 100);

  std::vector<int> front;
  for (int i = 0; i < 11; ++i) {
    // Even turns make an RW and odd turns an ST, yet both feed one front-court counter, which
    // stands at 11 after the loop.
    Character& st = MakeMember(*team.node(), i % 2 ? ST : RW, i);
    team.GetUniformNumber(st);
    front.push_back(st.uniformNumber);
  }
  EXPECT_EQ(front.front(), 9);
  EXPECT_EQ(front.back(), 99);

  // A first position with no zone gets no number and moves no counter.
  Character& nobody = MakeMember(*team.node(), ST, 99);
  // The member was made as an ST, so the front-court counter is the one that would move if the
  // cleared position were ignored.
  nobody.position.position1 = "";
  team.GetUniformNumber(nobody);
  EXPECT_EQ(nobody.uniformNumber, 0);
  EXPECT_EQ(team.frontCourtNumberOfPeople, 11);
}

// The expected values fit ten times the difference, rounded half to even and held within 0 to 100:
// 1.25 gives 12.5 and so 12, 0.75 gives 7.5 and so 8, while 14.0 would give 140 and stops at 100.
TEST(Team, StartingTrust) {
  struct Case {
    double difference;
    int trust;
  };
  for (Case c : std::vector<Case>{{1.25, 12}, {0.75, 8}, {-0.4, 0}, {0, 0}, {0.04, 0}, {9.96, 100}, {14.0, 100}})
    EXPECT_EQ(Team::TrustFromGradeDifference(c.difference), c.trust) << c.difference;
}

TEST(Team, JoinTheTeamMakesAMember) {
  fc::Node root;
  Team& team = MakeClub(root, 5);
  for (int i = 0; i < 4; ++i) {
    Character& member = MakeMember(*team.node(), CD, i);
    member.characterSkill.skillProp.fill(1);
    // These four go straight into the list without JoinTheTeam; they are here only to set the
    // squad's mean rating.
    team.characters.push_back(&member);
  }
  // Far above a weak squad: capped at the top of the trust range.
  Character& star = MakeMember(*team.node(), ST, 9);
  star.characterSkill.skillProp.fill(15);
  star.mentality.PropLevel(15, 15, 15, 15, 15);
  team.JoinTheTeam(star);
  EXPECT_EQ(team.characters.back(), &star);
  EXPECT_EQ(star.youthTrainingCampTeamNumber, 5);
  EXPECT_EQ(star.teamName, team.teamName);
  EXPECT_EQ(star.location, "测试城");
  EXPECT_TRUE(star.isYouthTrainingCampPlayer);
  EXPECT_EQ(star.trustValueOfHeadCoach, 100);
  // Joining also hands out a shirt number. The club has numbered no front-court player yet, so the
  // star gets 9, the first of that pool.
  EXPECT_EQ(star.uniformNumber, 9);

  // The newcomer's own rating counts in the mean: alone, he is at the mean.
  Team& empty = MakeClub(root, 6);
  Character& alone = MakeMember(*empty.node(), CM, 3);
  empty.JoinTheTeam(alone);
  // With one member the difference from the mean is 0, which the trust rule turns into 0.
  EXPECT_EQ(alone.trustValueOfHeadCoach, 0);
  EXPECT_EQ(alone.uniformNumber, 5);
}

TEST(Team, FacilityTables) {
  struct Case {
    const char* grade;
    double addition;
    int upgrade;
    int maintenance;
  };
  // Grades are matched exactly, so both the empty string and lower-case "a" give no addition and
  // -1 for the costs. The 0 upgrade cost at S is a real table entry, distinct from that -1.
  const std::vector<Case> cases{{"S", 0.06, 0, 40000},        {"A", 0.05, 50000000, 35000},
                                {"B", 0.04, 40000000, 31000}, {"C", 0.03, 30000000, 27000},
                                {"D", 0.02, 20000000, 23000}, {"E", 0.01, 10000000, 19000},
                                {"", 0, -1, -1},              {"a", 0, -1, -1}};
  for (const Case& c : cases) {
    Team team;
    team.trainingGroundRank = c.grade;
    team.psychologicalCounselingRoomRank = c.grade;
    EXPECT_DOUBLE_EQ(team.GetTrainingGroundAddition(), c.addition) << c.grade;
    EXPECT_DOUBLE_EQ(team.GetpsychologicalCounselingRoomAddition(), c.addition) << c.grade;
    EXPECT_EQ(Team::GetTrainingGroundOrGymOrPsychologicalCounselingRoomUpgradeCost(c.grade), c.upgrade);
    EXPECT_EQ(Team::GetTrainingGroundOrGymOrPsychologicalCounselingRoomMaintenanceCost(c.grade), c.maintenance);
  }
}

TEST(Team, SetPieceOrders) {
  fc::Node root;
  Team& team = MakeClub(root);
  auto add = [&](int penalty, int freeKick, int trust, int level) {
    Character& m = MakeMember(*team.node(), CM, static_cast<int>(team.characters.size()));
    // The fill must come first, because it would overwrite the two set-piece skills. Level then
    // shifts the overall rating while penalty and free kick stay as given.
    m.characterSkill.skillProp.fill(level);
    m.characterSkill.skillProp[27] = penalty;
    m.characterSkill.skillProp[26] = freeKick;
    m.trustValueOfHeadCoach = trust;
    team.characters.push_back(&m);
  };
  add(8, 3, 100, 5);  // 0
  add(9, 3, 0, 5);    // 1: more penalty skill beats any trust
  add(8, 7, 100, 9);  // 2: same skill and trust as 0, better rating
  add(8, 7, 40, 12);  // 3
  team.CreatePenaltyOrder();
  // The list holds indices into characters, best taker first. Member 1 leads on skill 9; 2 and 0
  // tie on skill 8 and trust 100, so rating puts 2 ahead; 3 has the same skill but trust 40 and
  // comes last despite the best rating.
  EXPECT_EQ(team.penaltyOrderList, (std::vector<int>{1, 2, 0, 3}));
  EXPECT_EQ(team.characters[1]->penaltyOrder, 1);
  EXPECT_EQ(team.characters[3]->penaltyOrder, 4);
  team.CreateFreeKickOrder();
  EXPECT_EQ(team.freeKickOrderList, (std::vector<int>{2, 3, 0, 1}));
  // Members store their place counted from 1: index 0 stands third in the free-kick list, so its
  // order is 3.
  EXPECT_EQ(team.characters[0]->freeKickOrder, 3);

  // A club of 34 gives every place 1..34 once, in both orders.
  WorldFixture world;
  world.AddUser(4);
  Team& full = world.club(4);
  full.CreatePenaltyOrder();
  full.CreateFreeKickOrder();
  // Sets drop duplicates, so 34 distinct integers with minimum 1 and maximum 34 can only be 1 to
  // 34 without gaps.
  std::set<int> penalty, freeKick;
  for (Character* m : full.characters) {
    penalty.insert(m->penaltyOrder);
    freeKick.insert(m->freeKickOrder);
  }
  EXPECT_EQ(penalty.size(), 34u);
  EXPECT_EQ(*penalty.begin(), 1);
  EXPECT_EQ(*penalty.rbegin(), 34);
  EXPECT_EQ(freeKick, penalty);
}

TEST(Team, RoundTripsThroughTheCodecWithoutTheSlotCounters) {
  WorldFixture world;
  Team& team = world.club(3);
  team.CreatePenaltyOrder();
  // One match record keeps this nested list from being empty, so the round trip covers its fields
  // too.
  team.teamCompetitionInformation.competitionInformation.push_back({"对手", 1, 2, 1, 6.5, 11.2});
  std::string text = fc::ToJson(team);
  EXPECT_NE(text.find(R"("characters":[null,null,)"), std::string::npos);
  EXPECT_EQ(text.find(R"("GK":)"), std::string::npos);
  EXPECT_NE(text.find(R"("lineup":{"lineupName":"3-4-3/A")"), std::string::npos);
  EXPECT_NE(text.find(R"("gym":{})"), std::string::npos);

  fc::Node root;
  Team& back = MakeClub(root, 9);
  fc::FromJson(text, back);
  // Member links are written as null, so reading restores the length of the list but not the
  // members; code that loads a club has to reattach them.
  EXPECT_EQ(back.characters.size(), 33u);
  EXPECT_EQ(back.characters[0], nullptr);
  // Comparing the text again covers every serialized field at once, including those where the
  // receiving club started out different.
  EXPECT_EQ(fc::ToJson(back), text);
}
