/*
 * Ties the names of screen sets to the functions that build them, and picks the name to open by
 * default. RegisterScreenSets has to run before any lookup by name, which includes FirstScreenSet
 * and the check Serve makes on the name from --dev-screen. The builders are handed over as
 * functions and not called here.
 */
#include "app/ScreenSetCatalog.h"

#include "app/PlaceholderScreen.h"
#include "app/WidgetTestScreen.h"
#include "calendar_screens/GameCalendarScreen.h"
#include "calendar_screens/WeeklyScheduleScreen.h"
#include "career/ClubScreen.h"
#include "creation/CreatePeopleScreen.h"
#include "info/InformationScreen.h"
#include "info/RankingsScreen.h"
#include "info/TeamInformationScreen.h"
#include "editor/TeamEditingToolScreen.h"
#include "offers/OffersScreen.h"
#include "match_screens/CompetitionPanelScreen.h"
#include "match_screens/CompetitionScreen.h"
#include "match_screens/SeasonSettlementScreen.h"
#include "match_screens/WeeklySettlementScreen.h"
#include "offers/EndPanelScreen.h"
#include "career/MainScreen.h"
#include "career/StoryScreens.h"
#include "platform/ScreenSets.h"
#include "residence/ResidenceScreen.h"
#include "title/TitleScreen.h"
#include "game/GameScreen.h"

namespace fc {

// A new screen set needs its header included above and a line here; without the line, --dev-screen
// cannot find it by name.
void RegisterScreenSets() {
  // FirstScreenSet falls back to this same literal. If the two differed, Serve would find no set
  // of that name and return 2.
  ScreenSets::Register("UnderConstruction", BuildPlaceholderScreen);
  ScreenSets::Register("WidgetTest", BuildWidgetTestScreen);
  ScreenSets::Register("WidgetTestNext", BuildWidgetTestNextScreen);
  // The game's screen sets register here, one line each.
  ScreenSets::Register(weekly_schedule_screen::kScreenSetName, weekly_schedule_screen::BuildDevScreenSet);
  // The name comes from the screen's own constant, so changing that constant also changes what
  // --dev-screen accepts and --dev-list-screens prints.
  ScreenSets::Register(information_screen::kScreenSetName, information_screen::BuildDevScreenSet);
  ScreenSets::Register(team_information_screen::kScreenSetName, team_information_screen::BuildDevScreenSet);
  ScreenSets::Register(rankings_screen::kScreenSetName, rankings_screen::BuildDevScreenSet);
  ScreenSets::Register(game_calendar_screen::kScreenSetName, game_calendar_screen::BuildDevScreenSet);
  ScreenSets::Register(game_screen::kScreenSetName, game_screen::Build);
  ScreenSets::Register(create_people_screen::kScreenSetName, create_people_screen::Build);
  ScreenSets::Register(title_screen::kScreenSetName, title_screen::Build);
  ScreenSets::Register(team_editing_tool_screen::kScreenSetName, team_editing_tool_screen::Build);
  ScreenSets::Register(offers_screen::kScreenSetName, offers_screen::BuildDevScreenSet);
  ScreenSets::Register(competition_panel_screen::kScreenSetName, competition_panel_screen::BuildDevScreenSet);
  ScreenSets::Register(competition_screen::kScreenSetName, competition_screen::BuildDevScreenSet);
  ScreenSets::Register(weekly_settlement_screen::kScreenSetName, weekly_settlement_screen::BuildDevScreenSet);
  ScreenSets::Register(season_settlement_screen::kScreenSetName, season_settlement_screen::BuildDevScreenSet);
  ScreenSets::Register(end_panel_screen::kScreenSetName, end_panel_screen::BuildDevScreenSet);
  ScreenSets::Register(main_screen::kScreenSetName, main_screen::BuildDevScreenSet);
  ScreenSets::Register(club_screen::kScreenSetName, club_screen::BuildDevScreenSet);
  ScreenSets::Register(residence_screen::kScreenSetName, residence_screen::BuildDevScreenSet);
  ScreenSets::Register(story_screens::kScreenSetName, story_screens::BuildDevScreenSet);
}

// The lookup is made at the time of the call, so a call before RegisterScreenSets would miss a set
// registered there. "MainInterface" is not among the literal names above; it is found only if some
// registration supplies it.
std::string FirstScreenSet() { return ScreenSets::Find("MainInterface") ? "MainInterface" : "UnderConstruction"; }

}  // namespace fc
