/*
 * Checks what one slot of a day does to the user and to the other members: training, rest, travel,
 * league matches, absences, allowance and form. A day has slots 0 and 1 and a late night, slot 2.
 * Continue handles the current slot and, from slot 1, the night as well, unless a match screen has
 * to come first. Many tests call the step beneath it directly; that step applies the current slot
 * without moving the clock, so it can be repeated on the same slot with other values. Random draws
 * are scripted where chance would blur the result.
 */
#include "LoopFixture.h"
#include "calendar/GameDate.h"
#include "platform/Log.h"
#include "platform/Random.h"

namespace {

// A day without camp activity or league match: Tuesday 2 August.
constexpr int kTuesday = 1;
constexpr int kMonday = 7;      // 8 August
constexpr int kLeagueDay = 12;  // Saturday 13 August, the first round

}  // namespace

TEST_F(LoopTest, ContinueOnSlotZeroProcessesOneSlotAndOnSlotOneRunsTheNightToo) {
  Clock(kTuesday, 0);
  ContinueBtn::GameContinue(false);
  EXPECT_EQ(GameDate::currentTime, 1);
  EXPECT_EQ(GameDate::day, 2);
  user->brawn = 10;
  ContinueBtn::GameContinue(false);
  EXPECT_EQ(GameDate::currentTime, 0);
  EXPECT_EQ(GameDate::day, 3);
  // Tuesday's second slot is empty, so the whole gain from 10 to 30 comes from the night.
  EXPECT_EQ(user->brawn, 30);  // the late night's rest
}

TEST_F(LoopTest, CampSkillTrainingNeedsBrawnTwentyFive) {
  Clock(kMonday, 0);
  ASSERT_EQ(Today().time1, "青训营技巧训练");
  user->state = "C";
  // 25 is the lowest brawn that still allows training; 24 below turns the same slot into an
  // absence.
  user->brawn = 25;
  user->trustValueOfHeadCoach = 50;
  const int skillEXP = user->characterSkill.skillPropEXP[0] + user->characterSkill.skillPropEXP[10];
  ContinueBtn::ADDGameDate();
  EXPECT_LT(user->brawn, 25);  // 20 spent, and the staff's own effect
  EXPECT_GT(user->characterSkill.skillPropEXP[0] + user->characterSkill.skillPropEXP[10], skillEXP);
  EXPECT_EQ(user->trustValueOfHeadCoach, 50);  // form "C"
  EXPECT_FALSE(Today().isAbsenteeism);

  user->brawn = 24;
  fc::RandomSource::Script({99});  // no trait from the absence
  ContinueBtn::ADDGameDate();
  EXPECT_TRUE(Today().isAbsenteeism);
  // An absence still rests the body: 24 + 15 = 39, while trust drops by 3 from 50.
  EXPECT_EQ(user->brawn, 39);
  EXPECT_EQ(user->trustValueOfHeadCoach, 47);
}

TEST_F(LoopTest, CampMentalTrainingIgnoresBrawnAndMovesTrustByForm) {
  Today().time1 = "青训营心理训练";
  // Only the exact letters count; an unknown, doubled or empty form leaves trust as it is.
  const std::pair<const char*, int> forms[] = {{"S", 3},  {"A", 2},  {"B", 1}, {"C", 0}, {"D", -1},
                                               {"E", -2}, {"?", 0},  {"SS", 0}, {"", 0}};
  for (auto [form, change] : forms) {
    // With no brawn at all the session is still attended, unlike skill training.
    user->brawn = 0;
    user->state = form;
    user->trustValueOfHeadCoach = 50;
    ContinueBtn::ADDGameDate();
    EXPECT_EQ(user->trustValueOfHeadCoach, 50 + change) << form;
    EXPECT_FALSE(Today().isAbsenteeism);
  }
  user->state = "C";  // no change, yet a trust above the top is held at 100
  user->trustValueOfHeadCoach = 120;
  ContinueBtn::ADDGameDate();
  EXPECT_EQ(user->trustValueOfHeadCoach, 100);
}

