/*
 * Checks how an injury is drawn, recorded, reported and healed, mostly with scripted random draws.
 * SetInjury takes its draws in a fixed order: the grade roll, the days, a name if one is needed,
 * the medical room's percentage and, for some ages and grades, a frailty draw. A script must
 * follow that order, since a value too many or too few shifts the meaning of those behind it. The
 * results are read from the footballer's injury, his running totals, his traits and the static
 * mail list. SubInjuryTime then counts the days down and leaves the after-effects.
 */
#include <gtest/gtest.h>

#include "ClubTestSupport.h"
#include "career/MailInterface.h"
#include "platform/Random.h"
#include "game/CreateTeams.h"
#include "game/LoadPlayer.h"

using namespace clubtest;

namespace {

// The user's footballer in club 1 of a one-club world whose head coach is 李教练.
struct UserInClub {
  // Declared first because the team and the user below are built on this node while the members
  // are initialised.
  fc::Node root;
  Team& team = MakeClub(root, 1);
  Character& user = MakeMember(*team.node(), ST, 1, 18);
  UserInClub() {
    team.coach.coachName = "李教练";
    CreateTeams::playerteams = {&team};
    // Matches the number of the only club in playerteams, whose coach signs the mail. Being
    // LoadPlayer's playerCharacter is what makes this footballer the user.
    user.youthTrainingCampTeamNumber = 1;
    LoadPlayer::playerCharacter = &user;
    GameDate::month = 9;
    GameDate::day = 10;
  }
};

}  // namespace

TEST(Injury, MedicalRoomAdjustsTheDays) {
  struct Case {
    const char* grade;
    int base;
    double percent;
    int days;
  };
  // Grades S, A and B take the percentage off, D and E add it, and C leaves the days alone.
  // Fractions here end at the next whole day: 15 less 30% is 10.5 and gives 11, 10 plus 15% is
  // 11.5 and gives 12.
  const std::vector<Case> cases{{"S", 15, 30, 11}, {"E", 10, 15, 12}, {"C", 20, 0, 20}, {"D", 20, 0, 20},
                                {"S", 1, 40, 1},   {"A", 30, 20, 24}, {"B", 7, 15, 6},  {"D", 25, 10, 28}};
  for (const Case& c : cases) {
    fc::Node root;
    Character& ch = MakeMember(root, ST);
    fc::RandomSource::Script({c.percent});
    EXPECT_EQ(ch.injury.MedicalRoomGradeAdjustingTime(ch, c.base, c.grade), c.days) << c.grade << c.base;
    // The totals are kept by the adjustment itself, so each call counts as one injury even though
    // none was set here.
    EXPECT_EQ(ch.allInjuryCount, 1);
    EXPECT_EQ(ch.allInjuryTime, c.days);
  }
  // The draw ranges include both ends.
  fc::Node root;
  Character& ch = MakeMember(root, ST);
  ch.injury.MedicalRoomGradeAdjustingTime(ch, 10, "S");
  EXPECT_EQ(fc::RandomSource::Asked().back().lo, 30);
  // The recorded upper bound is one past the largest value: 41 still allows a draw of 40.
  EXPECT_EQ(fc::RandomSource::Asked().back().hi, 41);
  // An unknown grade: one day less, still counted.
  EXPECT_EQ(ch.injury.MedicalRoomGradeAdjustingTime(ch, 10, "Q"), -1);
  EXPECT_EQ(ch.allInjuryCount, 2);
}

