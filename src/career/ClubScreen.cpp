/*
 * Builds the club screen and the pages reached from it, and wires their components so that each
 * button runs its handler. Build first fills a Context with the panels, popup and dialogue box
 * that pages share, then creates the pages, which copy those pointers. Choices travel as plain
 * numbers, so the order of the labels has to agree with the order of the allPanels lists.
 * LinkWeeklySettlement runs on the finished tree to hand in a panel from outside, and
 * BuildDevScreenSet joins the main and club screens over a development world.
 */
#include "career/ClubScreen.h"

#include <array>
#include <functional>
#include <type_traits>
#include <string>

#include "career/CaptainApplicationInterface.h"
#include "career/ClubMainInterface.h"
#include "career/ClubRoomsInterface.h"
#include "career/FacilityInterface.h"
#include "career/LeaveInterface.h"
#include "career/LocationChangeInterface.h"
#include "career/MainCoach_OfficeInterface.h"
#include "career/MainScreen.h"
#include "career/GameMainInterface.h"
#include "career/SetPieceOrderInterface.h"
#include "career/UniformNumberInterface.h"
#include "info/DetailedInformationPanelInterface.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Layout.h"
#include "platform/Node.h"
#include "platform/ScreenKit.h"
#include "platform/Text.h"
#include "tutorial/ChooseTeam.h"
#include "world/DevWorld.h"

