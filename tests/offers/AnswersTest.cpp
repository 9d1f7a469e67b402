// The clubs' answers to proposals and the buttons that end a negotiation round.
#include "OffersFixture.h"
#include "calendar/GameDate.h"
#include "career/GameMainInterfaceDialogue.h"
#include "platform/Rounding.h"
#include "platform/Random.h"

namespace {

// Sets proposals on the three clubs' offers and checks how each club answers and what a
// negotiation round costs. Some tests call the answering methods directly to pin the arithmetic
// and the chances; others go through the buttons, where a round raises negotiationCount and closes
// the panel. Offers, proposals and break-offs are static values shared with the screen, so the
// tables reset what a previous row may have changed. Chance is controlled by scripting the draws
// before the call.
class Answers : public OfferScreen {
 protected:
  void SetUp() override {
    Open();
    ShowOffers();
  }
  // Puts day and time of day into one growing number with three steps a day: day 10 at time 2
  // gives 32, and day 11 at time 0 gives 33.
  int SlotNumber() { return GameDate::dayOfYearIndex * 3 + GameDate::currentTime; }
};

TEST_F(Answers, CutsOfWagesAndRisesOfFinesAreAcceptedWithHalvesToEven) {
  struct Case {
    int term, value, proposal, expected, arrow;
  };
  // The first two rows pin the rounding: 10150 less 5% is 9642.5 and goes down to the even 9642,
  // while 10170 less 5% is 9661.5 and goes up to the even 9662.
  for (const Case& c : std::vector<Case>{{1, 10150, -5, 9642, -1},
                                         {1, 10170, -5, 9662, -1},
                                         {1, 10160, -15, 8636, -1},
                                         {2, 4000, -10, 3600, -1},
                                         {5, 4000, 15, 4600, 1},
                                         {6, 9000, 5, 9450, 1},
                                         {1, 10000, 20, 10000, 0},   // a rise of the wage is ignored
                                         {5, 4000, -20, 4000, 0}}) {  // a cut of a fine is ignored
    // The offer holds pointers to the first club's static values, so writing through it sets
    // exactly what ChangeTeam1Contract reads.
    RecommendInterface::Offer offer = RecommendInterface::OfferOf(0);
    *offer.isNew = false;
    *offer.terms[static_cast<size_t>(c.term)] = c.value;
    *offer.proposals[static_cast<size_t>(c.term)] = c.proposal;
    offers->ChangeTeam1Contract();
    EXPECT_EQ(*offer.terms[static_cast<size_t>(c.term)], c.expected) << c.term << " " << c.proposal;
    EXPECT_EQ(*offer.arrows[static_cast<size_t>(c.term)], c.arrow);
    // The club is marked as new when a term really changed; an ignored proposal leaves the mark
    // off.
    EXPECT_EQ(*offer.isNew, c.arrow != 0);
    // The proposal is used up either way, accepted or ignored.
    EXPECT_FALSE(offer.HasProposal());
  }
}

TEST_F(Answers, LengthAndSuspensionFineWithTheirBreakOffs) {
  struct Case {
    int yearProposal, suspensionProposal;
    std::vector<double> draws;
    int years, arrow;
    bool brokeDown;
  };
  // Each pair of rows sits on a border. Two more years are granted on a draw of 29 but not on 30,
  // and then a second draw decides: 9 breaks off, 10 does not. One year either way passes at 49.
  // For the suspension fine, a proposal of -1 breaks off from 70 and one of -2 from 80.
  for (const Case& c : std::vector<Case>{{2, 0, {29}, 5, 1, false},
                                         {2, 0, {30, 9}, 3, 0, true},
                                         {2, 0, {30, 10}, 3, 0, false},
                                         {1, 0, {49}, 4, 1, false},
                                         {-1, 0, {49}, 2, -1, false},
                                         {-1, 0, {50}, 3, 0, false},
                                         {0, -1, {70}, 3, 0, true},
                                         {0, -1, {69}, 3, 0, false},
                                         {0, -2, {79}, 3, 0, false},
                                         {0, -2, {80}, 3, 0, true}}) {
    RecommendInterface::team2ContractYear = 3;
    // Cleared for each row, because a break-off from the row before would otherwise still be set.
    RecommendInterface::team2IsNegotiationBrokeDown = false;
    RecommendInterface::team2ChooseContractYear = c.yearProposal;
    RecommendInterface::team2ChooseContractSuspensionFine = c.suspensionProposal;
    fc::RandomSource::Script(c.draws);
    offers->ChangeTeam2Contract();
    EXPECT_EQ(RecommendInterface::team2ContractYear, c.years) << c.yearProposal << " " << c.suspensionProposal;
    EXPECT_EQ(RecommendInterface::team2ChooseContractYearImage, c.arrow);
    EXPECT_EQ(RecommendInterface::team2IsNegotiationBrokeDown, c.brokeDown);
    // The fine stays at 5 in each row: a proposal to lower it can end the talks but does not
    // succeed here.
    EXPECT_EQ(RecommendInterface::team2ContractSuspensionFine, 5);
    // An empty script shows that the method drew as often as the row foresees, so a refusal of two
    // years really takes its second draw.
    EXPECT_EQ(fc::RandomSource::ScriptRemaining(), 0u);
  }
}

TEST_F(Answers, SubmittingWithoutAProposalPaysTheRoundAndCloses) {
  const int slot = SlotNumber();
  Press(Panel("buttons/backBtn"));
  EXPECT_EQ(EndPanelInterface::negotiationCount, 1);
  EXPECT_FALSE(driver.IsShown("endPanel"));
  // Game time has moved on as well, so the round is paid in time and not just counted.
  EXPECT_GT(SlotNumber(), slot);
  offers->ConfirmSubmitProposalBtn();
  EXPECT_EQ(EndPanelInterface::negotiationCount, 2);
}

TEST_F(Answers, APendingProposalAsksFirstAndBothAnswersCostARound) {
  RecommendInterface::team3ChooseContractAmount = -10;
  const int wage = RecommendInterface::team3ContractAmount;
  offers->ConfirmSubmitProposalBtn();
  EXPECT_TRUE(driver.IsShown(Panel("ChangeContractPanel")));
  // Asking is still free; the round is counted once the question is answered.
  EXPECT_EQ(EndPanelInterface::negotiationCount, 0);
  Press(Panel("ChangeContractPanel/noBtn"));
  EXPECT_EQ(EndPanelInterface::negotiationCount, 1);
  EXPECT_EQ(RecommendInterface::team3ContractAmount, wage);
  // Answering no drops the proposal and keeps the wage, yet the round is spent.
  EXPECT_EQ(RecommendInterface::team3ChooseContractAmount, 0);

  // The answer closed the panel, so it has to be opened again for the second proposal.
  Press("toolBar/openEndPanelBtn");
  RecommendInterface::team3ChooseContractAmount = -10;
  offers->ConfirmSubmitProposalBtn();
  Press(Panel("ChangeContractPanel/yesBtn"));
  EXPECT_EQ(EndPanelInterface::negotiationCount, 2);
  // Computed from the wage noted at the start, because the offer's amount is not fixed by this
  // test; a cut of 10 leaves 90%.
  EXPECT_EQ(RecommendInterface::team3ContractAmount, fc::RoundEvenToInt(wage * 0.90));
  EXPECT_TRUE(RecommendInterface::team3IsNew);
  EXPECT_FALSE(driver.IsShown("endPanel"));
  // The next showing marks the answered club as new.
  Press("toolBar/openEndPanelBtn");
  EXPECT_TRUE(driver.IsShown(Card(2) + "/head/newImage"));
  // Opening the details counts as having seen the answer, which removes both the flag and the
  // badge. Card indexes start at 0, so Card(2) belongs to team3.
  Press(Card(2) + "/buttons/detailedContractBtn");
  EXPECT_FALSE(RecommendInterface::team3IsNew);
  EXPECT_FALSE(driver.IsShown(Card(2) + "/head/newImage"));
}

TEST_F(Answers, BackAfterThreeRoundsAsksOrFailsAtOnceWhenAllBrokeOff) {
  // Set by hand to skip three rounds; from this count on, going back asks first instead of simply
  // closing.
  EndPanelInterface::negotiationCount = 3;
  const int brawn = LoadPlayer::playerCharacter->brawn = 50;
  offers->BackBtn();
  EXPECT_TRUE(driver.IsShown(Panel("backBtnPanel")));
  EXPECT_EQ(EndPanelInterface::negotiationCount, 3);
  // Declining here ends in the failure panel and still costs a round, taking the count from 3 to
  // 4.
  Press(Panel("backBtnPanel/noBtn"));
  EXPECT_TRUE(driver.IsShown("endPanel/failurePanel"));
  EXPECT_EQ(EndPanelInterface::negotiationCount, 4);
  EXPECT_LE(LoadPlayer::playerCharacter->brawn, brawn);

  // With the three clubs gone there is nothing left to ask about, so going back skips the
  // question, shows the failure at once and counts round 5.
  RecommendInterface::team1IsNegotiationBrokeDown = RecommendInterface::team2IsNegotiationBrokeDown =
      RecommendInterface::team3IsNegotiationBrokeDown = true;
  Press("endPanel/failurePanel/closeBtn");
  Press("toolBar/openEndPanelBtn");
  EXPECT_TRUE(driver.IsShown(Card(0) + "/head/negotiationBrokeDownImage"));
  offers->BackBtn();
  EXPECT_TRUE(driver.IsShown("endPanel/failurePanel"));
  EXPECT_FALSE(driver.IsShown(Panel("backBtnPanel")));
  EXPECT_EQ(EndPanelInterface::negotiationCount, 5);
}

TEST_F(Answers, AcceptingSignsAndTheSuccessPanelStartsDialogue69) {
  Press(Card(1) + "/buttons/acceptContractBtn");
  EXPECT_TRUE(EndPanelInterface::isAcceptContract);
  // Signing also uses up a round.
  EXPECT_EQ(EndPanelInterface::negotiationCount, 1);
  EXPECT_TRUE(driver.IsShown("endPanel/SuccessPanel"));
  // The dialogue starts when the success panel is closed, not at the signing, so the press must
  // come before the checks on textIndex.
  Press("endPanel/SuccessPanel/closeBtn");
  EXPECT_FALSE(driver.IsShown("endPanel"));
  EXPECT_EQ(GameMainInterfaceDialogue::textIndex, 69);
  EXPECT_TRUE(driver.IsShown("dialoguePanel"));
}

}  // namespace