TEST(Injury, GradesDaysAndTheUsersMail) {
  UserInClub world;
  Character& user = world.user;
  // Draw 50: grade 2, 20 days, name 3 of the grade-2 pool, medical room "A" 25% off.
  fc::RandomSource::Script({50, 20, 3, 25});
  user.injury.SetInjury(user, "A");
  EXPECT_EQ(user.injury.injuryGrade, 2);
  EXPECT_EQ(user.injury.injuryName, "手指挫伤(上半身)");
  EXPECT_EQ(user.injury.injuryTime, 15);
  ASSERT_EQ(MailInterface::mails.size(), 1u);
  const MailInterface::Mail& mail = MailInterface::mails[0];
  EXPECT_EQ(mail.title, "伤病邮件");
  EXPECT_EQ(mail.fromName, "主教练:李教练");
  EXPECT_EQ(mail.year, 2022);
  EXPECT_EQ(mail.month, 9);
  EXPECT_EQ(mail.day, 10);
  EXPECT_FALSE(mail.IsRead);
  EXPECT_EQ(mail.context,
            "经过队医的诊断，我们得到一个很不幸的消息，你遭遇了手指挫伤(上半身)，你将缺席15天，"
            "在此期间你无法上场比赛，球队会为你安排恢复性训练。");

  // The same grade again: the days add up, the name stays, the mail gives the total.
  fc::RandomSource::Script({79, 16, 20});
  user.injury.SetInjury(user, "A");
  EXPECT_EQ(user.injury.injuryName, "手指挫伤(上半身)");
  EXPECT_EQ(user.injury.injuryTime, 15 + 13);
  ASSERT_EQ(MailInterface::mails.size(), 2u);
  EXPECT_NE(MailInterface::mails[1].context.find("你将缺席28天"), std::string::npos);
  EXPECT_EQ(user.allInjuryCount, 2);
}

TEST(Injury, AHigherGradeIsKeptAndSendsNoMail) {
  UserInClub world;
  Character& user = world.user;
  user.injury.injuryGrade = 4;
  user.injury.injuryName = "脚踝拉伤(小腿)";
  user.injury.injuryTime = 100;
  fc::RandomSource::Script({60, 20, 0});  // grade 2, no name drawn, medical room "C" 0%
  user.injury.SetInjury(user, "C");
  EXPECT_EQ(user.injury.injuryGrade, 4);
  EXPECT_EQ(user.injury.injuryName, "脚踝拉伤(小腿)");
  EXPECT_EQ(user.injury.injuryTime, 120);
  EXPECT_TRUE(MailInterface::mails.empty());
  EXPECT_EQ(user.allInjuryCount, 1);
}

TEST(Injury, SlightInjuryMailAndOtherFootballers) {
  UserInClub world;
  fc::RandomSource::Script({0, 5, 1, 20});  // grade 1, 5 days, "发烧", 20% off
  world.user.injury.SetInjury(world.user, "A");
  EXPECT_EQ(world.user.injury.injuryGrade, 1);
  EXPECT_EQ(world.user.injury.injuryTime, 4);
  ASSERT_EQ(MailInterface::mails.size(), 1u);
  // A grade 1 mail names the injury but gives no number of days, as it does not keep the user from
  // playing.
  EXPECT_EQ(MailInterface::mails[0].context,
            "经过队医的诊断，你目前的伤病为发烧，它不会影响你参加比赛，不过你还要随时注意自己的身体。");

  // Anybody else gets no mail.
  Character& other = MakeMember(*world.team.node(), CD, 2, 18);
  fc::RandomSource::Script({90, 40, 0, 20});
  other.injury.SetInjury(other, "A");
  EXPECT_EQ(other.injury.injuryGrade, 3);
  EXPECT_EQ(MailInterface::mails.size(), 1u);
}