TEST_F(LoopTest, PersonalTrainingWithLowBrawnBecomesARestWithAMessage) {
  popupText->text = "旧消息";
  Today().time2 = "俱乐部健身房";
  GameDate::currentTime = 1;
  user->brawn = 24;
  ContinueBtn::ADDGameDate();
  // The refused session counts as a rest worth 20, so 24 becomes 44. The message replaces the old
  // text, whereas the absence message is appended to it.
  EXPECT_EQ(user->brawn, 44);
  EXPECT_EQ(popupText->text, "由于体力值不足25，无法进行训练\n此日程安排变更为休息");
  EXPECT_TRUE(Shown(ContinueBtn::playerPopupPanel));

  user->brawn = 30;
  popupText->text = "";
  ContinueBtn::ADDGameDate();
  EXPECT_LT(user->brawn, 30);
  // A session that goes ahead must not touch the popup.
  EXPECT_EQ(popupText->text, "");
  Today().time2 = "城市健身房";  // only the club's entries do anything
  user->brawn = 30;
  ContinueBtn::ADDGameDate();
  EXPECT_EQ(user->brawn, 30);
}

TEST_F(LoopTest, LateNightRestsTwentyAndTheTripHomeTen) {
  GameDate::currentTime = 2;
  user->brawn = 0;
  ContinueBtn::ADDGameDate();
  EXPECT_EQ(user->brawn, 20);
  Today().time3 = "旅程时间";
  ContinueBtn::ADDGameDate();
  // The trip home replaces the usual rest, so the second call adds 10 to the 20 from the first.
  EXPECT_EQ(user->brawn, 30);
}

TEST_F(LoopTest, OthersTrainOnTheirWeeklyPlanWithoutABrawnTest) {
  Character* other = UserClub().characters[0];
  Clock(kMonday, 0);
  // The user would need 25 for this session; other members train even with 5.
  other->brawn = 5;
  const int exp = other->characterSkill.skillPropEXP[0];
  ContinueBtn::ADDOtherMemberGameDate(false);
  EXPECT_LE(other->brawn, 5);
  EXPECT_NE(other->characterSkill.skillPropEXP[0], exp);

  Clock(kTuesday, 1);  // nothing at all on Tuesday night
  other->brawn = 33;
  const int trust = other->trustValueOfHeadCoach;
  ContinueBtn::ADDOtherMemberGameDate(false);
  EXPECT_EQ(other->brawn, 33);
  EXPECT_EQ(other->trustValueOfHeadCoach, trust);

  Clock(kTuesday, 0);  // rest
  ContinueBtn::ADDOtherMemberGameDate(false);
  EXPECT_EQ(other->brawn, 53);
}

TEST_F(LoopTest, SundayLateNightPaysTheParentsAllowance) {
  EXPECT_EQ(ContinueBtn::CaeerOfWeek("大富豪"), 2000);
  EXPECT_EQ(ContinueBtn::CaeerOfWeek("商业精英"), 800);
  EXPECT_EQ(ContinueBtn::CaeerOfWeek("奇人异士"), 200);
  EXPECT_EQ(ContinueBtn::CaeerOfWeek("无业游民"), 0);
  // The career must match exactly: one trailing space already pays nothing.
  EXPECT_EQ(ContinueBtn::CaeerOfWeek("大富豪 "), 0);
  user->father.career = "大富豪";
  user->mother.career = "无业游民";
  user->money = 100;
  Clock(6, 2);  // Sunday 7 August
  ContinueBtn::MoneyOfWeek();
  // Both parents are added up: 100 + 2000 + 0.
  EXPECT_EQ(user->money, 2100);
  // Saturday's late night and Sunday's slot 1 each miss one condition, so the money stays at 2100.
  Clock(5, 2);
  ContinueBtn::MoneyOfWeek();
  Clock(6, 1);
  ContinueBtn::MoneyOfWeek();
  EXPECT_EQ(user->money, 2100);
}

