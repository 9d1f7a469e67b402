#pragma once
// The club screen: the hub of the user's club with one panel per building or
// office (position 1 is the head coach's office, closed in the off-season),
// and the small panels that only show and hide other panels.
#include <string>
#include <vector>

#include "platform/Component.h"

namespace fc {
class Image;
class Node;
class Text;
}

class ClubMainInterface : public fc::Component {
 public:
  std::vector<fc::Node*> allPanels;
  fc::Node* closePanel = nullptr;
  fc::Node* gameMainInterfacePanel = nullptr;
  std::vector<fc::Node*> LegendaryPartnerInterfaces;
  fc::Node* temporarilyClosedPanel = nullptr;
  fc::Node* popupPanel = nullptr;
  fc::Text* popupText = nullptr;

  void OnShow() override;
  void OpenPanel(int index);
  void ClosePanel();

  // The head coach is on holiday from 18 December to 5 January and from
  // 14 May to the end of July.
  static bool IsOffSeason(int month, int day);
};

// A panel whose only handler hides it.
class ClosablePanelInterface : public fc::Component {
 public:
  fc::Node* closePanel = nullptr;
  void ClosePanel();
};
class AdministrativeBuildingInterface : public ClosablePanelInterface {};
class HonorHallInterface : public ClosablePanelInterface {};
class SouvenirShopInterface : public ClosablePanelInterface {};
class TeamMainStadiumInterface : public ClosablePanelInterface {};

class AssistantCoachInterface : public ClosablePanelInterface {
 public:
  std::vector<std::string> gradeImages;  // "S" .. "E"
  fc::Image* gradeImage = nullptr;
  void OnShow() override;
};

class ClosePopup : public fc::Component {
 public:
  fc::Node* ClosePanel = nullptr;
  void ClosePopupPanel();
};

class TemporarilyClosedInterface : public fc::Component {
 public:
  fc::Node* temporarilyClosedPanel = nullptr;
  void OpenTemporarilyClosedPanel();
  void CloseTemporarilyClosedPanel();
};

// A facility's partner panel and its list of all partners.
class LegendaryPartnerInterface : public ClosablePanelInterface {
 public:
  fc::Node* allPartnerPanel = nullptr;
  fc::Node* mainInterfacePanel = nullptr;
  void OpenAllPartnerPanel();
};
class KindLegendaryPartnerInterface : public LegendaryPartnerInterface {
 public:
  void OnShow() override;
};
class MentalLegendaryPartnerInterface : public KindLegendaryPartnerInterface {};
class SkillLegendaryPartnerInterface : public KindLegendaryPartnerInterface {};
class TalentLegendaryPartnerInterface : public KindLegendaryPartnerInterface {};

class AllPartnerPanelInterface : public fc::Component {
 public:
  fc::Node* closePanel = nullptr;
  fc::Node* backPanel = nullptr;
  fc::Node* detailedInformationPanel = nullptr;
  void OpenDetailedInformationPanel();
  void ClosePanel();
};
class KindAllPartnerPanelInterface : public AllPartnerPanelInterface {
 public:
  void OnShow() override;
};
class MentalAllPartnerPanelInterface : public KindAllPartnerPanelInterface {};
class SkillAllPartnerPanelInterface : public KindAllPartnerPanelInterface {};
class TalentAllPartnerPanelInterface : public KindAllPartnerPanelInterface {};
