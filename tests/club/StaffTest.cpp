#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <numeric>

#include "ClubTestSupport.h"
#include "club/AssistantCoach.h"
#include "club/Coach.h"
#include "club/Gym.h"
#include "club/PsychologicalMentor.h"
#include "club/StaffTraining.h"
#include "footballer/EXPSystem.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Rounding.h"
#include "platform/SaveRecord.h"
#include <set>

using namespace clubtest;

namespace {

// Groups of an outfield position (10, 8 and 14 entries, selectors first) and
// of a goalkeeper (5, 3 and 24: one selector, none, two selectors).
void OutfieldGroups(Character& ch) {
  ch.characterSkill.skillProp1 = {2, 0, 1, 2, 3, 4, 5, 6, 7, 8};
  ch.characterSkill.skillProp2 = {0, 9, 10, 11, 12, 13, 14, 15};
  ch.characterSkill.skillProp3 = {1, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28};
}
void GoalkeeperGroups(Character& ch) {
  ch.characterSkill.skillProp1 = {2, 0, 1, 2, 3};
  ch.characterSkill.skillProp2 = {4, 5, 6};
  ch.characterSkill.skillProp3 = {0, 1};
  for (int s = 7; s < 29; ++s) ch.characterSkill.skillProp3.push_back(s);
}

struct Snapshot {
  std::array<int, 29> skills;
  int offend, defend, pass, determinacy, attitude;
  int position2, position3, brawn, stamina;
  std::array<int, 10> physical;
  explicit Snapshot(const Character& ch)
      : skills(ch.characterSkill.skillPropEXP),
        offend(ch.mentality.offendEXP),
        defend(ch.mentality.defendEXP),
        pass(ch.mentality.passEXP),
        determinacy(ch.mentality.determinacyEXP),
        attitude(ch.mentality.attitudeEXP),
        position2(ch.position.position2EXP),
        position3(ch.position.position3EXP),
        brawn(ch.brawn),
        stamina(ch.characterSkeleton.staminaEXP) {
    const Skeleton& s = ch.characterSkeleton;
    physical = {s.explosivenessEXP, s.limitingVelocityEXP, s.reactionEXP, s.bounceEXP,   s.flexibleEXP,
                s.strongEXP,        s.balenceEXP,          s.legStrengthEXP, s.staminaEXP, s.antipodalEXP};
  }
};

int Gain(int after, int before) { return after - before; }

// A footballer whose training factor is 0 and whose growth additions are 1,
// with room below every potential and the stamina bar below its top.
Character& Trainee(fc::Node& root, int positionIndex) {
  Character& ch = MakeMember(root, positionIndex, 3);
  ch.brawn = ch.maxBrawn - 20;
  return ch;
}

}  // namespace

TEST(Coach, SpreadsTheTotalOverTheSkillGroupsAtEveryGrade) {
  struct Case {
    const char* rank;
    int base;
    int positionEXP;
  };
  const std::vector<Case> cases{{"S", 6400, 800}, {"A", 6050, 750}, {"B", 5700, 700}, {"C", 5350, 650},
                                {"D", 5000, 600}, {"E", 4650, 550}, {"X", 0, 0},     {"", 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rank);
    fc::Node root;
    Character& ch = Trainee(root, CM);
    OutfieldGroups(ch);
    Snapshot before(ch);
    Coach coach;
    coach.rank = c.rank;
    coach.ADDSkill(ch, 0);
    Snapshot after(ch);
    const int s1 = fc::RoundEvenToInt(c.base * 0.5 / 10), s2 = fc::RoundEvenToInt(c.base * 0.3 / 8),
              s3 = fc::RoundEvenToInt(c.base * 0.2 / 14);
    EXPECT_EQ(Gain(after.skills[0], before.skills[0]), s1);
    EXPECT_EQ(Gain(after.skills[9], before.skills[9]), s2);
    EXPECT_EQ(Gain(after.skills[28], before.skills[28]), s3);
    EXPECT_EQ(Gain(after.pass, before.pass), s1);
    EXPECT_EQ(Gain(after.offend, before.offend), s2);
    EXPECT_EQ(Gain(after.defend, before.defend), s3);
    EXPECT_EQ(Gain(after.position2, before.position2), fc::RoundEvenToInt(c.positionEXP * 0.65));
    EXPECT_EQ(Gain(after.position3, before.position3), fc::RoundEvenToInt(c.positionEXP * 0.35));
  }
}

