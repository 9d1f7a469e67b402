#pragma once
// The three club offers at the end of the youth stage: each club's panel
// texts, its contract terms, its flags and the marks of the last proposal
// round. The offer screen itself comes later; its saved statics live here.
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

class RecommendInterface {
 public:
#define FC_RECOMMEND_DECLARE(type, name) static inline type name{};
  FC_RECOMMEND_STATICS(FC_RECOMMEND_DECLARE)
#undef FC_RECOMMEND_DECLARE

  // Zero, false and empty texts: the values at program start.
  static void Reset() {
#define FC_RECOMMEND_CLEAR(type, name) name = type{};
    FC_RECOMMEND_STATICS(FC_RECOMMEND_CLEAR)
#undef FC_RECOMMEND_CLEAR
  }
};