TEST(Injury, FrailtyAfterSeriousInjuriesByAge) {
  struct Case {
    int age;
    int roll;      // r of the grade draw
    double draw;   // the frailty draw
    bool tough;    // trait 43
    int trait;     // switched on, or -1
  };
  // The draw must be below a limit that depends on age and roll: at 23 with roll 99, 59 switches
  // the trait on and 60 does not; at 18 with roll 85 the same holds for 9 and 10. The cases aged
  // 18 and 20 get trait 41, those aged 22 and 23 trait 42. Trait 43 prevents both.
  const std::vector<Case> cases{
      {23, 99, 59, false, 42}, {23, 99, 60, false, -1}, {23, 99, 10, true, -1}, {18, 85, 9, false, 41},
      {18, 85, 10, false, -1}, {22, 85, 4, false, 42},  {20, 96, 29, false, 41}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.age);
    fc::Node root;
    Character& ch = MakeMember(root, CD, 1, c.age);
    ch.trait.traitIsTrue[43] = c.tough ? 1 : 0;
    fc::RandomSource::Script({static_cast<double>(c.roll), 200, 0, 20, c.draw});
    ch.injury.SetInjury(ch, "A");
    // The frailty draw is made in each of these cases, even when trait 43 makes its result
    // useless.
    EXPECT_EQ(fc::RandomSource::Asked().size(), 5u);
    for (int t : {41, 42}) {
      EXPECT_EQ(ch.trait.traitIsTrue[t], t == c.trait ? 1 : 0) << t;
      if (t == c.trait) {
        EXPECT_EQ(ch.trait.traitTime[t], -1);
      }
    }
  }
  // Outside 16..26 nothing is drawn.
  for (int age : {15, 27}) {
    fc::Node root;
    Character& ch = MakeMember(root, CD, 1, age);
    // Roll 99 is the one that leads to a frailty draw at 23, so here only the age can be the
    // reason for stopping at four.
    fc::RandomSource::Script({99, 200, 0, 20});
    ch.injury.SetInjury(ch, "A");
    EXPECT_EQ(fc::RandomSource::Asked().size(), 4u) << age;
    EXPECT_EQ(ch.trait.traitIsTrue[41] + ch.trait.traitIsTrue[42], 0);
  }
}

TEST(Injury, DailyCountDownAndAfterEffects) {
  fc::Node root;
  Character& ch = MakeMember(root, CD);
  ch.injury.injuryGrade = 3;
  ch.injury.injuryName = "膝盖红肿(大腿)";
  ch.injury.injuryTime = 2;
  ch.injury.SubInjuryTime(ch);
  EXPECT_EQ(ch.injury.injuryTime, 1);
  EXPECT_TRUE(ch.temporaryAttitude.temporaryAttitude.empty());
  // The second call reaches zero, and only then are grade and name cleared and the after-effects
  // added.
  ch.injury.SubInjuryTime(ch);
  EXPECT_EQ(ch.injury.injuryTime, 0);
  EXPECT_EQ(ch.injury.injuryGrade, 0);
  EXPECT_EQ(ch.injury.injuryName, "");
  ASSERT_EQ(ch.temporaryAttitude.temporaryAttitude.size(), 1u);
  EXPECT_EQ(ch.temporaryAttitude.temporaryAttitude[0].attitudeValue, -3);
  EXPECT_EQ(ch.temporaryAttitude.temporaryAttitude[0].durationDays, 21);
  ASSERT_EQ(ch.temporaryGrowthGrade.skeletonTemporaryGrowthGrade.size(), 1u);
  EXPECT_EQ(ch.temporaryGrowthGrade.skeletonTemporaryGrowthGrade[0].durationDays, 364);
  ch.injury.SubInjuryTime(ch);  // nothing left to count
  EXPECT_EQ(ch.injury.injuryTime, 0);
  EXPECT_EQ(ch.temporaryAttitude.temporaryAttitude.size(), 1u);

  struct Case {
    int grade;
    size_t attitudes, skeleton, skill, mentality;
  };
  // The effects grow with the grade: none for 1, attitude for 2, skeleton as well for 4, and skill
  // and mentality too for 5. Grade 7 has no effects, yet it is cleared like the others.
  for (Case c : std::vector<Case>{{1, 0, 0, 0, 0}, {2, 1, 0, 0, 0}, {4, 1, 1, 0, 0}, {5, 1, 1, 1, 1}, {7, 0, 0, 0, 0}}) {
    Character& m = MakeMember(root, CD);
    m.injury.injuryGrade = c.grade;
    m.injury.injuryTime = 1;
    m.injury.SubInjuryTime(m);
    EXPECT_EQ(m.injury.injuryGrade, 0) << c.grade;
    EXPECT_EQ(m.temporaryAttitude.temporaryAttitude.size(), c.attitudes) << c.grade;
    EXPECT_EQ(m.temporaryGrowthGrade.skeletonTemporaryGrowthGrade.size(), c.skeleton) << c.grade;
    EXPECT_EQ(m.temporaryGrowthGrade.skillTemporaryGrowthGrade.size(), c.skill) << c.grade;
    EXPECT_EQ(m.temporaryGrowthGrade.mentalityTemporaryGrowthGrade.size(), c.mentality) << c.grade;
    if (c.grade == 5) {
      EXPECT_EQ(m.temporaryAttitude.temporaryAttitude[0].durationDays, 42);
    }
    if (c.grade == 4) {
      EXPECT_EQ(m.temporaryGrowthGrade.skeletonTemporaryGrowthGrade[0].durationDays, -1);
    }
  }
}