TEST(Coach, WorkedExampleAndGoalkeeperGroups) {
  fc::Node root;
  Character& ch = Trainee(root, CM);
  OutfieldGroups(ch);
  Snapshot before(ch);
  Coach coach;
  coach.rank = "A";
  coach.ADDSkill(ch, 0);
  Snapshot after(ch);
  EXPECT_EQ(Gain(after.skills[0], before.skills[0]), 302);
  EXPECT_EQ(Gain(after.skills[9], before.skills[9]), 227);
  EXPECT_EQ(Gain(after.skills[16], before.skills[16]), 86);
  EXPECT_EQ(Gain(after.position2, before.position2), 488);
  EXPECT_EQ(Gain(after.position3, before.position3), 262);

  // A goalkeeper: pass from group 1, offend and defend from group 3, none from group 2.
  Character& gk = Trainee(root, GK);
  GoalkeeperGroups(gk);
  Snapshot gkBefore(gk);
  coach.ADDSkill(gk, 0);
  Snapshot gkAfter(gk);
  const int s1 = 605, s2 = 605, s3 = 50;  // 6050*0.5/5, 6050*0.3/3, 6050*0.2/24 = 50.4
  EXPECT_EQ(Gain(gkAfter.skills[0], gkBefore.skills[0]), s1);
  EXPECT_EQ(Gain(gkAfter.skills[4], gkBefore.skills[4]), s2);
  EXPECT_EQ(Gain(gkAfter.skills[7], gkBefore.skills[7]), s3);
  EXPECT_EQ(Gain(gkAfter.pass, gkBefore.pass), s1);
  EXPECT_EQ(Gain(gkAfter.offend, gkBefore.offend), s3);
  EXPECT_EQ(Gain(gkAfter.defend, gkBefore.defend), s3);

  // With no skill growth, still the full position EXP.
  Character& flat = Trainee(root, CM);
  OutfieldGroups(flat);
  flat.skillGrade = "F";  // addition 0
  Snapshot flatBefore(flat);
  coach.ADDSkill(flat, 0.05);
  Snapshot flatAfter(flat);
  EXPECT_EQ(flatAfter.skills, flatBefore.skills);
  EXPECT_EQ(flatAfter.pass, flatBefore.pass);
  EXPECT_EQ(Gain(flatAfter.position2, flatBefore.position2), 488);
}

TEST(AssistantCoach, ServesEverySkillOnceInTiers) {
  struct Case {
    const char* rank;
    std::map<int, int> tiers;  // gain -> number of skills
    int brawn;
  };
  const std::vector<Case> cases{
      {"S", {{250, 12}, {225, 7}, {200, 5}, {175, 3}, {150, 2}}, 3},
      {"A", {{250, 10}, {225, 6}, {200, 4}, {175, 4}, {150, 3}, {125, 2}}, 2},
      {"B", {{250, 8}, {225, 5}, {200, 3}, {175, 5}, {150, 4}, {125, 4}}, 1},
      {"C", {{250, 6}, {225, 4}, {200, 2}, {175, 6}, {150, 5}, {125, 6}}, 0},
      {"D", {{250, 4}, {225, 3}, {200, 1}, {175, 7}, {150, 6}, {125, 8}}, -1},
      {"E", {{250, 2}, {225, 2}, {175, 8}, {150, 7}, {125, 10}}, -2},
      {"Z", {{0, 29}}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rank);
    fc::Node root;
    Character& ch = Trainee(root, CM);
    Snapshot before(ch);
    AssistantCoach assistant;
    assistant.rank = c.rank;
    assistant.ADDSkill(ch, 0);
    Snapshot after(ch);
    std::map<int, int> gains;
    for (int s = 0; s < 29; ++s) ++gains[Gain(after.skills[s], before.skills[s])];
    EXPECT_EQ(gains, c.tiers);
    EXPECT_EQ(Gain(after.brawn, before.brawn), c.brawn);
  }
}

