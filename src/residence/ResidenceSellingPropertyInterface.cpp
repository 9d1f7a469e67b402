/*
 * Lists the user's houses and moves a chosen one from the owned list to the on-sale list. OnShow
 * makes a row for each house, and a sell click goes through SellingProperty, which either sells at
 * once or asks first, to PutOnSale. Rows live only while the screen is shown, so a question keeps
 * its house and can find the row again through rowHouses_, which runs parallel to the context's
 * children.
 */
#include "residence/ResidenceSellingPropertyInterface.h"

#include <algorithm>

#include "platform/Button.h"
#include "platform/Format.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/Text.h"

namespace {

using R = ResidencePurchasePropertyInterface;

// Takes null because AddRow and RowButton return it when a row or its button is missing.
void Grey(fc::Button* button) {
  if (button == nullptr) return;
  button->interactable = false;
  if (auto* image = button->node()->GetComponent<fc::Image>()) image->color = fc::Color{0.5f, 0.5f, 0.5f, 1};
}

// The row's widget of that name, at any depth of the row's layout.
fc::Node* Part(fc::Node& row, const std::string& name) {
  // Depth first: a child and everything below it are searched before the next child, and the first
  // match wins, so a name should occur once in a row.
  for (const auto& child : row.children()) {
    if (child->name() == name) return child.get();
    if (fc::Node* found = Part(*child, name)) return found;
  }
  return nullptr;
}

}  // namespace

void ResidenceSellingPropertyInterface::OnShow() {
  for (const HouseRef& house : R::myPropertyList) {
    fc::Button* button = AddRow(house);
    // The house is captured as its own reference, not as the loop's reference into the list.
    // Selling erases the list entry, and the listener must still hold the house afterwards.
    if (button != nullptr) button->onClick.AddListener([this, house, button] { SellingProperty(house, button); });
  }
  // Houses on sale come after the owned ones and get no listener, so their buttons are for show.
  for (const HouseRef& house : R::mySellingPropertyList) Grey(AddRow(house));
}

void ResidenceSellingPropertyInterface::OnHide() {
  // The rows go: nothing may point at their buttons after. A question still
  // open finds its house's row again when it is answered.
  sellingButton = nullptr;
  rowHouses_.clear();
  if (sellingPropertyContext == nullptr) return;
  // OnShow only adds rows; emptying the context here keeps a second showing from listing each
  // house twice.
  while (!sellingPropertyContext->children().empty())
    sellingPropertyContext->DestroyChild(sellingPropertyContext->children().back().get());
}

fc::Button* ResidenceSellingPropertyInterface::AddRow(const HouseRef& house) {
  if (!house || sellingPropertyContext == nullptr || !sellingPropertyTemplate) return nullptr;
  fc::Node* row = sellingPropertyTemplate.Instantiate(*sellingPropertyContext);
  // Sized by the children, so entry k stays with child k even if the context held other children
  // before; those get an empty entry.
  rowHouses_.resize(sellingPropertyContext->children().size());
  rowHouses_.back() = house;
  row->SetName("sellingProperty" + std::to_string(sellingPropertyContext->children().size() - 1));
  if (fc::Node* picture = Part(*row, "houseImage")) {
    if (auto* image = picture->GetComponent<fc::Image>()) {
      for (size_t k = 0; k < R::kKinds.size() && k < allHouseTypeImages.size(); ++k)
        if (house->type == R::kKinds[k]) image->sprite = allHouseTypeImages[k];
    }
  }
  // In kRowTexts order. The second value is the price stored in the house, the third is worked out
  // from its present fields, so the two can differ.
  const std::string values[] = {house->location,
                                fc::FormatN0(house->housePrice),
                                fc::FormatN0(R::GetHousePrice(*house)),
                                std::to_string(house->houseArea) + "平方",
                                house->houseLot,
                                house->houseBedRoomGrade,
                                std::to_string(house->houseGuestRooms.size()),
                                house->houseKitchenGrade,
                                house->houselivingRoomGrade,
                                std::to_string(house->houseGarages.size()),
                                house->houseGymGrade,
                                house->houseRecreationRoomGrade,
                                house->houseTrainingGroundGrade};
  for (size_t i = 0; i < std::size(kRowTexts); ++i)
    if (fc::Node* cell = Part(*row, kRowTexts[i]))
      if (auto* text = cell->GetComponent<fc::Text>()) text->text = values[i];
  fc::Node* sell = Part(*row, "sellBtn");
  return sell != nullptr ? sell->GetComponent<fc::Button>() : nullptr;
}

void ResidenceSellingPropertyInterface::SellingProperty(const HouseRef& house, fc::Button* button) {
  if (!house) return;
  // A house in another city goes on sale without a question. Only the home city's house asks, and
  // then nothing moves until the answer.
  if (house->location != R::UserCity()) {
    PutOnSale(house, button);
    return;
  }
  if (isSellingPropertyText != nullptr)
    isSellingPropertyText->text = "你将要出售" + R::UserCity() +
                                  "的房产，这是你所属地的房产，如果你出售它，那么系统会重置你的日程表和各类计划，"
                                  "是否确定要出售房产。";
  if (isSellingPropertyPanel != nullptr) isSellingPropertyPanel->Show();
  sellingIndex = house;
  sellingButton = button;
}

void ResidenceSellingPropertyInterface::SellingPropertyYes() {
  if (isSellingPropertyPanel != nullptr) isSellingPropertyPanel->Hide();
  // After the screen was hidden the button is null while the house is still set; PutOnSale then
  // looks for the row by house.
  if (sellingIndex) PutOnSale(sellingIndex, sellingButton);
  sellingIndex = nullptr;
  sellingButton = nullptr;
}

void ResidenceSellingPropertyInterface::PutOnSale(const HouseRef& house, fc::Button* button) {
  auto& owned = R::myPropertyList;
  // Being in the owned list is the test that lets a sale happen, so a repeated click or answer
  // cannot list a house twice.
  auto it = std::find(owned.begin(), owned.end(), house);
  if (it == owned.end()) return;  // already on sale
  R::mySellingPropertyList.push_back(house);
  owned.erase(it);
  Grey(button != nullptr ? button : RowButton(house));
}

fc::Button* ResidenceSellingPropertyInterface::RowButton(const HouseRef& house) const {
  if (sellingPropertyContext == nullptr) return nullptr;
  const auto& rows = sellingPropertyContext->children();
  for (size_t k = 0; k < rows.size() && k < rowHouses_.size(); ++k) {
    // Matches the house itself rather than its city or type, so two similar houses are not
    // confused.
    if (rowHouses_[k] != house) continue;
    fc::Node* sell = Part(*rows[k], "sellBtn");
    return sell != nullptr ? sell->GetComponent<fc::Button>() : nullptr;
  }
  return nullptr;
}

void ResidenceSellingPropertyInterface::BackBtn() {
  node()->Hide();
  if (residenceMainInterface != nullptr) residenceMainInterface->Show();
}
