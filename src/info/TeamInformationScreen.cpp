#include "info/TeamInformationScreen.h"

#include <string>

#include "club/Team.h"
#include "footballer/Character.h"
#include "info/DetailedInformationInterface.h"
#include "info/InformationScreen.h"
#include "career/GameMainInterface.h"
#include "info/TeamInformationInterface.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Layout.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "world/CreateTeams.h"
#include "world/DevWorld.h"
#include "world/LoadPlayer.h"

namespace team_information_screen {
namespace {

using Labels = TeamInformationInterface::Labels;
const fc::Color kPaper{0.96f, 0.95f, 0.9f, 1};

fc::Node* AddLayout(fc::Node& parent, const std::string& name, const std::string& kind, int width = 0) {
  fc::Node* node = parent.AddChild(name);
  node->AddComponent<fc::Layout>(kind)->width = width;
  return node;
}

fc::Text* AddText(fc::Node& parent, const std::string& name, const std::string& text = "", int size = 22) {
  auto* label = parent.AddChild(name)->AddComponent<fc::Text>(text, size);
  label->color = fc::Color::Black();
  return label;
}

template <class F>
fc::Node* AddButton(fc::Node& parent, const std::string& name, const std::string& label, F onClick) {
  fc::Node* node = parent.AddChild(name);
  node->AddComponent<fc::Button>()->onClick.AddPersistentListener(onClick);
  if (!label.empty()) node->AddComponent<fc::Text>(label, 22);
  return node;
}

fc::Node* Hidden(fc::Node* node) {
  node->SetActiveFlag(false);
  return node;
}

struct GroupWidgets {
  const char* name;
  const char* title;
  int rows;
  Labels* position;
  Labels* names;
  Labels* grades;
};

template <class F>
void BuildGroup(fc::Node& parent, const GroupWidgets& g, F press) {
  fc::Node* group = AddLayout(parent, g.name, "column");
  AddText(*group, "title", g.title, 26);
  for (int k = 0; k < g.rows; ++k) {
    fc::Node* row = AddButton(*group, "row" + std::to_string(k), "", [press, k] { press(k); });
    row->AddComponent<fc::Layout>("row");
    g.position->push_back(AddText(*row, "position"));
    g.names->push_back(AddText(*row, "name"));
    g.grades->push_back(AddText(*row, "grade"));
  }
}

struct DetailWidgets {
  fc::Node** panel;
  fc::Image** image;
  fc::Text **name, **grade, **position, **role, **trust, **interest, **value;
};

template <class F>
void BuildDetail(fc::Node& parent, int n, const DetailWidgets& d, F open) {
  fc::Node* panel = Hidden(AddLayout(parent, "InformationPanel" + std::to_string(n), "column"));
  panel->AddComponent<fc::Image>("", fc::Color{1, 1, 0.92f, 1});
  *d.image = AddLayout(*panel, "characterImage", "column", 120)->AddComponent<fc::Image>("portrait/0");
  *d.name = AddText(*panel, "characterName");
  *d.grade = AddText(*panel, "characterGrade");
  *d.position = AddText(*panel, "characterPosition");
  *d.role = AddText(*panel, "characterTeamPosition");
  *d.trust = AddText(*panel, "characterTrustValueOfHeadCoach");
  *d.interest = AddText(*panel, "characterClubInterestValue");
  *d.value = AddText(*panel, "characterValue");
  AddButton(*panel, "informationBtn", "球员信息", open);
  auto* closer = panel->AddComponent<DetailedInformationInterface>();
  closer->closePanel = panel;
  AddButton(*panel, "closeBtn", "关闭", [closer] { closer->ClosePanel(); });
  *d.panel = panel;
}

}  // namespace

void Build(fc::Node& parent) {
  fc::Node* card = Hidden(AddLayout(parent, "teamInformationPanel", "screen"));
  card->AddComponent<fc::Image>("", kPaper);
  auto* ui = card->AddComponent<TeamInformationInterface>();
  ui->teamInformationPanel = card;
  for (int k = 0; k < 16; ++k) ui->teamEmblems.push_back("emblem/" + std::to_string(k));
  ui->ranks = {"grade/S", "grade/A", "grade/B", "grade/C"};
  for (int k = 0; k < 20; ++k) ui->allCharacterImages.push_back("portrait/" + std::to_string(k));

  fc::Node* header = AddLayout(*card, "header", "row");
  ui->teamEmblem = AddLayout(*header, "teamEmblem", "column", 96)->AddComponent<fc::Image>("emblem/0");
  ui->teamName = AddText(*header, "teamName", "", 34);
  AddText(*header, "coachCaption", "主教练", 20);
  ui->coachName = AddText(*header, "coachName");
  ui->coachRank = AddLayout(*header, "coachRank", "column", 48)->AddComponent<fc::Image>("grade/A");
  ui->Lineup = AddText(*header, "Lineup");
  ui->coachStyle = AddText(*header, "coachStyle");
  AddButton(*header, "addFriendBtn", "加好友", [ui] { ui->OpenAddFriendPanel(); });
  AddButton(*header, "backBtn", "返回", [ui] { ui->BackBtn(); });

  fc::Node* groups = AddLayout(*card, "groups", "row");
  BuildGroup(*groups, {"coreGroup", "核心", 3, &ui->coreTeamMemberPositionText, &ui->coreTeamMemberNameText,
                       &ui->coreTeamMemberGradeText},
             [ui](int k) { ui->OpenInformationPanel1(k); });
  BuildGroup(*groups, {"keyGroup", "主力", 8, &ui->keyTeamMemberPositionText, &ui->keyTeamMemberNameText,
                       &ui->keyTeamMemberGradeText},
             [ui](int k) { ui->OpenInformationPanel2(k); });
  BuildGroup(*groups, {"rotationGroup", "轮换", 7, &ui->rotationTeamMemberPositionText,
                       &ui->rotationTeamMemberNameText, &ui->rotationTeamMemberGradeText},
             [ui](int k) { ui->OpenInformationPanel3(k); });

  fc::Node* details = AddLayout(*card, "details", "row");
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

  fc::Node* friendPanel = Hidden(AddLayout(*card, "addFriendPanel", "popup"));
  friendPanel->AddComponent<fc::Image>("", kPaper);
  AddText(*friendPanel, "text", "好友功能暂未开放。", 24);
  AddButton(*friendPanel, "closeBtn", "关闭", [friendPanel] { friendPanel->Hide(); });
  ui->addFriendPanel = friendPanel;

  fc::Node* detail = Hidden(AddLayout(*card, "teamDetailedDataInformationPanel", "dialog"));
  detail->AddComponent<fc::Image>("", kPaper);
  information_screen::BuildOtherMember(*detail);
  ui->teamDetailedDataInformationPanel = detail;
}

void BuildDevScreenSet(fc::Node& root) {
  if (!LoadPlayer::playerCharacter) DevWorld::Build(2022, 1);
  // A world built directly has no match-day sheets yet: build them as the
  // club choice does.
  for (Team* team : CreateTeams::playerteams)
    if (team->keyTeamMember.empty() || team->keyTeamMember[0] < 0) team->CreateTeamPositioning(false);
  Build(root);
  fc::Node* card = root.FindChild("teamInformationPanel");
  fc::Node* main = AddLayout(root, "gameMainInterfacePanel", "screen");
  main->AddComponent<fc::Image>("", kPaper);
  AddText(*main, "title", "主界面（开发用）：下一场比赛", 36);
  for (int side = 0; side < 2; ++side)
    AddButton(*main, "teamBtn" + std::to_string(side), side == 0 ? "主队" : "客队", [main, card, side] {
      // The main screen's opener: only while fixtures are left this season.
      const Character* user = LoadPlayer::playerCharacter;
      const int club = user ? user->youthTrainingCampTeamNumber - 1 : -1;
      if (club < 0 || club >= static_cast<int>(CreateTeams::playerteams.size())) return;
      if (CreateTeams::playerteams[club]->numberOfYouthTrainingCampCompetitions >= 30) return;
      GameMainInterface::teamIndex = side;
      card->Show();
      main->Hide();
    });
  card->GetComponent<TeamInformationInterface>()->gameMainInterfacePanel = main;
}

}  // namespace team_information_screen