TEST(AssistantCoach, QuietTrainingsEqualWatchedOnes) {
  // Unwatched, a tier's draws are made several at a time; every grade must
  // serve the same skills in the same order and leave the seed source where
  // the watched draws leave it.
  // Potentials outside 1..15 log their refusals in the order the skills are
  // served, so those lines must come in the same order too; an EXP near the
  // int range's end takes the gains one by one.
  enum Trainees { kPlain, kBadPotentials, kHugeEXP };
  auto train = [](bool watched, bool vectors, const char* rank, uint64_t seed, Trainees kind) {
    fc::RandomSource::Reset();
    if (!watched) fc::RandomSource::StopRecording();
    fc::Random::SetVectors(vectors);
    fc::RandomSource::Seed(seed);
    fc::Node root;
    Character& ch = Trainee(root, CM);
    if (kind == kBadPotentials) {
      ch.characterSkill.maxSkillProp[3] = 0;
      ch.characterSkill.maxSkillProp[21] = 16;
    }
    if (kind == kHugeEXP) {
      ch.characterSkill.maxSkillProp[5] = 15;
      ch.characterSkill.skillPropEXP[5] = INT_MAX - 10;
    }
    AssistantCoach assistant;
    assistant.rank = rank;
    fc::Log::StartCapture();
    for (int day = 0; day < 3; ++day) assistant.ADDSkill(ch, 0.02);
    std::string lines;
    for (const std::string& line : fc::Log::Captured()) lines += line + "\n";
    fc::Log::StopCapture();
    return fc::ToJson(ch) + lines + std::to_string(fc::Random().Next(0, 1 << 30));
  };
  for (Trainees kind : {kPlain, kBadPotentials, kHugeEXP})
    for (const char* rank : {"S", "A", "B", "C", "D", "E"})
      for (uint64_t seed : {1ull, 77ull, 0xABCDEFull}) {
        SCOPED_TRACE(testing::Message() << rank << " " << seed << " " << kind);
        const std::string watched = train(true, true, rank, seed, kind);
        EXPECT_EQ(watched.find("refused") != std::string::npos, kind == kBadPotentials);
        EXPECT_TRUE(train(false, true, rank, seed, kind) == watched);
        EXPECT_TRUE(train(false, false, rank, seed, kind) == watched);
      }
}

TEST(StaffTraining, BothSkillTrainingsInARowAsEachOnItsOwn) {
  // The two trainings share one refresh of the growth letters only where a
  // second refresh changes nothing: below 16 a timed step moves the letters
  // at every refresh (S to A for the head coach, A to B for the assistant
  // coach); at 20 both read B (the age's A, one step down).
  for (int age : {15, 20}) {
    SCOPED_TRACE(age);
    fc::Node root;
    Character& apart = MakeMember(root, CM, 3, age);
    Character& together = MakeMember(root, CM, 3, age);
    for (Character* ch : {&apart, &together}) ch->temporaryGrowthGrade.skillTemporaryGrowthGrade.push_back({-1, 5});
    Coach coach;
    coach.rank = "B";
    AssistantCoach assistant;
    assistant.rank = "C";
    fc::RandomSource::Seed(77);
    coach.ADDSkill(apart, 0.02);
    assistant.ADDSkill(apart, 0.02);
    fc::RandomSource::Seed(77);
    StaffTraining::SkillTrainings(together, coach, assistant, 0.02);
    EXPECT_EQ(fc::ToJson(together), fc::ToJson(apart));
    EXPECT_EQ(together.skillGrade, "B");
  }
}

TEST(Gym, TrainsDistinctGroupsAtEveryGrade) {
  struct Case {
    const char* rank;
    int groups;
    int brawn;
  };
  for (Case c : std::vector<Case>{{"S", 4, 6}, {"A", 3, 3}, {"B", 2, 1}, {"C", 1, 0}}) {
    SCOPED_TRACE(c.rank);
    fc::Node root;
    Character& ch = Trainee(root, CM);
    fc::RandomSource::Script({1, 1, 1, 4, 4, 0, 2});
    Gym gym;
    gym.ADDSkeleton(ch, c.rank);
    // Each group is drawn among 0..4 until a new one comes up.
    std::set<int> groups;
    for (const auto& draw : fc::RandomSource::Asked()) {
      EXPECT_EQ(draw.hi, 5);
      groups.insert(static_cast<int>(draw.value));
    }
    EXPECT_EQ(static_cast<int>(groups.size()), c.groups);
    fc::RandomSource::ClearScript();
  }

  // Grade "A": x = 0.05, c = 1312 (1312.5 to even), stamina 525, brawn +3.
  fc::Node root;
  Character& ch = Trainee(root, CM);
  Snapshot before(ch);
  fc::RandomSource::Script({4, 1, 3});
  Gym gym;
  gym.ADDSkeleton(ch, "A");
  Snapshot after(ch);
  EXPECT_EQ(Gain(after.physical[9], before.physical[9]), 1312);              // group 4: the weaker foot
  EXPECT_EQ(Gain(after.physical[5], before.physical[5]), 525);               // group 1: strong 0.4 (524.8)
  EXPECT_EQ(Gain(after.physical[0], before.physical[0]), 525);               // group 3: explosiveness 0.4
  EXPECT_EQ(Gain(after.stamina, before.stamina), 525);
  EXPECT_EQ(Gain(after.brawn, before.brawn), 3);
}