TEST(Injury, PlotInjuryIsGradeTwo) {
  UserInClub world;
  // There is no grade roll here, and the name is drawn before the days, the reverse of SetInjury.
  // That is why the range of the days is entry 1 of the log.
  fc::RandomSource::Script({4, 30, 0});  // name 4, 30 days, "C" 0%
  world.user.injury.SetPlotInjury(world.user, "C");
  EXPECT_EQ(world.user.injury.injuryGrade, 2);
  EXPECT_EQ(world.user.injury.injuryName, "腹部肌肉拉伤(上半身)");
  EXPECT_EQ(world.user.injury.injuryTime, 30);
  EXPECT_EQ(fc::RandomSource::Asked()[1].lo, 15);
  EXPECT_EQ(fc::RandomSource::Asked()[1].hi, 31);
  ASSERT_EQ(MailInterface::mails.size(), 1u);
  EXPECT_NE(MailInterface::mails[0].context.find("你将缺席30天"), std::string::npos);
}

TEST(Injury, SecondaryInjuries) {
  CompetitionSystem::TeamMemberInformation played;
  played.playingTime = 80;
  struct Case {
    int kind;  // 0 competition, 1 training, 2 gym
    int brawn;
    double draw;
    bool injured;
  };
  // Well rested (brawn - minutes > 10): a sure chance of 3, 2 and 1 in 100.
  // Otherwise (minutes - brawn + 10) * slope + base: brawn 70 after 80 minutes -> 0.09, 0.06, 0.03.
  const std::vector<Case> cases{{0, 100, 2, true},     {0, 100, 3, false},    {1, 100, 1, true},
                                {1, 100, 2, false},    {2, 100, 0, true},     {2, 100, 1, false},
                                {0, 70, 0.089, true},  {0, 70, 0.091, false}, {1, 70, 0.059, true},
                                {2, 70, 0.031, false}, {0, 90, 0.029, true},  {0, 90, 0.031, false}};
  // With brawn 90 after 80 minutes the difference is exactly 10, which is not above 10, so the
  // formula applies: its first part is 0 and the base of 0.03 remains. A draw of 0.029 injures,
  // 0.031 does not.
  for (const Case& c : cases) {
    Injury injury;
    injury.injuryTime = 5;
    injury.injuryGrade = 4;
    // The last three values are used only if the first one injures. No medical room percentage
    // follows, so 5 + 3 days make 8.
    fc::RandomSource::Script({c.draw, 10, 3, 0});  // grade 1, 3 days, first name
    if (c.kind == 0) injury.CompetitionSecondaryInjury(c.brawn, played);
    if (c.kind == 1) injury.TrainingSecondaryInjury(c.brawn, played);
    if (c.kind == 2) injury.GymSecondaryInjury(c.brawn, played);
    SCOPED_TRACE(std::to_string(c.kind) + "/" + std::to_string(c.brawn) + "/" + std::to_string(c.draw));
    if (c.injured) {
      // The grade is set even below the current one; the days are added unchanged.
      EXPECT_EQ(injury.injuryGrade, 1);
      EXPECT_EQ(injury.injuryTime, 8);
      EXPECT_EQ(injury.injuryName, "病毒性感冒");
    } else {
      EXPECT_EQ(injury.injuryGrade, 4);
      EXPECT_EQ(injury.injuryTime, 5);
    }
  }
}
