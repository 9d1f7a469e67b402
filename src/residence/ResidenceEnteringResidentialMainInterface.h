#pragma once
// The home screen: the house the user lives in in his city (his owned house,
// else his rented one, else the club's dormitory) with one button per room
// kind; the bedroom and the kitchen are its two rooms with behaviour.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "residence/ResidencePurchasePropertyInterface.h"

namespace fc {
class Image;
class Node;
class Text;
}  // namespace fc

class ResidenceEnteringResidentialMainInterface : public fc::Component {
 public:
  // The home; for an owned or rented house the stored house itself.
  static inline ResidencePurchasePropertyInterface::HouseRef& house = HouseState::Running().house;

  std::vector<fc::Node*> allButton;         // eight room buttons
  std::vector<fc::Image*> allButtonImage;   // their highlights
  std::vector<fc::Node*> allPanel;          // eight room panels (0 bedroom, 1 kitchen)
  fc::Text* residenceName = nullptr;
  fc::Text* houseBedRoomGrade = nullptr;
  fc::Text* houseGuestRoomNumber = nullptr;
  fc::Text* houseKitchenGrade = nullptr;
  fc::Text* houselivingRoomGrade = nullptr;
  fc::Text* houseGarageNumber = nullptr;
  fc::Text* houseGymGrade = nullptr;
  fc::Text* houseTrainingGroundGrade = nullptr;
  fc::Text* houseRecreationRoomGrade = nullptr;
  fc::Node* residenceMainInterface = nullptr;
  fc::Node* residencePanel = nullptr;
  fc::Node* gameCenterPanel = nullptr;

  // The house the user lives in, found in the lists (a new dormitory record
  // when he neither owns nor rents in his city).
  static ResidencePurchasePropertyInterface::HouseRef FindHome();
  // The number of room buttons of a kind; -1 for another kind.
  static int RoomCount(const std::string& type);

  void OnShow() override;
  void Update(double dt) override;
  void OpenPanel(int index);
  void BackBtn();
  void BackGameCenterPanel();

  static void Reset() { house = nullptr; }

 private:
  void HideRooms();
};
