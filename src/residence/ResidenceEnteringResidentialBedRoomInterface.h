#pragma once
// The home's bedroom: a rest that restores stamina by the bedroom's grade and
// uses up the current time slot, the bedroom upgrade (paid, one grade a
// time), and the texts of inviting a partner and asking her to leave.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Component.h"

namespace fc {
class Node;
class Text;
}  // namespace fc

class ResidenceEnteringResidentialBedRoomInterface : public fc::Component {
 public:
  fc::Node* informationPanel = nullptr;
  fc::Node* invitationListPanel = nullptr;
  fc::Node* leaveBtn = nullptr;
  fc::Node* dialoguePanel = nullptr;
  fc::Text* dialogueText = nullptr;  // the question box's message
  // The question box's buttons: 0 with every message, 1 with the invitation
  // text, 2 with the upgrade question, 3 with the leave question.
  std::vector<fc::Node*> dialoguePanelallBtns;
  fc::Node* facilityUpgradeBtn = nullptr;
  fc::Node* upgradeFeePanel = nullptr;
  fc::Text* upgradeFeeText = nullptr;
  // The footballer's stamina and the clock's day and slot, so that a rest
  // shows what it did (the home screen shows neither otherwise).
  fc::Text* restStatusText = nullptr;
  bool isInvitation = false;  // a partner is in the bedroom

  static int GetGradeIndexvalue(const std::string& grade);
  static std::string GetGradeIndex(int value);
  // The stamina a rest gives at a bedroom grade; 0 for another text.
  static int RestAmount(const std::string& grade);

  void OnShow() override;
  void SetRest();
  // "体力 62/80 · 8月1日 夜晚"
  static std::string RestStatus();
  int64_t GetUpgradeFee() const;
  void OpenDialoguePanelFacilityUpgrade();
  void FacilityUpgradeYes();
  void OpenDialoguePanelInvitation(int index);
  void OpenDialoguePanelLeave();
  void LeaveYes();
  void CloseDialoguePanel();

 private:
  void Ask(const std::string& message, int button);
  void ShowUpgrade();
};
