// The head coach's office and its requests, on a new career's world with the
// loop's panels: cool-downs, draws, dialogue lines and the slots they use.
#include <gtest/gtest.h>

#include "../loop/LoopFixture.h"
#include "calendar/GameDate.h"
#include "career/CaptainApplicationInterface.h"
#include "career/LeaveInterface.h"
#include "career/LocationChangeInterface.h"
#include "career/MainCoach_OfficeInterface.h"
#include "career/OfficeRequest.h"
#include "career/SetPieceOrderInterface.h"
#include "platform/Random.h"

namespace {

// Wires the request screens to one shared dialogue box and one weekly settlement panel. A request
// leaves its answer in the static dialogueTexts, which Lines reads back, and its cost shows in
// Slot. The cool-down dates are static too, so a test that repeats a request has to clear them or
// move the clock.
class OfficeTest : public LoopTest {
 protected:
  void SetUp() override {
    // Comes first because the nodes below hang from the world that the base fixture sets up.
    LoopTest::SetUp();
    box = world.league().AddChild("Dialogue");
    box->SetActiveFlag(false);
    dialogue = box->AddComponent<MainCoach_OfficeDialogue>();
    dialogue->Dialogue = box;
    weekly = world.league().AddChild("Weekly");
    // Starts hidden, so a test can tell whether a request opened it.
    weekly->SetActiveFlag(false);
  }
  template <class T>
  T* Screen() {
    auto* ui = world.league().AddChild("Screen")->AddComponent<T>();
    ui->Dialogue = box;
    ui->weeklySettlementPanel = weekly;
    return ui;
  }
  // Flattens the conversation to "Type:Text" strings so that it compares as a whole. As the list
  // is static, expecting a single line also shows that the lines of the request before were
  // replaced, not added to.
  static std::vector<std::string> Lines() {
    std::vector<std::string> out;
    for (const auto& line : MainCoach_OfficeDialogue::dialogueTexts) out.push_back(line.Type + ":" + line.Text);
    return out;
  }
  // Three slots to a day, so day 40, slot 2 is 122 and day 41, slot 0 is 123.
  int Slot() const { return GameDate::dayOfYearIndex * 3 + GameDate::currentTime; }

