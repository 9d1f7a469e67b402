/*
 * Passes the offer phase and the club offers through this record on the way between OfferState and
 * the slot's file. Saving copies the state in and then writes; loading reads the record and then
 * copies it out.
 */
#include "saves/SaveContractRecommend.h"

#include "platform/SaveFile.h"
#include "saves/SaveSlot.h"
#include "saves/SlotState.h"

namespace {
std::string ContractFile() { return SaveSlot::File(SlotState::Running().index, "contractRecommend.txt"); }
}  // namespace

void SaveContractRecommend::SaveContractRecommendInformation(const OfferState& from) {
  negotiationCount = from.negotiationCount;
  isAcceptRecommend = from.isAcceptRecommend;
  isAcceptContract = from.isAcceptContract;
// Expands to one assignment per entry of FC_RECOMMEND_STATICS, the list that also declares the
// fields, so an added entry is copied here too.
#define FC_CONTRACT_TAKE(type, name) name = from.name;
  FC_RECOMMEND_STATICS(FC_CONTRACT_TAKE)
#undef FC_CONTRACT_TAKE
  fc::SaveFile::Write(ContractFile(), [&](fc::RecordWriter& w) { w.Write(*this); });
}

void SaveContractRecommend::LoadContractRecommendInformation(OfferState& into) {
  bool found = fc::SaveFile::Read(ContractFile(), [&](fc::RecordReader& r) { r.Read(*this); });
  // Without this reset, a record used before would hand its old offers to the career.
  if (!found) *this = SaveContractRecommend{};
  into.negotiationCount = negotiationCount;
  into.isAcceptRecommend = isAcceptRecommend;
  into.isAcceptContract = isAcceptContract;
#define FC_CONTRACT_GIVE(type, name) into.name = name;
  FC_RECOMMEND_STATICS(FC_CONTRACT_GIVE)
#undef FC_CONTRACT_GIVE
}
