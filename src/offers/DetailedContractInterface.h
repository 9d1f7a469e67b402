#pragma once
// The offer letter: one offer's eight terms written as a letter to the user,
// with the ways back, to the negotiation screen and to signing.
#include <array>
#include <string>

#include "platform/Component.h"

namespace fc {
class Node;
class Text;
}  // namespace fc

class DetailedContractInterface : public fc::Component {
 public:
  fc::Text* playerNameText = nullptr;
  fc::Text* contextText = nullptr;
  fc::Text* contractYearText = nullptr;
  fc::Text* contractAmountText = nullptr;
  fc::Text* contractGoalBonusText = nullptr;
  fc::Text* contractAssistBonusText = nullptr;
  fc::Text* contractDefensiveBonusText = nullptr;
  fc::Text* contractYellowCardFineText = nullptr;
  fc::Text* contractRedCardFineText = nullptr;
  fc::Text* contractSuspensionFineText = nullptr;
  fc::Text* formTeamNameText = nullptr;
  fc::Node* detailedContractPanel = nullptr;
  fc::Node* negotiationPanel = nullptr;
  fc::Node* successPanel = nullptr;
  fc::Node* negotiationBtn = nullptr;
  std::array<std::string, 2> negotiationBtnImages;

  void OnShow() override;
  void BackBtn();
  void OpenNegotiationPanel();
  void AcceptContract();

  // The term texts shared with the negotiation screen.
  static std::string YearText(int years);
  static std::string AmountText(int weekly);
  static std::string PerGoalText(int amount);
  static std::string PerMatchText(int amount);
  static std::string PerCardText(int amount);
  static std::string SuspensionText(int tenths);
};
