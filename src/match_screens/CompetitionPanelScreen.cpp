/*
 * Builds the live match panel as a hidden node tree and hands its widgets to a
 * CompetitionPanelInterface component, which does the drawing and handles the presses. The small
 * builders each create one block of widgets and store the pointers in the component's structs, so
 * after Build the component reaches its widgets without searching the tree. The second half serves
 * development: it makes sure a world exists, picks two clubs, writes a made-up match record into
 * the shared CompetitionSystem list, then builds the panel and shows it. That order matters,
 * because the record and the two team indexes have to be in place when the panel becomes active.
 */
#include "match_screens/CompetitionPanelScreen.h"

#include <string>

#include "club/Team.h"
#include "footballer/Character.h"
#include "footballer/Position.h"
#include "match/CompetitionSystem.h"
#include "match_screens/CompetitionInterface.h"
#include "match_screens/CompetitionPanelInterface.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Layout.h"
#include "platform/Node.h"
#include "platform/ScreenKit.h"
#include "platform/ScrollView.h"
#include "game/CreateTeams.h"
#include "world/DevWorld.h"
#include "world/WorldLookups.h"

namespace competition_panel_screen {
namespace {

using fc::Hidden;

// Shared by every builder here; the calls that pass their own size, such as 20 for the statistics,
// differ from this 24.
const fc::Kit kit = fc::Kit().TextSize(24);

// Row counts per side: 11 starters and 7 substitutes. They fix the length of the LineupRows
// vectors, so an index into a list must stay below its count.
constexpr int kLineupRows = 11;
constexpr int kRotationRows = 7;

// Makes a template for one 20 by 20 icon. The sprite name is captured by value, so the builder
// lambda does not depend on the argument outliving this call.
fc::NodeTemplate IconTemplate(const std::string& name, const std::string& sprite) {
  return fc::NodeTemplate(name, [sprite](fc::Node& node) {
    auto* layout = node.AddComponent<fc::Layout>("stack");
    layout->width = 20;
    layout->height = 20;
    node.AddComponent<fc::Image>(sprite);
  });
}

// One line-up list: per row a button with its background, a position
// picture, the name and the icon holder; the button passes its row index.
template <class F>
void BuildLineup(fc::Node& parent, const std::string& name, int rows, CompetitionPanelInterface::LineupRows& lineup,
                 F press) {
  // Every pass of the loop appends exactly one element to each of the five vectors, so index p
  // means the same row in all of them. A new widget per row has to keep to this, or pictures,
  // names and buttons drift apart.
  fc::Node* group = kit.Box(parent, name, "column");
  for (int p = 0; p < rows; ++p) {
    fc::Node* row = kit.Box(*group, "member" + std::to_string(p), "row");
    // Both the handler and p are copied into the lambda; a reference to p would dangle once the
    // loop ends.
    auto* button = fc::Pressable(*row, [press, p] { press(p); });
    // Rows start empty, so they cannot be pressed until the button is enabled for a row that has a
    // member to show.
    button->interactable = false;
    lineup.buttons.push_back(button);
    // The background sits on the row node itself and the position picture on a child box, which
    // lets the two be coloured separately. Both start fully transparent with no sprite.
    lineup.backgrounds.push_back(row->AddComponent<fc::Image>("", fc::Color::Clear()));
    fc::Node* picture = kit.Box(*row, "positionImage", "stack", 40, 28);
    lineup.positionImages.push_back(picture->AddComponent<fc::Image>("", fc::Color::Clear()));
    lineup.nameTexts.push_back(kit.Text(*row, "nameText", "", 20));
    lineup.iconHolders.push_back(kit.Box(*row, "membericon", "row"));
  }
}

// Fills all ten pointers of one side's statistics. It runs once per side with a different box name
// and struct, so a text added to TeamData needs its line here to stop being nullptr.
void BuildTeamData(fc::Node& parent, const std::string& name, CompetitionPanelInterface::TeamData& d) {
  fc::Node* box = kit.Box(parent, name, "column");
  d.ballControlRateText = kit.Field(*box, "ballControlRate", "控球率", "value", 20);
  d.shootText = kit.Field(*box, "shoot", "射门", "value", 20);
  d.passText = kit.Field(*box, "pass", "传球", "value", 20);
  d.defendText = kit.Field(*box, "defend", "防守", "value", 20);
  d.foulText = kit.Field(*box, "foul", "犯规", "value", 20);
  d.yellowCardText = kit.Field(*box, "yellowCard", "黄牌", "value", 20);
  d.redCardText = kit.Field(*box, "redCard", "红牌", "value", 20);
  d.mistakesText = kit.Field(*box, "mistakes", "失误", "value", 20);
  d.penaltyText = kit.Field(*box, "penalty", "点球", "value", 20);
  d.cornerText = kit.Field(*box, "corner", "角球", "value", 20);
}

// Same pattern as the team statistics, for a single member page shared by both sides. The name is
// a bare text used as a heading, while the rest are captioned fields whose returned text holds
// just the value.
void BuildMemberData(fc::Node& parent, CompetitionPanelInterface::MemberData& d) {
  fc::Node* box = kit.Box(parent, "memberData", "column");
  d.memberDataNameText = kit.Text(*box, "memberDataNameText", "", 28);
  d.memberDataGoalsText = kit.Field(*box, "memberDataGoals", "进球", "value", 20);
  d.memberDatAssistText = kit.Field(*box, "memberDatAssist", "助攻", "value", 20);
  d.memberDataShootText = kit.Field(*box, "memberDataShoot", "射门", "value", 20);
  d.memberDataShootsOnTargetText = kit.Field(*box, "memberDataShootsOnTarget", "射正", "value", 20);
  d.memberDataPassText = kit.Field(*box, "memberDataPass", "传球", "value", 20);
  d.memberDataMistakesText = kit.Field(*box, "memberDataMistakes", "失误", "value", 20);
  d.memberDataDefendText = kit.Field(*box, "memberDataDefend", "防守", "value", 20);
  d.memberDataFoulText = kit.Field(*box, "memberDataFoul", "犯规", "value", 20);
  d.memberDataSaveText = kit.Field(*box, "memberDataSave", "扑救", "value", 20);
  d.memberDataOffsideText = kit.Field(*box, "memberDataOffside", "越位", "value", 20);
  d.memberDataYellowCardText = kit.Field(*box, "memberDataYellowCard", "黄牌", "value", 20);
  d.memberDataRedCardText = kit.Field(*box, "memberDataRedCard", "红牌", "value", 20);
  d.memberDataCreatingPenaltyText = kit.Field(*box, "memberDataCreatingPenalty", "制造点球", "value", 20);
  d.memberDataIsStartLineupText = kit.Field(*box, "memberDataIsStartLineup", "首发", "value", 20);
  d.memberDataPlayingTimeText = kit.Field(*box, "memberDataPlayingTime", "出场时间", "value", 20);
  d.memberDataScoreText = kit.Field(*box, "memberDataScore", "评分", "value", 20);
  d.memberDataIsMVPText = kit.Field(*box, "memberDataIsMVP", "MVP", "value", 20);
  d.memberDataIsInjuryText = kit.Field(*box, "memberDataIsInjury", "受伤", "value", 20);
  d.memberDataIncomeText = kit.Field(*box, "memberDataIncome", "收获", "value", 20);
}

}  // namespace

// Returns the panel still hidden; the caller activates it. The button lambdas keep the raw ui
// pointer, which works because the component lives on the same panel as the buttons.
fc::Node* Build(fc::Node& parent) {
  fc::Node* panel = Hidden(kit.Box(parent, "CompetitionPanel", "screen"));
  panel->AddComponent<fc::Image>("bg/pitch", fc::Color{0.93f, 0.96f, 0.92f, 1});
  auto* ui = panel->AddComponent<CompetitionPanelInterface>();
  const auto& codes = Position::Codes();
  // Picture names use only the first two bytes of a code, so codes with the same start share a
  // picture. The index follows Position::Codes(), which may have at most 13 entries, the size of
  // positionImages.
  for (size_t k = 0; k < codes.size(); ++k) ui->positionImages[k] = "position/" + codes[k].substr(0, 2);

  fc::Node* score = kit.Box(*panel, "scoreBoard", "row");
  // The star is transparent at first but its 28 by 28 box already takes its place, so showing it
  // does not shift the score.
  ui->competitionTeam1GoalsImage =
      kit.Box(*score, "competitionTeam1GoalsImage", "stack", 28, 28)->AddComponent<fc::Image>("icon/star", fc::Color::Clear());
  ui->competitionTeam1GoalsText = kit.Text(*score, "competitionTeam1GoalsText", "0", 40);
  ui->gameCompetitionTimeText = kit.Text(*score, "gameCompetitionTimeText", "00:00", 32);
  ui->competitionTeam2GoalsText = kit.Text(*score, "competitionTeam2GoalsText", "0", 40);
  ui->competitionTeam2GoalsImage =
      kit.Box(*score, "competitionTeam2GoalsImage", "stack", 28, 28)->AddComponent<fc::Image>("icon/star", fc::Color::Clear());

  fc::Node* field = kit.Box(*panel, "field", "row");
  fc::Node* side1 = kit.Box(*field, "team1", "column");
  // Each of the four lists gets its own handler, since a row index alone says neither which side
  // nor which list was pressed.
  BuildLineup(*side1, "competitionTeam1StartLineup", kLineupRows, ui->competitionTeam1StartLineup,
              [ui](int i) { ui->GetTeam1StartLineupMemberInformation(i); });
  BuildLineup(*side1, "competitionTeam1Rotation", kRotationRows, ui->competitionTeam1Rotation,
              [ui](int i) { ui->GetTeam1RotationMemberInformation(i); });

  fc::Node* pages = kit.Box(*field, "pages", "column");
  fc::Node* live = kit.Box(*pages, "competitionPage", "column");
  fc::Node* scroll = kit.Scroll(*live, "competitionTextScroll", "column", 900, 600)->node();
  ui->competitionTextContet = kit.Box(*scroll, "competitionTextContet", "column");
  fc::Node* stats = kit.Box(*pages, "statisticsPage", "row");
  BuildTeamData(*stats, "team1Data", ui->team1Data);
  BuildTeamData(*stats, "team2Data", ui->team2Data);
  fc::Node* member = kit.Box(*pages, "memberPage", "column");
  BuildMemberData(*member, ui->memberData);
  // The order sets the page index: 0 for the live commentary, 1 for the statistics, 2 for the
  // member page.
  ui->competitionPanelAllPanel = {live, stats, member};

  // Created after the pages so that they stand between the two sides in the row.
  fc::Node* side2 = kit.Box(*field, "team2", "column");
  BuildLineup(*side2, "competitionTeam2StartLineup", kLineupRows, ui->competitionTeam2StartLineup,
              [ui](int i) { ui->GetTeam2StartLineupMemberInformation(i); });
  BuildLineup(*side2, "competitionTeam2Rotation", kRotationRows, ui->competitionTeam2Rotation,
              [ui](int i) { ui->GetTeam2RotationMemberInformation(i); });

  fc::Node* btns = kit.Box(*panel, "btns", "row");
  // The order of the pushes sets the indexes in btns: quick simulation 0, continue 1, team data 2,
  // player data 3, back 4.
  ui->btns.push_back(kit.Button(*btns, "QuickSimulationBtn", "快速模拟", [ui] { ui->QuickSimulationBtn(); }));
  fc::Node* next = kit.Button(*btns, "ContinueBtn", "比赛统计", [ui] { ui->CompetitionContinue(); });
  ui->btns.push_back(next);
  // The continue button is also kept as a component and an image, so its state and colour can be
  // changed without going through btns.
  ui->continueBtn = next->GetComponent<fc::Button>();
  ui->continueBtnImage = next->AddComponent<fc::Image>("", fc::Color::Grey());
  ui->btns.push_back(kit.Button(*btns, "GetTeamInformation", "球队数据", [ui] { ui->GetTeamInformation(); }));
  ui->btns.push_back(kit.Button(*btns, "GetPlayerInformation", "我的数据", [ui] { ui->GetPlayerInformation(); }));
  ui->btns.push_back(kit.Button(*btns, "BackBtn", "返回", [ui] { ui->BackBtn(); }));

  ui->textPrefabs = kit.Template("competitionText", "row", [](fc::Node& row) {
    kit.Text(row, "timeText", "", 20);
    kit.Text(row, "text", "", 20);
  });
  // One template for each of the seven counters in Icon.
  ui->goalsImagePrefabs = IconTemplate("goalsIcon", "icon/ball");
  ui->assistImagePrefabs = IconTemplate("assistIcon", "icon/A");
  ui->yellowCardImagePrefabs = IconTemplate("yellowCardIcon", "mark/yellow-card");
  ui->redCardImagePrefabs = IconTemplate("redCardIcon", "mark/red-card");
  ui->injuryImagePrefabs = IconTemplate("injuryIcon", "mark/injury");
  ui->onFieldImagePrefabs = IconTemplate("onFieldIcon", "mark/on");
  ui->offFieldImagePrefabs = IconTemplate("offFieldIcon", "mark/off");
  ui->CompetitionPanel = panel;
  return panel;
}

// Writes one invented match between two zero-based club indexes. With an index out of range it
// returns before touching the shared list, so the earlier records stay.
void MakeSampleMatch(int home, int away) {
  auto& teams = CreateTeams::playerteams;
  int count = static_cast<int>(teams.size());
  if (home < 0 || home >= count || away < 0 || away >= count) return;

  CompetitionSystem::CompetitionInformation record;
  // The record counts clubs from 1: clubs 0 and 1 are stored as 1 and 2.
  record.team1 = home + 1;
  record.team2 = away + 1;
  record.firstHalf = record.secondHalf = 45;
  record.firstHalfAllowance = 2;
  record.secondHalfAllowance = 4;
  // Both halves with their stoppage: 45 + 2 + 45 + 4 = 96. It has to change together with the four
  // fields above.
  int length = 96;
  for (int side = 1; side <= 2; ++side) {
    Team& team = *teams[side == 1 ? home : away];
    auto& members = side == 1 ? record.team1Members : record.team2Members;
    // One blank entry per character, so a member number is the character's index in the team.
    // Bench players keep the default values unless they come on.
    members.assign(team.characters.size(), {});
    std::vector<int> starters, bench;
    for (int i = 0; i < static_cast<int>(team.characters.size()); ++i) {
      const std::string& role = team.characters[i]->teamPosition;
      bool starts = role.find("核心") != std::string::npos || role.find("主力") != std::string::npos;
      (starts ? starters : bench).push_back(i);
      if (starts) {
        members[i].endTime = length;
        members[i].playingTime = length;
      }
    }
    // The events below use starters 0 to 3 and the first bench player. A side with fewer keeps its
    // playing times but gets no events, and the loop goes on to the other side.
    if (starters.size() < 4 || bench.empty()) continue;
    int off = starters[1], on = bench[0];
    // The substitution at minute 60 splits the 96 minutes: the starter's full match is cut to 60
    // and the substitute gets 96 - 60 = 36. The same minute goes into the rotation entry.
    members[off].endTime = 60;
    members[off].playingTime = 60;
    members[on].startTime = 60;
    members[on].endTime = length;
    members[on].playingTime = length - 60;
    auto& texts = side == 1 ? record.team1Text : record.team2Text;
    CompetitionSystem::CompetitionInformationText rotation;
    rotation.type = "NormalRotation";
    rotation.member1 = off;
    rotation.member2 = on;
    rotation.time = 60;
    texts.push_back(rotation);
    // The side number varies the data: 1 here for the home side and 2 for the away side, with the
    // bookings at minutes 31 and 32. These events are stored in the member records; only the
    // substitution is added to the side's text list.
    members[starters[0]].numberOfSnatchGoals = side;
    members[starters[2]].assistCount = 1;
    members[starters[3]].yellowCard = 1;
    members[starters[3]].yellowCardTime1 = 30 + side;
    members[on].numberOfLongRangeGoals = 1;
    if (side == 2) {
      members[starters[2]].penaltyNotGoalsTime = {44};
      members[starters[0]].freeGoals = 1;
    }
  }
  // Replaces the whole shared list with eight blank records and puts the sample in slot 0, so
  // whatever it held before is lost.
  CompetitionSystem::competitionInformation.assign(8, {});
  CompetitionSystem::competitionInformation[0] = record;
}

// Sets up the panel on its own for development. It needs at least one club, because the away index
// is taken modulo the club count.
void BuildDevScreenSet(fc::Node& root) {
  root.AddComponent<fc::Layout>("screen");
  if (!DevWorld::Root()) DevWorld::Build();
  auto& teams = CreateTeams::playerteams;
  const Character* user = world::User();
  // Falls back to club 0 when there is no user or the user has no club, which shows as a negative
  // index.
  const int home = user && world::ClubIndexOf(*user) >= 0 ? world::ClubIndexOf(*user) : 0;
  // The next club in the list, wrapping at the end: with 20 clubs, home 19 meets away 0.
  int away = (home + 1) % static_cast<int>(teams.size());
  // These indexes are zero-based, unlike the clubs in the record, which are one higher.
  CompetitionInterface::team1Index = home;
  CompetitionInterface::team2Index = away;
  // Done before the sample match, which reads every character's teamPosition to separate starters
  // from bench.
  teams[home]->CreateTeamPositioning(false);
  teams[away]->CreateTeamPositioning(false);
  MakeSampleMatch(home, away);
  Build(root)->SetActiveFlag(true);
}

}  // namespace competition_panel_screen