TEST(Gym, LowGradesAndUnknownGrade) {
  fc::Node root;
  Character& d = Trainee(root, CM);
  Snapshot dBefore(d);
  Gym gym;
  gym.ADDSkeleton(d, "D");  // the weaker foot only: c = 1.02 * 1250 = 1275
  Snapshot dAfter(d);
  EXPECT_EQ(Gain(dAfter.physical[9], dBefore.physical[9]), 1275);
  EXPECT_EQ(Gain(dAfter.physical[5], dBefore.physical[5]), 0);
  EXPECT_EQ(Gain(dAfter.stamina, dBefore.stamina), 510);
  EXPECT_EQ(Gain(dAfter.brawn, dBefore.brawn), -1);
  EXPECT_TRUE(fc::RandomSource::Asked().empty());

  Character& e = Trainee(root, CM);
  Snapshot eBefore(e);
  gym.ADDSkeleton(e, "E");
  Snapshot eAfter(e);
  EXPECT_EQ(Gain(eAfter.physical[9], eBefore.physical[9]), 0);
  EXPECT_EQ(Gain(eAfter.stamina, eBefore.stamina), 505);
  EXPECT_EQ(Gain(eAfter.brawn, eBefore.brawn), -3);

  Character& other = Trainee(root, CM);
  Snapshot otherBefore(other);
  gym.ADDSkeleton(other, "SS");
  Snapshot otherAfter(other);
  EXPECT_EQ(otherAfter.physical, otherBefore.physical);
  EXPECT_EQ(otherAfter.brawn, otherBefore.brawn);
}

TEST(PsychologicalMentor, ComposureAndMentalStateByGrade) {
  struct Case {
    const char* rank;
    int lo, hi, brawn;
  };
  for (Case c : std::vector<Case>{{"S", 7, 11, 5}, {"A", 6, 10, 4}, {"B", 5, 9, 3},
                                  {"C", 4, 8, 2},  {"D", 3, 7, 1},  {"E", 2, 6, 0}}) {
    SCOPED_TRACE(c.rank);
    fc::Node root;
    Character& ch = Trainee(root, CM);
    Snapshot before(ch);
    fc::RandomSource::Script({static_cast<double>(c.lo), static_cast<double>(c.hi - 1)});
    PsychologicalMentor mentor;
    mentor.rank = c.rank;
    mentor.ADDMentality(ch, 0);
    Snapshot after(ch);
    ASSERT_EQ(fc::RandomSource::Asked().size(), 2u);
    EXPECT_EQ(fc::RandomSource::Asked()[0].lo, c.lo);
    EXPECT_EQ(fc::RandomSource::Asked()[0].hi, c.hi);
    EXPECT_EQ(Gain(after.determinacy, before.determinacy), c.lo * 25);
    EXPECT_EQ(Gain(after.attitude, before.attitude), (c.hi - 1) * 25);
    EXPECT_EQ(Gain(after.brawn, before.brawn), c.brawn);
  }
  // A gain of 0 still brings a bar above its top down to it.
  fc::Node root;
  Character& over = Trainee(root, CM);
  over.brawn = over.maxBrawn + 7;
  PsychologicalMentor mentor;
  mentor.rank = "E";
  mentor.ADDMentality(over, 0);
  EXPECT_EQ(over.brawn, over.maxBrawn);
  // Another grade: nothing at all.
  Character& other = Trainee(root, CM);
  Snapshot before(other);
  mentor.rank = "F";
  mentor.ADDMentality(other, 0.05);
  Snapshot after(other);
  EXPECT_EQ(after.determinacy, before.determinacy);
  EXPECT_EQ(after.brawn, before.brawn);
}
