// The main screen driven as the page drives it: the card, the badge, the
// slots, the next match, the headlines and the ticker redrawn from the shared
// statics, and the buttons that open the other screens.
#include <string>

#include "CalendarFixture.h"
#include "MainScreenFixture.h"
#include "calendar/GameDate.h"
#include "calendar/GameSchedule.h"
#include "career/HotNewsInterface.h"
#include "career/MailInterface.h"
#include "club/Team.h"
#include "footballer/Character.h"
#include "match/CompetitionSystem.h"
#include "platform/Layout.h"
#include "platform/Text.h"
#include "slot_screens/LoadingInformation.h"
#include "saves/SaveBeginnerPanel.h"
#include "world/DevWorld.h"
#include "world/Statics.h"

namespace {

using MainScreen = MainScreenFixture;

// Club numbers start at 1 and the list at 0, so club 1 is element 0. The user and the clubs must
// exist before the call, which the fixture sees to.
Team& UserClub() { return *CreateTeams::playerteams[LoadPlayer::playerCharacter->youthTrainingCampTeamNumber - 1]; }

}  // namespace

TEST_F(MainScreen, CardShowsTheUserAsHeStandsEachFrame) {
  user->money = 1234567;
  user->fansNumber = 25000;
  user->trustValueOfHeadCoach = 61;
  user->state = "A";
  user->injury.injuryGrade = 2;
  // Only the part before the slash is shown, so the captain's mark is dropped and 主力 is left.
  user->seasonTeamPosition = "主力/队长";
  // The card is a copy drawn once a frame. Changes to the user show only after this call, here and
  // in the tests below.
  driver.Frame();
  EXPECT_EQ(Main("middle/characterCard/moneyTextRow/moneyText"), "1,234,567");
  EXPECT_EQ(Main("middle/characterCard/characterFansNumberTextRow/characterFansNumberText"), "25,000");
  EXPECT_EQ(Main("middle/characterCard/trustValueOfHeadCoachTextRow/trustValueOfHeadCoachText"), "61");
  EXPECT_EQ(ui->stateGrade->sprite, "grade/A");
  EXPECT_EQ(ui->isInjuryText->text, "伤病");
  EXPECT_EQ(ui->isInjuryText->color, fc::Color::Red());
  EXPECT_EQ(ui->teamPositionText->text, "主力");
  EXPECT_EQ(ui->characterImage->sprite, "portrait/" + std::to_string(user->characterImageIndex));

  // Roles without the captain's mark show as they are; an unknown form
  // letter keeps the picture.
  user->seasonTeamPosition = "轮换";
  user->state = "X";
  user->injury.injuryGrade = 0;
  driver.Frame();
  EXPECT_EQ(ui->teamPositionText->text, "轮换");
  EXPECT_EQ(ui->stateGrade->sprite, "grade/A");
  EXPECT_EQ(ui->isInjuryText->text, "健康");
  EXPECT_EQ(ui->isInjuryText->color, fc::Color::Black());
}

TEST_F(MainScreen, MailBadgeCountsUnreadMails) {
  // The fixture has already run one frame with no mail, so this checks the empty badge: a clear
  // picture and no "0".
  EXPECT_EQ(ui->mailIamge->color, fc::Color::Clear());
  EXPECT_EQ(ui->mailText->text, "");
  for (int i = 0; i < 20; ++i) {
    MailInterface::Mail mail;
    // Mails 0, 1 and 2 stay unread and the other 17 are read. The badge must therefore say 3, not
    // 20.
    mail.IsRead = i >= 3;
    MailInterface::mails.push_back(mail);
  }
  driver.Frame();
  EXPECT_EQ(ui->mailIamge->color, fc::Color::White());
  EXPECT_EQ(ui->mailText->text, "3");
}

