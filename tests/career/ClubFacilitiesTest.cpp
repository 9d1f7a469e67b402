// The club screen, its training facilities and its read-only rooms, on a new
// career's world with the loop's panels.
#include <gtest/gtest.h>

#include "../loop/LoopFixture.h"
#include "calendar/GameDate.h"
#include "career/ClubMainInterface.h"
#include "career/ClubRoomsInterface.h"
#include "career/FacilityInterface.h"
#include "career/OfficeRequest.h"
#include "career/UniformNumberInterface.h"
#include "platform/Button.h"
#include "platform/Image.h"

namespace {

// Builds facility screens on bare nodes in the loop's world. The panels a training may open start
// hidden, so a test can tell from the active flags which way a confirmation went.
class FacilityTest : public LoopTest {
 protected:
  // Attaches a T to a new panel and wires in the nodes it writes to. The club panel is left
  // visible while the main screen is hidden, so a finished training shows as the two swapping.
  // Each call adds fresh nodes, so one test can build several facilities.
  template <class T>
  T* Facility() {
    fc::Node* panel = world.league().AddChild("Facility");
    auto* ui = panel->AddComponent<T>();
    ui->trainingFailedPopup = Hidden("Failed");
    ui->popupPanel = Hidden("Popup");
    ui->popupText = ui->popupPanel->template AddComponent<fc::Text>();
    ui->weeklySettlementPanel = Hidden("Weekly");
    ui->gameMainInterface = Hidden("Main");
    ui->clubInterface = world.league().AddChild("Club");
    ui->upgradeCostText = panel->AddChild("Upgrade")->AddComponent<fc::Text>();
    ui->maintenanceCostText = panel->AddChild("Upkeep")->AddComponent<fc::Text>();
    return ui;
  }
  fc::Node* Hidden(const char* name) {
    fc::Node* node = world.league().AddChild(name);
    node->SetActiveFlag(false);
    return node;
  }
  // Counts slots through the year, three to a day: day 2, slot 2 is 8, and the next slot is 9,
  // which is day 3, slot 0. This way a step over midnight is still a step of one.
  int Slot() const { return GameDate::dayOfYearIndex * 3 + GameDate::currentTime; }
};

TEST_F(FacilityTest, GymCostsTextsByGrade) {
  auto* gym = Facility<TeamGymInterface>();
  // Grade S has nothing left to buy and shows 0, yet still has upkeep. X is no grade, and both
  // texts then show -1.
  for (auto [grade, upgrade, upkeep] : {std::tuple{"E", "10,000,000", "19,000/周"}, {"S", "0", "40,000/周"},
                                       {"X", "-1", "-1/周"}}) {
    UserClub().gymRank = grade;
    gym->OnShow();
    EXPECT_EQ(gym->upgradeCostText->text, upgrade) << grade;
    EXPECT_EQ(gym->maintenanceCostText->text, upkeep) << grade;
  }
}

TEST_F(FacilityTest, GymNeedsTwentyFiveBrawnAndTakesTwenty) {
  auto* gym = Facility<TeamGymInterface>();
  // The last slot of day 2, so a training that goes through has to roll the clock over to day 3.
  Clock(2, 2);
  user->brawn = 24;
  gym->ChooseBtn(0);
  gym->OpenPanel();
  EXPECT_TRUE(gym->trainingFailedPopup->activeSelf());
  EXPECT_EQ(user->brawn, 24);
  EXPECT_EQ(Slot(), 2 * 3 + 2);
  // 24 was refused with brawn and clock untouched, and 25 is accepted, so the limit includes 25.
  user->brawn = 25;
  gym->OpenPanel();
  EXPECT_EQ(Slot(), 3 * 3);
  EXPECT_TRUE(gym->gameMainInterface->activeSelf());
  EXPECT_FALSE(gym->clubInterface->activeSelf());
  EXPECT_TRUE(gym->popupPanel->activeSelf());
  EXPECT_NE(gym->popupText->text.find("身体训练完成"), std::string::npos);
}

TEST_F(FacilityTest, CampTrainingsAreMissedOrAttendedByFacility) {
  // Find a slot 0 with each camp training in the plan.
  auto dayWith = [](const char* activity) {
    // Gives the first day whose slot 0 holds the activity, or -1 if there is none. The ASSERT_GE
    // checks below stop the test on -1 before it is used as an index.
    for (int d = 0; d < GameSchedule::kDays; ++d)
      if (GameSchedule::scheduleDates[d].time1 == activity) return d;
    return -1;
  };
  const int skillDay = dayWith("青训营技巧训练"), mentalDay = dayWith("青训营心理训练");
  ASSERT_GE(skillDay, 0);
  ASSERT_GE(mentalDay, 0);
  struct Case {
    int which, day;
    bool absent;
  };
  // The skill camp is attended at the training ground and the mental camp in the counselling room.
  // Training anywhere else in that slot marks the day as absent: the gym on a skill day does, and
  // so does the counselling room on a skill day.
  for (const Case& c : {Case{0, skillDay, true}, Case{1, skillDay, false}, Case{1, mentalDay, true},
                        Case{2, mentalDay, false}, Case{2, skillDay, true}}) {
    FacilityInterface* facility = c.which == 0   ? static_cast<FacilityInterface*>(Facility<TeamGymInterface>())
                                  : c.which == 1 ? static_cast<FacilityInterface*>(Facility<TeamTrainingGroundInterface>())
                                                 : Facility<TeamPsychologicalCounselingRoomInterface>();
    Clock(c.day, 0);
    // The cases share two days, so the flag left by the case before has to go. Without this the
    // second case would still see the absence set by the first.
    GameSchedule::scheduleDates[c.day].isAbsenteeism = false;
    // Refilled for each case, so that none is turned away for lack of brawn.
    user->brawn = 100;
    facility->ChooseBtn(0);
    facility->OpenPanel();
    EXPECT_EQ(GameSchedule::scheduleDates[c.day].isAbsenteeism, c.absent) << c.which << " day " << c.day;
    // Attended or missed, the camp's slot is used up: from day * 3 to day * 3 + 1.
    EXPECT_EQ(Slot(), c.day * 3 + 1);
  }
}

TEST_F(FacilityTest, ConfirmWithoutAChoiceShowsThePrompt) {
  auto* room = Facility<TeamPsychologicalCounselingRoomInterface>();
  room->promptPanel = Hidden("Prompt");
  Clock(2, 2);
  // Nothing chosen (-1) and a number beyond the choices (5) are treated alike. The prompt is
  // hidden after each, so the second has to open it again by itself.
  for (int choice : {-1, 5}) {
    room->ChooseBtn(choice);
    room->OpenPanel();
    EXPECT_TRUE(room->promptPanel->activeSelf());
    room->promptPanel->SetActiveFlag(false);
  }
  EXPECT_EQ(Slot(), 2 * 3 + 2);
}

TEST(ClubOffSeason, TheOfficeClosesOverTheBreaks) {
  // The cases sit on both sides of each edge. The winter break closes on 18 December and is still
  // closed on 5 January, with 17 December and 6 January open. The summer break starts on 14 May,
  // and 1 August is open again.
  for (auto [month, day, closed] : {std::tuple{12, 17, false}, {1, 6, false}, {5, 13, false}, {12, 18, true},
                                   {1, 5, true}, {5, 14, true}, {7, 30, true}, {8, 1, false}, {6, 1, true}})
    EXPECT_EQ(ClubMainInterface::IsOffSeason(month, day), closed) << month << "." << day;
}

TEST_F(FacilityTest, TheMedicalRoomListsTheLongestInjuriesFirst) {
  fc::Node* panel = world.league().AddChild("Medical");
  auto* room = panel->AddComponent<TeamMedicalRoomInterface>();
  // The rows start with an old text, so a row without an injured player passes only if OnShow
  // clears it.
  for (int r = 0; r < 5; ++r) {
    room->nameTexts.push_back(panel->AddChild("Name")->AddComponent<fc::Text>("旧"));
    room->injuryNameTexts.push_back(panel->AddChild("Injury")->AddComponent<fc::Text>("旧"));
    room->durationDaysTexts.push_back(panel->AddChild("Days")->AddComponent<fc::Text>("旧"));
  }
  // An injury time of 0 means fit. Clearing the whole squad leaves just the three injuries set
  // below to be listed.
  for (Character* m : UserClub().characters) m->injury.injuryTime = 0;
  auto& members = UserClub().characters;
  members[3]->injury = {};
  members[3]->injury.injuryTime = 10;
  members[3]->injury.injuryGrade = 1;
  members[4]->injury.injuryTime = 10;
  members[4]->injury.injuryGrade = 3;
  members[5]->injury.injuryTime = 12;
  members[5]->injury.injuryGrade = 1;
  // The longest time comes first: 12 days for member 5. Members 4 and 3 both have 10 days, and the
  // higher grade, 3 against 1, puts member 4 ahead.
  room->OnShow();
  EXPECT_EQ(room->nameTexts[0]->text, members[5]->characterName);
  EXPECT_EQ(room->nameTexts[1]->text, members[4]->characterName);
  EXPECT_EQ(room->nameTexts[2]->text, members[3]->characterName);
  EXPECT_EQ(room->durationDaysTexts[0]->text, "12天");
  EXPECT_EQ(room->nameTexts[3]->text, "");
}

TEST_F(FacilityTest, TheDressingRoomOrdersBySeasonRoleAndLeavesOutTheReserves) {
  fc::Node* panel = world.league().AddChild("Dressing");
  auto* room = panel->AddComponent<PlayerDressingRoomInterface>();
  // More rows than members to list, so the spare rows are covered as well.
  for (int r = 0; r < 33; ++r) {
    fc::Node* row = panel->AddChild("Row");
    room->Btns.push_back(row->AddComponent<fc::Button>());
    room->positionText.push_back(row->AddChild("Pos")->AddComponent<fc::Text>());
    room->nameText.push_back(row->AddChild("Name")->AddComponent<fc::Text>());
  }
  auto& members = UserClub().characters;
  // Puts everybody in the reserves first, so the list holds exactly the four members given another
  // role below.
  for (Character* m : members) m->seasonTeamPosition = "预备队";
  members[1]->seasonTeamPosition = "主力/队长";
  members[2]->seasonTeamPosition = "核心";
  members[3]->seasonTeamPosition = "潜力";
  user->seasonTeamPosition = "替补";
  room->OnShow();
  // membersList holds squad indices by row. The order of roles is 核心, 主力/队长, 替补, 潜力, which gives
  // members 2 and 1, then the user, then 3.
  ASSERT_EQ(room->membersList.size(), 4u);
  EXPECT_EQ(room->membersList[0], 2);
  EXPECT_EQ(room->membersList[1], 1);
  EXPECT_EQ(room->membersList[3], 3);
  EXPECT_FALSE(room->Btns[2]->interactable);  // the user's row
  EXPECT_EQ(room->nameText[2]->color, fc::Color::Yellow());
  // Row 4 is the first one past the four listed members, so it has nobody to open.
  EXPECT_FALSE(room->Btns[4]->interactable);
}

TEST(MemberCardText, GradesShowOneDecimalHalfToEven) {
  // 6.25 is exact in binary, so it is a true tie and goes to the even digit: 6.2, not 6.3. 10.04
  // shows that a zero decimal is still written out.
  EXPECT_EQ(MemberCard::GradeText(6.25), "<size=72>6</size><size=36>.2</size>");
  EXPECT_EQ(MemberCard::GradeText(10.04), "<size=72>10</size><size=36>.0</size>");
}

TEST(BootSlots, ByDressingRoomGrade) {
  // The slots shrink with the grade, and a letter that is no grade gives -1 rather than 0.
  for (auto [grade, slots] : {std::pair{"S", 15}, {"A", 12}, {"B", 8}, {"C", 5}, {"D", 3}, {"E", 2}, {"Z", -1}})
    EXPECT_EQ(ReplaceFootballBootsPanelInterface::SlotsOf(grade), slots) << grade;
}

TEST_F(FacilityTest, TheNumberPickerWrapsAndNamesTheWearer) {
  fc::Node* panel = world.league().AddChild("Numbers");
  auto* numbers = panel->AddComponent<UniformNumberInterface>();
  numbers->nameText = panel->AddChild("Name")->AddComponent<fc::Text>();
  numbers->content = panel->AddChild("Content");
  numbers->memberNumberPrefab = fc::NodeTemplate("Row", [](fc::Node& row) {
    row.AddChild("Number")->AddComponent<fc::Text>();
    row.AddChild("Name")->AddComponent<fc::Text>();
  });
  user->uniformNumber = 7;
  // Moves any team-mate off number 7, so the name shown for 7 can only be the user's.
  for (Character* m : UserClub().characters)
    if (m != user && m->uniformNumber == 7) m->uniformNumber = 98;
  // Showing the panel twice must not double the rows: after each round there is one row per squad
  // member. The first OnHide runs before anything was shown, so it has to cope with an empty list.
  for (int show = 0; show < 2; ++show) {
    numbers->OnHide();
    numbers->OnShow();
    EXPECT_EQ(numbers->content->ChildCount(), static_cast<int>(UserClub().characters.size()));
  }
  // The picker opens on the user's own number split into two digits, so 7 becomes 0 and 7.
  numbers->OpenChooseNumberPanel();
  EXPECT_EQ(numbers->number1, 0);
  EXPECT_EQ(numbers->number2, 7);
  EXPECT_EQ(numbers->nameText->text, user->characterName);
  // Each digit wraps by itself. The first goes from 0 down to 9, and AddNumber1 brings it back to
  // 0.
  numbers->SubNumber1();
  EXPECT_EQ(numbers->number1, 9);
  numbers->AddNumber1();
  // Three steps take the second digit from 7 through 8 and 9 to 0.
  for (int i = 0; i < 3; ++i) numbers->AddNumber2();
  EXPECT_EQ(numbers->number2, 0);
  EXPECT_EQ(numbers->nameText->text, "无");  // nobody wears 0
}

}  // namespace
