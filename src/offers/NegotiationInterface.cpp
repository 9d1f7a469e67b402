/*
 * Lets the user adjust the eight terms of the chosen offer and shows what each change would give.
 * A button calls Step, which checks StepAllowed, writes the new change through the offer's
 * pointers and redraws all rows. ConfirmBtn turns a non-empty proposal into a marked card on the
 * offers panel, while BackBtn clears proposals. Changes are whole years for term 0, tenths for
 * term 7 and percentages for the rest.
 */
#include "offers/NegotiationInterface.h"

#include "offers/DetailedContractInterface.h"
#include "offers/RecommendInterface.h"
#include "platform/Button.h"
#include "platform/Format.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/ScreenKit.h"
#include "platform/Text.h"

namespace {

// "+" before a rise or no change, the value's own "-" before a fall.
std::string Signed(const std::string& text, bool negative) { return negative ? text : "+" + text; }

// Computes the term as it would stand after change c. Terms 1 to 6 scale by percent: t = 1000 with
// c = -15 gives 850. Years and the suspension factor add instead: t = 5 tenths with c = -2 gives
// 0.3.
std::string ResultText(int term, int t, int c) {
  const double scaled = (1 + c / 100.0) * t;
  switch (term) {
    case 0: return DetailedContractInterface::YearText(t + c);
    case 1: return fc::FormatN0(scaled) + "/周";
    case 2:
    case 3: return fc::FormatN0(scaled) + "/球";
    case 4: return fc::FormatN0(scaled) + "/场";
    case 5:
    case 6: return fc::FormatN0(scaled) + "/张";
    default: return fc::FormatDouble((t + c) * 0.1);
  }
}

// Zero counts as a rise, so an untouched percentage reads +0%; a suspension change of -1 reads
// -0.1.
std::string ChangeText(int term, int c) {
  if (term == 0) return Signed(std::to_string(c) + "年", c < 0);
  if (term == 7) return Signed(fc::FormatDouble(c * 0.1), c < 0);
  return Signed(std::to_string(c) + "%", c < 0);
}

}  // namespace

// The initialisers must keep Row's field order: current, arrow, result, change. Two texts swapped
// would still compile.
NegotiationInterface::Row NegotiationInterface::RowOf(int term) const {
  switch (term) {
    case 0: return {contractYearText, contractYearImage, contractYearNewText, chooseContractYearText};
    case 1: return {contractAmountText, contractAmountImage, contractAmountNewText, chooseContractAmountText};
    case 2: return {contractGoalBonusText, contractGoalBonusImage, contractGoalBonusNewText, chooseContractGoalBonusText};
    case 3:
      return {contractAssistBonusText, contractAssistBonusImage, contractAssistBonusNewText, chooseContractAssistBonusText};
    case 4:
      return {contractDefensiveBonusText, contractDefensiveBonusImage, contractDefensiveBonusNewText,
              chooseContractDefensiveBonusText};
    case 5:
      return {contractYellowCardFineText, contractYellowCardFineImage, contractYellowCardFineNewText,
              chooseContractYellowCardFineText};
    case 6:
      return {contractRedCardFineText, contractRedCardFineImage, contractRedCardFineNewText, chooseContractRedCardFineText};
    default:
      return {contractSuspensionFineText, contractSuspensionFineImage, contractSuspensionFineNewText,
              chooseContractSuspensionFineText};
  }
}

