#pragma once
// The read-only rooms of the user's club: the medical room with its injured
// members, the dressing room with the squad by season role and a card per
// team-mate, and the boot panel with the slots the dressing room unlocks.
#include <string>
#include <vector>

#include "career/MemberCard.h"
#include "platform/Component.h"

namespace fc {
class Button;
class Image;
class Node;
class Text;
}

class TeamMedicalRoomInterface : public fc::Component {
 public:
  std::vector<std::string> gradeSprites;  // "S" .. "E"
  fc::Image* grade = nullptr;
  std::vector<fc::Text*> nameTexts;
  std::vector<fc::Text*> injuryNameTexts;
  std::vector<fc::Text*> durationDaysTexts;
  fc::Node* closePanel = nullptr;

  void OnShow() override;
  void GetInjury();
  void ClosePanel();
};

class PlayerDressingRoomInterface : public fc::Component {
 public:
  std::vector<std::string> rankImages;  // "S" .. "E"
  fc::Image* dressingRoomRankImage = nullptr;
  std::vector<fc::Text*> positionText;
  std::vector<fc::Text*> nameText;
  std::vector<fc::Button*> Btns;
  std::vector<int> membersList;
  MemberCard card;
  std::vector<std::string> allCharacterImages;
  fc::Node* replaceFootballBootsPanel = nullptr;
  fc::Node* closePanel = nullptr;

  void OnShow() override;
  void GetTeamMember();
  void OpenDetailedInformationPanel(int index);
  void OpenReplaceFootballBootsPanel();
  void ClosePanel();

  // The order of a squad role by its first two characters: 核心 5 .. 潜力 1, else 0.
  static int RoleValue(const std::string& seasonTeamPosition);
};

class ReplaceFootballBootsPanelInterface : public fc::Component {
 public:
  struct Slot {
    fc::Button* footballBoots = nullptr;
    fc::Image* shoesImages = nullptr;
    fc::Image* lockImages = nullptr;
    std::vector<fc::Text*> props;  // prop1Name, prop1Value, .. prop3Value
  };
  std::vector<Slot> slots;
  int shoesCount = 0;
  fc::Node* closePanel = nullptr;

  void OnShow() override;
  void ClosePanel();

  // The boot slots a dressing room of this grade unlocks, or -1.
  static int SlotsOf(const std::string& grade);
};