// The keywords depend on the slot: 青训营技巧训练 is cut to 技巧训练 in slot 0 but stays whole in slot 1, and
// 俱乐部训练场 is cut in slot 0 but not in slot 2. A text without a keyword of its slot comes back
// unchanged, the empty text included.
TEST(MainScreenSlots, ShortTextIsTheFirstKeywordFound) {
  struct Case { const char* activity; int slot; const char* shown; };
  const Case cases[] = {
      {"青训营技巧训练", 0, "技巧训练"}, {"青训营心理训练", 0, "心理训练"}, {"俱乐部训练场", 0, "训练场"},
      {"旅程时间", 0, "旅程时间"},      {"青训营比赛日", 1, "比赛日"},     {"家庭休息", 1, "休息"},
      {"青训营技巧训练", 1, "青训营技巧训练"}, {"俱乐部训练场", 2, "俱乐部训练场"}, {"", 0, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(GameMainInterface::SlotText(c.activity, c.slot), c.shown) << c.activity;
}

TEST_F(MainScreen, DateAndSlotsOfTodayAndALeaveDay) {
  SetClockToDayOfYear(2022, 12, 1);  // Saturday 13 August, the first league day
  driver.Frame();
  EXPECT_EQ(ui->gameDateText->text, "8月13日 周六");
  // The current slot takes its picture from "icon/" and a slot that is not current from "grade/".
  // With the clock at slot 1, the second picture is the lit one.
  EXPECT_EQ(ui->time1Image->sprite, "grade/日");
  EXPECT_EQ(ui->time2Image->sprite, "icon/夜");
  EXPECT_EQ(ui->time2Text->text, "比赛日");

  GameSchedule::scheduleDates[12].isLeave = true;
  driver.Frame();
  // Joining the three texts checks in one go that all are empty. A leave day clears the texts
  // only: the picture of the current slot stays lit.
  EXPECT_EQ(ui->time1Text->text + ui->time2Text->text + ui->time3Text->text, "");
  EXPECT_EQ(ui->time2Image->sprite, "icon/夜");
}

TEST_F(MainScreen, SuspensionMarkerOnlyOnAMatchDay) {
  SetClockToDayOfYear(2022, 12);
  // Guards the premise. If the plan moved the match away from index 12, the test would stop here
  // instead of failing on the marker.
  ASSERT_NE(GameSchedule::scheduleDates[12].time2.find("比赛日"), std::string::npos);
  user->numberOfSuspensions = 1;
  driver.Frame();
  EXPECT_TRUE(driver.IsShown("GameMainInterface/middle/characterCard/head/suspensionImage"));
  // One condition is taken away at a time: first the match day with the suspension kept, then the
  // suspension on the match day. Either one missing hides the marker.
  SetClockToDayOfYear(2022, 13);
  driver.Frame();
  EXPECT_FALSE(driver.IsShown("GameMainInterface/middle/characterCard/head/suspensionImage"));
  SetClockToDayOfYear(2022, 12);
  user->numberOfSuspensions = 0;
  driver.Frame();
  EXPECT_FALSE(driver.IsShown("GameMainInterface/middle/characterCard/head/suspensionImage"));
}

TEST_F(MainScreen, NextMatchShowsBothClubsOfTheRoundInFixtureOrder) {
  Team& club = UserClub();
  for (int round : {0, 7}) {
    // The number of rounds played is also the index of the next round, so 0 shows the first round
    // and 7 the eighth.
    club.numberOfYouthTrainingCampCompetitions = round;
    driver.Frame();
    for (const auto& match : CompetitionSystem::youthTrainingCampCompetition[round]) {
      // A fixture names its clubs by their ranking number, not by their place in the club list.
      // Both sides are compared because the user's club can stand on either.
      if (match[0] != club.rankingOfYouthTrainingCampCompetitions && match[1] != club.rankingOfYouthTrainingCampCompetitions)
        continue;
      for (int side = 0; side < 2; ++side) {
        const Team* shown = nullptr;
        // Finds the club behind the number by a search, independently of the screen, so an index
        // mistaken for a ranking number would show up as a wrong name.
        for (const Team* t : CreateTeams::playerteams)
          if (t->rankingOfYouthTrainingCampCompetitions == match[side]) shown = t;
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ((side == 0 ? ui->team1Name : ui->team2Name)->text, shown->teamName) << "round " << round;
        EXPECT_EQ((side == 0 ? ui->team1Lineup : ui->team2Lineup)->text, shown->coach.lineup.lineupName);
      }
    }
    const auto& date = CompetitionSystem::youthTrainingCampCompetitionDate[round];
    // Month and day are written without leading zeros: 13 August 2022 would read 2022.8.13.
    EXPECT_EQ(ui->nextMatchDate->text,
              std::to_string(date.year) + "." + std::to_string(date.month) + "." + std::to_string(date.day));
  }
  EXPECT_EQ(ui->nextMatchName->text, "青训营比赛");
  EXPECT_EQ(ui->OccupancyRate->text, "0%");
  club.frontCourtCombatPowerScore = 12.5;
  club.middleCourtCombatPowerScore = 12;
  driver.Frame();
  // The round is still 7 from the loop. The user's club may be the left or the right one, so its
  // name decides which column is compared. A half is shown as 12.5, and a whole score as 12
  // without a decimal.
  const bool home = ui->team1Name->text == club.teamName;
  EXPECT_EQ((home ? ui->team1CoachOffend : ui->team2CoachOffend)->text, "12.5");
  EXPECT_EQ((home ? ui->team1CoachControl : ui->team2CoachControl)->text, "12");
}

TEST_F(MainScreen, AfterTheLastRoundTheNextMatchIsEmptyAndTheTeamCardsStayShut) {
  // The test hangs in a node of its own as the team panel, switched off, so that it can see
  // whether the screen switches it on.
  fc::Node* teamInformation = driver.Find("GameMainInterface")->AddChild("teamInformationPanel");
  teamInformation->SetActive(false);
  ui->teamInformationPanel = teamInformation;
  Press("GameMainInterface/middle/nextMatch/cards/team2Card");
  EXPECT_EQ(GameMainInterface::teamIndex, 1);
  EXPECT_TRUE(teamInformation->activeSelf());

  ui->closePanel->Show();
  teamInformation->SetActive(false);
  // Takes back what the press has set. With -1 and a closed panel, the call below would leave a
  // trace if it did anything.
  GameMainInterface::teamIndex = -1;
  // Fixture indexes start at 0, so 30 rounds played points behind the last round and there is no
  // match to show.
  UserClub().numberOfYouthTrainingCampCompetitions = 30;
  driver.Frame();
  EXPECT_EQ(ui->team1Name->text + ui->team2CoachName->text + ui->StadiumCapacity->text + ui->nextMatchDate->text, "");
  EXPECT_EQ(ui->team1Rank->color, fc::Color::Clear());
  EXPECT_EQ(ui->team2Rank->color, fc::Color::Clear());
  // Called directly, past the card's button, so the refusal is checked in the handler itself: the
  // index, the panel and the main screen all stay as they were.
  ui->OpenTeamInformationPanel(0);
  EXPECT_EQ(GameMainInterface::teamIndex, -1);
  EXPECT_FALSE(teamInformation->activeSelf());
  EXPECT_TRUE(driver.IsShown("GameMainInterface"));
}

TEST_F(MainScreen, HeadlinesShowTheFiveNewestListLines) {
  HotNewsInterface::Reset();
  fc::Node* block = driver.Find("GameMainInterface/middle/hotNews");
  block->SetActive(false);
  block->SetActive(true);  // the show handler empties the lines
  // The title line carries the day number, so each headline tells which item it shows.
  auto add = [](int day) {
    HotNewsInterface::HotNews item;
    item.year = 2022;
    item.month = 8;
    item.day = day;
    item.titlecontext = "line" + std::to_string(day);
    HotNewsInterface::AddHotNews(item);
  };
  for (int day = 1; day <= 3; ++day) add(day);
  driver.Advance(0.1);
  auto line = [&](int i) { return driver.ReadText("GameMainInterface/middle/hotNews/news" + std::to_string(i)); };
  EXPECT_EQ(line(0), "line3");
  EXPECT_EQ(line(2), "line1");
  EXPECT_EQ(line(3), "");
  EXPECT_EQ(line(4), "");
  // Makes 20 items, as many as the list holds, so none is dropped. The five lines then show days
  // 20 down to 16.
  for (int day = 4; day <= 20; ++day) add(day);
  driver.Advance(0.1);
  EXPECT_EQ(line(0), "line20");
  EXPECT_EQ(line(4), "line16");
}

TEST_F(MainScreen, TickerSlidesLeftAndRestartsPastTheLeftEdge) {
  CompetitionSystem::competitionInfromationText = "A<color=#ff0000ff>2</color>-<color=#ff0000ff>1</color>B\t\t";
  fc::Layout* ticker = ui->competitionInfromationLayout;
  ticker->width = 800;
  struct Case { float x; float after; };
  // One step moves the text 3 to the left. The restart needs x below -1900: at -1901 the text is
  // set to 1100 and then moved to 1097, while at exactly -1900 it just goes on to -1903.
  for (Case c : {Case{-1901, 1097}, Case{-1900, -1903}, Case{0, -3}}) {
    ticker->x = c.x;
    // Called by hand so that exactly one step runs. A frame could run a different number of steps
    // and spoil the exact positions.
    ui->FixedUpdate();
    EXPECT_FLOAT_EQ(ticker->x, c.after) << c.x;
  }
  // The colour marks and the closing tabs must arrive in the text unchanged.
  EXPECT_EQ(ui->competitionInfromationText->text, CompetitionSystem::competitionInfromationText);
}

// The function is static, so no screen is loaded. 中国 at 7 and 比利时 at 8 are neighbours across two
// continents, which would expose a shift between the groups. A name that is not listed, or an
// empty one, gives -1, so callers must check before using it as an index.
TEST(MainScreenCountries, IndexesByContinent) {
  EXPECT_EQ(GameMainInterface::GetCountryIndex("中国"), 7);
  EXPECT_EQ(GameMainInterface::GetCountryIndex("澳大利亚"), 0);
  EXPECT_EQ(GameMainInterface::GetCountryIndex("比利时"), 8);
  EXPECT_EQ(GameMainInterface::GetCountryIndex("乌拉圭"), 33);
  EXPECT_EQ(GameMainInterface::GetCountryIndex("泰国"), -1);
  EXPECT_EQ(GameMainInterface::GetCountryIndex(""), -1);
}

TEST_F(MainScreen, ButtonsOpenTheirScreenAndMissingScreensLeaveTheMainScreen) {
  Press("GameMainInterface/buttons/hotNewsBtn");
  EXPECT_TRUE(driver.IsShown("hotNewsPanel"));
  EXPECT_FALSE(driver.IsShown("GameMainInterface"));
  Press("hotNewsPanel/titleBar/closeBtn");
  EXPECT_TRUE(driver.IsShown("GameMainInterface"));
  EXPECT_FALSE(driver.IsShown("hotNewsPanel"));

  Press("GameMainInterface/buttons/mapBtn");  // no map in this set
  EXPECT_TRUE(driver.IsShown("GameMainInterface"));
}

TEST_F(MainScreen, ContinueRunsOneStepOfTheLoop) {
  // One press moves the clock by one slot, not by a day. The lit picture passes from the first
  // slot to the second on the next frame.
  Press("GameMainInterface/topBar/continueBtn");
  driver.Frame();
  EXPECT_EQ(GameDate::currentTime, 1);
  EXPECT_EQ(ui->time2Image->sprite, "icon/夜");
  EXPECT_EQ(ui->time1Image->sprite, "grade/日");
}

TEST(MainScreenStart, RebuildsTheFixturesOnlyPastTheClubChoice) {
  // The pass without a save comes first, before this test has written one. Each pass resets the
  // statics and builds its own runtime, so nothing drawn in the first can satisfy the second.
  for (bool pastClubChoice : {false, true}) {
    fc::ResetAllStatics();
    DevWorld::Build(2022, 1);
    LoadingInformation::index = 0;
    if (pastClubChoice) SaveBeginnerPanel{}.SavePanel();
    // Empties the dates the world has just built, leaving year 0. A 2022 afterwards can only come
    // from the start of the main screen.
    CompetitionSystem::youthTrainingCampCompetitionDate = {};
    fc::ScreenSets::Register("MainScreenTest", main_screen::BuildDevScreenSet);
    fc::Runtime runtime;
    ASSERT_TRUE(runtime.LoadScreenSet("MainScreenTest"));
    fc::Driver(runtime).Frame();
    EXPECT_EQ(CompetitionSystem::youthTrainingCampCompetitionDate[0].year, pastClubChoice ? 2022 : 0);
  }
}