  fc::Node* box = nullptr;
  fc::Node* weekly = nullptr;
  MainCoach_OfficeDialogue* dialogue = nullptr;
};

TEST_F(OfficeTest, QuestionsCoolDownForEightPlanDaysAndEachAskUsesTheSlot) {
  auto* office = world.league().AddChild("Office")->AddComponent<MainCoach_OfficeInterface>();
  office->Dialogue = box;
  user->trustValueOfHeadCoach = 50;
  Clock(10, 1);
  // The first draw moves trust by the draw less 2: 4 takes it from 50 to 52, and 0 further down
  // takes it from 52 back to 50.
  fc::RandomSource::Script({4, 2});
  const int before = Slot();
  office->AskQuestions();
  EXPECT_EQ(user->trustValueOfHeadCoach, 52);
  EXPECT_EQ(Lines(), std::vector<std::string>{"Coach:战术体系方面的事情我可以对你指导一二。"});
  EXPECT_GT(Slot(), before);
  // Asked on day 10, the coach refuses up to day 17 and listens again on day 18. The refusals
  // leave trust alone, otherwise the last check would not come out at 50.
  for (int day : {11, 17}) {
    Clock(day, 1);
    office->AskQuestions();
    EXPECT_EQ(Lines(), std::vector<std::string>{"Coach:目前我不想和你讨论这个话题，请过一段时间再来吧"}) << day;
  }
  Clock(18, 1);
  fc::RandomSource::Script({0, 0});
  office->AskQuestions();
  EXPECT_EQ(user->trustValueOfHeadCoach, 50);
}

TEST_F(OfficeTest, TrustDrawsAreCappedAndFloored) {
  auto* office = Screen<MainCoach_OfficeInterface>();
  // The change is draw - 2, kept within 0 to 100. So 100 with a draw of 3 stays at 100, 1 with a
  // draw of 0 stops at 0 instead of -1, and a draw of 2 changes nothing.
  for (auto [trust, draw, expected] : {std::tuple{100, 3, 100}, {100, 4, 100}, {1, 0, 0}, {1, 1, 0}, {7, 2, 7}}) {
    // Ends the cool-down of the case before. All cases ask on day 20, so without this every case
    // after the first would be refused before it draws.
    office->year = office->month = office->day = -1;
    user->trustValueOfHeadCoach = trust;
    Clock(20, 1);
    fc::RandomSource::Script({static_cast<double>(draw), 0});
    office->AskQuestions();
    EXPECT_EQ(user->trustValueOfHeadCoach, expected) << trust << " " << draw;
  }
}

TEST_F(OfficeTest, TheBoxShowsEachLineThenGoesBackToTheMainScreen) {
  fc::Node* mainScreen = world.league().AddChild("Main");
  // The main screen starts hidden and the club panel visible, so closing the box must swap the
  // two.
  mainScreen->SetActiveFlag(false);
  fc::Node* club = world.league().AddChild("Club");
  dialogue->gameMainInterface = mainScreen;
  dialogue->clubPanel = club;
  dialogue->nameText = box->AddChild("Name")->AddComponent<fc::Text>();
  dialogue->dialogueText = box->AddChild("Line")->AddComponent<fc::Text>();
  // Queues two lines, the player's first and then the coach's answer, which the box shows in that
  // order.
  office::Exchange("我要请假", "去吧");
  dialogue->OnShow();
  EXPECT_EQ(dialogue->nameText->text, user->characterName);
  EXPECT_EQ(dialogue->dialogueText->text, "我要请假");
  dialogue->NextDialogueText();
  EXPECT_EQ(dialogue->nameText->text, "主教练:" + UserClub().coach.coachName);
  // Moving on past the last line closes the box and goes back to the main screen.
  dialogue->NextDialogueText();
  EXPECT_FALSE(club->activeSelf());
  EXPECT_TRUE(mainScreen->activeSelf());
  MainCoach_OfficeDialogue::dialogueTexts.clear();
  club->SetActiveFlag(true);
  dialogue->OnShow();  // an empty list closes at once
  EXPECT_FALSE(club->activeSelf());
}

TEST_F(OfficeTest, CoolDownsPastTheYearsEndFallInTheNextGameYear) {
  Clock(360, 0);
  // The plan has 364 days, 0 to 363, so three days after day 360 is its last entry and keeps that
  // entry's own date.
  const auto& last = GameSchedule::scheduleDates[363];
  const office::Date inside = office::PlanDaysAhead(3);
  EXPECT_EQ(std::tie(inside.year, inside.month, inside.day), std::tie(last.year, last.month, last.day));
  // 360 + 8 = 368 runs past the plan and wraps to 368 - 364 = 4. The result takes month and day
  // from entry 4, which is 5 August, and adds one to its year.
  const office::Date past = office::PlanDaysAhead(8);
  const auto& fourth = GameSchedule::scheduleDates[4];
  EXPECT_EQ(past.year, fourth.year + 1);
  EXPECT_EQ(past.month, 8);
  EXPECT_EQ(past.day, 5);
}

TEST_F(OfficeTest, LeaveMarksTheComingDaysOutsideTheOffSeason) {
  auto* leave = Screen<LeaveInterface>();
  // Collects the plan days marked as leave from the given day on, then clears all marks so that
  // the next case starts from an unmarked plan.
  auto markedAfter = [](int from) {
    std::vector<int> days;
    for (int i = from; i < GameSchedule::kDays; ++i)
      if (GameSchedule::scheduleDates[i].isLeave) days.push_back(i);
    for (auto& entry : GameSchedule::scheduleDates) entry.isLeave = false;
    return days;
  };
  struct Case {
    int kind, day;
    std::vector<int> marked;
  };
  // Plan day 40 is 10 September, 136 is 15 December (16 and 17 before the
  // break), 262 is 20 April (the month ends with 13 May, day 285).
  std::vector<int> april;
  for (int d = 263; d <= 285; ++d) april.push_back(d);
  // Kind 0 marks one day, kind 1 a week and kind 2 a month, starting the day after the request.
  // The week from day 137 is cut to two days because the break starts on day 139, and the month
  // keeps days 263 to 285, which is 23 days.
  for (const Case& c : {Case{0, 40, {41}}, Case{1, 136, {137, 138}}, Case{2, 262, april}}) {
    // The leave state is static, so each case has to drop what the one before left behind, or its
    // request would be refused.
    LeaveInterface::Reset();
    Clock(c.day, 2);
    leave->ChooseBtn(c.kind);
    leave->LeaveConfirmBtn();
    EXPECT_EQ(markedAfter(0), c.marked) << c.kind;
  }
}

TEST_F(OfficeTest, WeekLeavesCutReputationAndAwardTraitsInTurn) {
  auto* leave = Screen<LeaveInterface>();
  leave->popupText = world.league().AddChild("Popup")->AddComponent<fc::Text>();
  // The first two week leaves cost two points of reputation each. At 10 nothing is taken.
  for (auto [reputation, expected] : {std::pair{50, 48}, {30, 28}, {10, 10}}) {
    user->reputation = reputation;
    // Ends the cool-down but not the season's count of leaves, so the third pass is the third week
    // leave and reaches the second trait.
    LeaveInterface::year = -1;
    Clock(40, 2);
    leave->ChooseBtn(1);
    leave->LeaveConfirmBtn();
    EXPECT_EQ(user->reputation, expected);
  }
  // Those were the season's first three week leaves: idle with the second,
  // lazy with the third (idle switched off).
  EXPECT_EQ(user->trait.traitIsTrue[51], 1);
  EXPECT_EQ(user->trait.traitIsTrue[50], 0);
  EXPECT_GE(user->trait.traitTime[51], 727);  // counted down by the night
  LeaveInterface::year = -1;
  leave->LeaveConfirmBtn();  // the fourth: nothing new while lazy
  EXPECT_EQ(user->trait.traitIsTrue[50], 0);
}

TEST_F(OfficeTest, DayLeavesAwardIdleOnlyThroughTheirOwnCheck) {
  auto* leave = Screen<LeaveInterface>();
  // Takes a leave on day 40 with the cool-down lifted. The counts go on from call to call, and the
  // awards below depend on that.
  auto take = [&](int kind) {
    LeaveInterface::year = -1;
    Clock(40, 2);
    leave->ChooseBtn(kind);
    leave->LeaveConfirmBtn();
  };
  // Four day leaves and a week leave make five leaves, but only four of them are day leaves, so
  // idle is not due yet.
  for (int i = 0; i < 4; ++i) take(0);
  take(1);
  EXPECT_EQ(user->trait.traitIsTrue[50], 0);
  take(0);  // the sixth leave of the season, the fifth day leave's check
  EXPECT_EQ(user->trait.traitIsTrue[50], 1);
  // Awarding the trait starts the count of day leaves again from 0.
  EXPECT_EQ(LeaveInterface::allLeave1Count, 0);
  // A month leave gives lazy at once and switches idle off, so the two traits are never both on
  // here.
  take(2);
  EXPECT_EQ(user->trait.traitIsTrue[51], 1);
  EXPECT_EQ(user->trait.traitIsTrue[50], 0);
}

TEST_F(OfficeTest, ALeaveDuringItsCoolDownIsRefusedButUsesTheSlot) {
  auto* leave = Screen<LeaveInterface>();
  // The granted leave uses the last slot of day 40, so the next request falls on day 41, slot 0.
  Clock(40, 2);
  leave->ChooseBtn(0);
  leave->LeaveConfirmBtn();
  const int trust = user->trustValueOfHeadCoach;
  const int before = Slot();
  leave->LeaveConfirmBtn();  // day 41, slot 0: the cool-down runs to day 42
  EXPECT_EQ(Lines(), std::vector<std::string>{"Coach:你已经请过假了。"});
  EXPECT_EQ(Slot(), before + 1);
  // Only the direction is checked: a refusal may cost trust but must not raise it.
  EXPECT_LE(user->trustValueOfHeadCoach, trust);
  // With no choice made, confirming does nothing and, unlike a refusal, leaves the slot unused.
  leave->ChooseBtn(-1);
  const int slot = Slot();
  leave->LeaveConfirmBtn();
  EXPECT_EQ(Slot(), slot);
}

TEST_F(OfficeTest, PositionChangeToProficientAndOtherPlaces) {
  auto* change = Screen<LocationChangeInterface>();
  user->position.position1 = "CF(影锋)";
  Clock(40, 2);
  change->select(0);  // ST: the user's fixture position is ST
  change->ChangePosition();
  EXPECT_EQ(user->position.position1, "ST(中锋)");
  EXPECT_EQ(Lines(), std::vector<std::string>{"Coach:你已经获得了新的阵容位置，保持竞争力，尽快适应新的战术体系。"});
  // Lifts the cool-down started by the granted change, so the next answer is about the position
  // and not about asking too soon.
  LocationChangeInterface::year = -1;
  // Choice 12 is the goalkeeper, a place the user is not proficient in. The request is refused and
  // his position stays as it was.
  change->select(12);
  change->ChangePosition();
  EXPECT_EQ(user->position.position1, "ST(中锋)");
  EXPECT_EQ(Lines(), std::vector<std::string>{"Coach:GK(门将)不是你的擅长位置，不能进行更换。"});
  change->select(1);
  change->ChangePosition();  // the refusal started the 31-day cool-down
  EXPECT_EQ(Lines(), std::vector<std::string>{"Coach:球队不是某一个人的，任何工作都需要时间来执行。"});
}

TEST_F(OfficeTest, RequestsOnSundaySlotOneShowTheWeeklySettlementFirst) {
  auto* change = Screen<LocationChangeInterface>();
  // The plan starts on a Monday, so day 6 is the first Sunday.
  Clock(6, 1);  // Sunday 7 August
  change->select(1);
  change->ChangePosition();
  EXPECT_TRUE(weekly->activeSelf());
}

TEST_F(OfficeTest, CaptaincyIsJudgedAgainstTheCaptain) {
  auto* captaincy = Screen<CaptainApplicationInterface>();
  Team& club = UserClub();
  const int userIndex = office::UserIndex(club);
  // Gives the armband to anybody but the user: member 0, or member 1 if the user is member 0
  // himself.
  club.captain = userIndex == 0 ? 1 : 0;
  Character& captain = *club.characters[club.captain];
  Clock(80, 2);
  // The user leads the captain in trust by 80 to 75, and here that wins him the armband.
  user->trustValueOfHeadCoach = 80;
  captain.trustValueOfHeadCoach = 75;
  captaincy->ChooseBtn(0);
  captaincy->CaptainConfirmBtn();
  EXPECT_EQ(club.captain, userIndex);
  // A year that the clock does not reach keeps the application closed for as long as he is
  // captain. Resigning below replaces it with 2023.
  EXPECT_EQ(CaptainApplicationInterface::year, 9999);
  // The captain applies again: trust -2 whatever the cool-down.
  captaincy->popupText = world.league().AddChild("Popup")->AddComponent<fc::Text>();
  captaincy->CaptainConfirmBtn();
  EXPECT_EQ(captaincy->popupText->text, "主教练信任值-2");
  EXPECT_EQ(Lines(), std::vector<std::string>{"Coach:你这是喝大了吗？难道你忘了你就是队长袖标的拥有者？"});
  // He resigns on a day after August: the best-ranked team-mate takes over
  // and the cool-down is the next 1 August.
  captaincy->ChooseBtn(1);
  captaincy->CaptainConfirmBtn();
  EXPECT_NE(club.captain, userIndex);
  EXPECT_EQ(CaptainApplicationInterface::year, 2023);
  // Nobody in the squad apart from the user may rank before the new captain, which is what makes
  // him the best choice.
  for (Character* m : club.characters)
    if (m != user) {
      EXPECT_FALSE(office::CaptaincyBefore(*m, *club.characters[club.captain]));
    }
  // He has already given up the armband, so a second resignation is turned down.
  captaincy->CaptainConfirmBtn();
  EXPECT_EQ(Lines(), std::vector<std::string>{"Coach:你还不是队长。"});
}

TEST_F(OfficeTest, ALosingApplicationCostsAttitudeUntilAugust) {
  auto* captaincy = Screen<CaptainApplicationInterface>();
  Team& club = UserClub();
  club.captain = office::UserIndex(club) == 0 ? 1 : 0;
  // 90 against 10 in trust makes sure that the application fails.
  club.characters[club.captain]->trustValueOfHeadCoach = 90;
  user->trustValueOfHeadCoach = 10;
  Clock(80, 2);
  captaincy->ChooseBtn(0);
  captaincy->CaptainConfirmBtn();
  ASSERT_FALSE(user->temporaryAttitude.temporaryAttitude.empty());
  EXPECT_EQ(user->temporaryAttitude.temporaryAttitude.back().attitudeValue, -1);
  // A duration of -2 is not a number of days: it keeps the entry until the new season.
  EXPECT_EQ(user->temporaryAttitude.temporaryAttitude.back().durationDays, -2);
  EXPECT_EQ(std::tie(CaptainApplicationInterface::year, CaptainApplicationInterface::month), std::tuple(2023, 8));
  captaincy->CaptainConfirmBtn();
  EXPECT_EQ(Lines(), std::vector<std::string>{"Coach:我已经和你说得很明白了，目前我不想和你讨论这个话题。"});
}

TEST(SetPieceChance, ByPlacesClimbed) {
  // The cases fit 50, less 10 for each place climbed, plus 20 for the captain. From 9 to 2 gives
  // 50 - 70 = -20, and from 7 to 1 as captain 70 - 60 = 10. A move down from 5 to 8 adds nothing,
  // so the captain stays at 70. The result is not cut off at 0.
  for (auto [captain, p, q, chance] : {std::tuple{false, 3, 1, 30}, {true, 5, 8, 70}, {false, 9, 2, -20},
                                      {true, 7, 1, 10}, {false, 2, 2, 50}})
    EXPECT_EQ(SetPieceOrderInterface::Chance(captain, p, q), chance) << p << "->" << q;
}

TEST_F(OfficeTest, AGrantedSetPieceRequestShiftsThePlacesBetween) {
  auto* order = Screen<FreeKickOrderInterface>();
  Team& club = UserClub();
  club.CreateFreeKickOrder();
  const int userIndex = office::UserIndex(club);
  // Put the user at place 3.
  const int at3 = club.freeKickOrderList[2];
  // Swaps the user's place with that taker's, then sorts the list again. The list and the places
  // stored in the characters describe the same order and have to agree before the request is made.
  std::swap(club.characters[at3]->freeKickOrder, user->freeKickOrder);
  std::sort(club.freeKickOrderList.begin(), club.freeKickOrderList.end(),
            [&club](int a, int b) { return club.characters[a]->freeKickOrder < club.characters[b]->freeKickOrder; });
  const int first = club.freeKickOrderList[0], second = club.freeKickOrderList[1];
  // Makes somebody else captain so that the user gets no bonus. Climbing from 3 to 1 then has a
  // chance of 30.
  club.captain = first;
  Clock(80, 2);
  order->Select(0);
  // 29 is the highest whole draw below the chance of 30, so the request is just granted.
  fc::RandomSource::Script({29});
  order->ChangeFreeKickOrder();
  EXPECT_EQ(user->freeKickOrder, 1);
  // The two takers he passed each move down one place, so the places stay free of gaps and
  // doubles.
  EXPECT_EQ(club.characters[first]->freeKickOrder, 2);
  EXPECT_EQ(club.characters[second]->freeKickOrder, 3);
  EXPECT_EQ(club.freeKickOrderList[0], userIndex);
  EXPECT_EQ(FreeKickOrderInterface::year, 2023);
  // Asking again before the next 1 August costs trust.
  const int trust = user->trustValueOfHeadCoach;
  order->Select(1);
  order->ChangeFreeKickOrder();
  EXPECT_EQ(user->trustValueOfHeadCoach, trust - 1);
}

TEST_F(OfficeTest, ARefusedSetPieceRequestWaitsFifteenPlanDays) {
  auto* order = Screen<PenaltyOrderInterface>();
  Team& club = UserClub();
  club.CreatePenaltyOrder();
  Clock(80, 2);
  const int place = user->penaltyOrder;
  // Asks for a place other than his own: the second if he is already first, otherwise the first.
  order->Select(place == 1 ? 1 : 0);
  // One place down or any climb to the top has a chance of at most 70, so a draw of 99 is refused
  // whatever his place.
  fc::RandomSource::Script({99});
  order->ChangePenaltyOrder();
  EXPECT_EQ(user->penaltyOrder, place);
  // Day 80 plus 15 is day 95. A granted request waits much longer, until the next 1 August.
  const auto& due = GameSchedule::scheduleDates[95];
  EXPECT_EQ(std::tie(PenaltyOrderInterface::year, PenaltyOrderInterface::month, PenaltyOrderInterface::day),
            std::tie(due.year, due.month, due.day));
  EXPECT_EQ(Lines(), std::vector<std::string>{"Coach:你的能力还不足以胜任这个顺位，我没有办法做出更改。"});
}

TEST_F(OfficeTest, AClubWithoutACaptainChangesNothing) {
  auto* captaincy = Screen<CaptainApplicationInterface>();
  // An index beyond the squad, so there is no captain to measure the user against.
  UserClub().captain = 99;
  Clock(80, 2);
  const int slot = Slot();
  captaincy->ChooseBtn(0);
  captaincy->CaptainConfirmBtn();
  EXPECT_EQ(UserClub().captain, 99);
  EXPECT_EQ(Slot(), slot + 1);  // the request still used the slot
}

}  // namespace
