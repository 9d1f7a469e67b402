/*
 * Builds the weekly settlement dialog and binds its widgets to the WeeklySettlementInterface
 * component on the same panel. Build creates the match lines, attribute groups and money fields,
 * storing each widget's pointer in the component, whose code can then write texts and sprites by
 * index. Captions are fixed here while values start empty, so caption order and component order
 * must agree. BuildDevScreenSet supplies a world, the weekly records and the season settlement
 * panel around it.
 */
#include "match_screens/WeeklySettlementScreen.h"

#include <string>
#include <vector>

#include "footballer/Character.h"
#include "footballer/Skill.h"
#include "match_screens/SeasonSettlementScreen.h"
#include "match_screens/WeeklySettlementInterface.h"
#include "platform/Image.h"
#include "platform/Layout.h"
#include "platform/Node.h"
#include "platform/ScreenKit.h"
#include "platform/Text.h"
#include "slot_screens/ScreenParts.h"
#include "world/DevWorld.h"
#include "game/LoadPlayer.h"

namespace weekly_settlement_screen {
namespace {

const fc::Kit kit = fc::Kit().TextSize(20);

// A caption's position is its row index in AttributeRows, so inserting or reordering one shifts
// which value appears beside it.
const char* const kTalent[] = {"爆发力", "极限速度", "反应", "弹跳", "柔韧", "强壮", "平衡", "腿部力量", "耐力", "对抗"};
const char* const kMental[] = {"稳定性", "进攻意识", "防守意识", "传球意识", "态度"};
const char* const kPosition[] = {"第二位置", "第三位置"};
const char* const kMoney[] = {"合同周薪", "进球奖金", "助攻奖金", "防守奖金", "赛事奖金", "黄牌罚款", "红牌罚款",
                              "停赛罚款", "旷工罚款", "周边销售", "代言费", "投资回报", "其他收入"};
// One entry for each widget of a match line; the three blanks stand for the two team names and the
// picture, which get no caption.
const char* const kMatchColumns[] = {"", "", "", "比分", "进球", "助攻", "黄牌", "红牌", "SHO", "PAS", "DEF", "PIR", "MVP"};

// Fills one MatchLine in place. The line must outlive the call at a fixed address only while it is
// being bound; the widgets themselves belong to the tree under parent.
void BuildMatchLine(fc::Node& parent, const std::string& name, WeeklySettlementInterface::MatchLine& line) {
  fc::Node* row = kit.Box(parent, name, "row");
  line.team1NameText = kit.Text(*row, "team1NameText", "");
  line.team2NameText = kit.Text(*row, "team2NameText", "");
  fc::Node* picture = kit.Box(*row, "image", "stack");
  line.image = picture->AddComponent<fc::Image>("");
  // Pointers to the members let one loop assign them all. Their order must follow kMatchColumns
  // from index 3 on: i = 0 pairs scoreText with 比分, i = 9 pairs MVPText with MVP.
  fc::Text** texts[] = {&line.scoreText, &line.goalsText, &line.assistText, &line.yellowCardText, &line.redCardText,
                        &line.SHOText,   &line.PASText,   &line.DEFText,    &line.PIRText,        &line.MVPText};
  for (int i = 0; i < 10; ++i) {
    fc::Node* cell = kit.Box(*row, std::string("cell") + std::to_string(i), "column");
    kit.Text(*cell, "caption", kMatchColumns[i + 3], 16);
    *texts[i] = kit.Text(*cell, "value", "");
  }
}

// Appends one value text, change image and change text per caption, so the three vectors stay
// equally long and index i means the same row in each. A second call on the same rows would append
// after the first set.
void BuildGroup(fc::Node& parent, const std::string& name, const std::vector<std::string>& captions,
                WeeklySettlementInterface::AttributeRows& rows) {
  fc::Node* group = kit.Box(parent, name, "grid:4");
  for (size_t i = 0; i < captions.size(); ++i) {
    rows.value.push_back(kit.Field(*group, "row" + std::to_string(i), captions[i]));
    // Field hands back only the value text, so the row is reached through its node's parent; the
    // change mark and text then sit beside the value.
    fc::Node* row = rows.value.back()->node()->parent();
    rows.images.push_back(kit.Box(*row, "change", "stack")->AddComponent<fc::Image>(""));
    rows.text.push_back(kit.Text(*row, "changeText", ""));
  }
}

}  // namespace

fc::Node* Build(fc::Node& parent) {
  fc::Node* panel = kit.Panel(parent, "weeklySettlementPanel", "dialog");
  auto* ui = panel->AddComponent<WeeklySettlementInterface>();
  // The order is fixed by the array's meaning: win, draw, defeat, no match.
  ui->mathSprites = {"mark/win", "mark/draw", "mark/defeat", "mark/none"};
  ui->addImage = "mark/up";
  ui->subImage = "mark/down";
  kit.Text(*panel, "title", "周结算", 32);
  fc::Node* matches = kit.Box(*panel, "matches", "column");
  BuildMatchLine(*matches, "math1", ui->math1);
  BuildMatchLine(*matches, "math2", ui->math2);
  fc::Node* attributes = kit.Box(*panel, "attributes", "column");
  BuildGroup(*attributes, "talent", {std::begin(kTalent), std::end(kTalent)}, ui->talent);
  BuildGroup(*attributes, "mental", {std::begin(kMental), std::end(kMental)}, ui->mental);
  // The skill rows follow Skill::Names() in number and order, unlike the other groups, whose
  // captions are listed above.
  const auto& names = Skill::Names();
  BuildGroup(*attributes, "skill", {names.begin(), names.end()}, ui->skill);
  BuildGroup(*attributes, "position", {std::begin(kPosition), std::end(kPosition)}, ui->position);
  fc::Node* money = kit.Box(*panel, "money", "grid:2");
  // The bound 13 must match both kMoney and moneyTexts; a new income line has to be added to all
  // three.
  for (int i = 0; i < 13; ++i) {
    ui->moneyTexts[i] = kit.Field(*money, "money" + std::to_string(i), kMoney[i]);
  }
  ui->weeklyIncomeText = kit.Field(*panel, "weeklyIncome", "本周收入", "value", 24);
  fc::Node* btns = kit.Box(*panel, "btns", "row");
  kit.Button(*btns, "SaveGameBtn", "保存游戏", [ui] { ui->SaveGame(); });
  kit.Button(*btns, "CloseBtn", "关闭", [ui] { ui->CloseWeeklySettlementPanel(); });
  ui->messagePanel = screen_parts::MessagePanel(*panel, "MessagePanel");
  return panel;
}

void BuildDevScreenSet(fc::Node& root) {
  root.AddComponent<fc::Layout>("screen");
  // An existing world is kept, so opening this set does not replace one already built.
  if (!DevWorld::Root()) DevWorld::Build();
  // The weekly records with their snapshot, taken when the set starts.
  root.AddComponent<WeeklySettlementSystem>();
  fc::Node* panel = Build(root);
  // Build leaves seasonSettlementPanel null, so whoever builds this screen has to link it, as is
  // done here.
  panel->GetComponent<WeeklySettlementInterface>()->seasonSettlementPanel = season_settlement_screen::Build(root);
  kit.Button(root, "OpenWeeklySettlementBtn", "打开周结算", [panel] { panel->Show(); });
}

}  // namespace weekly_settlement_screen