TEST_F(LoopTest, LateNightFormCountsTheInjuryOnlyWhileItLasts) {
  Character* other = UserClub().characters[0];
  other->mentality.attitude = 3;
  // Temporary attitudes would shift the sum, so they are removed to leave only the attitude and
  // the injury.
  other->temporaryAttitude.temporaryAttitude.clear();
  // A draw of 92 gives "B" for attitudes 1 and 2 and "A" for attitude 3.
  auto formAfterNight = [&](int grade, int days) {
    other->injury.injuryGrade = grade;
    other->injury.injuryTime = days;
    // The night draws for many members, so the script is long enough to give them all the same
    // number; it is cleared afterwards so that no leftovers reach a later draw.
    fc::RandomSource::Script(std::vector<double>(2000, 92));
    Clock(kTuesday, 2);
    ContinueBtn::ADDOtherMemberGameDate(false);
    fc::RandomSource::ClearScript();
    return other->state;
  };
  EXPECT_EQ(formAfterNight(4, 5), "B");  // 3 - 4 is raised to 1
  EXPECT_EQ(formAfterNight(1, 5), "B");  // 3 - 1
  // The count-down runs before the form is drawn: one day left becomes 0, the injury no longer
  // counts and attitude 3 stands.
  EXPECT_EQ(formAfterNight(1, 1), "A");  // ended in tonight's count-down
  EXPECT_EQ(other->injury.injuryTime, 0);
  user->state = "";
  formAfterNight(0, 0);
  EXPECT_EQ(user->state, "A");  // the user's form is renewed too
}

TEST_F(LoopTest, LeagueDayTheUserTravelledToOpensThePreMatchScreen) {
  Clock(kLeagueDay, 0);
  ASSERT_EQ(Today().time1, "旅程时间");
  ContinueBtn::GameContinue(false);
  // Making the trip in slot 0 sets this flag, and slot 1 reads it to decide between the match
  // screen and an absence.
  EXPECT_TRUE(ContinueBtn::isParticipateInPreompetitionTrainingOrTravelTime);
  ContinueBtn::GameContinue(false);
  EXPECT_TRUE(Shown(ContinueBtn::playerCompetitionPanel));
  EXPECT_TRUE(ContinueBtn::isCompetition);
  EXPECT_EQ(GameDate::currentTime, 2);  // the night waits for the match screen
  // The loop only opens the screen: the round and the clubs' match counts are left to it, or the
  // round would be played twice.
  EXPECT_EQ(roundsPlayed, 0);
  EXPECT_EQ(UserClub().numberOfYouthTrainingCampCompetitions, 0);
  EXPECT_FALSE(ContinueBtn::isParticipateInPreompetitionTrainingOrTravelTime);
  EXPECT_FALSE(Today().isAbsenteeism);
}

TEST_F(LoopTest, MissedTravelOrLeaveDayPlaysTheRoundWithoutTheUser) {
  struct Case {
    bool leave;
    bool absence;
  } cases[] = {{false, true}, {true, false}};
  for (const Case& c : cases) {
    // Starting at slot 1 passes over the trip, so the user has not travelled in either case.
    Clock(kLeagueDay, 1);
    Today().isLeave = c.leave;
    Today().isAbsenteeism = false;
    const int before = UserClub().numberOfYouthTrainingCampCompetitions;
    const int played = roundsPlayed;
    fc::RandomSource::Script({99});
    ContinueBtn::GameContinue(false);
    EXPECT_EQ(roundsPlayed, played + 1);
    EXPECT_EQ(UserClub().numberOfYouthTrainingCampCompetitions, before + 1);
    // All clubs' counts move together, so club 16 can be compared with the earlier count of the
    // user's club.
    EXPECT_EQ(CreateTeams::playerteams[15]->numberOfYouthTrainingCampCompetitions, before + 1);
    EXPECT_FALSE(Shown(ContinueBtn::playerCompetitionPanel));
    EXPECT_FALSE(ContinueBtn::isCompetition);
    // The clock has moved on to the 14th, so the league day is addressed by its index and not
    // through Today().
    EXPECT_EQ(GameSchedule::scheduleDates[kLeagueDay].isAbsenteeism, c.absence);
    EXPECT_EQ(GameDate::day, 14);
  }
  EXPECT_TRUE(fc::Log::Contains("游戏角色请假"));
  EXPECT_TRUE(fc::Log::Contains("游戏角色旷工比赛"));
}

