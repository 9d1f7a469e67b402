/*
 * Builds the node trees of the mail screen, the city map and the manager's office, and connects
 * them to the components that run them. Each builder makes a panel, adds its component, stores the
 * child nodes in the component's fields and gives the buttons callbacks that hold a plain pointer
 * to it, so the component must live as long as its buttons. Panels of other screens come in as
 * parameters and are only stored. BuildDevScreenSet puts the screens together around the main
 * screen, filling in the story panel once it exists.
 */
#include "career/StoryScreens.h"

#include <array>
#include <string>

#include "calendar/GameDate.h"
#include "career/CharacterDialogueInterface.h"
#include "career/ClubMainInterface.h"
#include "career/DialoguePanels.h"
#include "career/GameMainInterface.h"
#include "career/MailInterface.h"
#include "career/MainScreen.h"
#include "career/Manager_officeInterface.h"
#include "career/MapInterface.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Layout.h"
#include "platform/Node.h"
#include "platform/ScreenKit.h"
#include "platform/ScrollView.h"
#include "platform/Text.h"
#include "slot_screens/ScreenParts.h"
#include "world/DevWorld.h"
#include "game/LoadPlayer.h"

namespace story_screens {
namespace {

// The career's look: white labels on green buttons; the answer buttons and
// the map's places draw pictures of their own.
const fc::Kit kKit = screen_parts::kit.TextSize(26).ButtonSize(26);
const fc::Kit kPlain = fc::Kit().TextSize(26).ButtonSize(24);

fc::Node* TitleBar(fc::Node& panel, const std::string& title, std::function<void()> onBack) {
  fc::Node* bar = kKit.Box(panel, "titleBar", "row");
  kKit.Text(*bar, "title", title, 36);
  kKit.Button(*bar, "closeBtn", "返回", std::move(onBack));
  return bar;
}

// A mail row: its status picture on the row, subject, date and sender, then
// the open and delete buttons.
fc::NodeTemplate MailRow() {
  // The template belongs to no mail yet, so its texts are blank and its two buttons do nothing;
  // each copy has to be filled and bound for its own mail.
  return kKit.Template("mailRow", "row", [](fc::Node& row) {
    row.AddComponent<fc::Image>("icon/mail");
    kKit.Text(row, "titleText", "", 26);
    kKit.Text(row, "timeText", "", 22);
    kKit.Text(row, "fromNameText", "", 22);
    kKit.Button(row, "openBtn", "打开", [] {});
    kKit.Button(row, "deleteBtn", "删除", [] {});
  });
}

// Reads chooseBtnImages at 0 to 3 for the answer buttons, so the caller must have filled that list
// first.
void BuildMailDetail(fc::Node& panel, MailInterface& mail) {
  fc::Node* detail = kKit.Panel(panel, "detailContextPanel", "dialog");
  mail.fromNameText = kKit.Text(*detail, "fromNameText", "", 28);
  fc::Node* scroll = kKit.Box(*detail, "scrollView", "column");
  scroll->AddComponent<fc::ScrollView>();
  mail.contextText = kKit.Text(*scroll, "contextText", "", 26);
  mail.attitudeForMailIamge = kKit.Picture(*detail, "attitudeForMailIamge", "", 48, 48);
  // Fully transparent, because the picture has no sprite yet and should not show as a blank
  // square.
  mail.attitudeForMailIamge->color = fc::Color::Clear();
  fc::Node* answers = kPlain.Box(*detail, "answers", "row");
  struct Answer {
    const char* name;
    const char* label;
    // A pointer to the member, so that one loop can store each button in its own field of
    // MailInterface.
    fc::Node* MailInterface::*field;
    bool yes;
    int picture;
  };
  // The accept and reject buttons answer yes and no, as agree and disagree do.
  const Answer buttons[] = {{"agreeBtn", "同意", &MailInterface::agreeBtn, true, 0},
                            {"disagreeBtn", "反对", &MailInterface::disagreeBtn, false, 1},
                            {"acceptBtn", "接受", &MailInterface::acceptBtn, true, 2},
                            {"rejectBtn", "拒绝", &MailInterface::rejectBtn, false, 3}};
  MailInterface* ui = &mail;
  for (const Answer& a : buttons) {
    // Copied out so the callback holds the value itself; the table is a local array and is gone by
    // the time a button is pressed.
    const bool yes = a.yes;
    mail.*a.field = kPlain.Button(*answers, a.name, a.label, [ui, yes] {
      if (yes)
        ui->attitudeForMail0();
      else
        ui->attitudeForMail1();
    }, mail.chooseBtnImages[a.picture]);
  }
  fc::Node* bar = kKit.Box(*detail, "buttons", "row");
  // Bound to the mail shown each time one is opened.
  mail.deleteBtn = kKit.Button(*bar, "deleteBtn", "删除", [] {});
  kKit.Button(*bar, "closeBtn", "关闭", [ui] { ui->CloseMailConTextPanel(); });
  mail.detailContextPanel = detail;
}

}  // namespace

fc::Node* BuildMail(fc::Node& parent, fc::Node* mainPanel) {
  fc::Node* panel = kKit.Panel(parent, "mailPanel", "screen");
  auto* mail = panel->AddComponent<MailInterface>();
  mail->mailPanel = panel;
  mail->gameMainInterfacePanel = mainPanel;
  mail->mailStatus = {"icon/mail", "icon/✓"};
  mail->attitudeImages = {"icon/赞", "icon/✗"};
  // The first four pictures are in the order of the answer buttons (agree, disagree, accept,
  // reject), and the last four repeat that order from the other set: agree is at 0 and 4, reject
  // at 3 and 7. Reordering them here means changing the picture indexes in BuildMailDetail too.
  mail->chooseBtnImages = {"icon/赞", "icon/反", "icon/接", "icon/拒", "grade/赞", "grade/反", "grade/接", "grade/拒"};
  TitleBar(*panel, "邮件", [mail] { mail->CloseMailPanel(); });
  fc::Node* scroll = kKit.Box(*panel, "scrollView", "column");
  scroll->AddComponent<fc::ScrollView>();
  mail->mailContext = kKit.Box(*scroll, "mailContext", "column");
  mail->mailPrefab = MailRow();
  BuildMailDetail(*panel, *mail);
  return panel;
}

// The panels passed in are stored without being used during the build, so storyPanel may be null
// here and set on the component later, before the map is first shown.
fc::Node* BuildMap(fc::Node& parent, fc::Node* mainPanel, fc::Node* storyPanel, fc::Node* clubPanel,
                   fc::Node* residencePanel) {
  fc::Node* panel = kKit.Panel(parent, "mapInterface", "screen", fc::Color{0.86f, 0.92f, 0.86f, 1});
  auto* map = panel->AddComponent<MapInterface>();
  map->characterDialoguePanel = storyPanel;
  map->mapInterface = panel;
  map->gameMainInterface = mainPanel;
  map->clubPanel = clubPanel;
  map->residencePanel = residencePanel;
  TitleBar(*panel, "城市地图", [map] { map->BackBtn(); });
  struct Place {
    const char* name;
    const char* label;
    const char* sprite;
    void (MapInterface::*open)();
  };
  // The first two places lead to panels given by the caller and the other five share one picture.
  // A new place needs only a row here and a method on MapInterface.
  const Place places[] = {
      {"clubBtn", "俱乐部", "place/club", &MapInterface::OpenClub},
      {"residenceBtn", "住所", "place/home", &MapInterface::OpenResidence},
      {"hotelBtn", "酒店", "place/city", &MapInterface::OpenHotelBtn},
      {"gymBtn", "健身房", "place/city", &MapInterface::OpenGym},
      {"commercialStreetBtn", "商业街", "place/city", &MapInterface::OpenCommercialStreet},
      {"nightclubBtn", "夜店", "place/city", &MapInterface::OpenNightclub},
      {"goOutBtn", "外出", "place/city", &MapInterface::OpenGoOut},
  };
  fc::Node* grid = kPlain.Box(*panel, "places", "grid:4");
  for (const Place& place : places) {
    // The method pointer is copied because the places table ends with this function, while the
    // callback is kept by the cell.
    auto open = place.open;
    fc::Node* cell = kPlain.Box(*grid, place.name, "column");
    // The whole cell takes the press, so picture and label work as one button.
    fc::Pressable(*cell, [map, open] { (map->*open)(); });
    kPlain.Picture(*cell, "picture", place.sprite, 96, 96);
    kPlain.Text(*cell, "label", place.label, 26);
  }
  fc::Node* closed = kKit.Panel(*panel, "temporarilyClosedPanel", "popup");
  kKit.Text(*closed, "text", "这里暂时还没有开放，换个地方看看吧。", 28);
  kKit.Closer(*closed, "closeBtn", "知道了");
  map->temporarilyClosedPanel = closed;
  return panel;
}

namespace {

// The six contract pages: what each offers, one entry per choice.
struct PageText {
  const char* name;
  const char* title;
  std::array<const char*, 2> entries;
  std::array<const char*, 2> details;
};
// The order matters: a page's position here is the index its office button passes to OpenPanel,
// its position in the office's allPanels, and the number tested in BuildManagerOffice to pick its
// component type. Moving an entry means changing those cases as well.
const std::array<PageText, 6> kPages{{
    {"renewalPanel", "续约", {"一年续约", "两年续约"},
     {"经理：一年续约先看看你的表现，明年再谈。", "经理：两年续约更稳定，但薪水涨幅有限。"}},
    {"rentalPanel", "租借", {"租借半个赛季", "租借一个赛季"},
     {"经理：租借到小俱乐部能多上场，回来再争位置。", "经理：一个赛季的租借，够你在别处站稳脚跟了。"}},
    {"salaryPanel", "涨薪", {"申请小幅涨薪", "申请大幅涨薪"},
     {"经理：小幅涨薪可以考虑，先把状态保持住。", "经理：大幅涨薪？等你成了主力再来谈吧。"}},
    {"otherTeamPanel", "他队报价", {"查看报价", "暂不考虑"},
     {"经理：目前还没有俱乐部为你报价。", "经理：想清楚了再来，我这里随时欢迎。"}},
    {"terminationPanel", "解约", {"了解解约条款", "申请解约"},
     {"经理：提前解约需要支付违约金，条款都写在合同里。", "经理：解约可不是小事，回去再好好想想。"}},
    {"transferPanel", "转会", {"申请转会", "了解转会流程"},
     {"经理：转会申请要等转会窗口开启才能提交。", "经理：转会要俱乐部、球员和买家三方都同意。"}},
}};

// One contract page: its title, two entries to choose, the open button and
// the entries' panels.
template <class Page>
Page* BuildPage(fc::Node& parent, const PageText& text, fc::Node*& mainView) {
  // Makes only what all six pages share. The caller still has to set closePanel and add the open
  // and close buttons; mainView hands back the box that holds the choices, where the open button
  // goes.
  fc::Node* page = kKit.Panel(parent, text.name, "dialog");
  auto* ui = page->AddComponent<Page>();
  kKit.Text(*page, "title", text.title, 32);
  mainView = kKit.Box(*page, "mainInterface", "column");
  fc::Node* choices = kPlain.Box(*mainView, "choices", "row");
  // The number passed is 0 or 1, matching the entry's position in the text table and, on pages
  // with entry panels, in allPanels.
  for (int i = 0; i < 2; ++i) kPlain.Button(*choices, "chooseBtn" + std::to_string(i), text.entries[i], [ui, i] { ui->ChooseBtn(i); });
  return ui;
}

}  // namespace

// The pages are built under parent, beside the office panel and not inside it, so hiding the
// office does not hide them by itself; they are reached through allPanels instead.
fc::Node* BuildManagerOffice(fc::Node& parent, fc::Node* storyPanel, fc::Node* backPanel) {
  fc::Node* panel = kKit.Panel(parent, "managerOfficePanel", "dialog");
  auto* office = panel->AddComponent<Manager_officeInterface>();
  office->characterDialoguePanel = storyPanel;
  office->closePanel = panel;
  TitleBar(*panel, "经理办公室", [office, backPanel] {
    office->ClosePanel();
    if (backPanel) backPanel->Show();
  });
  fc::Node* buttons = kPlain.Box(*panel, "pages", "grid:3");
  for (size_t p = 0; p < kPages.size(); ++p) {
    const PageText& text = kPages[p];
    const int index = static_cast<int>(p);
    // The page does not exist yet, but the callback looks it up by index when pressed. This holds
    // because each round of the loop adds exactly one page to allPanels, so the salary page, entry
    // 2, is also allPanels[2].
    kKit.Button(*buttons, std::string(text.name) + "Btn", text.title, [office, index] { office->OpenPanel(index); });
    fc::Node* mainView = nullptr;
    // This page answers with a popup in place of entry panels and has its own open and close
    // methods, so it is wired here and skips the common part below. It must still be added to
    // allPanels, or the pages after it would move down by one.
    if (p == 3) {
      // Another club's offer: the choice opens a popup; closing it goes back.
      OtherTeamPaymentInter* offer = BuildPage<OtherTeamPaymentInter>(parent, text, mainView);
      fc::Node* page = offer->node();
      offer->closePanel = page;
      offer->backPanel = panel;
      offer->popup = kKit.Panel(*page, "popup", "popup");
      kKit.Text(*offer->popup, "text", text.details[0], 26);
      kKit.Closer(*offer->popup, "closeBtn", "知道了");
      kKit.Button(*mainView, "openBtn", "确定", [offer] { offer->OpenPanel(); });
      kKit.Button(*page, "closeBtn", "关闭", [offer] { offer->ClosePanel(); });
      office->allPanels.push_back(page);
      continue;
    }
    ContractPageInterface* ui = nullptr;
    // The component type is a template argument and must be known when compiling, so each index
    // names its own. They all end up as ContractPageInterface, which the shared wiring below uses.
    switch (p) {
      case 0: ui = BuildPage<Renewal_of_contractInterface>(parent, text, mainView); break;
      case 1: ui = BuildPage<RentalInterface>(parent, text, mainView); break;
      case 2: ui = BuildPage<Salary_increaseInterface>(parent, text, mainView); break;
      case 4: {
        auto* termination = BuildPage<Termination_of_contractInterface>(parent, text, mainView);
        // Only this page needs its main view later, to hide it when the second entry opens.
        termination->mainInterface = mainView;
        ui = termination;
        break;
      }
      default: ui = BuildPage<TransferInterface>(parent, text, mainView); break;
    }
    fc::Node* page = ui->node();
    ui->closePanel = page;
    kKit.Button(*mainView, "openBtn", "确定", [ui] { ui->OpenPanel(); });
    // Entries are added in the order of the choice buttons, so choice 1 opens allPanels[1]. They
    // hang from the page and not from the main view, so hiding that view leaves the open entry and
    // the close button on show.
    for (int i = 0; i < 2; ++i) {
      fc::Node* entry = kKit.Panel(*page, "entry" + std::to_string(i), "column");
      kKit.Text(*entry, "text", text.details[i], 26);
      ui->allPanels.push_back(entry);
    }
    kKit.Button(*page, "closeBtn", "关闭", [ui] { ui->ClosePanel(); });
    office->allPanels.push_back(page);
  }
  return panel;
}

// No back panel is given, since the office sits inside the club screen. Without a
// ClubMainInterface the office is still built and returned, but no button leads to it.
fc::Node* AddManagerOffice(fc::Node& clubPanel, fc::Node* storyPanel) {
  fc::Node* office = BuildManagerOffice(clubPanel, storyPanel, nullptr);
  auto* club = clubPanel.GetComponent<ClubMainInterface>();
  if (!club) return office;
  // Taken before the office is added, so it is the office's own position: with four rooms already
  // there, the index is 4.
  const int index = static_cast<int>(club->allPanels.size());
  club->allPanels.push_back(office);
  if (fc::Node* buildings = clubPanel.FindChild("buildings"))
    kKit.Button(*buildings, "managerOfficeBtn", "经理办公室", [club, index] { club->OpenPanel(index); });
  return office;
}

void BuildDevScreenSet(fc::Node& root) {
  // The world comes first because the mails below take their date from GameDate.
  if (!LoadPlayer::playerCharacter) DevWorld::Build(2022, 1);
  // Mails already present are kept; the two samples only fill an empty box.
  if (MailInterface::mails.empty()) {
    MailInterface::Mail welcome;
    welcome.title = "系统邮件";
    welcome.fromName = "青训营管理处";
    welcome.context = "欢迎加入青训营！新的赛季即将开始，祝你在这里度过充实的青训生涯。";
    welcome.year = GameDate::year;
    welcome.month = GameDate::month;
    welcome.day = GameDate::day;
    // Copied to share the date, then given day 2 of the same month: with the new world, 1 August
    // and 2 August.
    MailInterface::Mail injury = welcome;
    injury.title = "伤病邮件";
    injury.fromName = "主教练:";
    injury.context = "你在训练中受了<color=red>轻伤</color>，这几天先好好休息。";
    injury.day = 2;
    MailInterface::mails = {welcome, injury};
  }
  root.AddComponent<fc::Layout>("screen");
  GameMainInterface& main = main_screen::Build(root);
  main.mailPanel = BuildMail(root, main.closePanel);
  fc::Node* office = BuildManagerOffice(root, nullptr, main.closePanel);
  // The office stands in for the club place, and the null residence makes that place show the
  // closed popup.
  main.mapPanel = BuildMap(root, main.closePanel, nullptr, office, nullptr);
  fc::Node* story = dialogue_panels::BuildStory(root).node();
  // Map and office were built with no story panel, so both get it now; a plot that comes due on
  // either one opens this dialogue.
  main.mapPanel->GetComponent<MapInterface>()->characterDialoguePanel = story;
  office->GetComponent<Manager_officeInterface>()->characterDialoguePanel = story;
}

}  // namespace story_screens
