#pragma once
// The offer panel of the end of the youth stage: the three offered clubs with
// their cards, terms, proposals and answers, and the buttons of a round.
#include <array>
#include <string>
#include <vector>

#include "offers/OfferState.h"
#include "platform/Component.h"

namespace fc {
class Image;
class Node;
class Text;
}  // namespace fc

// The widgets of offer n's card on the panel.
#define FC_RECOMMEND_CARD_FIELDS(n)                       \
  fc::Image* mainPanelTeam##n##Emblem = nullptr;          \
  fc::Text* mainPanelTeam##n##CountryText = nullptr;      \
  fc::Text* mainPanelTeam##n##NameText = nullptr;         \
  fc::Text* mainPanelTeam##n##GradeText = nullptr;        \
  fc::Text* mainPanelTeam##n##CompetitionTypeText = nullptr; \
  fc::Text* mainPanelTeam##n##LocationText = nullptr;     \
  fc::Text* mainPanelTeam##n##StadiumText = nullptr;      \
  fc::Text* mainPanelTeam##n##StadiumCapacityText = nullptr; \
  fc::Text* mainPanelTeam##n##CoachNameText = nullptr;    \
  fc::Text* mainPanelTeam##n##LineupText = nullptr;       \
  fc::Node* team##n##DetailedContractBtn = nullptr;       \
  fc::Node* team##n##AcceptContractBtn = nullptr;         \
  fc::Node* team##n##SubmitProposalBtn = nullptr;         \
  fc::Node* team##n##NewImage = nullptr;                  \
  fc::Node* team##n##NegotiationBrokeDownImage = nullptr;

class RecommendInterface : public fc::Component {
 public:
  static constexpr int kTermCount = 8;
  static constexpr int kOfferRows = 112;

#define FC_RECOMMEND_DECLARE(type, name) static inline type& name = OfferState::Running().name;
  FC_RECOMMEND_STATICS(FC_RECOMMEND_DECLARE)
  FC_RECOMMEND_PROPOSALS(FC_RECOMMEND_DECLARE)
#undef FC_RECOMMEND_DECLARE
  // The offer whose letter was opened last: 0, 1 or 2.
  static inline int& teamIndex = OfferState::Running().teamIndex;

  // One offer's statics, by reference: club k is 0, 1 or 2. The terms,
  // proposals and arrows are in the order year, wage, goal, assist,
  // defensive bonus, yellow-card, red-card and suspension fine.
  struct Offer {
    int* emblemIndex;
    std::array<std::string*, 9> card;  // country .. lineup
    std::array<int*, kTermCount> terms;
    std::array<int*, kTermCount> proposals;
    std::array<int*, kTermCount> arrows;
    bool* isNew;
    bool* isNegotiationBrokeDown;
    bool HasProposal() const;
  };
  static Offer OfferOf(int club);

  // Zero, false and empty texts: the values at program start.
  static void Reset() { OfferState::Running() = OfferState{}; }

  // Layout.
  fc::Node* mainPanel = nullptr;
  fc::Node* detailedContractPanel = nullptr;
  fc::Node* negotiationPanel = nullptr;
  FC_RECOMMEND_CARD_FIELDS(1)
  FC_RECOMMEND_CARD_FIELDS(2)
  FC_RECOMMEND_CARD_FIELDS(3)
  std::vector<std::string> countryImages;  // emblem sprites by offer-table row
  std::array<bool, kOfferRows> isUse{};    // rows drawn by this panel
  fc::Node* captionText = nullptr;
  fc::Node* confirmSubmitProposalBtn = nullptr;
  fc::Node* backBtn = nullptr;
  std::array<std::string, 2> detailedContractImages;
  std::array<std::string, 2> submitProposalImages;
  fc::Node* backBtnPanel = nullptr;
  fc::Node* ChangeContractPanel = nullptr;
  fc::Node* successPanel = nullptr;
  fc::Node* failurePanel = nullptr;
  fc::Node* endPanel = nullptr;

  // Draws a new offer set while no round is used, else shows the stored one.
  void OnShow() override;

  void CreateTeam1Information();
  void CreateTeam2Information();
  void CreateTeam3Information();
  static void CreateTeam1ContractInformation();
  static void CreateTeam2ContractInformation();
  static void CreateTeam3ContractInformation();
  // Whether formation `lineupName` has a slot for position code `position`.
  static bool IsExistPosition(const std::string& position, const std::string& lineupName);
  void OpenDetailedContractPanel(int index);

  // The buttons that end a negotiation round.
  void ConfirmSubmitProposalBtn();
  void ChangeContractYesBtn();
  void ChangeContractNoBtn();
  void BackBtn();
  void BackPanelNoBtn();
  void AcceptContract();
  void ChangeTeam1Contract();
  void ChangeTeam2Contract();
  void ChangeTeam3Contract();

  // The cost of one negotiation round: the slot passes with the user away,
  // 10 stamina, one more round counted.
  static void PayNegotiationRound();
  // Sets all 24 proposal fields to 0.
  static void ClearProposals();
  // The weekly wage of an offer to a user of rating `grade` with these fans
  // and reputation, for the two draws r1 and r2 (50..70).
  static int WeeklyWage(double grade, int fans, int reputation, int r1, int r2);
  // The formation draw: a name of the 23 that fits the user's first position.
  static std::string DrawLineup();

  // The widgets of club k's card.
  struct Card {
    fc::Image* emblem;
    std::array<fc::Text*, 9> texts;
    fc::Node* detailedContractBtn;
    fc::Node* acceptContractBtn;
    fc::Node* submitProposalBtn;
    fc::Node* newImage;
    fc::Node* negotiationBrokeDownImage;
  };
  Card CardOf(int club);

 private:
  // Draws club k from row `row` of the offer table and fills its card.
  void FillOfferFromRow(int club, int row);
  // Before club `club` (1 or 2) is drawn: at least `needed` rows free.
  void KeepFreeRows(int club, int needed);
  void DrawCard(int club);
  void ResetCardButtons(int club);
  void ShowMarks(int club);
  static void ComputeTerms(int club);
  void Answer(int club);
};
