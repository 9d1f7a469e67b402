// The story plots' triggers on the map and in the manager's office, at the
// edges of their windows; the closed places and the contract pages.
#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "CalendarFixture.h"
#include "calendar/GameSchedule.h"
#include "career/CharacterDialogueInterface.h"
#include "career/Manager_officeInterface.h"
#include "career/MapInterface.h"
#include "platform/Node.h"

namespace {

class StoryPlots : public testing::Test {
 protected:
  void SetUp() override {
    map = root.AddChild("map")->AddComponent<MapInterface>();
    office = root.AddChild("office")->AddComponent<Manager_officeInterface>();
    // Both places share one story panel, so Visit can read the result in the same way whichever
    // place it shows.
    map->characterDialoguePanel = office->characterDialoguePanel = story;
    map->temporarilyClosedPanel = closed;
    map->mapInterface = map->node();
    map->gameMainInterface = mainPanel;
    story->SetActiveFlag(false);
    closed->SetActiveFlag(false);
  }
  // The clock on a day of the game year that began on 1 August `seasonYear`,
  // with that year's plan.
  static void Day(int seasonYear, int dayOfYear) {
    // CreatYearCalendar takes no year, so the clock is put into the wanted game year first and
    // moved to the day afterwards. Days past December keep the starting year: day 153 of 2022 is 1
    // January 2023.
    SetClockToDayOfYear(seasonYear, 0);
    GameSchedule::CreatYearCalendar();
    SetClockToDayOfYear(seasonYear, dayOfYear);
  }
  // Shows a place and reports the story line it started (0 for none).
  int Visit(fc::Component* place) {
    // The panel and the line are cleared first, so that a story left over from an earlier visit is
    // not taken for a new one.
    story->SetActiveFlag(false);
    CharacterDialogueInterface::textIndex = 0;
    place->OnShow();
    return story->activeSelf() ? CharacterDialogueInterface::textIndex : 0;
  }

  // Must stay above the node pointers: members are initialised in the order of their declaration,
  // and those below call root.AddChild.
  fc::Node root{"root"};
  fc::Node* story = root.AddChild("story");
  fc::Node* closed = root.AddChild("closed");
  fc::Node* mainPanel = root.AddChild("main");
  MapInterface* map = nullptr;
  Manager_officeInterface* office = nullptr;
};

TEST_F(StoryPlots, PlotOneOnTheFirstDayOpensPlotTwoStrictlyInsideItsWindow) {
  Day(2022, 0);
  EXPECT_EQ(Visit(office), 0);  // before plot 1 the office starts nothing
  EXPECT_EQ(Visit(map), 1);
  EXPECT_TRUE(MapInterface::isLwzPlot1);
  EXPECT_EQ(Visit(map), 0);  // once only
  // The window is counted from the day plot 1 played: it starts 10 days later and ends 61 days
  // after that. From 1 August this gives 11 August and 11 October.
  EXPECT_EQ((std::array{MapInterface::startPlot2Year, MapInterface::startPlot2Month, MapInterface::startPlot2Day,
                        MapInterface::endPlot2Year, MapInterface::endPlot2Month, MapInterface::endPlot2Day}),
            (std::array{2022, 8, 11, 2022, 10, 11}));
  struct Case { int day; int line; };
  // 11 August, 12 August, 10 October, 11 October.
  for (Case c : {Case{10, 0}, Case{71, 0}, Case{11, 54}, Case{70, 54}}) {
    SCOPED_TRACE(c.day);
    Manager_officeInterface::isLwzPlot2 = false;
    Day(2022, c.day);
    EXPECT_EQ(Visit(office), c.line);
    EXPECT_EQ(Manager_officeInterface::isLwzPlot2, c.line != 0);
  }
  EXPECT_EQ(Visit(office), 0);  // plot 2 plays once
}

TEST_F(StoryPlots, PlotOneOnNewYearsEveAndNotAfter) {
  Day(2022, 153);  // 1 January 2023
  // The day that starts nothing is tried first, as plot 1 would otherwise be used up before this
  // check.
  EXPECT_EQ(Visit(map), 0);
  EXPECT_FALSE(MapInterface::isLwzPlot1);
  Day(2022, 152);
  EXPECT_EQ(Visit(map), 1);
  // The same 10 and 61 days, counted across the turn of the year and a February of 28 days: 31
  // December leads to 10 January and 12 March.
  EXPECT_EQ((std::array{MapInterface::startPlot2Year, MapInterface::startPlot2Month, MapInterface::startPlot2Day,
                        MapInterface::endPlot2Year, MapInterface::endPlot2Month, MapInterface::endPlot2Day}),
            (std::array{2023, 1, 10, 2023, 3, 12}));
}

TEST_F(StoryPlots, PlotThreeFromMidMayToTheEndOfJuly2023AfterPlotTwo) {
  struct Case { int seasonYear, day; bool plot2; int line; };
  const Case cases[] = {
      {2022, 285, true, 0},    // 13 May 2023
      {2022, 286, true, 100},  // 14 May
      {2022, 363, true, 100},  // 30 July
      {2023, 0, true, 0},      // 1 August 2023
      {2022, 300, false, 0},   // plot 2 never played
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.day);
    // The flags are set by hand instead of playing the earlier plots. Day 300 is 28 May, well
    // inside the window, so there only the missing plot 2 holds the story back.
    MapInterface::isLwzPlot1 = true;
    Manager_officeInterface::isLwzPlot2 = c.plot2;
    Manager_officeInterface::isLwzPlot3 = false;
    Day(c.seasonYear, c.day);
    EXPECT_EQ(Visit(office), c.line);
    EXPECT_EQ(Manager_officeInterface::isLwzPlot3, c.line != 0);
  }
}

