/*
 * Builds the node tree of the main panel and of the news screen, and stores pointers to the nodes
 * and texts in the fields of GameMainInterface and HotNewsInterface, which the button callbacks
 * then call. Build creates the GameMainInterface component first, since each builder after it
 * writes into that component or captures it by reference. Sprite names must be filled before the
 * pictures that read them are made. The news screen becomes a sibling of the main panel under the
 * same parent. BuildDevScreenSet makes sure that a world and some news exist before it calls
 * Build.
 */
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
#include "platform/ScreenKit.h"
#include "platform/ScrollView.h"
#include "platform/Text.h"
#include "world/DevWorld.h"
#include "game/LoadPlayer.h"

namespace main_screen {
namespace {

using fc::Hidden;

const fc::Kit kit = fc::Kit().TextSize(26).CaptionSize(22);

// The portrait names run from portrait/0 to portrait/19, so a place in allCharacterImages equals
// the number in the name.
constexpr int kPortraits = 20;
// More than twice the 1100 width of the bar that holds the ticker, so a long line of text has room
// to run past the bar.
constexpr int kTickerWidth = 2400;
const char* const kGrades[] = {"S", "A", "B", "C", "D", "E"};
// Each mark is the last part of two sprite names: 日 gives icon/日 for the current slot and grade/日
// for the default look.
const char* const kSlotMarks[] = {"日", "夜", "深"};  // the slots 白天, 夜晚, 深夜

// Must run before BuildDateAndSlots, which reads defaulttimeSprite while it makes the slot
// pictures.
void FillSprites(GameMainInterface& ui) {
  for (int slot = 0; slot < 3; ++slot) {
    ui.currentTimeSprite[slot] = std::string("icon/") + kSlotMarks[slot];
    ui.defaulttimeSprite[slot] = std::string("grade/") + kSlotMarks[slot];
  }
  // Club and state grades share one set of names: index 0 is grade/S and index 5 is grade/E.
  for (int i = 0; i < 6; ++i) ui.teamGrades[i] = ui.stateGrades[i] = std::string("grade/") + kGrades[i];
  for (int i = 0; i < kPortraits; ++i) ui.allCharacterImages.push_back("portrait/" + std::to_string(i));
}

// Lays out the footballer's card. Its texts start empty and only their places are fixed here; in
// each field row the last argument names the value and matches the component's field, while the
// row's own name adds "Row".
void BuildCard(fc::Node& panel, GameMainInterface& ui) {
  fc::Node* card = kit.Box(panel, "characterCard", "column");
  fc::Node* head = kit.Box(*card, "head", "row");
  ui.characterImage = kit.Picture(*head, "characterImage", "portrait/0", 96, 96);
  fc::Node* names = kit.Box(*head, "names", "column");
  ui.nameText = kit.Text(*names, "nameText", "", 32);
  ui.teamNameText = kit.Text(*names, "teamNameText");
  ui.teamPositionText = kit.Text(*names, "teamPositionText");
  ui.stateGrade = kit.Picture(*head, "stateGrade", "grade/C", 48, 48);
  // The box is hidden, not the sprite inside it, so showing this one node brings up the whole
  // mark.
  ui.suspensionImage = Hidden(kit.Box(*head, "suspensionImage", "stack", 48, 48));
  kit.Image(*ui.suspensionImage, "sprite", "icon/停");
  ui.moneyText = kit.Field(*card, "moneyTextRow", "资金", "moneyText");
  ui.staminaText = kit.Field(*card, "staminaTextRow", "体力", "staminaText");
  ui.characterGradeText = kit.Field(*card, "characterGradeTextRow", "评分", "characterGradeText");
  ui.trustValueOfHeadCoachText = kit.Field(*card, "trustValueOfHeadCoachTextRow", "主教练信任", "trustValueOfHeadCoachText");
  ui.areaText = kit.Field(*card, "areaTextRow", "地区", "areaText");
  ui.ageText = kit.Field(*card, "ageTextRow", "年龄", "ageText");
  ui.isInjuryText = kit.Field(*card, "isInjuryTextRow", "状态", "isInjuryText");
  ui.characterFansNumberText = kit.Field(*card, "characterFansNumberTextRow", "球迷", "characterFansNumberText");
  ui.characterReputationText = kit.Field(*card, "characterReputationTextRow", "声望", "characterReputationText");
  ui.characterValueText = kit.Field(*card, "characterValueTextRow", "身价", "characterValueText");
  ui.characterSocialStatus = kit.Field(*card, "characterSocialStatusRow", "社会地位", "characterSocialStatus");
}

// The component has separate fields for the three slots. The two arrays of field addresses let one
// loop fill them, and slot 0 goes to time1Image and time1Text.
void BuildDateAndSlots(fc::Node& bar, GameMainInterface& ui) {
  ui.gameDateText = kit.Text(bar, "gameDateText", "", 32);
  fc::Image** images[] = {&ui.time1Image, &ui.time2Image, &ui.time3Image};
  fc::Text** texts[] = {&ui.time1Text, &ui.time2Text, &ui.time3Text};
  for (int slot = 0; slot < 3; ++slot) {
    fc::Node* cell = kit.Box(bar, "time" + std::to_string(slot + 1), "column");
    *images[slot] = kit.Picture(*cell, "time" + std::to_string(slot + 1) + "Image", ui.defaulttimeSprite[slot], 48, 48);
    *texts[slot] = kit.Text(*cell, "time" + std::to_string(slot + 1) + "Text", "", 22);
  }
}

// Builds the card of one club in the next match. Side 1 fills the team1 fields and any other value
// fills the team2 fields, so callers pass 1 or 2.
void BuildClubCard(fc::Node& parent, GameMainInterface& ui, int side) {
  const std::string team = "team" + std::to_string(side);
  // The panel call counts from 0, so side 2 opens index 1. The side is captured by value because
  // the parameter is gone by the time the card is pressed; ui is a reference to a component that
  // must outlive the button.
  fc::Node* card = kit.Button(parent, team + "Card", "", [&ui, side] { ui.OpenTeamInformationPanel(side - 1); });
  card->AddComponent<fc::Layout>("column");
  const bool home = side == 1;
  (home ? ui.team1Rank : ui.team2Rank) = kit.Picture(*card, team + "Rank", "grade/C", 48, 48);
  (home ? ui.team1Name : ui.team2Name) = kit.Text(*card, team + "Name", "", 28);
  (home ? ui.team1CoachName : ui.team2CoachName) = kit.Field(*card, team + "CoachNameRow", "主教练", team + "CoachName");
  (home ? ui.team1Lineup : ui.team2Lineup) = kit.Field(*card, team + "LineupRow", "阵型", team + "Lineup");
  (home ? ui.team1Popularity : ui.team2Popularity) = kit.Field(*card, team + "PopularityRow", "人气", team + "Popularity");
  (home ? ui.team1NumberOfFans : ui.team2NumberOfFans) = kit.Field(*card, team + "NumberOfFansRow", "球迷", team + "NumberOfFans");
  (home ? ui.team1CoachOffend : ui.team2CoachOffend) = kit.Field(*card, team + "CoachOffendRow", "进攻", team + "CoachOffend");
  (home ? ui.team1CoachControl : ui.team2CoachControl) = kit.Field(*card, team + "CoachControlRow", "控制", team + "CoachControl");
  (home ? ui.team1CoachDffend : ui.team2CoachDffend) = kit.Field(*card, team + "CoachDffendRow", "防守", team + "CoachDffend");
}

// The two club cards are added around the "VS" text, so the order of these calls is the order of
// the row.
void BuildNextMatch(fc::Node& panel, GameMainInterface& ui) {
  fc::Node* match = kit.Box(panel, "nextMatch", "column");
  fc::Node* title = kit.Box(*match, "title", "row");
  ui.nextMatchName = kit.Text(*title, "nextMatchName", "", 28);
  ui.nextMatchDate = kit.Text(*title, "nextMatchDate", "", 28);
  fc::Node* cards = kit.Box(*match, "cards", "row");
  BuildClubCard(*cards, ui, 1);
  kit.Text(*cards, "versus", "VS", 36);
  BuildClubCard(*cards, ui, 2);
  fc::Node* stadium = kit.Box(*match, "stadium", "row");
  ui.StadiumCapacity = kit.Field(*stadium, "StadiumCapacityRow", "球场容量", "StadiumCapacity");
  ui.OccupancyRate = kit.Field(*stadium, "OccupancyRateRow", "上座率", "OccupancyRate");
}

// The whole block is one button that opens the news screen, and the same node carries the HotNews
// component that holds its lines.
void BuildHeadlines(fc::Node& panel, GameMainInterface& ui) {
  fc::Node* block = kit.Button(panel, "hotNews", "", [&ui] { ui.OpenHotNewsPanel(); });
  block->AddComponent<fc::Layout>("column");
  auto* headlines = block->AddComponent<HotNews>();
  kit.Text(*block, "title", "热点新闻", 28);
  // Lines are pushed in the order they are made, so news[0] is the line right below the title.
  for (int i = 0; i < HotNews::kHeadlines; ++i) headlines->news.push_back(kit.Text(*block, "news" + std::to_string(i), "", 22));
}

void BuildTicker(fc::Node& panel, GameMainInterface& ui) {
  fc::Node* bar = kit.Box(panel, "tickerBar", "row", 1100, 40);
  fc::Node* ticker = kit.Box(*bar, "competitionInfromationText", "row", kTickerWidth, 40);
  // The layout is looked up on the ticker node itself, so the layout field and the text field
  // below belong to the same node.
  ui.competitionInfromationLayout = ticker->GetComponent<fc::Layout>();
  ui.competitionInfromationText = ticker->AddComponent<fc::Text>("", 22);
}

// Makes the row of buttons that lead to the other screens. The callbacks call the component and
// touch no panel themselves, so a screen hooked in after Build is still reached.
void BuildButtons(fc::Node& panel, GameMainInterface& ui) {
  fc::Node* bar = kit.Box(panel, "buttons", "row");
  kit.Button(*bar, "hotNewsBtn", "新闻", [&ui] { ui.OpenHotNewsPanel(); })->AddComponent<fc::Image>("icon/news");
  fc::Node* mail = kit.Button(*bar, "mailBtn", "邮件", [&ui] { ui.OpenMailPanel(); });
  mail->AddComponent<fc::Image>("icon/mail");
  // The mark and its text are children of the mail button, so they move and hide together with it.
  ui.mailIamge = kit.Picture(*mail, "mailIamge", "icon/!", 32, 32);
  ui.mailText = kit.Text(*mail, "mailText", "", 20);
  kit.Button(*bar, "mapBtn", "地图", [&ui] { ui.OpenMapPanel(); });
  kit.Button(*bar, "clubBtn", "俱乐部", [&ui] { ui.OpenClubPanel(); });
  kit.Button(*bar, "gameCalendarBtn", "日历", [&ui] { ui.OpenGameCalendarPanel(); })->AddComponent<fc::Image>("icon/calendar");
  kit.Button(*bar, "setScheduleBtn", "每周日程", [&ui] { ui.OpenSetSchedulePanel(); });
  kit.Button(*bar, "informationBtn", "个人信息", [&ui] { ui.OpenInformationPanel(); });
  kit.Button(*bar, "rankingsBtn", "排行榜", [&ui] { ui.OpenRankingsInterfacePanel(); });
  kit.Button(*bar, "settingsBtn", "设置", [&ui] { ui.OpenSettingsPanel(); })->AddComponent<fc::Image>("icon/settings");
}

// The loop's popup: its first text receives the loop's messages.
fc::Node* BuildPopup(fc::Node& parent) {
  fc::Node* popup = kit.Panel(parent, "playerPopupPanel", "popup");
  // Keep this text ahead of the close button: the loop writes into the popup's first text, and a
  // text added before it would receive the messages instead.
  kit.Text(*popup, "popupText", "", 26);
  kit.Button(*popup, "popupCloseBtn", "确定", [popup] {
    // Emptied before hiding, so that the old message is gone when the popup is next shown.
    if (auto* text = popup->FindChild("popupText")->GetComponent<fc::Text>()) text->text = "";
    popup->Hide();
  });
  return popup;
}

// Puts the button in the top bar but its popup under the main panel, so the popup is not laid out
// as part of the bar. One press runs both listeners, in the order they are added.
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
  // The press action is empty here because a template has no news item yet to open.
  return kit.Template("hotNewsRow", "row", [](fc::Node& row) {
    fc::Pressable(row, {});
    kit.Text(row, "timeText", "", 22);
    kit.Text(row, "titlecontextText", "", 24);
  });
}

// Reads chooseBtnImages, so the caller must fill that list first; with an empty list the two
// indexed reads would be out of range.
void BuildNewsDetail(fc::Node& panel, HotNewsInterface& news) {
  fc::Node* detail = kit.Panel(panel, "detailContextPanel", "dialog");
  news.titleText = kit.Text(*detail, "titleText", "", 32);
  news.timeText = kit.Text(*detail, "timeText", "", 22);
  news.contextText = kit.Text(*detail, "contextText", "", 24);
  news.attitudeForMailIamge = kit.Picture(*detail, "attitudeForMailIamge", "", 48, 48);
  // Starts in the clear colour, so no picture is seen until the colour is changed.
  news.attitudeForMailIamge->color = fc::Color::Clear();
  fc::Node* answers = kit.Box(*detail, "answers", "row");
  news.agreeBtn = kit.Button(*answers, "agreeBtn", "赞同", [&news] { news.attitudeForHotNew0(); });
  news.agreeBtn->AddComponent<fc::Image>(news.chooseBtnImages[0]);
  news.disagreeBtn = kit.Button(*answers, "disagreeBtn", "反对", [&news] { news.attitudeForHotNew1(); });
  news.disagreeBtn->AddComponent<fc::Image>(news.chooseBtnImages[1]);
  kit.Button(*detail, "closeBtn", "关闭", [&news] { news.CloseHotNewsConTextPanel(); });
  news.detailContextPanel = detail;
}

// Builds the news screen with its list and detail panel. It keeps a pointer to the main panel,
// which must therefore exist before this call.
HotNewsInterface& BuildNewsScreen(fc::Node& parent, fc::Node& mainPanel) {
  fc::Node* panel = kit.Panel(parent, "hotNewsPanel", "screen");
  auto* news = panel->AddComponent<HotNewsInterface>();
  news->hotNewsPanel = panel;
  news->gameMainInterfacePanel = &mainPanel;
  // The order counts: entries 0 and 1 are the agree and disagree pictures that BuildNewsDetail
  // puts on the buttons, and entries 2 and 3 are the same two marks under grade/.
  news->chooseBtnImages = {"icon/赞", "icon/反", "grade/赞", "grade/反"};
  news->attitudeImages = {"icon/star", "icon/✗"};
  fc::Node* bar = kit.Box(*panel, "titleBar", "row");
  kit.Text(*bar, "title", "新闻", 36);
  kit.Button(*bar, "closeBtn", "返回", [news] { news->CloseHotNewsPanel(); });
  fc::Node* scroll = panel->AddChild("scrollView");
  scroll->AddComponent<fc::ScrollView>();
  news->hotNewsContext = kit.Box(*scroll, "hotNewsContext", "column");
  news->hotNewsPrefab = NewsRow();
  BuildNewsDetail(*panel, *news);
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
    // All three items take the clock's date, so the world must be built before they are posted.
    news.year = GameDate::year;
    news.month = GameDate::month;
    news.day = GameDate::day;
    HotNewsInterface::AddHotNews(news);
  }
}

}  // namespace

