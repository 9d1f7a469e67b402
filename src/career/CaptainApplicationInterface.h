#pragma once
// The captaincy request: apply for the armband, judged at once against the
// current captain, or resign it. Its cool-down date is saved with the game.
#include <string>
#include <vector>

#include "career/MemberCard.h"
#include "career/OfficeState.h"
#include "platform/Component.h"
#include "platform/NodeTemplate.h"

namespace fc {
class Node;
class Text;
}

class CaptainApplicationInterface : public fc::Component {
 public:
  // The date from which the request is open again (-1: open).
  static inline int& year = OfficeState::Running().captainApplicationYear;
  static inline int& month = OfficeState::Running().captainApplicationMonth;
  static inline int& day = OfficeState::Running().captainApplicationDay;

  int index = -1;  // 0 apply, 1 resign
  fc::Node* closePanel = nullptr;
  fc::Node* Dialogue = nullptr;
  fc::Node* popupPanel = nullptr;
  fc::Text* popupText = nullptr;
  fc::Node* weeklySettlementPanel = nullptr;
  fc::Text* captainName = nullptr;

  void OnShow() override;
  void ChooseBtn(int value) { index = value; }
  void CaptainConfirmBtn();
  void ClosePanel();

  static void Reset() { year = month = day = -1; }

 private:
  void Apply();
  void Resign();
  void SayCaptainAlready();
};

// The hub of the user's roles in his club: opens one sub-panel by choice.
class Captain_permissionsInterface : public fc::Component {
 public:
  std::vector<fc::Node*> allPanels;
  int index = -1;
  fc::Node* closePanel = nullptr;

  void OnShow() override;
  void ChooseBtn(int value) { index = value; }
  void OpenPanel();
  void ClosePanel();
};

// The list of the user's team-mates with a card per member.
class TeamMembers : public fc::Component {
 public:
  fc::Node* memberPanel = nullptr;
  fc::NodeTemplate memberPrefab;  // a row: position text, name text
  fc::Text* captainNameText = nullptr;
  MemberCard card;
  std::vector<std::string> allCharacterImages;
  fc::Node* closePanel = nullptr;
  fc::Node* backPanel = nullptr;

  void OnShow() override;
  void OnHide() override;
  void GetTeamMember();
  void OpenDetailedInformationPanel(int index);
  void ClosePanel();
};
