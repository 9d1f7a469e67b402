#include "match_screens/WeeklySettlementScreen.h"

#include <string>
#include <vector>

#include "footballer/Character.h"
#include "match_screens/SeasonSettlementScreen.h"
#include "match_screens/WeeklySettlementInterface.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Layout.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "world/DevWorld.h"
#include "world/LoadPlayer.h"

namespace weekly_settlement_screen {
namespace {

const char* const kTalent[] = {"爆发力", "极限速度", "反应", "弹跳", "柔韧", "强壮", "平衡", "腿部力量", "耐力", "对抗"};
const char* const kMental[] = {"稳定性", "进攻意识", "防守意识", "传球意识", "态度"};
const char* const kPosition[] = {"第二位置", "第三位置"};
const char* const kMoney[] = {"合同周薪", "进球奖金", "助攻奖金", "防守奖金", "赛事奖金", "黄牌罚款", "红牌罚款",
                              "停赛罚款", "旷工罚款", "周边销售", "代言费", "投资回报", "其他收入"};
const char* const kMatchColumns[] = {"", "", "", "比分", "进球", "助攻", "黄牌", "红牌", "SHO", "PAS", "DEF", "PIR", "MVP"};

fc::Node* AddLayout(fc::Node& parent, const std::string& name, const std::string& kind) {
  fc::Node* node = parent.AddChild(name);
  node->AddComponent<fc::Layout>(kind);
  return node;
}

fc::Text* AddText(fc::Node& parent, const std::string& name, const std::string& text, int size = 20) {
  return parent.AddChild(name)->AddComponent<fc::Text>(text, size);
}

void BuildMatchLine(fc::Node& parent, const std::string& name, WeeklySettlementInterface::MatchLine& line) {
  fc::Node* row = AddLayout(parent, name, "row");
  line.team1NameText = AddText(*row, "team1NameText", "");
  line.team2NameText = AddText(*row, "team2NameText", "");
  fc::Node* picture = AddLayout(*row, "image", "stack");
  line.image = picture->AddComponent<fc::Image>("");
  fc::Text** texts[] = {&line.scoreText, &line.goalsText, &line.assistText, &line.yellowCardText, &line.redCardText,
                        &line.SHOText,   &line.PASText,   &line.DEFText,    &line.PIRText,        &line.MVPText};
  for (int i = 0; i < 10; ++i) {
    fc::Node* cell = AddLayout(*row, std::string("cell") + std::to_string(i), "column");
    AddText(*cell, "caption", kMatchColumns[i + 3], 16);
    *texts[i] = AddText(*cell, "value", "");
  }
}

void BuildGroup(fc::Node& parent, const std::string& name, const std::vector<std::string>& captions,
                WeeklySettlementInterface::AttributeRows& rows) {
  fc::Node* group = AddLayout(parent, name, "grid:4");
  for (size_t i = 0; i < captions.size(); ++i) {
    fc::Node* row = AddLayout(*group, "row" + std::to_string(i), "row");
    AddText(*row, "caption", captions[i]);
    rows.value.push_back(AddText(*row, "value", ""));
    rows.images.push_back(AddLayout(*row, "change", "stack")->AddComponent<fc::Image>(""));
    rows.text.push_back(AddText(*row, "changeText", ""));
  }
}

}  // namespace

fc::Node* Build(fc::Node& parent) {
  fc::Node* panel = AddLayout(parent, "weeklySettlementPanel", "dialog");
  panel->AddComponent<fc::Image>("", fc::Color{0.96f, 0.95f, 0.9f, 1});
  auto* ui = panel->AddComponent<WeeklySettlementInterface>();
  ui->mathSprites = {"mark/win", "mark/draw", "mark/defeat", "mark/none"};
  ui->addImage = "mark/up";
  ui->subImage = "mark/down";
  AddText(*panel, "title", "周结算", 32);
  fc::Node* matches = AddLayout(*panel, "matches", "column");
  BuildMatchLine(*matches, "math1", ui->math1);
  BuildMatchLine(*matches, "math2", ui->math2);
  fc::Node* attributes = AddLayout(*panel, "attributes", "column");
  BuildGroup(*attributes, "talent", {std::begin(kTalent), std::end(kTalent)}, ui->talent);
  BuildGroup(*attributes, "mental", {std::begin(kMental), std::end(kMental)}, ui->mental);
  std::vector<std::string> skills;
  for (int i = 0; i < 29; ++i)
    skills.push_back(LoadPlayer::playerCharacter ? LoadPlayer::playerCharacter->characterSkill.skillStr[i]
                                                 : "技能" + std::to_string(i + 1));
  BuildGroup(*attributes, "skill", skills, ui->skill);
  BuildGroup(*attributes, "position", {std::begin(kPosition), std::end(kPosition)}, ui->position);
  fc::Node* money = AddLayout(*panel, "money", "grid:2");
  for (int i = 0; i < 13; ++i) {
    fc::Node* row = AddLayout(*money, "money" + std::to_string(i), "row");
    AddText(*row, "caption", kMoney[i]);
    ui->moneyTexts[i] = AddText(*row, "value", "");
  }
  fc::Node* total = AddLayout(*panel, "weeklyIncome", "row");
  AddText(*total, "caption", "本周收入");
  ui->weeklyIncomeText = AddText(*total, "value", "", 24);
  fc::Node* btns = AddLayout(*panel, "btns", "row");
  fc::Node* save = btns->AddChild("SaveGameBtn");
  save->AddComponent<fc::Button>()->onClick.AddPersistentListener([ui] { ui->SaveGame(); });
  save->AddComponent<fc::Text>("保存游戏");
  fc::Node* close = btns->AddChild("CloseBtn");
  close->AddComponent<fc::Button>()->onClick.AddPersistentListener([ui] { ui->CloseWeeklySettlementPanel(); });
  close->AddComponent<fc::Text>("关闭");
  panel->SetActiveFlag(false);
  return panel;
}

void BuildDevScreenSet(fc::Node& root) {
  root.AddComponent<fc::Layout>("screen");
  if (!DevWorld::Root()) DevWorld::Build();
  // The weekly records with their snapshot, taken when the set starts.
  root.AddComponent<WeeklySettlementSystem>();
  fc::Node* panel = Build(root);
  panel->GetComponent<WeeklySettlementInterface>()->seasonSettlementPanel = season_settlement_screen::Build(root);
  fc::Node* open = root.AddChild("OpenWeeklySettlementBtn");
  open->AddComponent<fc::Button>()->onClick.AddPersistentListener([panel] { panel->Show(); });
  open->AddComponent<fc::Text>("打开周结算");
}

}  // namespace weekly_settlement_screen
