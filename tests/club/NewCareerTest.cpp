// The club world of a new career, built the way the career creation builds
// it, printed for a developer to read (run club_tests with
// --gtest_filter=NewCareer.* to see it).
#include <gtest/gtest.h>

#include <iostream>
#include <numeric>
#include <set>
#include <sstream>

#include "WorldFixture.h"
#include "club/Team.h"
#include "footballer/Character.h"

namespace {

int SkillEXP(const Character& ch) {
  return std::accumulate(ch.characterSkill.skillPropEXP.begin(), ch.characterSkill.skillPropEXP.end(), 0);
}
// Stamina is left out on purpose of the sum: the training test reads staminaEXP and prints it in a
// column of its own.
int PhysicalEXP(const Character& ch) {
  const Skeleton& s = ch.characterSkeleton;
  return s.explosivenessEXP + s.limitingVelocityEXP + s.reactionEXP + s.bounceEXP + s.flexibleEXP + s.strongEXP +
         s.balenceEXP + s.legStrengthEXP + s.antipodalEXP;
}
int MentalEXP(const Character& ch) {
  const Mentality& m = ch.mentality;
  return m.determinacyEXP + m.offendEXP + m.defendEXP + m.passEXP + m.attitudeEXP;
}

}  // namespace

TEST(NewCareer, SixteenClubsWithFormationsMembersAndShirtNumbers) {
  WorldFixture world;
  std::ostringstream out;
  ASSERT_EQ(world.clubs().size(), 16u);
  for (int k = 1; k <= 16; ++k) {
    Team& team = world.club(k);
    EXPECT_EQ(team.teamNumber, k);
    // Clubs are numbered from 1 and the table's rows from 0, so club 1 plays row 0 and club 16 row
    // 15.
    EXPECT_EQ(team.coach.lineup.lineupName, Lineup::Formations()[k - 1].name);
    ASSERT_EQ(team.characters.size(), 33u);
    out << team.teamNumber << " " << team.teamName << " " << team.coach.lineup.lineupName << "\n";
    std::set<int> numbers;
    for (size_t i = 0; i < team.characters.size(); ++i) {
      const Character& m = *team.characters[i];
      numbers.insert(m.uniformNumber);
      out << "  " << i << "\t" << m.uniformNumber << "\t" << m.position.position1 << "\t" << m.characterName << "\n";
    }
    // The set drops repeated numbers, so its size reaches 33 only if no two members share one.
    EXPECT_EQ(numbers.size(), 33u);  // every shirt number once
    // Members 30 to 32 are the goalkeepers, who are generated last in each squad.
    EXPECT_EQ(team.characters[30]->uniformNumber, 1);
    EXPECT_EQ(team.characters[31]->uniformNumber, 45);
    EXPECT_EQ(team.characters[32]->uniformNumber, 90);
    EXPECT_EQ(team.characters[0]->position.position1, "RB(右边后卫)");
    EXPECT_EQ(team.characters[0]->uniformNumber, 2);
  }
  std::cout << out.str();
}

TEST(NewCareer, ADayOfStaffTrainingForOneClub) {
  WorldFixture world;
  Team& team = world.club(1);
  std::ostringstream out;
  out << team.teamName << ": 主教练, 助理教练, 健身房, 心理导师\n";
  int changed = 0;
  for (size_t i = 0; i < team.characters.size(); ++i) {
    Character& m = *team.characters[i];
    // Leaves room for the whole gain of 2 + 3 + 4 = 9. At full brawn the limit would hide what the
    // staff give back.
    m.brawn = m.maxBrawn - 10;
    // The values are read before the four calls, as the staff change the member in place and the
    // printed gains are differences from here.
    const int skill = SkillEXP(m), physical = PhysicalEXP(m), mental = MentalEXP(m);
    const int stamina = m.characterSkeleton.staminaEXP, brawn = m.brawn;
    const int position2 = m.position.position2EXP;
    team.coach.ADDSkill(m, team.GetTrainingGroundAddition());
    team.assistantCoach.ADDSkill(m, team.GetTrainingGroundAddition());
    team.gym.ADDSkeleton(m, team.gymRank);
    team.psychologicalMentor.ADDMentality(m, team.GetpsychologicalCounselingRoomAddition());
    out << "  " << i << "\t" << m.characterName << "\t技巧EXP +" << SkillEXP(m) - skill << "\t身体EXP +"
        << PhysicalEXP(m) - physical << "\t心理EXP +" << MentalEXP(m) - mental << "\t位置EXP +"
        << m.position.position2EXP - position2 << "\t体能EXP +" << m.characterSkeleton.staminaEXP - stamina
        << "\t体力 " << brawn << " -> " << m.brawn << "\n";
    // A member counts only if all three sums have risen, so the 33 expected below means that
    // nobody was left out by the coaches, the gym or the mentor. Position and stamina gains are
    // printed but not checked.
    if (SkillEXP(m) > skill && PhysicalEXP(m) > physical && MentalEXP(m) > mental) ++changed;
    // Grade "A" staff: assistant +2, gym +3, mentor +4.
    EXPECT_EQ(m.brawn, std::min(brawn + 9, m.maxBrawn));
  }
  EXPECT_EQ(changed, 33);
  std::cout << out.str();
}
