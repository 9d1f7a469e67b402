#include "career/MainScreen.h"

#include <string>

#include "calendar/GameDate.h"
#include "career/GameMainInterface.h"
#include "career/HotNews.h"
#include "career/HotNewsInterface.h"
#include "loop/ContinueBtn.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Layout.h"
#include "platform/Node.h"
#include "platform/NodeTemplate.h"
#include "platform/ScrollView.h"
#include "platform/Text.h"
#include "world/DevWorld.h"
#include "world/LoadPlayer.h"

namespace main_screen {
namespace {

constexpr int kPortraits = 20;
constexpr int kTickerWidth = 2400;
const char* const kGrades[] = {"S", "A", "B", "C", "D", "E"};
const char* const kSlotMarks[] = {"日", "夜", "深"};  // the slots 白天, 夜晚, 深夜

fc::Node* AddLayout(fc::Node& parent, const std::string& name, const std::string& kind, int width = 0,
                    int height = 0) {
  fc::Node* node = parent.AddChild(name);
  auto* layout = node->AddComponent<fc::Layout>(kind);
  layout->width = width;
  layout->height = height;
  return node;
}

void AddBackground(fc::Node& node) { node.AddComponent<fc::Image>("", fc::Color{0.96f, 0.95f, 0.9f, 1}); }

fc::Text* AddText(fc::Node& parent, const std::string& name, const std::string& text = "", int size = 26) {
  return parent.AddChild(name)->AddComponent<fc::Text>(text, size);
}

// A caption and its value text side by side; returns the value.
fc::Text* AddField(fc::Node& parent, const std::string& name, const std::string& caption) {
  fc::Node* row = AddLayout(parent, name + "Row", "row");
  AddText(*row, "caption", caption, 22);
  return AddText(*row, name);
}

// A picture of a fixed size: a sized stack whose one child draws the sprite.
fc::Image* AddPicture(fc::Node& parent, const std::string& name, const std::string& sprite, int size = 64) {
  fc::Node* node = AddLayout(parent, name, "stack", size, size);
  return node->AddChild("sprite")->AddComponent<fc::Image>(sprite);
}

template <class F>
fc::Node* AddButton(fc::Node& parent, const std::string& name, const std::string& label, F onClick) {
  fc::Node* node = parent.AddChild(name);
  node->AddComponent<fc::Button>()->onClick.AddPersistentListener(onClick);
  if (!label.empty()) node->AddComponent<fc::Text>(label);
  return node;
}

void FillSprites(GameMainInterface& ui) {
  for (int slot = 0; slot < 3; ++slot) {
    ui.currentTimeSprite[slot] = std::string("icon/") + kSlotMarks[slot];
    ui.defaulttimeSprite[slot] = std::string("grade/") + kSlotMarks[slot];
  }
  for (int i = 0; i < 6; ++i) ui.teamGrades[i] = ui.stateGrades[i] = std::string("grade/") + kGrades[i];
  for (int i = 0; i < kPortraits; ++i) ui.allCharacterImages.push_back("portrait/" + std::to_string(i));
}

void BuildCard(fc::Node& panel, GameMainInterface& ui) {
  fc::Node* card = AddLayout(panel, "characterCard", "column");
  fc::Node* head = AddLayout(*card, "head", "row");
  ui.characterImage = AddPicture(*head, "characterImage", "portrait/0", 96);
  fc::Node* names = AddLayout(*head, "names", "column");
  ui.nameText = AddText(*names, "nameText", "", 32);
  ui.teamNameText = AddText(*names, "teamNameText");
  ui.teamPositionText = AddText(*names, "teamPositionText");
  ui.stateGrade = AddPicture(*head, "stateGrade", "grade/C", 48);
  fc::Node* suspension = AddLayout(*head, "suspensionImage", "stack", 48, 48);
  suspension->AddChild("sprite")->AddComponent<fc::Image>("icon/停");
  suspension->SetActiveFlag(false);
  ui.suspensionImage = suspension;
  ui.moneyText = AddField(*card, "moneyText", "资金");
  ui.staminaText = AddField(*card, "staminaText", "体力");
  ui.characterGradeText = AddField(*card, "characterGradeText", "评分");
  ui.trustValueOfHeadCoachText = AddField(*card, "trustValueOfHeadCoachText", "主教练信任");
  ui.areaText = AddField(*card, "areaText", "地区");
  ui.ageText = AddField(*card, "ageText", "年龄");
  ui.isInjuryText = AddField(*card, "isInjuryText", "状态");
  ui.characterFansNumberText = AddField(*card, "characterFansNumberText", "球迷");
  ui.characterReputationText = AddField(*card, "characterReputationText", "声望");
  ui.characterValueText = AddField(*card, "characterValueText", "身价");
  ui.characterSocialStatus = AddField(*card, "characterSocialStatus", "社会地位");
}

void BuildDateAndSlots(fc::Node& bar, GameMainInterface& ui) {
  ui.gameDateText = AddText(bar, "gameDateText", "", 32);
  fc::Image** images[] = {&ui.time1Image, &ui.time2Image, &ui.time3Image};
  fc::Text** texts[] = {&ui.time1Text, &ui.time2Text, &ui.time3Text};
  for (int slot = 0; slot < 3; ++slot) {
    fc::Node* cell = AddLayout(bar, "time" + std::to_string(slot + 1), "column");
    *images[slot] = AddPicture(*cell, "time" + std::to_string(slot + 1) + "Image", ui.defaulttimeSprite[slot], 48);
    *texts[slot] = AddText(*cell, "time" + std::to_string(slot + 1) + "Text", "", 22);
  }
}

void BuildClubCard(fc::Node& parent, GameMainInterface& ui, int side) {
  const std::string team = "team" + std::to_string(side);
  fc::Node* card = AddButton(parent, team + "Card", "", [&ui, side] { ui.OpenTeamInformationPanel(side - 1); });
  card->AddComponent<fc::Layout>("column");
  const bool home = side == 1;
  (home ? ui.team1Rank : ui.team2Rank) = AddPicture(*card, team + "Rank", "grade/C", 48);
  (home ? ui.team1Name : ui.team2Name) = AddText(*card, team + "Name", "", 28);
  (home ? ui.team1CoachName : ui.team2CoachName) = AddField(*card, team + "CoachName", "主教练");
  (home ? ui.team1Lineup : ui.team2Lineup) = AddField(*card, team + "Lineup", "阵型");
  (home ? ui.team1Popularity : ui.team2Popularity) = AddField(*card, team + "Popularity", "人气");
  (home ? ui.team1NumberOfFans : ui.team2NumberOfFans) = AddField(*card, team + "NumberOfFans", "球迷");
  (home ? ui.team1CoachOffend : ui.team2CoachOffend) = AddField(*card, team + "CoachOffend", "进攻");
  (home ? ui.team1CoachControl : ui.team2CoachControl) = AddField(*card, team + "CoachControl", "控制");
  (home ? ui.team1CoachDffend : ui.team2CoachDffend) = AddField(*card, team + "CoachDffend", "防守");
}

void BuildNextMatch(fc::Node& panel, GameMainInterface& ui) {
  fc::Node* match = AddLayout(panel, "nextMatch", "column");
  fc::Node* title = AddLayout(*match, "title", "row");
  ui.nextMatchName = AddText(*title, "nextMatchName", "", 28);
  ui.nextMatchDate = AddText(*title, "nextMatchDate", "", 28);
  fc::Node* cards = AddLayout(*match, "cards", "row");
  BuildClubCard(*cards, ui, 1);
  AddText(*cards, "versus", "VS", 36);
  BuildClubCard(*cards, ui, 2);
  fc::Node* stadium = AddLayout(*match, "stadium", "row");
  ui.StadiumCapacity = AddField(*stadium, "StadiumCapacity", "球场容量");
  ui.OccupancyRate = AddField(*stadium, "OccupancyRate", "上座率");
}

void BuildHeadlines(fc::Node& panel, GameMainInterface& ui) {
  fc::Node* block = AddButton(panel, "hotNews", "", [&ui] { ui.OpenHotNewsPanel(); });
  block->AddComponent<fc::Layout>("column");
  auto* headlines = block->AddComponent<HotNews>();
  AddText(*block, "title", "热点新闻", 28);
  for (int i = 0; i < HotNews::kHeadlines; ++i) headlines->news.push_back(AddText(*block, "news" + std::to_string(i), "", 22));
}

void BuildTicker(fc::Node& panel, GameMainInterface& ui) {
  fc::Node* bar = AddLayout(panel, "tickerBar", "row", 1100, 40);
  fc::Node* ticker = AddLayout(*bar, "competitionInfromationText", "row", kTickerWidth, 40);
  ui.competitionInfromationLayout = ticker->GetComponent<fc::Layout>();
  ui.competitionInfromationText = ticker->AddComponent<fc::Text>("", 22);
}

void BuildButtons(fc::Node& panel, GameMainInterface& ui) {
  fc::Node* bar = AddLayout(panel, "buttons", "row");
  AddButton(*bar, "hotNewsBtn", "新闻", [&ui] { ui.OpenHotNewsPanel(); })->AddComponent<fc::Image>("icon/news");
  fc::Node* mail = AddButton(*bar, "mailBtn", "邮件", [&ui] { ui.OpenMailPanel(); });
  mail->AddComponent<fc::Image>("icon/mail");
  ui.mailIamge = AddPicture(*mail, "mailIamge", "icon/!", 32);
  ui.mailText = AddText(*mail, "mailText", "", 20);
  AddButton(*bar, "mapBtn", "地图", [&ui] { ui.OpenMapPanel(); });
  AddButton(*bar, "clubBtn", "俱乐部", [&ui] { ui.OpenClubPanel(); });
  AddButton(*bar, "gameCalendarBtn", "日历", [&ui] { ui.OpenGameCalendarPanel(); })->AddComponent<fc::Image>("icon/calendar");
  AddButton(*bar, "setScheduleBtn", "每周日程", [&ui] { ui.OpenSetSchedulePanel(); });
  AddButton(*bar, "informationBtn", "个人信息", [&ui] { ui.OpenInformationPanel(); });
  AddButton(*bar, "rankingsBtn", "排行榜", [&ui] { ui.OpenRankingsInterfacePanel(); });
  AddButton(*bar, "settingsBtn", "设置", [&ui] { ui.OpenSettingsPanel(); })->AddComponent<fc::Image>("icon/settings");
}

// The loop's popup: its first text receives the loop's messages.
fc::Node* BuildPopup(fc::Node& parent) {
  fc::Node* popup = AddLayout(parent, "playerPopupPanel", "popup");
  AddBackground(*popup);
  AddText(*popup, "popupText", "", 26);
  AddButton(*popup, "popupCloseBtn", "确定", [popup] {
    if (auto* text = popup->FindChild("popupText")->GetComponent<fc::Text>()) text->text = "";
    popup->Hide();
  });
  popup->SetActiveFlag(false);
  return popup;
}

void BuildContinue(fc::Node& bar, fc::Node& panel) {
  fc::Node* node = bar.AddChild("continueBtn");
  auto* loop = node->AddComponent<ContinueBtn>();
  loop->popupPanel = BuildPopup(panel);
  auto* button = node->AddComponent<fc::Button>();
  // The weekly settlement opens before the step that uses Sunday's slot 1.
  button->onClick.AddPersistentListener([loop] { loop->OpenPanel(); });
  button->onClick.AddPersistentListener([] { ContinueBtn::GameContinue(false); });
  node->AddComponent<fc::Text>("继续", 32);
  node->AddComponent<fc::Image>("icon/ball");
}

// A row of the news list: its date, its list line, and the whole row pressable.
fc::NodeTemplate NewsRow() {
  return fc::NodeTemplate("hotNewsRow", [](fc::Node& row) {
    row.AddComponent<fc::Layout>("row");
    row.AddComponent<fc::Button>();
    AddText(row, "timeText", "", 22);
    AddText(row, "titlecontextText", "", 24);
  });
}

void BuildNewsDetail(fc::Node& panel, HotNewsInterface& news) {
  fc::Node* detail = AddLayout(panel, "detailContextPanel", "dialog");
  AddBackground(*detail);
  news.titleText = AddText(*detail, "titleText", "", 32);
  news.timeText = AddText(*detail, "timeText", "", 22);
  news.contextText = AddText(*detail, "contextText", "", 24);
  news.attitudeForMailIamge = AddPicture(*detail, "attitudeForMailIamge", "", 48);
  news.attitudeForMailIamge->color = fc::Color::Clear();
  fc::Node* answers = AddLayout(*detail, "answers", "row");
  news.agreeBtn = AddButton(*answers, "agreeBtn", "赞同", [&news] { news.attitudeForHotNew0(); });
  news.agreeBtn->AddComponent<fc::Image>(news.chooseBtnImages[0]);
  news.disagreeBtn = AddButton(*answers, "disagreeBtn", "反对", [&news] { news.attitudeForHotNew1(); });
  news.disagreeBtn->AddComponent<fc::Image>(news.chooseBtnImages[1]);
  AddButton(*detail, "closeBtn", "关闭", [&news] { news.CloseHotNewsConTextPanel(); });
  detail->SetActiveFlag(false);
  news.detailContextPanel = detail;
}

HotNewsInterface& BuildNewsScreen(fc::Node& parent, fc::Node& mainPanel) {
  fc::Node* panel = AddLayout(parent, "hotNewsPanel", "screen");
  AddBackground(*panel);
  auto* news = panel->AddComponent<HotNewsInterface>();
  news->hotNewsPanel = panel;
  news->gameMainInterfacePanel = &mainPanel;
  news->chooseBtnImages = {"icon/赞", "icon/反", "grade/赞", "grade/反"};
  news->attitudeImages = {"icon/star", "icon/✗"};
  fc::Node* bar = AddLayout(*panel, "titleBar", "row");
  AddText(*bar, "title", "新闻", 36);
  AddButton(*bar, "closeBtn", "返回", [news] { news->CloseHotNewsPanel(); });
  fc::Node* scroll = panel->AddChild("scrollView");
  scroll->AddComponent<fc::ScrollView>();
  news->hotNewsContext = AddLayout(*scroll, "hotNewsContext", "column");
  news->hotNewsPrefab = NewsRow();
  BuildNewsDetail(*panel, *news);
  panel->SetActiveFlag(false);
  return *news;
}

// The items the club choice posts, for a world built directly.
void PostWelcomeNews() {
  struct Item { const char* title; const char* line; const char* body; const char* type; };
  const Item items[] = {
      {"欢迎新闻", "欢迎新球员", "青训营迎来了一位新球员，他将在这里开始自己的职业生涯。", ""},
      {"新赛季开始", "青训营联赛新赛季开幕", "新赛季的青训营联赛正式开始，16支球队将展开角逐。", "SeasonStart"},
      {"转会窗口开启", "夏季转会窗口开启", "夏季转会窗口正式开启，各俱乐部开始调整阵容。", "TransferPeriodStart"},
  };
  for (const Item& item : items) {
    HotNewsInterface::HotNews news;
    news.title = item.title;
    news.titlecontext = item.line;
    news.context = item.body;
    news.type = item.type;
    news.year = GameDate::year;
    news.month = GameDate::month;
    news.day = GameDate::day;
    HotNewsInterface::AddHotNews(news);
  }
}

}  // namespace

GameMainInterface& Build(fc::Node& parent) {
  fc::Node* panel = AddLayout(parent, "GameMainInterface", "screen");
  AddBackground(*panel);
  auto* ui = panel->AddComponent<GameMainInterface>();
  FillSprites(*ui);
  ui->closePanel = panel;
  fc::Node* top = AddLayout(*panel, "topBar", "row");
  BuildDateAndSlots(*top, *ui);
  BuildContinue(*top, *panel);
  fc::Node* middle = AddLayout(*panel, "middle", "row");
  BuildCard(*middle, *ui);
  BuildNextMatch(*middle, *ui);
  BuildHeadlines(*middle, *ui);
  BuildTicker(*panel, *ui);
  BuildButtons(*panel, *ui);
  ui->HotNewsPanel = BuildNewsScreen(parent, *panel).hotNewsPanel;
  return *ui;
}

void BuildDevScreenSet(fc::Node& root) {
  if (!LoadPlayer::playerCharacter) DevWorld::Build(2022, 1);
  if (HotNewsInterface::hotNews.empty()) PostWelcomeNews();
  root.AddComponent<fc::Layout>("screen");
  Build(root);
}

}  // namespace main_screen
