#include "game/CareerScreens.h"

#include <array>

#include "calendar_screens/GameCalendarMainInterface.h"
#include "calendar_screens/GameCalendarScreen.h"
#include "calendar_screens/SetSchedulePanel.h"
#include "calendar_screens/WeeklyScheduleScreen.h"
#include "career/ClubScreen.h"
#include "career/GameMainInterface.h"
#include "career/CharacterDialogueInterface.h"
#include "career/Manager_officeInterface.h"
#include "career/MapInterface.h"
#include "career/DialoguePanels.h"
#include "career/GameMainInterfaceDialogue.h"
#include "career/PlotDialogueInterface.h"
#include "career/StoryScreens.h"
#include "info/InformationInterface.h"
#include "info/InformationScreen.h"
#include "info/RankingsInterface.h"
#include "info/RankingsScreen.h"
#include "info/TeamInformationInterface.h"
#include "info/TeamInformationScreen.h"
#include "loop/ContinueBtn.h"
#include "match_screens/CompetitionInterface.h"
#include "match_screens/CompetitionPanelInterface.h"
#include "match_screens/CompetitionScreen.h"
#include "match_screens/SeasonSettlementInterface.h"
#include "match_screens/SeasonSettlementScreen.h"
#include "match_screens/WeeklySettlementInterface.h"
#include "match_screens/WeeklySettlementScreen.h"
#include "offers/OffersScreen.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Layout.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "residence/ResidenceMainInterface.h"
#include "residence/ResidenceScreen.h"
#include "slot_screens/LoadingInformation.h"
#include "slot_screens/ScreenParts.h"
#include "slot_screens/SlotScreen.h"
#include "title/BeginnerEndInterface.h"
#include "title/CloseBtn.h"
#include "title/OpitionPanel.h"
#include "title/ScreenSettingsInterFace.h"
#include "title/SettingsInterface.h"

