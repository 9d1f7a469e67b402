#include "residence/ResidenceScreen.h"

#include <array>
#include <functional>
#include <utility>
#include <string>

#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Layout.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "residence/ResidenceEnteringResidentialBedRoomInterface.h"
#include "residence/ResidenceEnteringResidentialKitchenInterface.h"
#include "residence/ResidenceEnteringResidentialMainInterface.h"
#include "residence/ResidenceLeaseOfHousesInterface.h"
#include "residence/ResidenceMainInterface.h"
#include "residence/ResidencePurchasePropertyInterface.h"
#include "residence/ResidenceSellingPropertyInterface.h"
#include "saves/ScreenParts.h"
#include "world/DevWorld.h"
#include "world/LoadPlayer.h"

namespace residence_screen {
namespace {

using screen_parts::Box;
using screen_parts::Button;
using screen_parts::Label;

constexpr fc::Color kPaper{0.96f, 0.95f, 0.9f, 1};
constexpr fc::Color kCard{1, 1, 1, 1};
constexpr int kCaption = 20;
constexpr int kValue = 22;

std::vector<std::string> HousePictures() {
  std::vector<std::string> pictures;
  for (const char* kind : ResidencePurchasePropertyInterface::kKinds) pictures.push_back(std::string("icon/") + kind);
  return pictures;
}

fc::Node* Panel(fc::Node& parent, const std::string& name, const std::string& layout, fc::Color fill = kPaper) {
  fc::Node* panel = Box(parent, name, layout, false);
  panel->AddComponent<fc::Image>("", fill);
  return panel;
}

// A caption and its value as two cells of a grid; returns the value.
fc::Text* Cell(fc::Node& grid, const std::string& name, const std::string& caption) {
  Label(grid, name + "Caption", caption, kCaption);
  return Label(grid, name, "", kValue);
}

// A message popup: its text and a button that closes it.
fc::Node* Popup(fc::Node& parent, fc::Text*& text) {
  fc::Node* popup = Panel(parent, "popupPanel", "dialog");
  text = Label(*popup, "popupText", "", 26);
  Button(*popup, "popupCloseBtn", "确定", [popup] { popup->Hide(); });
  return popup;
}

// A confirmation panel: its question, "确定" running onYes and "取消" closing it.
fc::Node* Confirm(fc::Node& parent, const std::string& name, const std::string& question, std::function<void()> onYes,
                  fc::Text** text = nullptr) {
  fc::Node* panel = Panel(parent, name, "dialog");
  fc::Text* label = Label(*panel, "question", question, 26);
  if (text != nullptr) *text = label;
  fc::Node* buttons = Box(*panel, "buttons", "row");
  Button(*buttons, "yesBtn", "确定", std::move(onYes));
  Button(*buttons, "noBtn", "取消", [panel] { panel->Hide(); });
  return panel;
}

// The four offer slots of the purchase or lease screen.
// `price` names the price text and its caption; `act` is the slot's buy or
// lease button.
template <class Screen>
void BuildSlots(fc::Node& screen, Screen& ui, const std::pair<const char*, const char*>& price, const char* actionLabel,
                std::function<void(int)> act) {
  fc::Node* grid = Box(screen, "houses", "grid:4");
  for (int k = 0; k < 4; ++k) {
    const std::string p = "house" + std::to_string(k + 1);
    fc::Node* card = Box(*grid, p, "column");
    card->AddComponent<fc::Image>("", kCard);
    residence::OfferSlot& slot = ui.slots[static_cast<size_t>(k)];
    Label(*card, p + "Kind", ResidencePurchasePropertyInterface::kKinds[static_cast<size_t>(k)], 28);
    slot.image = screen_parts::Picture(*card, p + "Image", "")->template GetComponent<fc::Image>();
    fc::Node* facts = Box(*card, p + "Facts", "grid:2");
    slot.area = Cell(*facts, p + "Area", "面积");
    slot.lot = Cell(*facts, p + "Lot", "地段");
    slot.bedRoomGrade = Cell(*facts, p + "BedRoomGrade", "卧室");
    slot.guestRoomNumber = Cell(*facts, p + "GuestRoomNumber", "客房");
    slot.kitchenGrade = Cell(*facts, p + "KitchenGrade", "厨房");
    slot.livingRoomGrade = Cell(*facts, p + "livingRoomGrade", "客厅");
    slot.garageNumber = Cell(*facts, p + "GarageNumber", "车库");
    slot.gymGrade = Cell(*facts, p + "GymGrade", "健身房");
    slot.recreationRoomGrade = Cell(*facts, p + "RecreationRoomGrade", "娱乐室");
    slot.trainingGroundGrade = Cell(*facts, p + "TrainingGroundGrade", "训练场");
    slot.price = Cell(*facts, p + price.first, price.second);
    slot.propertyFee = Cell(*facts, p + "PropertyFee", "物业费");
    fc::Node* buttons = Box(*card, p + "Buttons", "row");
    Button(*buttons, p + "Btn", actionLabel, [act, k] { act(k); });
    Button(*buttons, p + "RollBtn", "重新摇骰子", [&ui, k] { ui.RollHouse(k); });
  }
}

fc::Node* BuildPurchase(fc::Node& parent, fc::Node* hub) {
  fc::Node* screen = Panel(parent, "purchasePropertyPanel", "column");
  auto* ui = screen->AddComponent<ResidencePurchasePropertyInterface>();
  ui->allHouseImages = HousePictures();
  ui->residenceMainInterface = hub;
  Label(*screen, "Title", "购买房产", 36);
  BuildSlots(*screen, *ui, {"Price", "价格"}, "购买", [ui](int k) { ui->PurchaseProperty(k); });
  Button(*screen, "BackBtn", "返回", [ui] { ui->BackBtn(); });
  ui->isPurchasePropertyPanel = Confirm(*screen, "isPurchasePropertyPanel", "是否确定购买该房产？",
                                        [ui] { ui->PurchasePropertyYes(); });
  ui->popupPanel = Popup(*screen, ui->popupText);
  return screen;
}

fc::Node* BuildLease(fc::Node& parent, fc::Node* hub) {
  fc::Node* screen = Panel(parent, "leaseOfHousesPanel", "column");
  auto* ui = screen->AddComponent<ResidenceLeaseOfHousesInterface>();
  ui->allHouseImages = HousePictures();
  ui->residenceMainInterface = hub;
  Label(*screen, "Title", "租赁房产", 36);
  BuildSlots(*screen, *ui, {"Rent", "租金"}, "租赁", [ui](int k) { ui->LeaseProperty(k); });
  fc::Node* buttons = Box(*screen, "buttons", "row");
  ui->terminateTheLeaseBtn = Button(*buttons, "terminateTheLeaseBtn", "退租", [ui] { ui->TerminateTheLease(); });
  Button(*buttons, "BackBtn", "返回", [ui] { ui->BackBtn(); });
  ui->isLeasePropertyPanel = Confirm(*screen, "isLeasePropertyPanel", "是否确定租赁该房产？",
                                     [ui] { ui->LeasePropertyYes(); });
  ui->isTerminateTheLeasePanel = Confirm(*screen, "isTerminateTheLeasePanel", "", [ui] { ui->TerminateTheLeaseYes(); },
                                         &ui->isTerminateTheLeaseText);
  ui->popupPanel = Popup(*screen, ui->popupText);
  return screen;
}

fc::Node* BuildSelling(fc::Node& parent, fc::Node* hub) {
  fc::Node* screen = Panel(parent, "sellingPropertyPanel", "column");
  auto* ui = screen->AddComponent<ResidenceSellingPropertyInterface>();
  ui->allHouseTypeImages = HousePictures();
  ui->residenceMainInterface = hub;
  Label(*screen, "Title", "出售房产", 36);
  ui->sellingPropertyContext = Box(*screen, "sellingPropertyContext", "column");
  ui->sellingPropertyTemplate = fc::NodeTemplate("sellingPropertyTemplate", [](fc::Node& row) {
    row.AddComponent<fc::Layout>("row");
    row.AddComponent<fc::Image>("", kCard);
    screen_parts::Picture(row, "houseImage", "");
    fc::Node* facts = Box(row, "facts", "grid:4");
    static constexpr std::array<const char*, 13> kCaptions = {"城市", "购入价格", "当前价格", "面积", "地段",
                                                               "卧室", "客房",     "厨房",     "客厅", "车库",
                                                               "健身房", "娱乐室", "训练场"};
    for (size_t i = 0; i < kCaptions.size(); ++i)
      Cell(*facts, ResidenceSellingPropertyInterface::kRowTexts[i], kCaptions[i]);
    auto* sell = row.AddChild("sellBtn");
    sell->AddComponent<fc::Image>("", fc::Color{0.18f, 0.49f, 0.2f, 1});
    sell->AddComponent<fc::Button>();
    sell->AddComponent<fc::Text>("出售")->color = fc::Color::White();
  });
  Button(*screen, "BackBtn", "返回", [ui] { ui->BackBtn(); });
  ui->isSellingPropertyPanel = Confirm(*screen, "isSellingPropertyPanel", "", [ui] { ui->SellingPropertyYes(); },
                                       &ui->isSellingPropertyText);
  return screen;
}

// The question box of the bedroom and the kitchen: its message and four buttons.
fc::Node* QuestionBox(fc::Node& parent, fc::Text*& text, std::vector<fc::Node*>& buttons,
                      const std::array<std::pair<const char*, std::function<void()>>, 4>& actions) {
  fc::Node* box = Panel(parent, "dialoguePanel", "column", kCard);
  box->SetActiveFlag(false);
  text = Label(*box, "dialogueText", "", 22);
  fc::Node* row = Box(*box, "buttons", "row");
  for (size_t i = 0; i < actions.size(); ++i)
    buttons.push_back(Button(*row, "btn" + std::to_string(i), actions[i].first, actions[i].second));
  return box;
}

fc::Node* BuildBedroom(fc::Node& parent) {
  fc::Node* panel = Box(parent, "bedRoomPanel", "column", false);
  auto* ui = panel->AddComponent<ResidenceEnteringResidentialBedRoomInterface>();
  Label(*panel, "Title", "卧室", 30);
  fc::Node* actions = Box(*panel, "actions", "row");
  Button(*actions, "restBtn", "休息", [ui] { ui->SetRest(); });
  ui->facilityUpgradeBtn = Button(*actions, "facilityUpgradeBtn", "升级卧室", [ui] { ui->OpenDialoguePanelFacilityUpgrade(); });
  ui->upgradeFeePanel = Box(*panel, "upgradeFeePanel", "row");
  Label(*ui->upgradeFeePanel, "caption", "升级费用", kCaption);
  ui->upgradeFeeText = Label(*ui->upgradeFeePanel, "upgradeFee", "", kValue);
  ui->invitationListPanel = Box(*panel, "invitationListPanel", "column");
  Label(*ui->invitationListPanel, "caption", "邀请恋人", kCaption);
  ui->informationPanel = Box(*panel, "informationPanel", "column", false);
  ui->leaveBtn = Button(*panel, "leaveBtn", "请离", [ui] { ui->OpenDialoguePanelLeave(); });
  ui->leaveBtn->SetActiveFlag(false);
  auto close = [ui] { ui->CloseDialoguePanel(); };
  ui->dialoguePanel = QuestionBox(*panel, ui->dialogueText, ui->dialoguePanelallBtns,
                                  {{{"关闭", close},
                                    {"知道了", close},
                                    {"升级", [ui] { ui->FacilityUpgradeYes(); }},
                                    {"请离", [ui] { ui->LeaveYes(); }}}});
  return panel;
}

fc::Node* BuildKitchen(fc::Node& parent) {
  fc::Node* panel = Box(parent, "kitchenPanel", "column", false);
  auto* ui = panel->AddComponent<ResidenceEnteringResidentialKitchenInterface>();
  ui->noChooseNutritionPlanImage = "icon/未选";
  ui->chooseNutritionPlanImage = "icon/当前";
  ui->changeNutritionPlanImage = "icon/待选";
  Label(*panel, "Title", "厨房", 30);
  fc::Node* plans = Box(*panel, "plans", "grid:4");
  for (int i = 0; i < ResidenceEnteringResidentialKitchenInterface::kPlanCount; ++i) {
    fc::Node* plan = Button(*plans, "plan" + std::to_string(i), ResidenceEnteringResidentialKitchenInterface::GetNutritionPlanName(i),
                            [ui, i] { ui->ChangeNutritionPlan(i); });
    ui->allNutritionPlanButtons.push_back(plan->GetComponent<fc::Button>());
    ui->allNutritionPlanImages.push_back(screen_parts::Picture(*plan, "image", "")->GetComponent<fc::Image>());
  }
  auto close = [panel] {
    if (fc::Node* box = panel->FindChild("dialoguePanel")) box->Hide();
  };
  ui->dialoguePanel =
      QuestionBox(*panel, ui->dialogueText, ui->dialoguePanelallBtns, {{{"关闭", close}, {"知道了", close}, {"", close}, {"", close}}});
  return panel;
}

constexpr std::array<const char*, 8> kRooms = {"卧室", "厨房", "客厅", "客房", "车库", "健身房", "娱乐室", "训练场"};

fc::Node* BuildHome(fc::Node& parent, fc::Node* hub, fc::Node* residencePanel, fc::Node* gameCenterPanel) {
  fc::Node* screen = Panel(parent, "enteringResidentialPanel", "column");
  auto* ui = screen->AddComponent<ResidenceEnteringResidentialMainInterface>();
  ui->residenceMainInterface = hub;
  ui->residencePanel = residencePanel;
  ui->gameCenterPanel = gameCenterPanel;
  ui->residenceName = Label(*screen, "residenceName", "", 36);
  fc::Node* facts = Box(*screen, "facts", "grid:8");
  ui->houseBedRoomGrade = Cell(*facts, "houseBedRoomGrade", "卧室");
  ui->houseKitchenGrade = Cell(*facts, "houseKitchenGrade", "厨房");
  ui->houselivingRoomGrade = Cell(*facts, "houselivingRoomGrade", "客厅");
  ui->houseGuestRoomNumber = Cell(*facts, "houseGuestRoomNumber", "客房");
  ui->houseGarageNumber = Cell(*facts, "houseGarageNumber", "车库");
  ui->houseGymGrade = Cell(*facts, "houseGymGrade", "健身房");
  ui->houseRecreationRoomGrade = Cell(*facts, "houseRecreationRoomGrade", "娱乐室");
  ui->houseTrainingGroundGrade = Cell(*facts, "houseTrainingGroundGrade", "训练场");
  fc::Node* rooms = Box(*screen, "rooms", "row");
  for (int i = 0; i < static_cast<int>(kRooms.size()); ++i) {
    fc::Node* button = Button(*rooms, "roomBtn" + std::to_string(i), kRooms[static_cast<size_t>(i)], [ui, i] { ui->OpenPanel(i); });
    ui->allButton.push_back(button);
    fc::Node* mark = button->AddChild("highlight");
    ui->allButtonImage.push_back(mark->AddComponent<fc::Image>("mark/room"));
  }
  fc::Node* panels = Box(*screen, "roomPanels", "stack");
  ui->allPanel.push_back(BuildBedroom(*panels));
  ui->allPanel.push_back(BuildKitchen(*panels));
  for (size_t i = 2; i < kRooms.size(); ++i) {
    fc::Node* room = Box(*panels, "roomPanel" + std::to_string(i), "column", false);
    Label(*room, "Title", kRooms[i], 30);
    ui->allPanel.push_back(room);
  }
  fc::Node* buttons = Box(*screen, "buttons", "row");
  Button(*buttons, "BackBtn", "返回", [ui] { ui->BackBtn(); });
  Button(*buttons, "BackGameCenterPanel", "返回主界面", [ui] { ui->BackGameCenterPanel(); });
  return screen;
}

}  // namespace

ResidenceMainInterface& Build(fc::Node& parent, fc::Node* gameCenterPanel) {
  fc::Node* residencePanel = Panel(parent, "residencePanel", "screen");
  fc::Node* hub = Box(*residencePanel, "ResidenceMainInterface", "column");
  auto* ui = hub->AddComponent<ResidenceMainInterface>();
  ui->residencePanel = residencePanel;
  ui->gameCenterPanel = gameCenterPanel;
  ui->gameMainInterfacePanel = gameCenterPanel;
  Label(*hub, "Title", "住所", 40);
  fc::Node* menu = Box(*hub, "menu", "column");
  Button(*menu, "purchaseBtn", "购买房产", [ui] { ui->OpenPurchasePropertyPanel(); });
  Button(*menu, "leaseBtn", "租赁房产", [ui] { ui->OpenLeaseOfHousesPanel(); });
  Button(*menu, "sellingBtn", "出售房产", [ui] { ui->OpenSellingPropertyPanel(); });
  Button(*menu, "enteringResidentialBtn", "进入住宅", [ui] { ui->OpenEnteringResidentialPanel(); });
  Button(*menu, "BackBtn", "返回", [ui] { ui->BackBtn(); });
  ui->residenceAllPanel = {BuildPurchase(*residencePanel, hub), BuildLease(*residencePanel, hub),
                           BuildSelling(*residencePanel, hub),
                           BuildHome(*residencePanel, hub, residencePanel, gameCenterPanel)};
  return *ui;
}

void BuildDevScreenSet(fc::Node& root) {
  if (!LoadPlayer::playerCharacter) DevWorld::Build(2022, 1);
  root.AddComponent<fc::Layout>("screen");
  ResidenceMainInterface& hub = Build(root, nullptr);
  hub.residencePanel->SetActiveFlag(true);
}

}  // namespace residence_screen
