#pragma once
// The negotiation screen: steps a proposed change of each of the eight terms
// of the chosen offer within its bounds, shows the resulting values and the
// club's last answers, and marks the offer as having a proposal.
#include <array>
#include <string>

#include "platform/Component.h"

namespace fc {
class Image;
class Node;
class Text;
}  // namespace fc

#define FC_NEGOTIATION_TERM_WIDGETS(Term)         \
  fc::Text* contract##Term##Text = nullptr;       \
  fc::Image* contract##Term##Image = nullptr;     \
  fc::Text* contract##Term##NewText = nullptr;    \
  fc::Text* chooseContract##Term##Text = nullptr;

class NegotiationInterface : public fc::Component {
 public:
  FC_NEGOTIATION_TERM_WIDGETS(Year)
  FC_NEGOTIATION_TERM_WIDGETS(Amount)
  FC_NEGOTIATION_TERM_WIDGETS(GoalBonus)
  FC_NEGOTIATION_TERM_WIDGETS(AssistBonus)
  FC_NEGOTIATION_TERM_WIDGETS(DefensiveBonus)
  FC_NEGOTIATION_TERM_WIDGETS(YellowCardFine)
  FC_NEGOTIATION_TERM_WIDGETS(RedCardFine)
  FC_NEGOTIATION_TERM_WIDGETS(SuspensionFine)
  std::array<std::string, 2> addOrSubimages;  // [0] up, [1] down
  fc::Node* negotiationPanel = nullptr;
  fc::Node* detailedContractPanel = nullptr;
  std::array<fc::Node*, 3> detailedContractBtns{};   // the offer panel's letter buttons
  std::array<fc::Node*, 3> acceptContractBtns{};     // its accept buttons
  std::array<fc::Node*, 3> submitProposalBtns{};     // its proposal markers
  fc::Node* mainInterfaceConfirmSubmitProposalBtn = nullptr;
  fc::Node* mainInterfaceBackBtn = nullptr;
  std::array<std::string, 2> detailedContractImages;

  void OnShow() override { GetNewContractInformation(); }
  void GetNewContractInformation();

  void SubContractYear() { Step(0, -1); }
  void AddContractYear() { Step(0, +1); }
  void SubContractAmount() { Step(1, -1); }
  void AddContractAmount() { Step(1, +1); }
  void SubContractGoalBonus() { Step(2, -1); }
  void AddContractGoalBonus() { Step(2, +1); }
  void SubContractAssistBonus() { Step(3, -1); }
  void AddContractAssistBonus() { Step(3, +1); }
  void SubContractDefensiveBonus() { Step(4, -1); }
  void AddContractDefensiveBonus() { Step(4, +1); }
  void SubContractYellowCardFine() { Step(5, -1); }
  void AddContractYellowCardFine() { Step(5, +1); }
  void SubContractRedCardFine() { Step(6, -1); }
  void AddContractRedCardFine() { Step(6, +1); }
  void SubContractSuspensionFine() { Step(7, -1); }
  void AddContractSuspensionFine() { Step(7, +1); }

  void BackBtn();
  void ConfirmBtn();

  // Whether a step of term `term` (0 year .. 7 suspension fine) in direction
  // `direction` is allowed from change c on a term of value t.
  static bool StepAllowed(int term, int direction, int c, int t);

 private:
  struct Row {
    fc::Text* current;
    fc::Image* arrow;
    fc::Text* result;
    fc::Text* change;
  };
  Row RowOf(int term) const;
  void Step(int term, int direction);
};