namespace career_screens {

void CoverScreens::OnShow() {
  hidden_.clear();
  for (fc::Node* screen : covered) {
    if (screen == nullptr || !screen->activeSelf()) continue;
    screen->Hide();
    hidden_.push_back(screen);
  }
}

void CoverScreens::OnHide() {
  // A set that closes hides every shown panel with the node still marked
  // shown: nothing comes back then.
  if (restore && !node()->activeSelf())
    for (fc::Node* screen : hidden_) screen->Show();
  hidden_.clear();
}

namespace {

using fc::Hidden;
using screen_parts::kit;

// The end of the youth stage: the career ends here, its one button goes back
// to the title screen.
fc::Node* BuildBeginnerEndPanel(fc::Node& root) {
  fc::Node* panel = kit.Panel(root, "BeginnerEndPanel", "dialog", fc::Color{1, 1, 0.96f, 1});
  auto* end = panel->AddComponent<BeginnerEndInterface>();
  kit.Text(*panel, "Title", "青训营生涯结束", 40);
  kit.Text(*panel, "Text", "三个赛季的青训营生活画上了句号。汗水、伤痛、胜利与失落，都已成为你足球生涯最初的记忆。"
        "感谢你陪伴他走完这段旅程！", 26);
  kit.Button(*panel, "HomepageBtn", "返回标题画面", [end] { end->HomepageBtn(); });
  return panel;
}

constexpr fc::Color kPaperColour{0.96f, 0.95f, 0.9f, 1};

// A plain close button on `panel`: the generic close component sits on the
// panel and the button calls it.
fc::Node* AddCloseButton(fc::Node& panel, const std::string& label) {
  auto* close = panel.AddComponent<CloseBtn>();
  return kit.Button(panel, "CloseBtn", label, [close] { close->Close(); });
}

// The ten pages of the game's help, one topic each.
constexpr std::array<std::array<const char*, 2>, 10> kHelpPages{{
    {"欢迎来到青训营", "你将扮演一名16岁的青训营球员，在三个赛季里训练、比赛、成长，直到青训营生涯结束。"},
    {"时间与时段", "每天分为白天、夜晚和深夜三个时段。点击主界面的“继续”会度过当前时段；深夜会自动度过，所以一天通常需要按两次“继续”。"},
    {"训练与体力", "青训营的技巧训练和心理训练按年度日程进行。训练会消耗体力，体力不足25时无法参加技巧训练，会被记为旷工。"},
    {"每周日程", "在日历里打开“每周日程”，可以为每周的白天和夜晚安排个人训练、心理辅导或休息；只有在俱乐部进行的安排才有效果。"},
    {"联赛比赛日", "每周六是青训营比赛日。白天随球队出发，夜晚进入赛前界面：选择比赛策略，观看比赛直播，或者快速模拟。"},
    {"周结算与存档", "每周日夜晚会打开周结算，回顾一周的比赛、能力变化和收入。在周结算里可以把游戏保存到当前存档。"},
    {"日历与跳转", "日历显示整个赛季的安排。选中一个以后的日子并点击“跳转到选中日期”，可以一路度过中间的时段。"},
    {"信息与排行榜", "“个人信息”显示你的能力、俱乐部和国家队记录；“排行榜”显示联赛积分榜和各项数据榜；点击下一场比赛的球队可以查看对手。"},
    {"新闻与邮件", "新闻会报道比赛、转会窗口和赛季大事，七天内可以对新闻表示赞同或反对；邮件里有来信和邀请。你的回答可能影响你的球迷数、资金或意志。"},
    {"职业合约", "2025年2月起，职业俱乐部会向你发出合约邀请。你可以查看报价、谈判并签约；2025年5月13日青训营生涯结束。"},
}};

fc::Node* BuildHelpPager(fc::Node& root) {
  fc::Node* panel = kit.Panel(root, "OpitionPanel", "dialog", fc::Color{1, 1, 0.96f, 1});
  auto* pager = panel->AddComponent<OpitionPanel>();
  kit.Text(*panel, "Title", "游戏帮助", 36);
  fc::Node* pages = kit.Box(*panel, "pages", "column");
  for (size_t i = 0; i < kHelpPages.size(); ++i) {
    fc::Node* page = kit.Box(*pages, "page" + std::to_string(i), "column");
    page->SetActiveFlag(i == 0);
    kit.Text(*page, "Heading", std::to_string(i + 1) + "/10  " + kHelpPages[i][0], 30);
    kit.Text(*page, "Text", kHelpPages[i][1], 26);
    pager->panels.push_back(page);
  }
  fc::Node* buttons = kit.Box(*panel, "buttons", "row");
  pager->backBtn = kit.Button(*buttons, "BackBtn", "上一页", [pager] { pager->BackBtn(); })->GetComponent<fc::Image>();
  pager->nextBtn = kit.Button(*buttons, "NextBtn", "下一页", [pager] { pager->NextBtn(); })->GetComponent<fc::Image>();
  AddCloseButton(*panel, "关闭");
  return panel;
}

fc::Node* BuildScreenModePanel(fc::Node& root) {
  fc::Node* panel = kit.Panel(root, "ScreenSettingsPanel", "dialog", fc::Color{1, 1, 0.96f, 1});
  kit.Text(*panel, "Title", "屏幕设置", 32);
  fc::Node* row = kit.Box(*panel, "modes", "row");
  auto* screen = panel->AddComponent<ScreenSettingsInterFace>();
  kit.Button(*row, "FullScreenBtn", "全屏", [screen] { screen->SetFullScreen(); });
  screen->selectImages[0] = kit.Image(*row, "FullScreenMark", "mark/chosen")->node();
  kit.Button(*row, "WindowedBtn", "窗口", [screen] { screen->Setwindowed(); });
  screen->selectImages[1] = kit.Image(*row, "WindowedMark", "mark/chosen")->node();
  AddCloseButton(*panel, "关闭");
  return panel;
}

SettingsInterface* BuildSettings(fc::Node& root, fc::Node* mainPanel) {
  fc::Node* panel = kit.Panel(root, "settingsPanel", "screen", kPaperColour);
  auto* settings = panel->AddComponent<SettingsInterface>();
  settings->settingsPanel = panel;
  settings->gameMainInterfacePanel = mainPanel;
  fc::Node* menu = kit.Box(*panel, "menu", "column");
  kit.Text(*menu, "Title", "设置", 40);
  kit.Button(*menu, "SaveGameBtn", "保存游戏", [settings] { settings->SaveGame(); });
  kit.Button(*menu, "LoadGameBtn", "读取存档", [settings] { settings->LoadGame(); });
  kit.Button(*menu, "ScreenSettingsBtn", "屏幕设置", [settings] { settings->OpenScreenSettingsPanel(); });
  fc::Node* help = BuildHelpPager(root);
  kit.Button(*menu, "HelpBtn", "游戏帮助", [help] { help->Show(); });
  kit.Text(*menu, "Hint", "返回标题画面或退出游戏前，请先保存游戏。", 22);
  kit.Button(*menu, "HomepageBtn", "返回标题画面", [settings] { settings->HomepageBtn(); });
  kit.Button(*menu, "QuitBtn", "退出游戏", [settings] { settings->QuitBtn(); });
  kit.Button(*menu, "CloseSettingsBtn", "返回", [settings] { settings->CloseSettingsPanel(); });
  settings->screenSettingsPanel = BuildScreenModePanel(root);
  return settings;
}

// The screens the main screen's buttons open; each one's back button shows
// the main screen again.
void WireMainButtons(fc::Node& root, GameMainInterface& main) {
  fc::Node* mainPanel = main.closePanel;
  game_calendar_screen::Build(root);
  fc::Node* calendar = root.FindChild("calendarMainPanel");
  weekly_schedule_screen::Build(root);
  fc::Node* schedule = root.FindChild("schedulePanel");
  schedule->SetActiveFlag(false);
  auto* calendarUi = calendar->GetComponent<GameCalendarMainInterface>();
  calendarUi->gameMainInterfacePanel = mainPanel;
  calendarUi->setSchedulePanel = schedule;
  schedule->GetComponent<SetSchedulePanel>()->calendarMainPanel = calendar;
  // The weekly plan opens over the calendar, which the main screen shows first.
  schedule->AddComponent<CoverScreens>()->covered = {calendar};
  main.gameCalendarPanel = calendar;
  main.setSchedulePanel = schedule;

  information_screen::Build(root);
  main.informationPanel = root.FindChild("informationPanel");
  main.informationPanel->GetComponent<InformationInterface>()->gameMainInterfacePanel = mainPanel;
  rankings_screen::Build(root);
  main.rankingsInterfacePanel = root.FindChild("rankingsInterfacePanel");
  main.rankingsInterfacePanel->GetComponent<RankingsInterface>()->gameMainInterfacePanel = mainPanel;
  team_information_screen::Build(root);
  main.teamInformationPanel = root.FindChild("teamInformationPanel");
  main.teamInformationPanel->GetComponent<TeamInformationInterface>()->gameMainInterfacePanel = mainPanel;

  main.clubPanel = club_screen::Build(root, mainPanel);

  // The residence, which the map leads to.
  ResidenceMainInterface& residence = residence_screen::Build(root, mainPanel);
  // Mail; the map with the story, whose dialogue lies over the places that
  // start it; the manager's office is one of the club's rooms.
  main.mailPanel = story_screens::BuildMail(root, mainPanel);
  main.mapPanel = story_screens::BuildMap(root, mainPanel, nullptr, main.clubPanel, residence.residencePanel);
  residence.mapPanel = main.mapPanel;  // the hub's back button returns to the map
  fc::Node* office = story_screens::AddManagerOffice(*main.clubPanel, nullptr);
  fc::Node* story = dialogue_panels::BuildStory(root).node();
  main.mapPanel->GetComponent<MapInterface>()->characterDialoguePanel = story;
  office->GetComponent<Manager_officeInterface>()->characterDialoguePanel = story;
}

}  // namespace

fc::Node* Wire(fc::Node& root, GameMainInterface& main, Character* player) {
  fc::Node* mainPanel = main.closePanel;
  WireMainButtons(root, main);
  SettingsInterface* settings = BuildSettings(root, mainPanel);
  main.settingsPanel = settings->settingsPanel;
  ContinueBtn* loop = mainPanel->Find("topBar/continueBtn")->GetComponent<ContinueBtn>();

  // League day: the pre-match screen covers the main screen (or the calendar
  // whose continue reached the match); its live panel's back button returns.
  fc::Node* competition = competition_screen::Build(root);
  auto* cover = competition->AddComponent<CoverScreens>();
  cover->covered = {mainPanel, main.gameCalendarPanel};
  for (auto* live : competition->GetComponentsInChildren<CompetitionPanelInterface>()) {
    live->gameMainInterFacePanel = mainPanel;
    live->calendarPanel = main.gameCalendarPanel;
  }
  loop->competitionPanel = competition;
  competition->GetComponent<CompetitionInterface>()->PlayerDressingRoom = club_screen::BuildDressingRoom(*competition);

  // Sunday: the weekly settlement with its save; on 1 August its close opens
  // the season settlement, which leads to the save slots.
  fc::Node* weekly = weekly_settlement_screen::Build(root);
  club_screen::LinkWeeklySettlement(*main.clubPanel, weekly);
  fc::Node* season = season_settlement_screen::Build(root);
  weekly->GetComponent<WeeklySettlementInterface>()->seasonSettlementPanel = season;
  loop->weeklySettlementPanel = weekly;

  // The story dates' and the signing's talks with the head coach, and the
  // footballer's monologue when the story closes.
  loop->dialoguePanel = dialogue_panels::BuildMain(root).node();
  loop->plotDialoguePanel = dialogue_panels::BuildMonologue(root).node();

  // February 2025: the contract offers, over whichever screen the step left.
  fc::Node* offers = offers_screen::BuildEndPanel(root, loop->dialoguePanel);
  auto* offersCover = offers->AddComponent<CoverScreens>();
  offersCover->covered = {mainPanel, main.gameCalendarPanel};
  offersCover->restore = true;
  loop->endPanel = offers;

  loop->beginnerEndPanel = BuildBeginnerEndPanel(root);

  // The save slots come last so that they lie over the panels that open them.
  slot_screen::Buttons slotButtons;
  slotButtons.load = slotButtons.save = true;
  fc::Node* slotPanel = slot_screen::Build(root, slotButtons, player, nullptr)->node();
  // The slots open over the settings and the settlements, as a dialog.
  slotPanel->GetComponent<fc::Layout>()->kind = "dialog";
  season->GetComponent<SeasonSettlementInterface>()->loadingFile = slotPanel;
  settings->loadingFilePanel = slotPanel;
  if (fc::Node* save = slotPanel->Find("Buttons/SaveBtn")) settings->saveBtn = save->GetComponent<fc::Button>();
  if (fc::Node* load = slotPanel->Find("Buttons/LoadBtn")) settings->loadBtn = load->GetComponent<fc::Button>();
  return slotPanel;
}

std::string MissingLoopPanels(const ContinueBtn& loop) {
  std::string missing;
  auto check = [&missing](const fc::Node* panel, const char* name) {
    if (panel != nullptr) return;
    if (!missing.empty()) missing += ", ";
    missing += name;
  };
  check(loop.competitionPanel, "competitionPanel");
  check(loop.dialoguePanel, "dialoguePanel");
  check(loop.popupPanel, "popupPanel");
  check(loop.endPanel, "endPanel");
  check(loop.beginnerEndPanel, "beginnerEndPanel");
  check(loop.plotDialoguePanel, "plotDialoguePanel");
  check(loop.weeklySettlementPanel, "weeklySettlementPanel");
  return missing;
}

}  // namespace career_screens
