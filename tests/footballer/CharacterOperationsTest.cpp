#include <gtest/gtest.h>

#include <functional>

#include "FootballerFixture.h"
#include "footballer/Character.h"
#include "footballer/EXPSystem.h"
#include "platform/Log.h"
#include "game/LoadPlayer.h"

TEST(CharacterAge, BirthdayRuleOnTheGameClock) {
  struct Case {
    int birthYear, birthMonth, birthDay, year, month, day, age;
  };
  const Case cases[] = {
      {2005, 3, 10, 2023, 3, 9, 17},   // the day before the 18th birthday
      {2005, 3, 10, 2023, 3, 10, 18},  // on the birthday the new age holds
      {2005, 3, 10, 2023, 2, 28, 17},
      {2005, 7, 31, 2023, 7, 30, 17},  // the game year has no 31 July ...
      {2005, 7, 31, 2023, 8, 1, 18},   // ... so the birthday shows on 1 August
      {2004, 2, 29, 2022, 2, 28, 17},  // no 29 February either ...
      {2004, 2, 29, 2022, 3, 1, 18},   // ... it shows on 1 March
      {2006, 8, 1, 2022, 8, 1, 16},
  };
  for (const Case& k : cases) {
    Character c;
    SetBirth(c, k.birthYear, k.birthMonth, k.birthDay);
    SetClockDate(k.year, k.month, k.day);
    EXPECT_EQ(c.GetAge(), k.age) << k.birthYear << "-" << k.birthMonth << "-" << k.birthDay << " on " << k.year
                                 << "-" << k.month << "-" << k.day;
  }
}

TEST(CharacterAge, BadBirthTextsGiveZeroAndALogLine) {
  SetClockDate(2022, 8, 1);
  const char* bad[][3] = {{"2005", "3", ""}, {"", "", ""}, {"二〇〇五", "3", "10"}, {"2005", "13", "1"},
                          {"2005", "2", "29"}, {"2005x", "3", "10"}, {"20:5", "3", "10"}, {"2/05", "3", "10"},
                          {"2005", "1O", "1"}};
  for (const auto& b : bad) {
    Character c;
    c.characterName = "赵伟";
    c.year = b[0];
    c.month = b[1];
    c.day = b[2];
    fc::Log::StartCapture(true);
    EXPECT_EQ(c.GetAge(), 0) << b[0] << "/" << b[1] << "/" << b[2];
    EXPECT_TRUE(fc::Log::Contains("GetAge")) << b[0] << "/" << b[1] << "/" << b[2];
  }
}

// One record through writes to its birth texts and jumps of the clock: each
// call must give the age of the texts and the clock as they stand then, a
// date once read never standing in for texts written since.
TEST(CharacterAge, FollowsEveryWriteToTheBirthTextsAndEveryClockJump) {
  Character c;
  c.characterName = "赵伟";
  struct Step {
    const char* what;
    std::function<void()> change;
    int age;  // -1: no date, age 0 with a log line
  };
  const Step steps[] = {
      {"first read", [&] { SetBirth(c, 2005, 3, 10), SetClockDate(2023, 3, 9); }, 17},
      {"clock set forward by its fields", [&] { GameDate::day = 10; }, 18},
      {"clock set back a year", [&] { GameDate::year = 2022; }, 17},
      {"a digit written in place", [&] { c.year[3] = '3'; }, 19},
      {"longer month and day", [&] { c.month = "12", c.day = "31"; }, 18},
      {"month written in place", [&] { c.month[1] = '0'; }, 18},
      {"shorter month and day", [&] { c.month = "1", c.day = "9"; }, 19},
      {"the same date with a leading zero", [&] { c.month = "01"; }, 19},
      {"a day with a zero byte after its digit", [&] { c.day = std::string("9\0", 2); }, -1},
      {"read again, still no date", [] {}, -1},
      {"a date again", [&] { c.day = "9"; }, 19},
      {"a date no longer a date", [&] { c.month = "2", c.day = "29"; }, -1},
      {"a leap year makes it one", [&] { c.year = "2004"; }, 18},
      {"texts of other lengths", [&] { c.year = "02004", c.month = "002"; }, 18},
      {"those texts read again", [] {}, 18},
      {"and written in place", [&] { c.year[4] = '6'; }, -1},
      {"and again", [&] { c.day[1] = '8'; }, 16},
  };
  for (const Step& step : steps) {
    step.change();
    fc::Log::StartCapture(true);
    EXPECT_EQ(c.GetAge(), step.age < 0 ? 0 : step.age) << step.what;
    EXPECT_EQ(fc::Log::Contains("GetAge"), step.age < 0) << step.what;
  }
}

