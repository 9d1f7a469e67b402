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
#include "platform/ScrollView.h"
#include "platform/Text.h"
#include "world/CreateTeams.h"
#include "world/DevWorld.h"
#include "world/LoadPlayer.h"

namespace competition_panel_screen {
namespace {

constexpr int kLineupRows = 11;
constexpr int kRotationRows = 7;

fc::Node* AddLayout(fc::Node& parent, const std::string& name, const std::string& kind, int width = 0,
                    int height = 0) {
  fc::Node* node = parent.AddChild(name);
  auto* layout = node->AddComponent<fc::Layout>(kind);
  layout->width = width;
  layout->height = height;
  return node;
}

fc::Text* AddText(fc::Node& parent, const std::string& name, const std::string& text, int size = 24) {
  return parent.AddChild(name)->AddComponent<fc::Text>(text, size);
}

template <class F>
fc::Node* AddButton(fc::Node& parent, const std::string& name, const std::string& label, F onClick) {
  fc::Node* node = parent.AddChild(name);
  node->AddComponent<fc::Button>()->onClick.AddPersistentListener(onClick);
  node->AddComponent<fc::Text>(label);
  return node;
}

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
  fc::Node* group = AddLayout(parent, name, "column");
  for (int p = 0; p < rows; ++p) {
    fc::Node* row = AddLayout(*group, "member" + std::to_string(p), "row");
    auto* button = row->AddComponent<fc::Button>();
    button->interactable = false;
    button->onClick.AddPersistentListener([press, p] { press(p); });
    lineup.buttons.push_back(button);
    lineup.backgrounds.push_back(row->AddComponent<fc::Image>("", fc::Color::Clear()));
    fc::Node* picture = AddLayout(*row, "positionImage", "stack", 40, 28);
    lineup.positionImages.push_back(picture->AddComponent<fc::Image>("", fc::Color::Clear()));
    lineup.nameTexts.push_back(AddText(*row, "nameText", "", 20));
    lineup.iconHolders.push_back(AddLayout(*row, "membericon", "row"));
  }
}

// A caption and its value text in a row.
fc::Text* AddFigure(fc::Node& parent, const std::string& name, const std::string& caption) {
  fc::Node* row = AddLayout(parent, name, "row");
  AddText(*row, "caption", caption, 20);
  return AddText(*row, "value", "", 20);
}

void BuildTeamData(fc::Node& parent, const std::string& name, CompetitionPanelInterface::TeamData& d) {
  fc::Node* box = AddLayout(parent, name, "column");
  d.ballControlRateText = AddFigure(*box, "ballControlRate", "控球率");
  d.shootText = AddFigure(*box, "shoot", "射门");
  d.passText = AddFigure(*box, "pass", "传球");
  d.defendText = AddFigure(*box, "defend", "防守");
  d.foulText = AddFigure(*box, "foul", "犯规");
  d.yellowCardText = AddFigure(*box, "yellowCard", "黄牌");
  d.redCardText = AddFigure(*box, "redCard", "红牌");
  d.mistakesText = AddFigure(*box, "mistakes", "失误");
  d.penaltyText = AddFigure(*box, "penalty", "点球");
  d.cornerText = AddFigure(*box, "corner", "角球");
}

void BuildMemberData(fc::Node& parent, CompetitionPanelInterface::MemberData& d) {
  fc::Node* box = AddLayout(parent, "memberData", "column");
  d.memberDataNameText = AddText(*box, "memberDataNameText", "", 28);
  d.memberDataGoalsText = AddFigure(*box, "memberDataGoals", "进球");
  d.memberDatAssistText = AddFigure(*box, "memberDatAssist", "助攻");
  d.memberDataShootText = AddFigure(*box, "memberDataShoot", "射门");
  d.memberDataShootsOnTargetText = AddFigure(*box, "memberDataShootsOnTarget", "射正");
  d.memberDataPassText = AddFigure(*box, "memberDataPass", "传球");
  d.memberDataMistakesText = AddFigure(*box, "memberDataMistakes", "失误");
  d.memberDataDefendText = AddFigure(*box, "memberDataDefend", "防守");
  d.memberDataFoulText = AddFigure(*box, "memberDataFoul", "犯规");
  d.memberDataSaveText = AddFigure(*box, "memberDataSave", "扑救");
  d.memberDataOffsideText = AddFigure(*box, "memberDataOffside", "越位");
  d.memberDataYellowCardText = AddFigure(*box, "memberDataYellowCard", "黄牌");
  d.memberDataRedCardText = AddFigure(*box, "memberDataRedCard", "红牌");
  d.memberDataCreatingPenaltyText = AddFigure(*box, "memberDataCreatingPenalty", "制造点球");
  d.memberDataIsStartLineupText = AddFigure(*box, "memberDataIsStartLineup", "首发");
  d.memberDataPlayingTimeText = AddFigure(*box, "memberDataPlayingTime", "出场时间");
  d.memberDataScoreText = AddFigure(*box, "memberDataScore", "评分");
  d.memberDataIsMVPText = AddFigure(*box, "memberDataIsMVP", "MVP");
  d.memberDataIsInjuryText = AddFigure(*box, "memberDataIsInjury", "受伤");
  d.memberDataIncomeText = AddFigure(*box, "memberDataIncome", "收获");
}

}  // namespace