// The order of the steps matters: sprite names come before the pictures, and the main panel before
// the news screen that points back to it. The returned component belongs to the panel node, so the
// reference is good only while that node exists.
GameMainInterface& Build(fc::Node& parent) {
  fc::Node* panel = kit.Box(parent, "GameMainInterface", "screen");
  fc::Fill(*panel);
  auto* ui = panel->AddComponent<GameMainInterface>();
  FillSprites(*ui);
  ui->closePanel = panel;
  fc::Node* top = kit.Box(*panel, "topBar", "row");
  BuildDateAndSlots(*top, *ui);
  BuildContinue(*top, *panel);
  fc::Node* middle = kit.Box(*panel, "middle", "row");
  BuildCard(*middle, *ui);
  BuildNextMatch(*middle, *ui);
  BuildHeadlines(*middle, *ui);
  BuildTicker(*panel, *ui);
  BuildButtons(*panel, *ui);
  ui->HotNewsPanel = BuildNewsScreen(parent, *panel).hotNewsPanel;
  return *ui;
}

void BuildDevScreenSet(fc::Node& root) {
  // An existing footballer means that a world is already running, and it is kept.
  if (!LoadPlayer::playerCharacter) DevWorld::Build(2022, 1);
  // Posting only into an empty list keeps a running career's news free of these items and stops a
  // second call from doubling them.
  if (HotNewsInterface::hotNews.empty()) PostWelcomeNews();
  root.AddComponent<fc::Layout>("screen");
  Build(root);
}

}  // namespace main_screen