TEST_F(StoryPlots, ClosedPlacesShowThePopupAndChangeNothingElse) {
  Day(2023, 0);
  // A lambda cannot capture a member by its name, so the places capture this local copy of the
  // pointer.
  MapInterface* m = map;
  const std::function<void()> places[] = {[m] { m->OpenHotelBtn(); }, [m] { m->OpenGym(); },
                                          [m] { m->OpenCommercialStreet(); }, [m] { m->OpenNightclub(); },
                                          [m] { m->OpenGoOut(); }, [m] { m->OpenResidence(); }};
  for (const auto& open : places) {
    // Hidden again before each place, or the popup of the previous one would satisfy the check.
    closed->SetActiveFlag(false);
    open();
    EXPECT_TRUE(closed->activeSelf());
    EXPECT_TRUE(map->node()->activeSelf());
  }
  fc::Node* club = root.AddChild("club");
  club->SetActiveFlag(false);
  map->clubPanel = club;
  map->OpenClub();
  EXPECT_TRUE(club->activeSelf());
  EXPECT_FALSE(map->node()->activeSelf());
  map->node()->SetActiveFlag(true);
  mainPanel->SetActiveFlag(false);
  map->BackBtn();
  EXPECT_FALSE(map->node()->activeSelf());
  EXPECT_TRUE(mainPanel->activeSelf());
}

TEST_F(StoryPlots, ContractPagesForgetTheirChoiceAndOpenOnlyAChosenEntry) {
  auto* page = root.AddChild("termination")->AddComponent<Termination_of_contractInterface>();
  page->mainInterface = root.AddChild("mainView");
  // The entries are not hidden by hand; OnShow has to do that before the first check.
  for (int i = 0; i < 2; ++i) page->allPanels.push_back(root.AddChild("entry" + std::to_string(i)));
  page->OnShow();
  page->OpenPanel();  // nothing chosen
  EXPECT_FALSE(page->allPanels[0]->activeSelf() || page->allPanels[1]->activeSelf());
  page->ChooseBtn(1);
  page->OpenPanel();
  EXPECT_TRUE(page->allPanels[1]->activeSelf());
  EXPECT_FALSE(page->mainInterface->activeSelf());
  page->OnShow();  // shown again: the choice is forgotten
  EXPECT_EQ(page->index, -1);
  EXPECT_TRUE(page->mainInterface->activeSelf());
  EXPECT_FALSE(page->allPanels[1]->activeSelf());

  auto* offer = root.AddChild("offer")->AddComponent<OtherTeamPaymentInter>();
  offer->popup = root.AddChild("popup");
  offer->popup->SetActiveFlag(false);
  offer->OpenPanel();
  EXPECT_FALSE(offer->popup->activeSelf());
  // Entry 0 is a real choice, so "nothing chosen" must be told apart from index 0.
  offer->ChooseBtn(0);
  offer->OpenPanel();
  EXPECT_TRUE(offer->popup->activeSelf());
}

}  // namespace