fc::Node* Build(fc::Node& parent) {
  fc::Node* panel = AddLayout(parent, "CompetitionPanel", "screen");
  panel->AddComponent<fc::Image>("bg/pitch", fc::Color{0.93f, 0.96f, 0.92f, 1});
  auto* ui = panel->AddComponent<CompetitionPanelInterface>();
  const auto& codes = Position::Codes();
  for (size_t k = 0; k < codes.size(); ++k) ui->positionImages[k] = "position/" + codes[k].substr(0, 2);

  fc::Node* score = AddLayout(*panel, "scoreBoard", "row");
  ui->competitionTeam1GoalsImage =
      AddLayout(*score, "competitionTeam1GoalsImage", "stack", 28, 28)->AddComponent<fc::Image>("icon/star", fc::Color::Clear());
  ui->competitionTeam1GoalsText = AddText(*score, "competitionTeam1GoalsText", "0", 40);
  ui->gameCompetitionTimeText = AddText(*score, "gameCompetitionTimeText", "00:00", 32);
  ui->competitionTeam2GoalsText = AddText(*score, "competitionTeam2GoalsText", "0", 40);
  ui->competitionTeam2GoalsImage =
      AddLayout(*score, "competitionTeam2GoalsImage", "stack", 28, 28)->AddComponent<fc::Image>("icon/star", fc::Color::Clear());

  fc::Node* field = AddLayout(*panel, "field", "row");
  fc::Node* side1 = AddLayout(*field, "team1", "column");
  BuildLineup(*side1, "competitionTeam1StartLineup", kLineupRows, ui->competitionTeam1StartLineup,
              [ui](int i) { ui->GetTeam1StartLineupMemberInformation(i); });
  BuildLineup(*side1, "competitionTeam1Rotation", kRotationRows, ui->competitionTeam1Rotation,
              [ui](int i) { ui->GetTeam1RotationMemberInformation(i); });

  fc::Node* pages = AddLayout(*field, "pages", "column");
  fc::Node* live = AddLayout(*pages, "competitionPage", "column");
  fc::Node* scroll = AddLayout(*live, "competitionTextScroll", "column", 900, 600);
  scroll->AddComponent<fc::ScrollView>();
  ui->competitionTextContet = AddLayout(*scroll, "competitionTextContet", "column");
  fc::Node* stats = AddLayout(*pages, "statisticsPage", "row");
  BuildTeamData(*stats, "team1Data", ui->team1Data);
  BuildTeamData(*stats, "team2Data", ui->team2Data);
  fc::Node* member = AddLayout(*pages, "memberPage", "column");
  BuildMemberData(*member, ui->memberData);
  ui->competitionPanelAllPanel = {live, stats, member};

  fc::Node* side2 = AddLayout(*field, "team2", "column");
  BuildLineup(*side2, "competitionTeam2StartLineup", kLineupRows, ui->competitionTeam2StartLineup,
              [ui](int i) { ui->GetTeam2StartLineupMemberInformation(i); });
  BuildLineup(*side2, "competitionTeam2Rotation", kRotationRows, ui->competitionTeam2Rotation,
              [ui](int i) { ui->GetTeam2RotationMemberInformation(i); });

  fc::Node* btns = AddLayout(*panel, "btns", "row");
  ui->btns.push_back(AddButton(*btns, "QuickSimulationBtn", "快速模拟", [ui] { ui->QuickSimulationBtn(); }));
  fc::Node* next = AddButton(*btns, "ContinueBtn", "比赛统计", [ui] { ui->CompetitionContinue(); });
  ui->btns.push_back(next);
  ui->continueBtn = next->GetComponent<fc::Button>();
  ui->continueBtnImage = next->AddComponent<fc::Image>("", fc::Color::Grey());
  ui->btns.push_back(AddButton(*btns, "GetTeamInformation", "球队数据", [ui] { ui->GetTeamInformation(); }));
  ui->btns.push_back(AddButton(*btns, "GetPlayerInformation", "我的数据", [ui] { ui->GetPlayerInformation(); }));
  ui->btns.push_back(AddButton(*btns, "BackBtn", "返回", [ui] { ui->BackBtn(); }));

  ui->textPrefabs = fc::NodeTemplate("competitionText", [](fc::Node& row) {
    row.AddComponent<fc::Layout>("row");
    AddText(row, "timeText", "", 20);
    AddText(row, "text", "", 20);
  });
  ui->goalsImagePrefabs = IconTemplate("goalsIcon", "icon/ball");
  ui->assistImagePrefabs = IconTemplate("assistIcon", "icon/A");
  ui->yellowCardImagePrefabs = IconTemplate("yellowCardIcon", "mark/yellow-card");
  ui->redCardImagePrefabs = IconTemplate("redCardIcon", "mark/red-card");
  ui->injuryImagePrefabs = IconTemplate("injuryIcon", "mark/injury");
  ui->onFieldImagePrefabs = IconTemplate("onFieldIcon", "mark/on");
  ui->offFieldImagePrefabs = IconTemplate("offFieldIcon", "mark/off");
  ui->CompetitionPanel = panel;
  panel->SetActiveFlag(false);
  return panel;
}

