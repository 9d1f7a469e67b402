#pragma once
// The selling screen: one row per owned house, with its sell button, then one
// greyed row per house already on sale. A house put up for sale pays nothing
// and stays on sale for good.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/NodeTemplate.h"
#include "residence/ResidencePurchasePropertyInterface.h"

namespace fc {
class Button;
class Node;
class Text;
}  // namespace fc

class ResidenceSellingPropertyInterface : public fc::Component {
 public:
  using HouseRef = ResidencePurchasePropertyInterface::HouseRef;

  // A row: the picture "houseImage", the texts named in kRowTexts, the button "sellBtn".
  fc::NodeTemplate sellingPropertyTemplate;
  fc::Node* sellingPropertyContext = nullptr;
  std::vector<std::string> allHouseTypeImages;
  fc::Node* isSellingPropertyPanel = nullptr;
  fc::Text* isSellingPropertyText = nullptr;
  HouseRef sellingIndex;                  // the local house awaiting confirmation
  fc::Button* sellingButton = nullptr;    // and its row's button while the rows stand (null after a hide)
  fc::Node* residenceMainInterface = nullptr;

  // The row's texts in the order they are filled.
  static constexpr const char* kRowTexts[] = {
      "location",      "housePrice",       "currentPrice",   "houseArea",  "houseLot",
      "bedRoomGrade",  "guestRoomNumber",  "kitchenGrade",   "livingRoomGrade",
      "garageNumber",  "gymGrade",         "recreationRoomGrade", "trainingGroundGrade"};

  void OnShow() override;
  void OnHide() override;
  // The sell button of a row.
  void SellingProperty(const HouseRef& house, fc::Button* button);
  void SellingPropertyYes();
  void BackBtn();

 private:
  fc::Button* AddRow(const HouseRef& house);
  void PutOnSale(const HouseRef& house, fc::Button* button);
  // The sell button of the row standing for `house`, or null.
  fc::Button* RowButton(const HouseRef& house) const;
  std::vector<HouseRef> rowHouses_;  // the house of each row, in row order
};
