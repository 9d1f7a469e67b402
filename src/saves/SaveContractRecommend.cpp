#include "saves/SaveContractRecommend.h"

#include "offers/EndPanelInterface.h"
#include "platform/SaveFile.h"
#include "saves/LoadingInformation.h"
#include "saves/SaveSlot.h"

namespace {
std::string ContractFile() { return SaveSlot::File(LoadingInformation::index, "contractRecommend.txt"); }
}  // namespace

void SaveContractRecommend::SaveContractRecommendInformation() {
  negotiationCount = EndPanelInterface::negotiationCount;
  isAcceptRecommend = EndPanelInterface::isAcceptRecommend;
  isAcceptContract = EndPanelInterface::isAcceptContract;
#define FC_CONTRACT_TAKE(type, name) name = RecommendInterface::name;
  FC_RECOMMEND_STATICS(FC_CONTRACT_TAKE)
#undef FC_CONTRACT_TAKE
  fc::SaveFile::Write(ContractFile(), [&](fc::RecordWriter& w) { w.Write(*this); });
}

void SaveContractRecommend::LoadContractRecommendInformation() {
  bool found = fc::SaveFile::Read(ContractFile(), [&](fc::RecordReader& r) { r.Read(*this); });
  if (!found) *this = SaveContractRecommend{};
  EndPanelInterface::negotiationCount = negotiationCount;
  EndPanelInterface::isAcceptRecommend = isAcceptRecommend;
  EndPanelInterface::isAcceptContract = isAcceptContract;
#define FC_CONTRACT_GIVE(type, name) RecommendInterface::name = name;
  FC_RECOMMEND_STATICS(FC_CONTRACT_GIVE)
#undef FC_CONTRACT_GIVE
}