namespace club_screen {
namespace {

using fc::Hidden;

const fc::Kit kit = fc::Kit().TextSize(24).ButtonSize(24).Ink(fc::Color::Black());
// Rows that carry white and yellow names sit on a dark box.
constexpr fc::Color kRowFill{0.3f, 0.36f, 0.42f, 1};
// Derived from kit, so kit has to be defined above it: globals in one source file are initialised
// in the order of their definitions.
const fc::Kit rowKit = kit.ButtonFill(kRowFill).Ink(fc::Color::White());
// Rows are created once and never grow. In the dressing room a squad with more than 33 listed
// members shows the first 33 of its sorted order.
constexpr int kSquadRows = 33;
// With a thirteenth injured member, the one with the shortest absence gets no row.
constexpr int kMedicalRows = 12;
// Equals the largest value SlotsOf returns, so the best dressing room opens the whole grid and
// lower grades leave the rest locked.
constexpr int kBootSlots = 15;

std::vector<std::string> Sprites(const std::string& prefix, const std::vector<std::string>& names) {
  std::vector<std::string> out;
  for (const auto& name : names) out.push_back(prefix + name);
  return out;
}
// The screens index this list with GameMainInterface::GradeIndex, so the order from S to E must
// follow that function's numbering.
std::vector<std::string> Grades() { return Sprites("grade/", {"S", "A", "B", "C", "D", "E"}); }
std::vector<std::string> Portraits() {
  std::vector<std::string> out;
  // Yields "portrait/0" to "portrait/19".
  for (int k = 0; k < 20; ++k) out.push_back("portrait/" + std::to_string(k));
  return out;
}

// What the screens built here share: the popups and the box beside the club
// screen, and the panels they go back to.
struct Context {
  // Plain pointers that the context doesn't own. Pages copy them while they are being built, so a
  // field filled in afterwards would not reach pages that already exist.
  fc::Node* mainInterface = nullptr;
  fc::Node* club = nullptr;
  fc::Node* dialogue = nullptr;
  // One popup serves the office and its leave, set-piece and captaincy pages, so it holds a single
  // message at a time.
  fc::Node* requestPopup = nullptr;
  fc::Text* requestPopupText = nullptr;
};

// A popup with one text and a button that closes it.
fc::Node* Popup(fc::Node& parent, const std::string& name, const std::string& text, fc::Text** label = nullptr) {
  fc::Node* popup = kit.Panel(parent, name, "dialog");
  fc::Text* t = kit.Text(*popup, "text", text);
  // Callers whose message changes at run time take the label here; those with a fixed text leave
  // it null.
  if (label != nullptr) *label = t;
  auto* closer = popup->AddComponent<ClosePopup>();
  closer->ClosePanel = popup;
  kit.Button(*popup, "closeBtn", "知道了", [closer] { closer->ClosePopupPanel(); });
  return popup;
}

// A panel of the club screen with its title, and a close button at its foot.
fc::Node* Page(fc::Node& parent, const std::string& name, const std::string& title) {
  // Adds the panel and its title only. The caller adds the close button with CloseButton, because
  // many pages want it in a foot row next to their confirm button and each has its own handler.
  fc::Node* page = kit.Panel(parent, name, "dialog");
  kit.Text(*page, "title", title, 32);
  return page;
}

// The handler comes from the caller since closing can mean more than hiding the page: the partner
// list, for instance, also shows the panel behind it again.
void CloseButton(fc::Node& page, std::function<void()> close) { kit.Button(page, "closeBtn", "返回", std::move(close)); }

// Reads mainInterface and club from the context, so both must be set before this runs. The box
// itself becomes ctx.dialogue, which the office and its request pages then point to. Both texts
// start empty.
fc::Node* BuildDialogue(fc::Node& parent, const Context& ctx) {
  fc::Node* box = kit.Panel(parent, "MainCoach_OfficeDialogue", "dialog");
  auto* ui = box->AddComponent<MainCoach_OfficeDialogue>();
  ui->Dialogue = box;
  ui->gameMainInterface = ctx.mainInterface;
  ui->clubPanel = ctx.club;
  ui->nameText = kit.Text(*box, "nameText", "", 26);
  ui->dialogueText = kit.Text(*box, "dialogueText", "");
  kit.Button(*box, "nextBtn", "继续", [ui] { ui->NextDialogueText(); });
  return box;
}

// The wiring common to the request pages: T needs a closePanel and a Dialogue field. The popup
// fields are left to the callers, as not every request page is given them. The component is
// returned so that the caller can go on filling it.
template <class T>
T* Request(fc::Node& page, const Context& ctx) {
  auto* ui = page.AddComponent<T>();
  ui->closePanel = &page;
  ui->Dialogue = ctx.dialogue;
  return ui;
}

fc::Node* BuildLeave(fc::Node& parent, const Context& ctx) {
  fc::Node* page = Page(parent, "LeaveInterface", "请假");
  auto* ui = Request<LeaveInterface>(*page, ctx);
  ui->popupPanel = ctx.requestPopup;
  ui->popupText = ctx.requestPopupText;
  kit.Text(*page, "help", "请假期间不参加球队的训练与比赛，请假会降低主教练信任度。", 20);
  fc::Node* kinds = kit.Box(*page, "kinds", "row");
  const std::array<const char*, 3> labels = {"请假1天", "请假1周", "请假1月"};
  // Both captures are by value, because the handler runs long after the loop has ended; a
  // reference to k would dangle. The button only hands its number to ChooseBtn, and the request
  // goes through LeaveConfirmBtn.
  for (int k = 0; k < 3; ++k) kit.Button(*kinds, "leave" + std::to_string(k), labels[k], [ui, k] { ui->ChooseBtn(k); });
  fc::Node* foot = kit.Box(*page, "foot", "row");
  kit.Button(*foot, "LeaveConfirmBtn", "确定", [ui] { ui->LeaveConfirmBtn(); });
  CloseButton(*foot, [ui] { ui->ClosePanel(); });
  return page;
}

fc::Node* BuildLocationChange(fc::Node& parent, const Context& ctx) {
  fc::Node* page = Page(parent, "LocationChangeInterface", "更换位置");
  auto* ui = Request<LocationChangeInterface>(*page, ctx);
  ui->selectSprite = "schedule/highlight";
  ui->unSelectSprite = "";
  fc::Node* grid = kit.Box(*page, "positions", "grid:4");
  // One index ties together the code, the text and the button: position i must mean the same in
  // Codes, PositionTexts and positionBtns, because the press passes only i to select.
  // PositionTexts therefore needs at least as many entries as Codes.
  for (int i = 0; i < static_cast<int>(LocationChangeInterface::Codes().size()); ++i) {
    const std::string& code = LocationChangeInterface::Codes()[i];
    fc::Node* button = grid->AddChild(code);
    button->AddComponent<fc::Image>("", fc::Color{0.93f, 0.93f, 0.9f, 1});
    ui->positionBtns.push_back(fc::Pressable(*button, [ui, i] { ui->select(i); }));
    button->AddComponent<fc::Text>(LocationChangeInterface::PositionTexts()[i], 22);
  }
  fc::Node* foot = kit.Box(*page, "foot", "row");
  kit.Button(*foot, "ChangePositionBtn", "申请更换", [ui] { ui->ChangePosition(); });
  CloseButton(*foot, [ui] { ui->ClosePanel(); });
  return page;
}

// Rows of the club's members as buttons with a name, for the set-piece orders.
template <class T>
fc::Node* BuildOrder(fc::Node& parent, const Context& ctx, const std::string& name, const std::string& title) {
  fc::Node* page = Page(parent, name, title);
  auto* ui = Request<T>(*page, ctx);
  ui->popupPanel = ctx.requestPopup;
  ui->popupText = ctx.requestPopupText;
  kit.Text(*page, "help", "选择你想要的顺位，然后向主教练申请。", 20);
  fc::Node* grid = kit.Box(*page, "rows", "grid:3");
  // The labels and buttons are pushed in the same pass, so characterName[r] and characterBtns[r]
  // belong to the row whose press calls Select(r). The printed place is r + 1: row 0 reads "1.".
  for (int r = 0; r < kSquadRows; ++r) {
    fc::Node* row = rowKit.Button(*grid, "row" + std::to_string(r), "", [ui, r] { ui->Select(r); });
    rowKit.Text(*row, "place", std::to_string(r + 1) + ".", 20);
    fc::Text* label = row->AddComponent<fc::Text>("", 22);
    ui->characterName.push_back(label);
    ui->characterBtns.push_back(row->GetComponent<fc::Button>());
  }
  fc::Node* foot = kit.Box(*page, "foot", "row");
  // The two order pages name their confirm method differently. As T is a template parameter, the
  // branch not taken is discarded and never compiled for that type, so neither class needs the
  // other's method; a plain if would fail to compile.
  if constexpr (std::is_same_v<T, FreeKickOrderInterface>)
    kit.Button(*foot, "ChangeBtn", "申请", [ui] { ui->ChangeFreeKickOrder(); });
  else
    kit.Button(*foot, "ChangeBtn", "申请", [ui] { ui->ChangePenaltyOrder(); });
  CloseButton(*foot, [ui] { ui->ClosePanel(); });
  return page;
}

fc::Node* BuildCaptaincy(fc::Node& parent, const Context& ctx) {
  fc::Node* page = Page(parent, "CaptainApplicationInterface", "队长");
  auto* ui = Request<CaptainApplicationInterface>(*page, ctx);
  ui->popupPanel = ctx.requestPopup;
  ui->popupText = ctx.requestPopupText;
  ui->captainName = kit.Field(*page, "captain", "现任队长");
  fc::Node* choices = kit.Box(*page, "choices", "row");
  // These buttons only store 0 or 1 in index. The request is made by the confirm button below, so
  // the user can change his choice until then.
  kit.Button(*choices, "applyBtn", "申请队长", [ui] { ui->ChooseBtn(0); });
  kit.Button(*choices, "resignBtn", "卸任队长", [ui] { ui->ChooseBtn(1); });
  fc::Node* foot = kit.Box(*page, "foot", "row");
  kit.Button(*foot, "CaptainConfirmBtn", "确定", [ui] { ui->CaptainConfirmBtn(); });
  CloseButton(*foot, [ui] { ui->ClosePanel(); });
  return page;
}

// Creates the widgets of a member card and stores them in the caller's card, which lives inside
// the page's component. No close button is added here: the dressing room puts a simple closer on
// the panel, while the team list attaches a component with options of its own.
void BuildCard(fc::Node& page, MemberCard& card, const std::string& name) {
  fc::Node* panel = kit.Panel(page, name, "dialog");
  card.detailedInformationPanel = panel;
  fc::Node* head = kit.Box(*panel, "head", "row");
  card.characterImage = kit.Picture(*head, "characterImage", "portrait/0", 120, 120);
  card.characterGrade = kit.Text(*head, "characterGrade", "");
  fc::Node* grid = kit.Box(*panel, "fields", "grid:2");
  card.characterName = kit.GridField(*grid, "characterName", "姓名");
  card.characterPosition = kit.GridField(*grid, "characterPosition", "位置");
  card.characterTeamPosition = kit.GridField(*grid, "characterTeamPosition", "队内角色");
  card.characterTrustValueOfHeadCoach = kit.GridField(*grid, "characterTrustValueOfHeadCoach", "主教练信任");
  card.characterClubInterestValue = kit.GridField(*grid, "characterClubInterestValue", "俱乐部兴趣");
  card.characterValue = kit.GridField(*grid, "characterValue", "身价");
  card.characterLikability = kit.GridField(*grid, "characterLikability", "好感度");
}

fc::Node* BuildTeamMembers(fc::Node& parent, fc::Node* back) {
  fc::Node* page = Page(parent, "TeamMembers", "队员名单");
  auto* ui = page->AddComponent<TeamMembers>();
  ui->closePanel = page;
  ui->backPanel = back;
  ui->allCharacterImages = Portraits();
  ui->captainNameText = kit.Field(*page, "captain", "队长");
  ui->memberPanel = kit.Box(*page, "memberPanel", "grid:3");
  // The lambda lays out one member row: the position text comes first and the name second, both
  // white for the dark fill. The button is added without a handler, since no member is known at
  // this point.
  ui->memberPrefab = kit.Template("member", "row", [](fc::Node& row) {
    fc::Fill(row, kRowFill);
    row.AddComponent<fc::Button>();
    row.AddChild("position")->AddComponent<fc::Text>("", 20)->color = fc::Color::White();
    row.AddChild("name")->AddComponent<fc::Text>("", 22)->color = fc::Color::White();
  });
  BuildCard(*page, ui->card, "detailedInformationPanel");
  // BuildCard has just set this pointer, so the call above must come first. The detail component
  // sits on the card's own panel, and closing it is therefore separate from closing the team list.
  fc::Node* card = ui->card.detailedInformationPanel;
  auto* detail = card->AddComponent<DetailedInformationPanelInterface>();
  detail->closePanel = card;
  detail->memberPanel = ui->memberPanel;
  detail->Popup = Popup(*card, "Popup", "这项功能暂未开放。");
  detail->nonePopup = Popup(*card, "nonePopup", "请先选择一项。");
  fc::Node* options = kit.Box(*card, "options", "row");
  kit.Button(*options, "option0", "交流", [detail] { detail->ChooseBtn(0); });
  kit.Button(*options, "option1", "邀请训练", [detail] { detail->ChooseBtn(1); });
  fc::Node* foot = kit.Box(*card, "foot", "row");
  kit.Button(*foot, "confirmBtn", "确定", [detail] { detail->OpenPanel(); });
  kit.Button(*foot, "closeBtn", "关闭", [detail] { detail->ClosePanel(); });
  CloseButton(*page, [ui] { ui->ClosePanel(); });
  return page;
}

fc::Node* BuildUniformNumbers(fc::Node& parent) {
  fc::Node* page = Page(parent, "UniformNumberInterface", "球衣号码");
  auto* ui = page->AddComponent<UniformNumberInterface>();
  ui->closePanel = page;
  ui->playerNumber = kit.Field(*page, "playerNumber", "我的号码");
  // Entry d is the picture of digit d, from "icon/0" to "icon/9", so a digit can serve directly as
  // the index.
  for (int d = 0; d < 10; ++d) ui->numberImages.push_back("icon/" + std::to_string(d));
  kit.Button(*page, "OpenChooseNumberPanel", "查询号码", [ui] { ui->OpenChooseNumberPanel(); });
  ui->chooseNumberPanel = kit.Panel(*page, "chooseNumberPanel", "dialog");
  fc::Node* picker = kit.Box(*ui->chooseNumberPanel, "digits", "row");
  // Builds the two wheels of the number picker with the same code: digit 0 is the tens column and
  // drives number1, digit 1 is the units column and drives number2. For 27 the first wheel shows 2
  // and the second 7. The lambdas capture digit by value, as they run after the loop.
  for (int digit = 0; digit < 2; ++digit) {
    fc::Node* column = kit.Box(*picker, digit == 0 ? "tens" : "units", "column");
    kit.Button(*column, "add", "+", [ui, digit] { digit == 0 ? ui->AddNumber1() : ui->AddNumber2(); });
    fc::Image* image = kit.Picture(*column, "digit", "icon/0", 80, 80);
    (digit == 0 ? ui->number1Image : ui->number2Image) = image;
    kit.Button(*column, "sub", "-", [ui, digit] { digit == 0 ? ui->SubNumber1() : ui->SubNumber2(); });
  }
  ui->nameText = kit.Field(*ui->chooseNumberPanel, "wearer", "球员");
  kit.Closer(*ui->chooseNumberPanel, "closeBtn", "关闭");
  // The list of numbers lies on the page itself, not in the picker, so it doesn't depend on the
  // picker being open.
  ui->content = kit.Box(*page, "content", "grid:3");
  ui->memberNumberPrefab = kit.Template("member", "row", [](fc::Node& row) {
    row.AddChild("number")->AddComponent<fc::Text>("", 22)->color = fc::Color::Black();
    row.AddChild("name")->AddComponent<fc::Text>("", 22)->color = fc::Color::Black();
  });
  CloseButton(*page, [ui] { ui->ClosePanel(); });
  return page;
}

fc::Node* BuildRoles(fc::Node& parent, const Context& ctx) {
  fc::Node* page = Page(parent, "Captain_permissionsInterface", "队内职责");
  auto* ui = page->AddComponent<Captain_permissionsInterface>();
  ui->closePanel = page;
  fc::Node* choices = kit.Box(*page, "choices", "grid:3");
  const std::array<const char*, 5> labels = {"队长", "任意球顺位", "点球顺位", "球衣号码", "队员名单"};
  // A single press both chooses and opens, unlike the request pages with their separate confirm
  // button. ChooseBtn has to come first, because OpenPanel takes no argument and works from the
  // stored index.
  for (int k = 0; k < 5; ++k)
    kit.Button(*choices, "choice" + std::to_string(k), labels[k], [ui, k] {
      ui->ChooseBtn(k);
      ui->OpenPanel();
    });
  CloseButton(*page, [ui] { ui->ClosePanel(); });
  // Must follow the order of the labels above: choice 2, 点球顺位, is the third entry, the penalty
  // page. The pages are added to parent, beside this page rather than inside it, so hiding the hub
  // doesn't hide the page it opened. The team list also gets this page as its back panel.
  ui->allPanels = {BuildCaptaincy(parent, ctx),
                   BuildOrder<FreeKickOrderInterface>(parent, ctx, "FreeKickOrderInterface", "任意球顺位"),
                   BuildOrder<PenaltyOrderInterface>(parent, ctx, "PenaltyOrderInterface", "点球顺位"),
                   BuildUniformNumbers(parent), BuildTeamMembers(parent, page)};
  return page;
}

fc::Node* BuildOffice(fc::Node& parent, const Context& ctx) {
  fc::Node* page = Page(parent, "MainCoach_OfficeInterface", "主教练办公室");
  auto* ui = page->AddComponent<MainCoach_OfficeInterface>();
  ui->closePanel = page;
  ui->Dialogue = ctx.dialogue;
  ui->popupPanel = ctx.requestPopup;
  ui->popupText = ctx.requestPopupText;
  fc::Node* grid = kit.Box(*page, "fields", "grid:4");
  ui->mainCoachName = kit.GridField(*grid, "mainCoachName", "主教练");
  ui->mainCoachRank = kit.GridField(*grid, "mainCoachRank", "等级");
  ui->mainCoachLineup = kit.GridField(*grid, "mainCoachLineup", "阵型");
  ui->mainCoachStyle = kit.GridField(*grid, "mainCoachStyle", "风格");
  ui->mainCoachTrustValue = kit.GridField(*grid, "mainCoachTrustValue", "信任值");
  ui->teamPosition = kit.GridField(*grid, "teamPosition", "队内地位");
  ui->position = kit.GridField(*grid, "position", "位置");
  ui->penaltyOrder = kit.GridField(*grid, "penaltyOrder", "点球顺位");
  ui->freeKickOrder = kit.GridField(*grid, "freeKickOrder", "任意球顺位");
  ui->uniformNumber = kit.GridField(*grid, "uniformNumber", "球衣号码");
  fc::Node* actions = kit.Box(*page, "actions", "row");
  kit.Button(*actions, "AskQuestions", "请教问题", [ui] { ui->AskQuestions(); });
  // The numbers passed by these three buttons are positions in allPanels, filled below: 0 leave, 1
  // change of position, 2 roles.
  kit.Button(*actions, "openLeave", "请假", [ui] { ui->OpenPanel(0); });
  kit.Button(*actions, "openLocationChange", "更换位置", [ui] { ui->OpenPanel(1); });
  kit.Button(*actions, "openRoles", "队内职责", [ui] { ui->OpenPanel(2); });
  CloseButton(*page, [ui] { ui->ClosePanel(); });
  // The context must already hold the popup and the dialogue here, since the pages copy them.
  // BuildRoles adds its own five pages to this office page as well, next to the roles hub.
  ui->allPanels = {BuildLeave(*page, ctx), BuildLocationChange(*page, ctx), BuildRoles(*page, ctx)};
  return page;
}

// A facility's legendary partners: the panel, the list of all partners and
// a partner's detail, all without data behind them.
template <class Partner, class AllPartners>
fc::Node* BuildPartners(fc::Node& parent, const std::string& title) {
  // The partner panel has two views that replace each other: mainInterfacePanel with the short
  // text and allPartnerPanel with the list. Opening the list hides the first view, and closing it
  // shows that view again through backPanel.
  fc::Node* page = Page(parent, "LegendaryPartnerPanel", title);
  auto* ui = page->AddComponent<Partner>();
  ui->closePanel = page;
  ui->mainInterfacePanel = kit.Box(*page, "mainInterfacePanel", "column");
  kit.Text(*ui->mainInterfacePanel, "text", "还没有传奇伙伴加入。");
  kit.Button(*ui->mainInterfacePanel, "OpenAllPartnerPanel", "全部伙伴", [ui] { ui->OpenAllPartnerPanel(); });
  // A child of the page and not of mainInterfacePanel, because OpenAllPartnerPanel hides that box
  // and would take a list inside it out of sight too.
  fc::Node* all = Page(*page, "allPartnerPanel", "全部伙伴");
  ui->allPartnerPanel = all;
  auto* list = all->AddComponent<AllPartners>();
  list->closePanel = all;
  list->backPanel = ui->mainInterfacePanel;
  list->detailedInformationPanel = Popup(*all, "detailedInformationPanel", "暂无伙伴资料。");
  fc::Node* foot = kit.Box(*all, "foot", "row");
  kit.Button(*foot, "OpenDetailedInformationPanel", "详细", [list] { list->OpenDetailedInformationPanel(); });
  CloseButton(*foot, [list] { list->ClosePanel(); });
  CloseButton(*page, [ui] { ui->ClosePanel(); });
  return page;
}

template <class Facility, class Partner, class AllPartners>
fc::Node* BuildFacility(fc::Node& parent, fc::Node& popups, const Context& ctx, const std::string& name,
                        const std::string& title, bool brawn, std::vector<fc::Node*>& partners) {
  fc::Node* page = Page(parent, name, title);
  auto* ui = page->AddComponent<Facility>();
  ui->closePanel = page;
  ui->gameMainInterface = ctx.mainInterface;
  ui->clubInterface = ctx.club;
  fc::Node* grid = kit.Box(*page, "fields", "grid:2");
  ui->gradeText = kit.GridField(*grid, "gradeText", "等级");
  ui->upgradeCostText = kit.GridField(*grid, "upgradeCostText", "升级费用");
  ui->maintenanceCostText = kit.GridField(*grid, "maintenanceCostText", "维护费用");
  // The brawn flag marks the facilities whose training costs stamina: the gym and the training
  // ground pass true, the counselling room false. It selects this text and, further down, whether
  // a popup for too little stamina exists.
  kit.Text(*page, "help", brawn ? "训练需要至少25点体力，消耗20点体力，并占用当前时段。" : "辅导占用当前时段。", 20);
  fc::Node* choices = kit.Box(*page, "choices", "row");
  kit.Button(*choices, "trainBtn", "训练", [ui] { ui->ChooseBtn(0); });
  kit.Button(*choices, "partnerBtn", "传奇伙伴", [ui] { ui->ChooseBtn(1); });
  fc::Node* foot = kit.Box(*page, "foot", "row");
  kit.Button(*foot, "OpenPanel", "确定", [ui] { ui->OpenPanel(); });
  CloseButton(*foot, [ui] { ui->ClosePanel(); });
  ui->promptPanel = Popup(*page, "promptPanel", "请先选择一项。");
  if (brawn) ui->trainingFailedPopup = Popup(*page, "trainingFailedPopup", "体力不足，无法训练。");
  // Goes to the outer parent, not the page, so the message can stay in view after the club screen
  // closes. The name is derived from the page to keep the popups apart, as in
  // "TeamGymInterfacePopup".
  ui->popupPanel = Popup(popups, name + "Popup", "", &ui->popupText);
  ui->LegendaryPartnerPanel = BuildPartners<Partner, AllPartners>(*page, title + "的传奇伙伴");
  // The list belongs to ClubMainInterface, whose OnShow hides its entries. Without this line a
  // partner panel left open would still be open on the next visit.
  partners.push_back(ui->LegendaryPartnerPanel);
  return page;
}

fc::Node* BuildMedicalRoom(fc::Node& parent) {
  fc::Node* page = Page(parent, "TeamMedicalRoomInterface", "医疗室");
  auto* ui = page->AddComponent<TeamMedicalRoomInterface>();
  ui->closePanel = page;
  ui->gradeSprites = Grades();
  ui->grade = kit.Picture(*page, "grade", "grade/E", 64, 64);
  fc::Node* grid = kit.Box(*page, "rows", "grid:3");
  kit.Text(*grid, "nameHead", "球员", 20);
  kit.Text(*grid, "injuryHead", "伤病", 20);
  kit.Text(*grid, "daysHead", "恢复时间", 20);
  // The grid has three columns and is filled in order, so name, injury and days must be added in
  // that sequence to stand under their headings. The three vectors end up equally long, which lets
  // GetInjury use one row number for all of them.
  for (int r = 0; r < kMedicalRows; ++r) {
    const std::string row = std::to_string(r);
    ui->nameTexts.push_back(kit.Text(*grid, "name" + row, "", 22));
    ui->injuryNameTexts.push_back(kit.Text(*grid, "injury" + row, "", 22));
    ui->durationDaysTexts.push_back(kit.Text(*grid, "days" + row, "", 22));
  }
  CloseButton(*page, [ui] { ui->ClosePanel(); });
  return page;
}

fc::Node* BuildBoots(fc::Node& parent) {
  fc::Node* page = Page(parent, "ReplaceFootballBootsPanelInterface", "球鞋");
  auto* ui = page->AddComponent<ReplaceFootballBootsPanelInterface>();
  ui->closePanel = page;
  fc::Node* grid = kit.Box(*page, "slots", "grid:5");
  // All 15 slots are built whatever the grade. OnShow decides from the dressing room's rank which
  // are open and swaps the boot and lock pictures.
  for (int i = 0; i < kBootSlots; ++i) {
    fc::Node* node = kit.Box(*grid, "slot" + std::to_string(i), "column");
    ReplaceFootballBootsPanelInterface::Slot slot;
    slot.footballBoots = fc::Pressable(*node, [] {});
    slot.shoesImages = kit.Picture(*node, "shoes", "icon/靴", 48, 48);
    slot.lockImages = kit.Picture(*node, "lock", "icon/锁", 48, 48);
    for (const char* prop : {"prop1Name", "prop1Value", "prop2Name", "prop2Value", "prop3Name", "prop3Value"})
      slot.props.push_back(kit.Text(*node, prop, "", 18));
    // The slot is copied, so its pointers have to be filled in before this line; later changes to
    // the local would be lost.
    ui->slots.push_back(slot);
  }
  CloseButton(*page, [ui] { ui->ClosePanel(); });
  return page;
}

fc::Node* BuildAssistantCoach(fc::Node& parent) {
  fc::Node* page = Page(parent, "AssistantCoachInterface", "助理教练");
  auto* ui = page->AddComponent<AssistantCoachInterface>();
  ui->closePanel = page;
  ui->gradeImages = Grades();
  // Stands until OnShow finds the coach's rank; with no club it remains.
  ui->gradeImage = kit.Picture(*page, "gradeImage", "grade/E", 64, 64);
  kit.Text(*page, "text", "助理教练在训练场指导球员的技巧训练。");
  CloseButton(*page, [ui] { ui->ClosePanel(); });
  return page;
}

// For pages with nothing but a title, a text and a close button. T has to offer closePanel and
// ClosePanel, which it gets by deriving from ClosablePanelInterface.
template <class T>
fc::Node* BuildBuilding(fc::Node& parent, const std::string& name, const std::string& title, const std::string& text) {
  fc::Node* page = Page(parent, name, title);
  auto* ui = page->AddComponent<T>();
  ui->closePanel = page;
  kit.Text(*page, "text", text);
  CloseButton(*page, [ui] { ui->ClosePanel(); });
  return page;
}

}  // namespace

fc::Node* BuildDressingRoom(fc::Node& parent) {
  fc::Node* page = Page(parent, "PlayerDressingRoomInterface", "更衣室");
  auto* ui = page->AddComponent<PlayerDressingRoomInterface>();
  ui->closePanel = page;
  ui->rankImages = Grades();
  ui->allCharacterImages = Portraits();
  ui->dressingRoomRankImage = kit.Picture(*page, "dressingRoomRankImage", "grade/E", 64, 64);
  fc::Node* grid = kit.Box(*page, "rows", "grid:3");
  // Button, position and name are pushed once per pass, so one row number fits all three vectors.
  // The press passes the row, which OpenDetailedInformationPanel looks up in membersList; the
  // member behind a row can change each time the list is sorted.
  for (int r = 0; r < kSquadRows; ++r) {
    fc::Node* row = rowKit.Box(*grid, "row" + std::to_string(r), "row");
    fc::Fill(*row, kRowFill);
    ui->Btns.push_back(fc::Pressable(*row, [ui, r] { ui->OpenDetailedInformationPanel(r); }));
    // The position's black (the user's red) reads on a paper chip, the
    // names' white and yellow on the dark row.
    fc::Node* chip = kit.Box(*row, "positionChip", "row");
    fc::Fill(*chip);
    ui->positionText.push_back(kit.Text(*chip, "position", "", 20));
    ui->nameText.push_back(kit.Text(*row, "name", "", 22));
  }
  BuildCard(*page, ui->card, "detailedInformationPanel");
  // Needs the panel that BuildCard has just stored in the card.
  kit.Closer(*ui->card.detailedInformationPanel, "closeBtn", "关闭");
  fc::Node* foot = kit.Box(*page, "foot", "row");
  kit.Button(*foot, "OpenReplaceFootballBootsPanel", "球鞋", [ui] { ui->OpenReplaceFootballBootsPanel(); });
  CloseButton(*foot, [ui] { ui->ClosePanel(); });
  ui->replaceFootballBootsPanel = BuildBoots(*page);
  return page;
}

fc::Node* Build(fc::Node& parent, fc::Node* mainInterface) {
  // The order of the steps below matters: the club node, then the popup and the dialogue, go into
  // the context before the pages are built from it.
  Context ctx;
  ctx.mainInterface = mainInterface;
  fc::Node* club = kit.Panel(parent, "ClubMainInterface", "screen");
  ctx.club = club;
  auto* ui = club->AddComponent<ClubMainInterface>();
  ui->closePanel = club;
  ui->gameMainInterfacePanel = mainInterface;
  kit.Text(*club, "title", "俱乐部", 34);
  fc::Node* buildings = kit.Box(*club, "buildings", "grid:3");
  const std::array<const char*, 11> labels = {"健身房", "主教练办公室", "训练场", "心理咨询室", "医疗室", "更衣室",
                                              "助理教练", "行政大楼", "荣誉室", "纪念品商店", "主球场"};
  // Button k opens allPanels[k], so the labels must match the list at the end of this function:
  // label 4, 医疗室, belongs to the fifth entry, the medical room. Position 1 has to stay the head
  // coach's office, because OpenPanel applies the off-season rule to that number.
  for (int k = 0; k < static_cast<int>(labels.size()); ++k)
    kit.Button(*buildings, "building" + std::to_string(k), labels[k], [ui, k] { ui->OpenPanel(k); });
  auto* closed = club->AddComponent<TemporarilyClosedInterface>();
  // Not one of the numbered buildings: it has no page in allPanels and opens the notice directly.
  // The component's panel is set further down, which is soon enough since the handler reads it
  // only when pressed.
  kit.Button(*buildings, "sponsorBtn", "赞助商", [closed] { closed->OpenTemporarilyClosedPanel(); });
  kit.Button(*club, "closeBtn", "返回", [ui] { ui->ClosePanel(); });

  // Popups and the dialogue box stay in view after the club screen closes.
  ctx.requestPopup = Popup(parent, "OfficePopup", "", &ctx.requestPopupText);
  ctx.dialogue = BuildDialogue(parent, ctx);
  ui->popupPanel = Popup(parent, "ClubPopup", "", &ui->popupText);
  // Lies inside the club screen, unlike the two popups above, and so goes away with it. The hub
  // needs the pointer to hide the notice in OnShow, the sponsor button's component to show it.
  ui->temporarilyClosedPanel = Popup(*club, "temporarilyClosedPanel", "暂时关闭，敬请期待。");
  closed->temporarilyClosedPanel = ui->temporarilyClosedPanel;

  // Braced lists are evaluated from left to right, so the pages are also added to the club in this
  // order. While it runs, the three facility builders append their partner panels to
  // LegendaryPartnerInterfaces.
  ui->allPanels = {
      BuildFacility<TeamGymInterface, TalentLegendaryPartnerInterface, TalentAllPartnerPanelInterface>(
          *club, parent, ctx, "TeamGymInterface", "健身房", true, ui->LegendaryPartnerInterfaces),
      BuildOffice(*club, ctx),
      BuildFacility<TeamTrainingGroundInterface, SkillLegendaryPartnerInterface, SkillAllPartnerPanelInterface>(
          *club, parent, ctx, "TeamTrainingGroundInterface", "训练场", true, ui->LegendaryPartnerInterfaces),
      BuildFacility<TeamPsychologicalCounselingRoomInterface, MentalLegendaryPartnerInterface,
                    MentalAllPartnerPanelInterface>(*club, parent, ctx, "TeamPsychologicalCounselingRoomInterface",
                                                    "心理咨询室", false, ui->LegendaryPartnerInterfaces),
      BuildMedicalRoom(*club),
      BuildDressingRoom(*club),
      BuildAssistantCoach(*club),
      BuildBuilding<AdministrativeBuildingInterface>(*club, "AdministrativeBuildingInterface", "行政大楼",
                                                     "俱乐部的管理人员在这里办公。"),
      BuildBuilding<HonorHallInterface>(*club, "HonorHallInterface", "荣誉室", "俱乐部获得的荣誉陈列在这里。"),
      BuildBuilding<SouvenirShopInterface>(*club, "SouvenirShopInterface", "纪念品商店", "球迷在这里购买俱乐部的纪念品。"),
      BuildBuilding<TeamMainStadiumInterface>(*club, "TeamMainStadiumInterface", "主球场", "球队的主场比赛在这里进行。"),
  };
  return club;
}

// Hands the weekly settlement panel to the components that keep a pointer to it. It searches the
// tree as it stands, so it must be called after Build; components added later are not reached.
void LinkWeeklySettlement(fc::Node& club, fc::Node* weeklySettlementPanel) {
  // The argument is a null pointer that only carries a type and is never dereferenced. Stripping
  // the pointer from its type gives the T to search for, which saves a separate loop per class.
  auto link = [&club, weeklySettlementPanel](auto* type) {
    using T = std::remove_pointer_t<decltype(type)>;
    for (T* ui : club.GetComponentsInChildren<T>()) ui->weeklySettlementPanel = weeklySettlementPanel;
  };
  link(static_cast<MainCoach_OfficeInterface*>(nullptr));
  link(static_cast<LeaveInterface*>(nullptr));
  link(static_cast<LocationChangeInterface*>(nullptr));
  link(static_cast<CaptainApplicationInterface*>(nullptr));
  link(static_cast<SetPieceOrderInterface*>(nullptr));
  link(static_cast<FacilityInterface*>(nullptr));
}

void BuildDevScreenSet(fc::Node& root) {
  root.AddComponent<fc::Layout>("screen");
  // An existing world is kept as it is. Only a fresh one is built and prepared, in that order,
  // since PrepareClubs needs clubs to work on.
  if (!DevWorld::Root()) {
    DevWorld::Build();
    ChooseTeam::PrepareClubs();  // orders and season roles, as the club choice sets them
  }
  // The two screens refer to each other, so the main screen is built first, its panel is passed to
  // the club screen as the place to return to, and the finished club node is then stored in
  // clubPanel.
  GameMainInterface& main = main_screen::Build(root);
  main.clubPanel = Build(root, main.closePanel);
}

}  // namespace club_screen
