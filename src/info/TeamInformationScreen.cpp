/*
 * Builds the opponent club card as a tree of nodes and ties it to one TeamInformationInterface
 * component. Build creates that component first, then stores each widget it makes in one of the
 * component's fields, while the buttons get callbacks that call back into the component. The
 * member rows and the detail panels come from two shared templates, fed with the addresses of the
 * fields to fill. BuildDevScreenSet puts a bare main screen beside the card. It needs a world and
 * match-day sheets first, then the card, and last the card's link back to the main screen.
 */
#include "info/TeamInformationScreen.h"

#include <string>

#include "club/Team.h"
#include "footballer/Character.h"
#include "info/DetailedInformationInterface.h"
#include "info/InformationScreen.h"
#include "career/GameMainInterface.h"
#include "info/TeamInformationInterface.h"
#include "platform/Image.h"
#include "platform/Layout.h"
#include "platform/Node.h"
#include "platform/ScreenKit.h"
#include "platform/Text.h"
#include "game/CreateTeams.h"
#include "world/DevWorld.h"
#include "game/LoadPlayer.h"
#include "world/WorldLookups.h"

namespace team_information_screen {
namespace {

// The look shared by the whole card. A call that passes its own size overrides the 22, as the
// group titles (26) and the club name (34) do.
const fc::Kit kit = fc::Kit().TextSize(22).ButtonSize(22).Ink(fc::Color::Black());

using Labels = TeamInformationInterface::Labels;

// The three Labels point at vectors inside the component, so whatever BuildGroup appends lands
// there directly.
struct GroupWidgets {
  const char* name;
  const char* title;
  int rows;
  Labels* position;
  Labels* names;
  Labels* grades;
};

// Appends one label per row to each vector, so these must be empty at the start for label k to
// belong to row k. Each row's callback keeps its own copy of `press` and k: the third core row
// calls press(2), which becomes OpenInformationPanel1(2).
template <class F>
void BuildGroup(fc::Node& parent, const GroupWidgets& g, F press) {
  fc::Node* group = kit.Box(parent, g.name, "column");
  kit.Text(*group, "title", g.title, 26);
  for (int k = 0; k < g.rows; ++k) {
    // The row is itself the button, with no caption; the row layout added next sets its three
    // texts side by side.
    fc::Node* row = kit.Button(*group, "row" + std::to_string(k), "", [press, k] { press(k); });
    row->AddComponent<fc::Layout>("row");
    g.position->push_back(kit.Text(*row, "position"));
    g.names->push_back(kit.Text(*row, "name"));
    g.grades->push_back(kit.Text(*row, "grade"));
  }
}

// Addresses of the component's pointer fields, which let one function fill the three numbered
// sets. Build fills this struct by position and the seven Text** share one type, so two swapped
// entries would still compile and show values under the wrong label.
struct DetailWidgets {
  fc::Node** panel;
  fc::Image** image;
  fc::Text **name, **grade, **position, **role, **trust, **interest, **value;
};

// The number n goes only into the panel's node name, e.g. "InformationPanel2"; which fields are
// filled depends on `d` alone.
template <class F>
void BuildDetail(fc::Node& parent, int n, const DetailWidgets& d, F open) {
  fc::Node* panel = kit.Panel(parent, "InformationPanel" + std::to_string(n), "column", fc::Color{1, 1, 0.92f, 1});
  *d.image = kit.Box(*panel, "characterImage", "column", 120)->AddComponent<fc::Image>("portrait/0");
  *d.name = kit.Text(*panel, "characterName");
  *d.grade = kit.Text(*panel, "characterGrade");
  *d.position = kit.Text(*panel, "characterPosition");
  *d.role = kit.Text(*panel, "characterTeamPosition");
  *d.trust = kit.Text(*panel, "characterTrustValueOfHeadCoach");
  *d.interest = kit.Text(*panel, "characterClubInterestValue");
  *d.value = kit.Text(*panel, "characterValue");
  kit.Button(*panel, "informationBtn", "球员信息", open);
  // The closing component sits on the panel it closes. Its target is set before the button that
  // uses it is made.
  auto* closer = panel->AddComponent<DetailedInformationInterface>();
  closer->closePanel = panel;
  kit.Button(*panel, "closeBtn", "关闭", [closer] { closer->ClosePanel(); });
  *d.panel = panel;
}

}  // namespace

// The button callbacks hold `ui` as a raw pointer. It belongs to the card, and the buttons are
// made under that same card.
void Build(fc::Node& parent) {
  fc::Node* card = kit.Panel(parent, "teamInformationPanel", "screen");
  auto* ui = card->AddComponent<TeamInformationInterface>();
  ui->teamInformationPanel = card;
  for (int k = 0; k < 16; ++k) ui->teamEmblems.push_back("emblem/" + std::to_string(k));
  ui->ranks = {"grade/S", "grade/A", "grade/B", "grade/C"};
  for (int k = 0; k < 20; ++k) ui->allCharacterImages.push_back("portrait/" + std::to_string(k));

  fc::Node* header = kit.Box(*card, "header", "row");
  ui->teamEmblem = kit.Box(*header, "teamEmblem", "column", 96)->AddComponent<fc::Image>("emblem/0");
  ui->teamName = kit.Text(*header, "teamName", "", 34);
  kit.Text(*header, "coachCaption", "主教练", 20);
  ui->coachName = kit.Text(*header, "coachName");
  ui->coachRank = kit.Box(*header, "coachRank", "column", 48)->AddComponent<fc::Image>("grade/A");
  ui->Lineup = kit.Text(*header, "Lineup");
  ui->coachStyle = kit.Text(*header, "coachStyle");
  kit.Button(*header, "addFriendBtn", "加好友", [ui] { ui->OpenAddFriendPanel(); });
  kit.Button(*header, "backBtn", "返回", [ui] { ui->BackBtn(); });

  fc::Node* groups = kit.Box(*card, "groups", "row");
  // The three groups make 3 + 8 + 7 = 18 rows. A press carries the index within its own group, so
  // the first key row is OpenInformationPanel2(0), not 3.
  BuildGroup(*groups, {"coreGroup", "核心", 3, &ui->coreTeamMemberPositionText, &ui->coreTeamMemberNameText,
                       &ui->coreTeamMemberGradeText},
             [ui](int k) { ui->OpenInformationPanel1(k); });
  BuildGroup(*groups, {"keyGroup", "主力", 8, &ui->keyTeamMemberPositionText, &ui->keyTeamMemberNameText,
                       &ui->keyTeamMemberGradeText},
             [ui](int k) { ui->OpenInformationPanel2(k); });
  BuildGroup(*groups, {"rotationGroup", "轮换", 7, &ui->rotationTeamMemberPositionText,
                       &ui->rotationTeamMemberNameText, &ui->rotationTeamMemberGradeText},
             [ui](int k) { ui->OpenInformationPanel3(k); });

  fc::Node* details = kit.Box(*card, "details", "row");
  // The entries follow the field order of DetailWidgets. Panels 1, 2 and 3 belong to the core, key
  // and rotation groups, matching the openers given to the rows above.
  BuildDetail(*details, 1, {&ui->InformationPanel1, &ui->characterImage1, &ui->characterName1, &ui->characterGrade1,
                            &ui->characterPosition1, &ui->characterTeamPosition1, &ui->characterTrustValueOfHeadCoach1,
                            &ui->characterClubInterestValue1, &ui->characterValue1},
              [ui] { ui->OpenTeamDetailedDataInformation1(); });
  BuildDetail(*details, 2, {&ui->InformationPanel2, &ui->characterImage2, &ui->characterName2, &ui->characterGrade2,
                            &ui->characterPosition2, &ui->characterTeamPosition2, &ui->characterTrustValueOfHeadCoach2,
                            &ui->characterClubInterestValue2, &ui->characterValue2},
              [ui] { ui->OpenTeamDetailedDataInformation2(); });
  BuildDetail(*details, 3, {&ui->InformationPanel3, &ui->characterImage3, &ui->characterName3, &ui->characterGrade3,
                            &ui->characterPosition3, &ui->characterTeamPosition3, &ui->characterTrustValueOfHeadCoach3,
                            &ui->characterClubInterestValue3, &ui->characterValue3},
              [ui] { ui->OpenTeamDetailedDataInformation3(); });

  fc::Node* friendPanel = kit.Panel(*card, "addFriendPanel", "popup");
  kit.Text(*friendPanel, "text", "好友功能暂未开放。", 24);
  kit.Closer(*friendPanel, "closeBtn", "关闭");
  ui->addFriendPanel = friendPanel;

  // The dialog is a child of the card, and its content comes from the information screen's own
  // builder.
  fc::Node* detail = kit.Panel(*card, "teamDetailedDataInformationPanel", "dialog");
  information_screen::BuildOtherMember(*detail);
  ui->teamDetailedDataInformationPanel = detail;
}

// A world that already has a player footballer is kept. A club counts as having no sheet when its
// key list is empty or starts with a negative entry.
void BuildDevScreenSet(fc::Node& root) {
  if (!LoadPlayer::playerCharacter) DevWorld::Build(2022, 1);
  // A world built directly has no match-day sheets yet: build them as the
  // club choice does.
  for (Team* team : CreateTeams::playerteams)
    if (team->keyTeamMember.empty() || team->keyTeamMember[0] < 0) team->CreateTeamPositioning(false);
  Build(root);
  // Build returns nothing, so the card is found by its node name, which must stay the one Build
  // gives it.
  fc::Node* card = root.FindChild("teamInformationPanel");
  fc::Node* main = kit.Box(root, "gameMainInterfacePanel", "screen");
  fc::Fill(*main);
  kit.Text(*main, "title", "主界面（开发用）：下一场比赛", 36);
  for (int side = 0; side < 2; ++side)
    kit.Button(*main, "teamBtn" + std::to_string(side), side == 0 ? "主队" : "客队", [main, card, side] {
      // The main screen's opener: only while fixtures are left this season.
      const Team* club = world::UserClub();
      // The counter runs from 0 to 29 during the season. At 30, or without a user club, there is
      // no next fixture and the press does nothing.
      if (!club || club->numberOfYouthTrainingCampCompetitions >= 30) return;
      // The side (0 home, 1 away) is stored before the card is shown, so that it is in place for
      // what runs on showing.
      GameMainInterface::teamIndex = side;
      card->Show();
      main->Hide();
    });
  // Set last because the main screen is built after the card.
  card->GetComponent<TeamInformationInterface>()->gameMainInterfacePanel = main;
}

}  // namespace team_information_screen
