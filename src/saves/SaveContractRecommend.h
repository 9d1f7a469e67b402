#pragma once
// The offer phase and the three club offers of a slot
// ("contractRecommend.txt"): the offer phase's three values, then the 84
// saved values of the three offers, each field named as in the career record.
#include <string>
#include <tuple>

#include "offers/OfferState.h"
#include "platform/FieldList.h"

class SaveContractRecommend {
 public:
  int negotiationCount = 0;
  bool isAcceptRecommend = false;
  bool isAcceptContract = false;
#define FC_CONTRACT_FIELD(type, name) type name{};
  FC_RECOMMEND_STATICS(FC_CONTRACT_FIELD)
#undef FC_CONTRACT_FIELD

#define FC_CONTRACT_ENTRY(type, name) ::fc::Field{#name, &SaveContractRecommend::name},
  static constexpr auto Fields() {
    return std::tuple{::fc::Field{"negotiationCount", &SaveContractRecommend::negotiationCount},
                      ::fc::Field{"isAcceptRecommend", &SaveContractRecommend::isAcceptRecommend},
                      ::fc::Field{"isAcceptContract", &SaveContractRecommend::isAcceptContract},
                      FC_RECOMMEND_STATICS(FC_CONTRACT_ENTRY)::fc::FieldEnd{}};
  }
#undef FC_CONTRACT_ENTRY

  // Copies the 87 values and writes slot LoadingInformation::index.
  void SaveContractRecommendInformation(const OfferState& from = OfferState::Running());
  // Copies the slot's values back; zeros, false and empty texts when the file
  // is missing.
  void LoadContractRecommendInformation(OfferState& into = OfferState::Running());
};