// A match-day copy refreshed in place and a record read from a save take the
// birth texts they are given, whatever record they read before.
TEST(CharacterAge, CopiesTakeTheirSourcesDate) {
  SetClockDate(2022, 8, 1);
  Character a, b;
  SetBirth(a, 2005, 9, 1);
  SetBirth(b, 2001, 1, 1);
  ASSERT_EQ(a.GetAge(), 16);
  ASSERT_EQ(b.GetAge(), 21);
  a.CarryInto(b);
  EXPECT_EQ(b.GetAge(), 16);
  Character c = b;
  SetBirth(b, 2003, 1, 1);
  EXPECT_EQ(c.GetAge(), 16);
  EXPECT_EQ(b.GetAge(), 19);
  c = b;
  EXPECT_EQ(c.GetAge(), 19);
}

TEST(CharacterBars, TrustAndStaminaBarsAreClamped) {
  Character c;
  c.trustValueOfHeadCoach = 95;
  c.AddTrustValueOfHeadCoach(10);
  EXPECT_EQ(c.trustValueOfHeadCoach, 100);
  c.trustValueOfHeadCoach = 2;
  c.SubTrustValueOfHeadCoach(3);
  EXPECT_EQ(c.trustValueOfHeadCoach, 0);

  c.maxBrawn = 90;
  c.brawn = 80;
  c.ADDBrawn(20);
  EXPECT_EQ(c.brawn, 90);
  c.brawn = 10;
  c.SubBrawn(15);
  EXPECT_EQ(c.brawn, 0);
}

TEST(CharacterBars, StaminaMaximumOfTheUserAndOfOthers) {
  Character user;
  user.characterSkeleton.stamina = 9;
  user.GetmaxBrawn();
  EXPECT_EQ(user.maxBrawn, 105);
  user.injury.injuryTime = 5;
  user.injury.injuryGrade = 1;
  user.GetmaxBrawn();
  EXPECT_EQ(user.maxBrawn, 95);  // 94.5 half away from zero
  user.injury.injuryGrade = 5;
  user.GetmaxBrawn();
  EXPECT_EQ(user.maxBrawn, 21);  // 105 x 0.2
  user.injury.injuryGrade = 7;   // no such grade: no factor
  user.GetmaxBrawn();
  EXPECT_EQ(user.maxBrawn, 105);
  user.injury.injuryGrade = 3;
  user.injury.injuryTime = 0;  // healed
  user.GetmaxBrawn();
  EXPECT_EQ(user.maxBrawn, 105);

  Character other;
  other.characterSkeleton.stamina = 9;
  other.trait.traitIsTrue[11] = 1;
  other.GetOtherCharactermaxBrawn();
  EXPECT_EQ(other.maxBrawn, 160);
  other.trait.traitIsTrue[0] = 2;
  other.GetOtherCharactermaxBrawn();
  EXPECT_EQ(other.maxBrawn, 130);

  other.brawn = 160;
  other.injury = {};
  other.injury.injuryTime = 1;
  other.injury.injuryGrade = 2;
  other.GetOtherCharactermaxBrawn();
  EXPECT_EQ(other.maxBrawn, 104);
  EXPECT_EQ(other.brawn, 160);  // the bar itself is not touched
}

