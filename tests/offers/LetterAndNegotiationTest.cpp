// The offer letter's texts and negotiate button, and the negotiation screen's
// bounded steps, texts, answer arrows, back and confirm.
#include "OffersFixture.h"
#include "offers/NegotiationInterface.h"
#include "platform/Button.h"
#include "platform/Image.h"

namespace {

class Letter : public OfferScreen {
 protected:
  void SetUp() override {
    Open();
    ShowOffers();
  }
  // Clubs are counted from 0 here, while card names and the static fields count from 1:
  // OpenLetter(1) opens team2Card and reads the team2 fields.
  void OpenLetter(int club) { Press(Card(club) + "/buttons/detailedContractBtn"); }
  std::string LetterText(const std::string& path) { return driver.ReadText(Panel("detailedContractPanel/" + path)); }
  std::string Term(const char* term, const char* part) {
    return driver.ReadText(Panel(std::string("negotiationPanel/term") + term + "/" + part));
  }
  // Each press has to succeed as a press even when the bound then refuses the step, because Press
  // asserts on the driver's result. Tests therefore ask for more presses than the range holds and
  // check where the value stops.
  void Step(const char* term, const char* button, int times = 1) {
    for (int i = 0; i < times; ++i) Press(Panel(std::string("negotiationPanel/term") + term + "/" + button));
  }
  // Reads whether the button reacts, which is separate from being shown: a used-up button stays
  // visible but off.
  bool Enabled(const std::string& path) { return driver.Find(path)->GetComponent<fc::Button>()->interactable; }
};

TEST_F(Letter, WritesTheChosenOffersTermsAsALetter) {
  // Written after SetUp has drawn the offers, so the draw can't overwrite it before the letter is
  // opened.
  RecommendInterface::team2ContractAmount = 12345;
  OpenLetter(1);
  EXPECT_EQ(RecommendInterface::teamIndex, 1);
  // The yearly figure is 52 weeks of the wage: 12,345 x 52 = 641,940.
  EXPECT_EQ(LetterText("contractAmount/value"), "12,345/周（641,940/年）");
  EXPECT_EQ(LetterText("contractSuspensionFine/value"), "周薪*0.5*禁赛场次");
  EXPECT_EQ(LetterText("contractYear/value"), "3年");
  EXPECT_EQ(LetterText("playerNameText"),
            "尊敬的<color=red>" + LoadPlayer::playerCharacter->characterName + "</color>先生");
  EXPECT_EQ(LetterText("formTeamNameText"), RecommendInterface::mainPanelTeam2Name + "俱乐部敬上");
  EXPECT_NE(LetterText("contextText").find("\t你好，这是一封来自于<color=red>" + RecommendInterface::mainPanelTeam2Name),
            std::string::npos);
  EXPECT_TRUE(Enabled(Panel("detailedContractPanel/buttons/negotiationBtn")));
}

TEST_F(Letter, AfterThreeRoundsTheNegotiateButtonIsOffButSigningWorks) {
  EndPanelInterface::negotiationCount = 3;
  OpenLetter(0);
  EXPECT_FALSE(Enabled(Panel("detailedContractPanel/buttons/negotiationBtn")));
  EXPECT_EQ(driver.Find(Panel("detailedContractPanel/buttons/negotiationBtn"))->GetComponent<fc::Image>()->sprite,
            "icon/negotiate-used");
  Press(Panel("detailedContractPanel/buttons/acceptContractBtn"));
  EXPECT_TRUE(EndPanelInterface::isAcceptContract);
  // Signing counts as a round as well, taking the count from 3 to 4 even though no further
  // negotiation is open.
  EXPECT_EQ(EndPanelInterface::negotiationCount, 4);
  EXPECT_TRUE(driver.IsShown("endPanel/SuccessPanel"));
}

TEST_F(Letter, StepsStopAtTheirBounds) {
  RecommendInterface::team1ContractAmount = 1000;
  OpenLetter(0);
  Press(Panel("detailedContractPanel/buttons/negotiationBtn"));
  // Steps of 5 reach -15 on the third press and the fourth is refused; 15% off 1000 leaves 850.
  Step("Amount", "subBtn", 4);
  EXPECT_EQ(RecommendInterface::team1ChooseContractAmount, -15);
  EXPECT_EQ(Term("Amount", "change"), "-15%");
  EXPECT_EQ(Term("Amount", "result"), "850/周");
  // From -15 it takes seven steps of 5 to reach +20, so the eighth press changes nothing.
  Step("Amount", "addBtn", 8);
  EXPECT_EQ(RecommendInterface::team1ChooseContractAmount, 20);
  EXPECT_EQ(Term("Amount", "change"), "+20%");
  EXPECT_EQ(Term("Amount", "result"), "1,200/周");
  // The fine's range mirrors the wage's: down to -20 and up to +15, against -15 and +20.
  Step("YellowCardFine", "subBtn", 5);
  EXPECT_EQ(RecommendInterface::team1ChooseContractYellowCardFine, -20);
  Step("YellowCardFine", "addBtn", 8);
  EXPECT_EQ(RecommendInterface::team1ChooseContractYellowCardFine, 15);
  // This term can't be raised above its starting value, so the press leaves the change at 0, still
  // written with a plus sign.
  Step("SuspensionFine", "addBtn");
  EXPECT_EQ(RecommendInterface::team1ChooseContractSuspensionFine, 0);
  EXPECT_EQ(Term("SuspensionFine", "change"), "+0");
  // The stored change counts tenths: -1 takes the factor from 0.5 to 0.4, and -2 takes it to 0.3.
  Step("SuspensionFine", "subBtn");
  EXPECT_EQ(Term("SuspensionFine", "result"), "0.4");
  EXPECT_EQ(Term("SuspensionFine", "change"), "-0.1");
  Step("SuspensionFine", "subBtn", 2);
  EXPECT_EQ(RecommendInterface::team1ChooseContractSuspensionFine, -2);
  EXPECT_EQ(Term("SuspensionFine", "result"), "0.3");
  // The offer runs 3 years. One step down gives 2, and the second press is refused.
  Step("Year", "subBtn", 2);
  EXPECT_EQ(RecommendInterface::team1ChooseContractYear, -1);
  EXPECT_EQ(Term("Year", "result"), "2年");
  EXPECT_EQ(Term("Year", "change"), "-1年");
  // From -1, three presses reach +2, which makes 5 years; the fourth is refused.
  Step("Year", "addBtn", 4);
  EXPECT_EQ(RecommendInterface::team1ChooseContractYear, 2);
  EXPECT_EQ(Term("Year", "result"), "5年");
}

// The arguments are the term (0 for the years), the step, the change made so far and the years
// offered. Both the resulting length and the change itself are limited: from 2 years a change of
// +2 gives 4, and a further year is refused although 5 years can be reached from an offer of 3.
TEST(NegotiationBounds, YearsAndSuspensionFollowTheTerm) {
  // Five years: only a cut of one; two years: only +1 and +2.
  EXPECT_FALSE(NegotiationInterface::StepAllowed(0, +1, 0, 5));
  EXPECT_TRUE(NegotiationInterface::StepAllowed(0, -1, 0, 5));
  EXPECT_FALSE(NegotiationInterface::StepAllowed(0, -1, 0, 2));
  EXPECT_TRUE(NegotiationInterface::StepAllowed(0, +1, 1, 2));
  EXPECT_FALSE(NegotiationInterface::StepAllowed(0, +1, 2, 2));
}

TEST_F(Letter, AnswerArrowsShowOnlyForAChangedTerm) {
  // The answers are set before the negotiation screen opens, so it draws its arrows from them: -1
  // points down and 1 points up. The year's answer is left alone, and its arrow stays in place but
  // fully transparent.
  RecommendInterface::team1ChooseContractAmountImage = -1;
  RecommendInterface::team1ChooseContractRedCardFineImage = 1;
  OpenLetter(0);
  Press(Panel("detailedContractPanel/buttons/negotiationBtn"));
  auto arrow = [&](const char* term) {
    return driver.Find(Panel(std::string("negotiationPanel/term") + term + "/answer"))->GetComponent<fc::Image>();
  };
  EXPECT_EQ(arrow("Amount")->sprite, "icon/down");
  EXPECT_EQ(arrow("Amount")->color.a, 1);
  EXPECT_EQ(arrow("RedCardFine")->sprite, "icon/up");
  EXPECT_EQ(arrow("Year")->color.a, 0);
}

TEST_F(Letter, ConfirmMarksTheOfferAndBackClearsEveryProposal) {
  OpenLetter(0);
  Press(Panel("detailedContractPanel/buttons/negotiationBtn"));
  Press(Panel("negotiationPanel/buttons/confirmBtn"));  // no change: only closes
  EXPECT_FALSE(driver.IsShown(Panel("negotiationPanel")));
  EXPECT_TRUE(driver.IsShown(Panel("detailedContractPanel")));
  EXPECT_TRUE(driver.IsShown(Panel("buttons/backBtn")));

  Press(Panel("detailedContractPanel/buttons/negotiationBtn"));
  Step("Amount", "subBtn");
  // With a changed term, confirming also closes the letter and returns to the cards. The marked
  // card then swaps signing for submitting, and the panel's back button gives way to the button
  // that submits the proposals.
  Press(Panel("negotiationPanel/buttons/confirmBtn"));
  EXPECT_FALSE(driver.IsShown(Panel("detailedContractPanel")));
  EXPECT_TRUE(driver.IsShown(Panel("buttons/confirmSubmitProposalBtn")));
  EXPECT_FALSE(driver.IsShown(Panel("buttons/backBtn")));
  EXPECT_FALSE(Enabled(Card(0) + "/buttons/detailedContractBtn"));
  EXPECT_FALSE(driver.IsShown(Card(0) + "/buttons/acceptContractBtn"));
  EXPECT_TRUE(driver.IsShown(Card(0) + "/buttons/submitProposalBtn"));

  OpenLetter(1);
  Press(Panel("detailedContractPanel/buttons/negotiationBtn"));
  // Leaving club 2's negotiation with back also clears the cut proposed to club 1, yet club 1's
  // card keeps its submit button.
  Press(Panel("negotiationPanel/buttons/backBtn"));
  EXPECT_EQ(RecommendInterface::team1ChooseContractAmount, 0);
  EXPECT_TRUE(driver.IsShown(Card(0) + "/buttons/submitProposalBtn"));
  // With every proposal cleared, submitting asks nothing and pays the round.
  Press(Panel("detailedContractPanel/buttons/backBtn"));
  Press(Panel("buttons/confirmSubmitProposalBtn"));
  EXPECT_FALSE(driver.IsShown(Panel("ChangeContractPanel")));
  EXPECT_EQ(EndPanelInterface::negotiationCount, 1);
  EXPECT_FALSE(driver.IsShown("endPanel"));
}

}  // namespace
