#pragma once
// The offer phase's part of the career record: the negotiation rounds used,
// whether the user agreed to look at the offers and whether he signed, the
// three offered clubs with their cards, terms and answers, and the user's
// pending proposals.
#include <string>

// The saved statics of offer n (1, 2 or 3), as X(type, name) entries in
// their saved order.
#define FC_RECOMMEND_OFFER_STATICS(X, n)          \
  X(int, mainPanelTeam##n##EmblemIndex)           \
  X(std::string, mainPanelTeam##n##Country)       \
  X(std::string, mainPanelTeam##n##Name)          \
  X(std::string, mainPanelTeam##n##Grade)         \
  X(std::string, mainPanelTeam##n##CompetitionType) \
  X(std::string, mainPanelTeam##n##Location)      \
  X(std::string, mainPanelTeam##n##Stadium)       \
  X(std::string, mainPanelTeam##n##StadiumCapacity) \
  X(std::string, mainPanelTeam##n##CoachName)     \
  X(std::string, mainPanelTeam##n##Lineup)        \
  X(int, team##n##ContractYear)                   \
  X(int, team##n##ContractAmount)                 \
  X(int, team##n##ContractGoalBonus)              \
  X(int, team##n##ContractAssistBonus)            \
  X(int, team##n##ContractDefensiveBonus)         \
  X(int, team##n##ContractYellowCardFine)         \
  X(int, team##n##ContractRedCardFine)            \
  X(int, team##n##ContractSuspensionFine)         \
  X(bool, team##n##IsNew)                         \
  X(bool, team##n##IsNegotiationBrokeDown)        \
  X(int, team##n##ChooseContractYearImage)        \
  X(int, team##n##ChooseContractAmountImage)      \
  X(int, team##n##ChooseContractGoalBonusImage)   \
  X(int, team##n##ChooseContractAssistBonusImage) \
  X(int, team##n##ChooseContractDefensiveBonusImage) \
  X(int, team##n##ChooseContractYellowCardFineImage) \
  X(int, team##n##ChooseContractRedCardFineImage) \
  X(int, team##n##ChooseContractSuspensionFineImage)

// All three offers, in their saved order.
#define FC_RECOMMEND_STATICS(X) \
  FC_RECOMMEND_OFFER_STATICS(X, 1) FC_RECOMMEND_OFFER_STATICS(X, 2) FC_RECOMMEND_OFFER_STATICS(X, 3)

// The user's pending proposal to offer n (not saved).
#define FC_RECOMMEND_PROPOSAL_STATICS(X, n)         \
  X(int, team##n##ChooseContractYear)               \
  X(int, team##n##ChooseContractAmount)             \
  X(int, team##n##ChooseContractGoalBonus)          \
  X(int, team##n##ChooseContractAssistBonus)        \
  X(int, team##n##ChooseContractDefensiveBonus)     \
  X(int, team##n##ChooseContractYellowCardFine)     \
  X(int, team##n##ChooseContractRedCardFine)        \
  X(int, team##n##ChooseContractSuspensionFine)

#define FC_RECOMMEND_PROPOSALS(X) \
  FC_RECOMMEND_PROPOSAL_STATICS(X, 1) FC_RECOMMEND_PROPOSAL_STATICS(X, 2) FC_RECOMMEND_PROPOSAL_STATICS(X, 3)

struct OfferState {
  int negotiationCount = 0;
  bool isAcceptRecommend = false;
  bool isAcceptContract = false;
#define FC_OFFER_STATE_FIELD(type, name) type name{};
  FC_RECOMMEND_STATICS(FC_OFFER_STATE_FIELD)
  FC_RECOMMEND_PROPOSALS(FC_OFFER_STATE_FIELD)
#undef FC_OFFER_STATE_FIELD
  // The offer whose letter was opened last: 0, 1 or 2.
  int teamIndex = 0;
  static OfferState& Running();
};