TEST_F(LoopTest, OfficeWrapperBooksAbsencesOnlyForCampTrainingsAndMatchDays) {
  // Returns the trust lost in one call; every absence costs 3, so 6 means that two were booked.
  auto trustLost = [&](int slot, const char* time1, const char* time2) {
    Clock(kTuesday, slot);
    Today().time1 = time1;
    Today().time2 = time2;
    user->trustValueOfHeadCoach = 50;
    fc::RandomSource::Script(std::vector<double>(4000, 99));
    ContinueBtn::Absenteeism();
    fc::RandomSource::ClearScript();
    return 50 - user->trustValueOfHeadCoach;
  };
  EXPECT_EQ(trustLost(0, "旅程时间", ""), 0);
  EXPECT_EQ(trustLost(0, "青训营心理训练", ""), 3);
  EXPECT_EQ(trustLost(1, "", "国家队比赛日"), 3);  // the league-day branch adds none for it
  EXPECT_EQ(trustLost(1, "", "青训营比赛日"), 6);  // the missed match is booked again
}

TEST_F(LoopTest, AbsencePenaltiesAndTheIdleTrait) {
  user->fansNumber = 150;
  user->reputation = 149;
  user->brawn = 0;
  popupText->text = "旧";
  // A draw of 19 brings trait 50, where the 99 scripted in other tests does not.
  fc::RandomSource::Script({19});
  ContinueBtn::PlayerAbsenteeism();
  // 150 fans lose 2 and a reputation of 149 loses 1, which fits a hundredth of each, rounded.
  EXPECT_EQ(user->fansNumber, 148);
  EXPECT_EQ(user->reputation, 148);
  EXPECT_EQ(user->brawn, 15);
  EXPECT_EQ(user->trait.traitIsTrue[50], 1);
  EXPECT_EQ(user->trait.traitTime[50], 728);
  EXPECT_EQ(popupText->text, "旧由于旷工，获得特性:闲散\n");

  user->fansNumber = 0;
  user->trait.traitIsTrue[50] = 0;
  user->trait.traitIsTrue[51] = 1;  // the lazy never turn idle
  // Even the lowest draw must not bring trait 50 while trait 51 is held, and fans already at 0
  // must not go negative.
  fc::RandomSource::Script({0});
  ContinueBtn::PlayerAbsenteeism();
  EXPECT_EQ(user->fansNumber, 0);
  EXPECT_EQ(user->trait.traitIsTrue[50], 0);
}

TEST_F(LoopTest, AbsenceFlagSkipsOnlyTheUsersOwnSlot) {
  for (bool absent : {true, false}) {
    Clock(kTuesday, 1);
    Today().time2 = "俱乐部休息";
    user->brawn = 10;
    ContinueBtn::GameContinue(absent);
    // Absent, only the night counts: 10 + 20 = 30. Present, the slot's own rest comes first: 10 +
    // 20 + 20 = 50. The clock moves on either way.
    EXPECT_EQ(user->brawn, absent ? 30 : 50);  // the night's rest is never skipped
    EXPECT_EQ(GameDate::currentTime, 0);
  }
}