void NegotiationInterface::GetNewContractInformation() {
  const RecommendInterface::Offer offer = RecommendInterface::OfferOf(RecommendInterface::teamIndex);
  for (int term = 0; term < RecommendInterface::kTermCount; ++term) {
    const Row row = RowOf(term);
    const int t = *offer.terms[static_cast<size_t>(term)];
    const int c = *offer.proposals[static_cast<size_t>(term)];
    const int a = *offer.arrows[static_cast<size_t>(term)];
    switch (term) {
      case 0: SetText(row.current, DetailedContractInterface::YearText(t)); break;
      case 1: SetText(row.current, DetailedContractInterface::AmountText(t)); break;
      case 2:
      case 3: SetText(row.current, DetailedContractInterface::PerGoalText(t)); break;
      case 4: SetText(row.current, DetailedContractInterface::PerMatchText(t)); break;
      case 5:
      case 6: SetText(row.current, DetailedContractInterface::PerCardText(t)); break;
      default: SetText(row.current, DetailedContractInterface::SuspensionText(t)); break;
    }
    // A positive answer shows the up image and a negative one the down image. Zero only makes the
    // image transparent, so the widget stays in place and its old sprite is unseen.
    if (row.arrow) {
      if (a != 0) {
        row.arrow->sprite = addOrSubimages[a > 0 ? 0 : 1];
        row.arrow->color = fc::Color::White();
      } else {
        row.arrow->color = fc::Color::Clear();
      }
    }
    SetText(row.result, ResultText(term, t, c));
    SetText(row.change, ChangeText(term, c));
  }
}

// The tests look at the state before the step, so the reachable limits lie one step further.
// Years: change -1 to +2, total 2 to 5. Suspension: change -2 to +2, total 3 to 5 tenths. Wage and
// bonuses reach -15 to +20 percent, fines -20 to +15. For example, a 3-year term can go down once,
// to 2, or up twice, to 5.
bool NegotiationInterface::StepAllowed(int term, int direction, int c, int t) {
  if (term == 0) return direction < 0 ? !(c < 0 || t + c < 3) : !(c > 1 || t + c > 4);
  if (term == 7) return direction < 0 ? !(c < -1 || t + c < 4) : !(c > 1 || t + c > 4);
  if (term <= 4) return direction < 0 ? !(c < -14) : !(c > 19);
  return direction < 0 ? !(c < -19) : !(c > 14);
}

void NegotiationInterface::Step(int term, int direction) {
  const RecommendInterface::Offer offer = RecommendInterface::OfferOf(RecommendInterface::teamIndex);
  // The offer object is a local, but its entries are pointers, so this reference changes the
  // stored proposal itself.
  int& c = *offer.proposals[static_cast<size_t>(term)];
  const int t = *offer.terms[static_cast<size_t>(term)];
  if (!StepAllowed(term, direction, c, t)) return;
  // Percent terms move by 5; the bounds in StepAllowed, such as c > 19, assume multiples of 5 and
  // would allow overshoot with another step.
  const int step = (term == 0 || term == 7) ? 1 : 5;
  c += direction * step;
  GetNewContractInformation();
}

void NegotiationInterface::BackBtn() {
  RecommendInterface::ClearProposals();
  SetShown(negotiationPanel, false);
}

// With no proposal only this panel closes and the letter remains open. Otherwise the proposal is
// kept, the letter closes too, and the offers panel shows its submit button in place of the back
// button.
void NegotiationInterface::ConfirmBtn() {
  const int club = RecommendInterface::teamIndex;
  if (!RecommendInterface::OfferOf(club).HasProposal()) {
    SetShown(negotiationPanel, false);
    return;
  }
  SetShown(mainInterfaceConfirmSubmitProposalBtn, true);
  SetShown(mainInterfaceBackBtn, false);
  // The index is checked before it is used on the three-element button arrays. The club's letter
  // can then no longer be opened from its card, and the proposal marker replaces the accept
  // button.
  if (club >= 0 && club <= 2) {
    const size_t k = static_cast<size_t>(club);
    if (fc::Node* letter = detailedContractBtns[k]) {
      if (auto* button = letter->GetComponent<fc::Button>()) button->interactable = false;
      if (auto* image = letter->GetComponent<fc::Image>()) image->sprite = detailedContractImages[1];
    }
    SetShown(acceptContractBtns[k], false);
    SetShown(submitProposalBtns[k], true);
  }
  SetShown(detailedContractPanel, false);
  SetShown(negotiationPanel, false);
}
