/*
 * Chooses the home for the user's city and switches between its rooms. OnShow stores the result of
 * FindHome in the shared house reference, which the bedroom and kitchen screens read, so it has to
 * run before they can show that home. Update then copies the record into the texts, and OpenPanel
 * keeps one room and its highlight visible.
 */
#include "residence/ResidenceEnteringResidentialMainInterface.h"

#include <memory>

#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/ScreenKit.h"
#include "platform/Text.h"

namespace {

using R = ResidencePurchasePropertyInterface;

// Builds a fresh record on each call and puts it in no list, so changes made to it are lost at the
// next FindHome. "无" marks the rooms a dormitory lacks.
R::HouseRef Dormitory() {
  auto dorm = std::make_shared<R::House>();
  dorm->type = "球队宿舍";
  dorm->houseBedRoomGrade = "E";
  dorm->houseKitchenGrade = "E";
  dorm->houselivingRoomGrade = dorm->houseGymGrade = dorm->houseRecreationRoomGrade = "无";
  dorm->houseTrainingGroundGrade = "无";
  return dorm;
}

}  // namespace

R::HouseRef ResidenceEnteringResidentialMainInterface::FindHome() {
  const std::string city = R::UserCity();
  // The owned list is searched first, so an owned house wins over a rented one in the same city.
  if (R::HouseRef owned = R::FindIn(R::myPropertyList, city)) return owned;
  if (R::HouseRef rented = R::FindIn(R::myLeasePropertyList, city)) return rented;
  return Dormitory();
}

// Buttons with an index below the count are shown: "球队宿舍" gives 2, so just buttons 0 and 1, the
// bedroom and the kitchen, appear.
int ResidenceEnteringResidentialMainInterface::RoomCount(const std::string& type) {
  if (type == "球队宿舍") return 2;
  if (type == "公寓") return 4;
  if (type == "平层") return 5;
  if (type == "别墅") return 7;
  if (type == "庄园") return 8;
  return -1;
}

void ResidenceEnteringResidentialMainInterface::HideRooms() {
  for (fc::Node* panel : allPanel)
    if (panel != nullptr) panel->Hide();
  for (fc::Image* image : allButtonImage)
    if (image != nullptr) image->node()->Hide();
}

void ResidenceEnteringResidentialMainInterface::OnShow() {
  HideRooms();
  house = FindHome();
  const int count = RoomCount(house->type);
  // For an unknown type the count is -1 and the buttons keep their earlier state; without this
  // test all of them would be hidden.
  if (count >= 0)
    for (size_t i = 0; i < allButton.size(); ++i)
      if (allButton[i] != nullptr) allButton[i]->SetActive(static_cast<int>(i) < count);
  OpenPanel(0);
}

// Rereads the record on every call, so a bedroom upgrade shows up here without any notice from
// that screen.
void ResidenceEnteringResidentialMainInterface::Update(double) {
  if (!house) return;
  fc::SetText(residenceName, house->type);
  fc::SetText(houseBedRoomGrade, house->houseBedRoomGrade);
  fc::SetText(houseGuestRoomNumber, std::to_string(house->houseGuestRooms.size()));
  fc::SetText(houseKitchenGrade, house->houseKitchenGrade);
  fc::SetText(houselivingRoomGrade, house->houselivingRoomGrade);
  fc::SetText(houseGarageNumber, std::to_string(house->houseGarages.size()));
  fc::SetText(houseGymGrade, house->houseGymGrade);
  fc::SetText(houseTrainingGroundGrade, house->houseTrainingGroundGrade);
  fc::SetText(houseRecreationRoomGrade, house->houseRecreationRoomGrade);
}

// Button, highlight and panel share one index. An index outside the lists hides every room.
void ResidenceEnteringResidentialMainInterface::OpenPanel(int index) {
  for (size_t i = 0; i < allButtonImage.size(); ++i)
    if (allButtonImage[i] != nullptr) allButtonImage[i]->node()->SetActive(static_cast<int>(i) == index);
  for (size_t i = 0; i < allPanel.size(); ++i)
    if (allPanel[i] != nullptr) allPanel[i]->SetActive(static_cast<int>(i) == index);
}

void ResidenceEnteringResidentialMainInterface::BackBtn() {
  HideRooms();
  node()->Hide();
  if (residenceMainInterface != nullptr) residenceMainInterface->Show();
}

void ResidenceEnteringResidentialMainInterface::BackGameCenterPanel() {
  HideRooms();
  node()->Hide();
  if (residencePanel != nullptr) residencePanel->Hide();
  // Shown even though the enclosing flow is being left, so that this page and not the home screen
  // is the one left switched on.
  if (residenceMainInterface != nullptr) residenceMainInterface->Show();
  if (gameCenterPanel != nullptr) gameCenterPanel->Show();
}
