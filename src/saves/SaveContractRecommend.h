#pragma once
// The offer phase and the three club offers of a slot
// ("contractRecommend.txt"): EndPanelInterface's three statics, then the 84
// saved statics of RecommendInterface, each field named after its static.
#include <string>
#include <tuple>

#include "offers/RecommendInterface.h"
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

  // Copies the 87 statics and writes slot LoadingInformation::index.
  void SaveContractRecommendInformation();
  // Copies the slot's values back; zeros, false and empty texts when the file
  // is missing.
  void LoadContractRecommendInformation();
};