void MakeSampleMatch(int home, int away) {
  auto& teams = CreateTeams::playerteams;
  int count = static_cast<int>(teams.size());
  if (home < 0 || home >= count || away < 0 || away >= count) return;

  CompetitionSystem::CompetitionInformation record;
  record.team1 = home + 1;
  record.team2 = away + 1;
  record.firstHalf = record.secondHalf = 45;
  record.firstHalfAllowance = 2;
  record.secondHalfAllowance = 4;
  int length = 96;
  for (int side = 1; side <= 2; ++side) {
    Team& team = *teams[side == 1 ? home : away];
    auto& members = side == 1 ? record.team1Members : record.team2Members;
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
    if (starters.size() < 4 || bench.empty()) continue;
    int off = starters[1], on = bench[0];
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
  CompetitionSystem::competitionInformation.assign(8, {});
  CompetitionSystem::competitionInformation[0] = record;
}

void BuildDevScreenSet(fc::Node& root) {
  root.AddComponent<fc::Layout>("screen");
  if (!DevWorld::Root()) DevWorld::Build();
  auto& teams = CreateTeams::playerteams;
  int home = LoadPlayer::playerCharacter ? LoadPlayer::playerCharacter->youthTrainingCampTeamNumber - 1 : 0;
  if (home < 0 || home >= static_cast<int>(teams.size())) home = 0;
  int away = (home + 1) % static_cast<int>(teams.size());
  CompetitionInterface::team1Index = home;
  CompetitionInterface::team2Index = away;
  teams[home]->CreateTeamPositioning(false);
  teams[away]->CreateTeamPositioning(false);
  MakeSampleMatch(home, away);
  Build(root)->SetActiveFlag(true);
}

}  // namespace competition_panel_screen
