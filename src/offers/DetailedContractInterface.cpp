/*
 * Writes the chosen offer as a letter and handles the buttons under it. Each showing reads
 * RecommendInterface::teamIndex afresh and fills the texts from that offer's terms, so the index
 * must be set before the panel is shown. The static formatters turn raw term values into text and
 * are shared with the negotiation screen, which keeps both screens' wording alike.
 */
#include "offers/DetailedContractInterface.h"

#include "footballer/Character.h"
#include "offers/EndPanelInterface.h"
#include "offers/RecommendInterface.h"
#include "platform/Button.h"
#include "platform/Format.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/ScreenKit.h"
#include "platform/Text.h"
#include "game/LoadPlayer.h"

namespace {

// Any index other than 0 or 1 gives the third club's name. The result refers to the static string
// itself.
const std::string& OfferName(int club) {
  switch (club) {
    case 0: return RecommendInterface::mainPanelTeam1Name;
    case 1: return RecommendInterface::mainPanelTeam2Name;
    default: return RecommendInterface::mainPanelTeam3Name;
  }
}

}  // namespace

std::string DetailedContractInterface::YearText(int years) { return std::to_string(years) + "年"; }
// Widening to 64 bits before multiplying by 52 matters: with a 32-bit int the yearly sum would
// overflow from a weekly wage of about 41.3 million. A wage of 1000 gives 52000 a year.
std::string DetailedContractInterface::AmountText(int weekly) {
  return fc::FormatN0(static_cast<int64_t>(weekly)) + "/周（" + fc::FormatN0(static_cast<int64_t>(weekly) * 52) +
         "/年）";
}
std::string DetailedContractInterface::PerGoalText(int amount) { return fc::FormatN0(static_cast<int64_t>(amount)) + "/球"; }
std::string DetailedContractInterface::PerMatchText(int amount) { return fc::FormatN0(static_cast<int64_t>(amount)) + "/场"; }
std::string DetailedContractInterface::PerCardText(int amount) { return fc::FormatN0(static_cast<int64_t>(amount)) + "/张"; }
// The factor is stored in tenths of a weekly wage: 5 is written as 周薪*0.5*禁赛场次.
std::string DetailedContractInterface::SuspensionText(int tenths) {
  return "周薪*" + fc::FormatDouble(tenths * 0.1) + "*禁赛场次";
}

void DetailedContractInterface::OnShow() {
  // After three rounds the negotiation button stays visible but is disabled and takes the second
  // image; below three, both are restored on the next showing.
  const bool usedUp = EndPanelInterface::negotiationCount >= 3;
  if (negotiationBtn) {
    if (auto* button = negotiationBtn->GetComponent<fc::Button>()) button->interactable = !usedUp;
    if (auto* image = negotiationBtn->GetComponent<fc::Image>()) image->sprite = negotiationBtnImages[usedUp ? 1 : 0];
  }
  const int club = RecommendInterface::teamIndex;
  const RecommendInterface::Offer offer = RecommendInterface::OfferOf(club);
  const std::string& name = OfferName(club);
  const std::string player = LoadPlayer::playerCharacter ? LoadPlayer::playerCharacter->characterName : "";
  SetText(playerNameText, "尊敬的<color=red>" + player + "</color>先生");
  SetText(contextText, "\t你好，这是一封来自于<color=red>" + name +
                           "</color>俱乐部的职业合约报价，经过俱乐部球探的密切考察，球探向俱乐部提交了你的各项资料，"
                           "他认为你的到来可以给俱乐部带来帮助，故此经过俱乐部经理和教练组的协商，"
                           "俱乐部决定为你开出以下报价，敬请查阅。");
  // Terms are read by fixed position, 0 for the years up to 7 for the suspension fine, the same
  // numbering the negotiation screen uses.
  SetText(contractYearText, YearText(*offer.terms[0]));
  SetText(contractAmountText, AmountText(*offer.terms[1]));
  SetText(contractGoalBonusText, PerGoalText(*offer.terms[2]));
  SetText(contractAssistBonusText, PerGoalText(*offer.terms[3]));
  SetText(contractDefensiveBonusText, PerMatchText(*offer.terms[4]));
  SetText(contractYellowCardFineText, PerCardText(*offer.terms[5]));
  SetText(contractRedCardFineText, PerCardText(*offer.terms[6]));
  SetText(contractSuspensionFineText, SuspensionText(*offer.terms[7]));
  SetText(formTeamNameText, name + "俱乐部敬上");
}

void DetailedContractInterface::BackBtn() { SetShown(detailedContractPanel, false); }

void DetailedContractInterface::OpenNegotiationPanel() { SetShown(negotiationPanel, true); }

// Marks the contract as accepted and pays for a round before showing the success panel.
// EndPanelInterface::OnShow clears the flag again whenever the invitation is shown.
void DetailedContractInterface::AcceptContract() {
  EndPanelInterface::isAcceptContract = true;
  RecommendInterface::PayNegotiationRound();
  SetShown(successPanel, true);
}
