/*
 * Builds the residence's node tree and wires it to the components that run it. Build makes the hub
 * first, because the purchase, lease, selling and home screens each take a pointer to it for their
 * way back, then hands the finished screens to the hub in the order its open buttons use. Each
 * builder adds a component to its screen, stores the created widgets in the component's fields and
 * gives the buttons lambdas that call it. Several lists are tied together only by position, so the
 * order of creation matters.
 */
#include "residence/ResidenceScreen.h"

#include <array>
#include <functional>
#include <string>
#include <utility>

#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Layout.h"
#include "platform/Node.h"
#include "platform/ScreenKit.h"
#include "platform/Text.h"
#include "residence/ResidenceEnteringResidentialBedRoomInterface.h"
#include "residence/ResidenceEnteringResidentialKitchenInterface.h"
#include "residence/ResidenceEnteringResidentialMainInterface.h"
#include "residence/ResidenceLeaseOfHousesInterface.h"
#include "residence/ResidenceMainInterface.h"
#include "residence/ResidencePurchasePropertyInterface.h"
#include "residence/ResidenceSellingPropertyInterface.h"
#include "world/DevWorld.h"
#include "footballer/Character.h"
#include "game/LoadPlayer.h"

namespace residence_screen {
namespace {

constexpr fc::Color kCard{1, 1, 1, 1};
constexpr fc::Color kGreen{0.18f, 0.49f, 0.2f, 1};
constexpr fc::Color kGold{1, 0.7f, 0.1f, 1};
const fc::Kit kit = fc::Kit().TextSize(22).ButtonSize(22).CaptionSize(18).ButtonFill(kGreen).ButtonInk(fc::Color::White());

// Follows kKinds order, because the screens pick a picture by the kind's index: entry 0 is
// "icon/公寓".
std::vector<std::string> HousePictures() {
  std::vector<std::string> pictures;
  for (const char* kind : ResidencePurchasePropertyInterface::kKinds) pictures.push_back(std::string("icon/") + kind);
  return pictures;
}

// A message popup: its text and a button that closes it.
fc::Node* Popup(fc::Node& parent, fc::Text*& text) {
  // The text starts empty and is returned through the reference, so the owning component can write
  // its message before each showing.
  fc::Node* popup = kit.Panel(parent, "popupPanel", "dialog");
  text = kit.Text(*popup, "popupText", "", 26);
  kit.Closer(*popup, "popupCloseBtn", "确定");
  return popup;
}

// A confirmation panel: its question, "确定" running onYes and "取消" closing it.
fc::Node* Confirm(fc::Node& parent, const std::string& name, const std::string& question, std::function<void()> onYes,
                  fc::Text** text = nullptr) {
  fc::Node* panel = kit.Panel(parent, name, "dialog");
  fc::Text* label = kit.Text(*panel, "question", question, 26);
  // Hands the label out for questions that are worded at run time, such as the one naming the city
  // of a house to be sold.
  if (text != nullptr) *text = label;
  fc::Node* buttons = kit.Box(*panel, "buttons", "row");
  // This button just runs onYes. Hiding the panel is the handler's task, as PurchasePropertyYes
  // and SellingPropertyYes do first.
  kit.Button(*buttons, "yesBtn", "确定", std::move(onYes));
  // The button sits in the inner row, so the panel to close is named explicitly.
  kit.Closer(*buttons, "noBtn", "取消", panel);
  return panel;
}

// The four offer slots of the purchase or lease screen.
// `price` names the price text and its caption; `act` is the slot's buy or
// lease button.
template <class Screen>
void BuildSlots(fc::Node& screen, Screen& ui, const std::pair<const char*, const char*>& price, const char* actionLabel,
                std::function<void(int)> act) {
  // Works for a screen class that has a `slots` array of at least four entries and a
  // RollHouse(int). The cards are made in kKinds order, so card k shows the offer of kind k.
  fc::Node* grid = kit.Box(screen, "houses", "grid:2");
  for (int k = 0; k < 4; ++k) {
    // Node names count from 1 while slots count from 0: k = 0 gives "house1", with texts such as
    // house1Area and house1GymGrade.
    const std::string p = "house" + std::to_string(k + 1);
    fc::Node* card = kit.Box(*grid, p, "column");
    fc::Fill(*card, kCard);
    // A reference into the component, so the pointers stored below are the very ones FillSlot
    // later writes through.
    residence::OfferSlot& slot = ui.slots[static_cast<size_t>(k)];
    fc::Node* title = kit.Box(*card, p + "Title", "row");
    slot.image = kit.Picture(*title, p + "Image", "", 48, 48);
    kit.Text(*title, p + "Kind", ResidencePurchasePropertyInterface::kKinds[static_cast<size_t>(k)], 28);
    fc::Node* facts = kit.Box(*card, p + "Facts", "grid:4");
    slot.area = kit.GridField(*facts, p + "Area", "面积");
    slot.lot = kit.GridField(*facts, p + "Lot", "地段");
    slot.bedRoomGrade = kit.GridField(*facts, p + "BedRoomGrade", "卧室");
    slot.guestRoomNumber = kit.GridField(*facts, p + "GuestRoomNumber", "客房");
    slot.kitchenGrade = kit.GridField(*facts, p + "KitchenGrade", "厨房");
    // The name has a lower-case l, unlike its neighbours; a search by name has to use
    // house1livingRoomGrade.
    slot.livingRoomGrade = kit.GridField(*facts, p + "livingRoomGrade", "客厅");
    slot.garageNumber = kit.GridField(*facts, p + "GarageNumber", "车库");
    slot.gymGrade = kit.GridField(*facts, p + "GymGrade", "健身房");
    slot.recreationRoomGrade = kit.GridField(*facts, p + "RecreationRoomGrade", "娱乐室");
    slot.trainingGroundGrade = kit.GridField(*facts, p + "TrainingGroundGrade", "训练场");
    // One word names both nodes: "Price" gives the row house1PriceRow and the text house1Price,
    // while the lease screen's "Rent" gives house1RentRow and house1Rent.
    slot.price = kit.Field(*card, p + price.first + "Row", price.second, p + price.first);
    slot.propertyFee = kit.Field(*card, p + "PropertyFeeRow", "物业费", p + "PropertyFee");
    fc::Node* buttons = kit.Box(*card, p + "Buttons", "row");
    // Both lambdas outlive this function, so `act` and `k` are copied. `ui` may be held by
    // reference because it refers to the component on the screen, not to a local.
    kit.Button(*buttons, p + "Btn", actionLabel, [act, k] { act(k); });
    kit.Button(*buttons, p + "RollBtn", "重新摇骰子", [&ui, k] { ui.RollHouse(k); });
  }
}

// The slot buttons lead to PurchaseProperty, which opens either the confirmation or the popup;
// only the confirmation's yes button leads on to PurchasePropertyYes. Both panels are children of
// the screen and must be stored in the component, which skips showing a null one.
fc::Node* BuildPurchase(fc::Node& parent, fc::Node* hub) {
  fc::Node* screen = kit.Panel(parent, "purchasePropertyPanel", "column");
  auto* ui = screen->AddComponent<ResidencePurchasePropertyInterface>();
  ui->allHouseImages = HousePictures();
  ui->residenceMainInterface = hub;
  kit.Text(*screen, "Title", "购买房产", 36);
  BuildSlots(*screen, *ui, {"Price", "价格"}, "购买", [ui](int k) { ui->PurchaseProperty(k); });
  kit.Button(*screen, "BackBtn", "返回", [ui] { ui->BackBtn(); });
  ui->isPurchasePropertyPanel = Confirm(*screen, "isPurchasePropertyPanel", "是否确定购买该房产？",
                                        [ui] { ui->PurchasePropertyYes(); });
  ui->popupPanel = Popup(*screen, ui->popupText);
  return screen;
}

// Has the purchase screen's layout with rent in place of price, plus a second confirmation for
// ending a lease.
fc::Node* BuildLease(fc::Node& parent, fc::Node* hub) {
  fc::Node* screen = kit.Panel(parent, "leaseOfHousesPanel", "column");
  auto* ui = screen->AddComponent<ResidenceLeaseOfHousesInterface>();
  ui->allHouseImages = HousePictures();
  ui->residenceMainInterface = hub;
  kit.Text(*screen, "Title", "租赁房产", 36);
  BuildSlots(*screen, *ui, {"Rent", "租金"}, "租赁", [ui](int k) { ui->LeaseProperty(k); });
  fc::Node* buttons = kit.Box(*screen, "buttons", "row");
  ui->terminateTheLeaseBtn = kit.Button(*buttons, "terminateTheLeaseBtn", "退租", [ui] { ui->TerminateTheLease(); });
  kit.Button(*buttons, "BackBtn", "返回", [ui] { ui->BackBtn(); });
  ui->isLeasePropertyPanel = Confirm(*screen, "isLeasePropertyPanel", "是否确定租赁该房产？",
                                     [ui] { ui->LeasePropertyYes(); });
  // The question is left blank here and its label stored in the component, which can then word it.
  // Confirm fills the pointer before it returns and does not keep its address.
  ui->isTerminateTheLeasePanel = Confirm(*screen, "isTerminateTheLeasePanel", "", [ui] { ui->TerminateTheLeaseYes(); },
                                         &ui->isTerminateTheLeaseText);
  ui->popupPanel = Popup(*screen, ui->popupText);
  return screen;
}

// Only the frame is built here. The rows come and go with each showing: the component's AddRow
// makes one per house from the template, and its OnHide destroys them.
fc::Node* BuildSelling(fc::Node& parent, fc::Node* hub) {
  fc::Node* screen = kit.Panel(parent, "sellingPropertyPanel", "column");
  auto* ui = screen->AddComponent<ResidenceSellingPropertyInterface>();
  ui->allHouseTypeImages = HousePictures();
  ui->residenceMainInterface = hub;
  kit.Text(*screen, "Title", "出售房产", 36);
  ui->sellingPropertyContext = kit.Box(*screen, "sellingPropertyContext", "column");
  // AddRow finds these parts by name, so "houseImage", "sellBtn" and the kRowTexts names must
  // match on both sides. The lambda captures nothing and so does not depend on this function's
  // locals.
  ui->sellingPropertyTemplate = kit.Template("sellingPropertyTemplate", "column", [](fc::Node& row) {
    fc::Fill(row, kCard);
    fc::Node* head = kit.Box(row, "head", "row");
    kit.Image(*head, "houseImage", "");
    // No action is given because the template knows no house; OnShow adds a listener to the rows
    // of owned houses and greys those on sale.
    kit.Button(*head, "sellBtn", "出售", nullptr);
    fc::Node* facts = kit.Box(row, "facts", "grid:4");
    // The order must match kRowTexts and the `values` array in AddRow. Position 1 is the stored
    // price and position 2 the price worked out now; moving one entry alone would put a value
    // under the wrong caption.
    static constexpr std::array<const char*, 13> kCaptions = {"城市", "购入价格", "当前价格", "面积", "地段",
                                                               "卧室", "客房",     "厨房",     "客厅", "车库",
                                                               "健身房", "娱乐室", "训练场"};
    for (size_t i = 0; i < kCaptions.size(); ++i)
      kit.GridField(*facts, ResidenceSellingPropertyInterface::kRowTexts[i], kCaptions[i]);
  });
  kit.Button(*screen, "BackBtn", "返回", [ui] { ui->BackBtn(); });
  ui->isSellingPropertyPanel = Confirm(*screen, "isSellingPropertyPanel", "", [ui] { ui->SellingPropertyYes(); },
                                       &ui->isSellingPropertyText);
  return screen;
}

// The question box of the bedroom and the kitchen: its message and four buttons.
fc::Node* QuestionBox(fc::Node& parent, fc::Text*& text, std::vector<fc::Node*>& buttons,
                      const std::array<std::pair<const char*, std::function<void()>>, 4>& actions) {
  // Appends the buttons in the order of `actions`, so the component can reach a button by its
  // position: buttons[2] is the node "btn2" running actions[2]. The vector is not cleared first
  // and is expected to be empty.
  fc::Node* box = kit.Panel(parent, "dialoguePanel", "column", kCard);
  text = kit.Text(*box, "dialogueText");
  fc::Node* row = kit.Box(*box, "buttons", "row");
  for (size_t i = 0; i < actions.size(); ++i)
    buttons.push_back(kit.Button(*row, "btn" + std::to_string(i), actions[i].first, actions[i].second));
  return box;
}

fc::Node* BuildBedroom(fc::Node& parent) {
  fc::Node* panel = fc::Hidden(kit.Box(parent, "bedRoomPanel", "column"));
  auto* ui = panel->AddComponent<ResidenceEnteringResidentialBedRoomInterface>();
  kit.Text(*panel, "Title", "卧室", 30);
  fc::Node* actions = kit.Box(*panel, "actions", "row");
  kit.Button(*actions, "restBtn", "休息", [ui] { ui->SetRest(); });
  // Created between the two buttons but placed in the panel, not in their row, so both buttons
  // stay side by side.
  ui->restStatusText = kit.Text(*panel, "restStatus", "", 22);
  ui->facilityUpgradeBtn =
      kit.Button(*actions, "facilityUpgradeBtn", "升级卧室", [ui] { ui->OpenDialoguePanelFacilityUpgrade(); });
  ui->upgradeFeeText = kit.Field(*panel, "upgradeFeePanel", "升级费用", "upgradeFee");
  // Field returns the value's text, so its row is fetched by name; holding the row lets the
  // component treat caption and fee as one.
  ui->upgradeFeePanel = panel->FindChild("upgradeFeePanel");
  ui->invitationListPanel = kit.Box(*panel, "invitationListPanel", "column");
  kit.Text(*ui->invitationListPanel, "caption", "邀请恋人", 18);
  ui->informationPanel = fc::Hidden(kit.Box(*panel, "informationPanel", "column"));
  ui->leaveBtn = fc::Hidden(kit.Button(*panel, "leaveBtn", "请离", [ui] { ui->OpenDialoguePanelLeave(); }));
  auto close = [ui] { ui->CloseDialoguePanel(); };
  // Positions 0 and 1 just close the box, 2 confirms the upgrade and 3 sends the guest away. A new
  // order here would change which action each index stands for.
  ui->dialoguePanel = QuestionBox(*panel, ui->dialogueText, ui->dialoguePanelallBtns,
                                  {{{"关闭", close},
                                    {"知道了", close},
                                    {"升级", [ui] { ui->FacilityUpgradeYes(); }},
                                    {"请离", [ui] { ui->LeaveYes(); }}}});
  return panel;
}

fc::Node* BuildKitchen(fc::Node& parent) {
  fc::Node* panel = fc::Hidden(kit.Box(parent, "kitchenPanel", "column"));
  auto* ui = panel->AddComponent<ResidenceEnteringResidentialKitchenInterface>();
  ui->noChooseNutritionPlanImage = "icon/未选";
  ui->chooseNutritionPlanImage = "icon/当前";
  ui->changeNutritionPlanImage = "icon/待选";
  kit.Text(*panel, "Title", "厨房", 30);
  fc::Node* plans = kit.Box(*panel, "plans", "grid:4");
  for (int i = 0; i < ResidenceEnteringResidentialKitchenInterface::kPlanCount; ++i) {
    // Entry i of the button list and of the picture list both belong to plan i, the number passed
    // to ChangeNutritionPlan. Both lists must grow together, once per turn of the loop.
    fc::Node* plan = kit.Button(*plans, "plan" + std::to_string(i),
                                ResidenceEnteringResidentialKitchenInterface::GetNutritionPlanName(i),
                                [ui, i] { ui->ChangeNutritionPlan(i); });
    ui->allNutritionPlanButtons.push_back(plan->GetComponent<fc::Button>());
    ui->allNutritionPlanImages.push_back(kit.Picture(*plan, "image", "", 28, 28));
  }
  // The box does not exist yet when this lambda is made, so it is looked up by name at the click.
  // The name must stay the one QuestionBox gives.
  auto close = [panel] {
    if (fc::Node* box = panel->FindChild("dialoguePanel")) box->Hide();
  };
  // The kitchen uses two captions, but QuestionBox takes exactly four actions, so the last two are
  // blank and close the box as well.
  ui->dialoguePanel =
      QuestionBox(*panel, ui->dialogueText, ui->dialoguePanelallBtns, {{{"关闭", close}, {"知道了", close}, {"", close}, {"", close}}});
  return panel;
}

// A room's index here is also its button number, the argument of OpenPanel and its place in
// allPanel. Bedroom and kitchen must stay first, as they have panels of their own.
constexpr std::array<const char*, 8> kRooms = {"卧室", "厨房", "客厅", "客房", "车库", "健身房", "娱乐室", "训练场"};

// Takes three ways out: the hub for a step back, and the residence and main screen panels for
// leaving the residence altogether.
fc::Node* BuildHome(fc::Node& parent, fc::Node* hub, fc::Node* residencePanel, fc::Node* gameCenterPanel) {
  fc::Node* screen = kit.Panel(parent, "enteringResidentialPanel", "column");
  auto* ui = screen->AddComponent<ResidenceEnteringResidentialMainInterface>();
  ui->residenceMainInterface = hub;
  ui->residencePanel = residencePanel;
  ui->gameCenterPanel = gameCenterPanel;
  ui->residenceName = kit.Text(*screen, "residenceName", "", 36);
  fc::Node* facts = kit.Box(*screen, "facts", "grid:4");
  ui->houseBedRoomGrade = kit.GridField(*facts, "houseBedRoomGrade", "卧室");
  ui->houseKitchenGrade = kit.GridField(*facts, "houseKitchenGrade", "厨房");
  ui->houselivingRoomGrade = kit.GridField(*facts, "houselivingRoomGrade", "客厅");
  ui->houseGuestRoomNumber = kit.GridField(*facts, "houseGuestRoomNumber", "客房");
  ui->houseGarageNumber = kit.GridField(*facts, "houseGarageNumber", "车库");
  ui->houseGymGrade = kit.GridField(*facts, "houseGymGrade", "健身房");
  ui->houseRecreationRoomGrade = kit.GridField(*facts, "houseRecreationRoomGrade", "娱乐室");
  ui->houseTrainingGroundGrade = kit.GridField(*facts, "houseTrainingGroundGrade", "训练场");
  fc::Node* rooms = kit.Box(*screen, "rooms", "row");
  // Button i, its gold highlight and panel i belong together. The index is captured by value, so
  // each button keeps its own room.
  for (int i = 0; i < static_cast<int>(kRooms.size()); ++i) {
    fc::Node* button =
        kit.Button(*rooms, "roomBtn" + std::to_string(i), kRooms[static_cast<size_t>(i)], [ui, i] { ui->OpenPanel(i); });
    ui->allButton.push_back(button);
    ui->allButtonImage.push_back(fc::Fill(*kit.Box(*button, "highlight", "row", 0, 6), kGold));
  }
  fc::Node* panels = kit.Box(*screen, "roomPanels", "column");
  ui->allPanel.push_back(BuildBedroom(*panels));
  ui->allPanel.push_back(BuildKitchen(*panels));
  // Starts at 2 because the bedroom and kitchen were added just above. Indexes 2 to 7 give six
  // panels holding only a title, which makes eight, one per button.
  for (size_t i = 2; i < kRooms.size(); ++i) {
    fc::Node* room = fc::Hidden(kit.Box(*panels, "roomPanel" + std::to_string(i), "column"));
    kit.Text(*room, "Title", kRooms[i], 30);
    ui->allPanel.push_back(room);
  }
  fc::Node* buttons = kit.Box(*screen, "buttons", "row");
  kit.Button(*buttons, "BackBtn", "返回", [ui] { ui->BackBtn(); });
  kit.Button(*buttons, "BackGameCenterPanel", "返回主界面", [ui] { ui->BackGameCenterPanel(); });
  return screen;
}

}  // namespace

// The hub is a child of residencePanel beside the four screens, so hiding it to show one of them
// leaves the shared parent in place.
ResidenceMainInterface& Build(fc::Node& parent, fc::Node* gameCenterPanel) {
  fc::Node* residencePanel = kit.Panel(parent, "residencePanel", "screen");
  fc::Node* hub = kit.Box(*residencePanel, "ResidenceMainInterface", "column");
  auto* ui = hub->AddComponent<ResidenceMainInterface>();
  ui->residencePanel = residencePanel;
  ui->gameCenterPanel = gameCenterPanel;
  // Both fields get the same screen. mapPanel stays null here, so the hub's back button goes to
  // the main screen unless the caller sets a map through the returned reference.
  ui->gameMainInterfacePanel = gameCenterPanel;
  kit.Text(*hub, "Title", "住所", 40);
  fc::Node* menu = kit.Box(*hub, "menu", "column");
  kit.Button(*menu, "purchaseBtn", "购买房产", [ui] { ui->OpenPurchasePropertyPanel(); });
  kit.Button(*menu, "leaseBtn", "租赁房产", [ui] { ui->OpenLeaseOfHousesPanel(); });
  kit.Button(*menu, "sellingBtn", "出售房产", [ui] { ui->OpenSellingPropertyPanel(); });
  kit.Button(*menu, "enteringResidentialBtn", "进入住宅", [ui] { ui->OpenEnteringResidentialPanel(); });
  kit.Button(*menu, "BackBtn", "返回", [ui] { ui->BackBtn(); });
  // The order is fixed by the hub's OpenPanel calls: 0 purchase, 1 lease, 2 selling, 3 home. The
  // menu buttons above read the list only when clicked, so it can be filled last.
  ui->residenceAllPanel = {BuildPurchase(*residencePanel, hub), BuildLease(*residencePanel, hub),
                           BuildSelling(*residencePanel, hub),
                           BuildHome(*residencePanel, hub, residencePanel, gameCenterPanel)};
  return *ui;
}

void BuildDevScreenSet(fc::Node& root) {
  // A footballer who is already loaded is kept, and so is any balance other than 0; otherwise a
  // new world is built first, because the next line needs a footballer.
  if (!LoadPlayer::playerCharacter) DevWorld::Build(2022, 1);
  // A new footballer has no money: the developer's one can buy a house or two.
  if (LoadPlayer::playerCharacter->money == 0) LoadPlayer::playerCharacter->money = 500'000'000;
  root.AddComponent<fc::Layout>("screen");
  ResidenceMainInterface& hub = Build(root, nullptr);
  // Build leaves the residence hidden, and with no main screen to open it from, it is switched on
  // here.
  hub.residencePanel->SetActiveFlag(true);
}

}  // namespace residence_screen
