#pragma once
// The user's information screen: the header card of his footballer and the
// three tabs (player with two pages, club, national team) with the way back.
#include <string>
#include <vector>

#include "platform/Component.h"

class Character;
namespace fc {
class Image;
class Node;
class Text;
}  // namespace fc

class InformationInterface : public fc::Component {
 public:
  fc::Node* informationPanel = nullptr;
  fc::Node* gameMainInterfacePanel = nullptr;
  std::vector<fc::Node*> playerInformationPanels;
  std::vector<fc::Node*> panels;
  fc::Node* playerInformationPanel = nullptr;
  fc::Node* clubInformationPanel = nullptr;
  fc::Node* countryInformationPanel = nullptr;
  fc::Image* playerImage = nullptr;
  fc::Text* playerName = nullptr;
  fc::Text* playerArea = nullptr;
  fc::Text* playerGrade = nullptr;
  fc::Text* playerHeight = nullptr;
  fc::Text* playerWeight = nullptr;
  fc::Text* playerPosition = nullptr;
  fc::Text* playerWeeklyPay = nullptr;
  fc::Text* footballPlayerValue = nullptr;
  fc::Text* playerFansNumber = nullptr;
  fc::Text* playerReputation = nullptr;
  fc::Text* playerCareerAgentRank = nullptr;
  fc::Text* playerBusinessAgentRank = nullptr;
  fc::Text* playerPersonalAgentRank = nullptr;
  fc::Text* teamPositioning = nullptr;
  fc::Text* socialStatus = nullptr;
  fc::Text* age = nullptr;
  std::vector<std::string> allCharacterImages;

  void OnShow() override;

  void OpenPlayerInformationPanel();
  void OpenClubInformationPanel();
  void OpenCountryInformationPanel();
  void AddPlayerInformationPanel();
  void SubPlayerInformationPanel();
  virtual void BackBtn();

  // The card's rating text: one decimal, halves to even.
  static std::string GradeText(double grade);
  // Fills the card's labels from a footballer (also used for other footballers).
  void FillCard(const Character& character);
  int PageIndex() const { return playerInformationIndex; }

 protected:
  // The footballer the card shows: the user's own.
  virtual Character* Footballer() const;

 private:
  int playerInformationIndex = 0;

  void OpenPlayerInformation();
  void ShowTab(fc::Node* tab);
};