TEST(CharacterStaminaEXP, CapRefusesAWholeGain) {
  Character c;
  auto& s = c.characterSkeleton;
  s.max_Stamina = 10;
  s.staminaEXP = EXPSystem::EXPPhase[9] - 124;
  s.stamina = 9;
  c.AddStaminaEXP(1200);  // would pass EXPPhase[9] + 1000: refused entirely
  EXPECT_EQ(s.staminaEXP, EXPSystem::EXPPhase[9] - 124);
  EXPECT_EQ(c.maxBrawn, 0);  // not even recomputed
  c.AddStaminaEXP(200);
  EXPECT_EQ(s.staminaEXP, EXPSystem::EXPPhase[9] + 76);
  EXPECT_EQ(s.stamina, 10);
  EXPECT_EQ(c.maxBrawn, 150);  // another footballer: 100 + 5 x 10
}

TEST(CharacterStaminaEXP, LevelFifteenAndLosses) {
  Character c;
  LoadPlayer::playerCharacter = &c;
  auto& s = c.characterSkeleton;
  s.max_Stamina = 15;
  s.stamina = 15;
  s.staminaEXP = 999999 - 499;
  c.AddStaminaEXP(600);
  EXPECT_EQ(s.staminaEXP, 999999);
  EXPECT_EQ(s.stamina, 15);
  EXPECT_EQ(c.maxBrawn, 135);  // the user: 60 + 5 x 15

  s.staminaEXP = 30000;
  c.SubStaminaEXP(40000.5);  // 40000.5 rounds half to even: 40000
  EXPECT_EQ(s.staminaEXP, -10000);
  EXPECT_EQ(s.stamina, 0);
  EXPECT_EQ(c.maxBrawn, 60);
}

TEST(CharacterStaminaEXP, PotentialOutsideTheTableIsRefused) {
  Character c;  // a new record: stamina potential 0
  c.AddStaminaEXP(5000);
  EXPECT_EQ(c.characterSkeleton.staminaEXP, 0);
  EXPECT_TRUE(fc::Log::Contains("AddStaminaEXP"));
}

TEST(CharacterZone, FieldZoneOfTheMainPosition) {
  const std::pair<const char*, int> cases[] = {{"ST(中锋)", 0}, {"LW(左边锋)", 0}, {"DM(后腰)", 1},  {"RM(右前卫)", 1},
                                               {"CD(中后卫)", 2}, {"LB(左边后卫)", 2}, {"GK(门将)", 3}, {"", -1},
                                               {"CM_DM", 1}, {"CF(影锋)", 0}, {"RW(右边锋)", 0}, {"AM(前腰)", 1},
                                               {"CM(中卫)", 1}, {"LM(左前卫)", 1}, {"RB(右边后卫)", 2},
                                               {"ST", 0}, {"GK(门将) ", 3}, {"gk(门将)", -1}};
  for (const auto& [code, zone] : cases) {
    Character c;
    c.position.position1 = code;
    c.position.position2 = "ST(中锋)";  // only position1 counts
    EXPECT_EQ(c.AreasOnTheFootballField(), zone) << code;
  }
}

TEST(CharacterZone, CodeIndexIsExactEquality) {
  for (int k = 0; k < Position::kCount; ++k) EXPECT_EQ(Position::CodeIndex(Position::Codes()[k]), k);
  for (const char* text : {"", "S", "ST", "ST(中锋", "ST(中锋) ", "st(中锋)", "CM_DM", "GK(门将)GK"})
    EXPECT_EQ(Position::CodeIndex(text), -1) << text;
  // A code with any one byte changed is no code.
  for (const std::string& code : Position::Codes())
    for (size_t i = 0; i < code.size(); ++i) {
      std::string text = code;
      text[i] = static_cast<char>(text[i] ^ 0x01);
      EXPECT_EQ(Position::CodeIndex(text), -1) << code << " byte " << i;
    }
}
