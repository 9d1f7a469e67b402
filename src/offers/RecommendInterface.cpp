/*
 * Runs the offer phase's three-club panel. Showing it either draws a fresh set of clubs and terms
 * or redraws the stored set, depending on whether a negotiation round has been used. The offers
 * live in the shared running state and are reached by club index through bundles of pointers,
 * while the widgets and the used-row marks belong to the panel instance. The buttons turn pending
 * proposals into answers or discard them, then pay for the round. Club 0 has to be drawn first,
 * because the later draws avoid the rows already marked.
 */
#include "offers/RecommendInterface.h"

#include <algorithm>
#include <cmath>

#include "footballer/Character.h"
#include "footballer/RandomName.h"
#include "loop/ContinueBtn.h"
#include "offers/EndPanelInterface.h"
#include "offers/OfferClubTable.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/Random.h"
#include "platform/Rounding.h"
#include "platform/ScreenKit.h"
#include "platform/Text.h"
#include "game/LoadPlayer.h"

namespace {

// The first offer comes only from rows 0 to 15 of the club table, so the order of the table's rows
// matters.
constexpr int kHomeRows = 16;
constexpr std::array<const char*, 3> kStadiumWords = {"体育场", "体育中心", "体育馆"};
constexpr std::array<const char*, 23> kLineupNames = {
    "3-5-2/A", "3-5-2/B", "3-6-1/A", "3-6-1/B", "3-6-1/C", "3-4-3/A", "3-4-3/B", "4-3-3/A",
    "4-3-3/B", "4-3-3/C", "4-4-2/A", "4-4-2/B", "4-4-2/C", "4-5-1/A", "4-5-1/B", "4-5-1/C",
    "5-3-2/A", "5-3-2/B", "5-4-1/A", "5-4-1/B", "5-4-1/C", "6-3-1/A", "6-3-1/B"};

// The position abbreviations each formation has a slot for.
struct LineupSlots {
  // Both arrays are larger than most lists put in them. The unused tail entries are null, so a
  // reader has to test each pointer before using it.
  std::array<const char*, 12> names;
  std::array<const char*, 13> codes;
};
// Each name in kLineupNames stands in exactly one group here, and the lookup stops at the first
// group that lists it. A formation added to the names but not to a group would fit no position.
const std::array<LineupSlots, 7> kLineupSlots = {{
    {{"3-5-2/A", "3-6-1/A", "3-6-1/B", "3-6-1/C", "4-4-2/B", "4-5-1/A", "4-5-1/B", "4-5-1/C", "5-3-2/A",
      "5-4-1/A", "5-4-1/C", "6-3-1/B"},
     {"RB", "LB", "CD", "CM", "DM", "RM", "LM", "AM", "ST", "CF"}},
    {{"3-4-3/A", "3-4-3/B"}, {"RB", "LB", "CD", "CM", "DM", "RM", "LM", "AM", "RW", "LW", "ST", "CF"}},
    {{"4-3-3/A"}, {"RB", "LB", "CD", "CM", "DM", "RM", "LM", "RW", "LW", "ST", "CF"}},
    {{"4-3-3/B", "4-3-3/C"}, {"RB", "LB", "CD", "CM", "DM", "AM", "RW", "LW", "ST", "CF"}},
    {{"4-4-2/A"}, {"RB", "LB", "CD", "CM", "DM", "RM", "LM", "ST", "CF"}},
    {{"3-5-2/B", "4-4-2/C"}, {"RB", "LB", "CD", "CM", "DM", "AM", "RW", "LW"}},
    {{"5-3-2/B", "5-4-1/B", "6-3-1/A"}, {"RB", "LB", "CD", "CM", "DM", "AM", "ST", "CF"}},
}};

// A draw a..b, both included.
int Draw(fc::Random& rng, int a, int b) { return rng.Next(a, b + 1); }

// Tolerates a missing node, and a node without a button or image component: the parts that exist
// are still set.
void SetButton(fc::Node* node, bool shown, bool clickable, const std::string& sprite) {
  if (!node) return;
  node->SetActive(shown);
  if (auto* button = node->GetComponent<fc::Button>()) button->interactable = clickable;
  if (auto* image = node->GetComponent<fc::Image>()) image->sprite = sprite;
}

// The factors of an accepted cut or rise, as written in the answer rules.
double CutFactor(int percent) { return percent == -5 ? 0.95 : percent == -10 ? 0.90 : 0.85; }
// Any value other than 5 or 10 gives 1.15, and CutFactor likewise falls back to 0.85, so Answer
// checks the percentage before calling either.
double RiseFactor(int percent) { return percent == 5 ? 1.05 : percent == 10 ? 1.10 : 1.15; }

}  // namespace

// The entries are positional: they must follow the member order of Offer and the term order year
// to suspension fine, because ComputeTerms and Answer pick terms by index. The addresses point
// into the running state, so writing through a temporary Offer changes the stored offer.
#define FC_OFFER_OF(n)                                                                                     \
  Offer{&mainPanelTeam##n##EmblemIndex,                                                                    \
        {&mainPanelTeam##n##Country, &mainPanelTeam##n##Name, &mainPanelTeam##n##Grade,                    \
         &mainPanelTeam##n##CompetitionType, &mainPanelTeam##n##Location, &mainPanelTeam##n##Stadium,      \
         &mainPanelTeam##n##StadiumCapacity, &mainPanelTeam##n##CoachName, &mainPanelTeam##n##Lineup},     \
        {&team##n##ContractYear, &team##n##ContractAmount, &team##n##ContractGoalBonus,                    \
         &team##n##ContractAssistBonus, &team##n##ContractDefensiveBonus, &team##n##ContractYellowCardFine, \
         &team##n##ContractRedCardFine, &team##n##ContractSuspensionFine},                                 \
        {&team##n##ChooseContractYear, &team##n##ChooseContractAmount, &team##n##ChooseContractGoalBonus,  \
         &team##n##ChooseContractAssistBonus, &team##n##ChooseContractDefensiveBonus,                      \
         &team##n##ChooseContractYellowCardFine, &team##n##ChooseContractRedCardFine,                      \
         &team##n##ChooseContractSuspensionFine},                                                          \
        {&team##n##ChooseContractYearImage, &team##n##ChooseContractAmountImage,                           \
         &team##n##ChooseContractGoalBonusImage, &team##n##ChooseContractAssistBonusImage,                 \
         &team##n##ChooseContractDefensiveBonusImage, &team##n##ChooseContractYellowCardFineImage,         \
         &team##n##ChooseContractRedCardFineImage, &team##n##ChooseContractSuspensionFineImage},           \
        &team##n##IsNew,                                                                                   \
        &team##n##IsNegotiationBrokeDown}

// Club indexes start at 0 but the field names start at 1, so club 0 maps to the team1 fields. Any
// index other than 0 or 1 yields the third offer, so callers must check the range themselves.
RecommendInterface::Offer RecommendInterface::OfferOf(int club) {
  switch (club) {
    case 0: return FC_OFFER_OF(1);
    case 1: return FC_OFFER_OF(2);
    default: return FC_OFFER_OF(3);
  }
}
#undef FC_OFFER_OF

// Text widgets are listed in the same order as the card strings of FC_OFFER_OF, since DrawCard
// pairs the two by index.
#define FC_CARD_OF(n)                                                                                    \
  Card{mainPanelTeam##n##Emblem,                                                                         \
       {mainPanelTeam##n##CountryText, mainPanelTeam##n##NameText, mainPanelTeam##n##GradeText,          \
        mainPanelTeam##n##CompetitionTypeText, mainPanelTeam##n##LocationText, mainPanelTeam##n##StadiumText, \
        mainPanelTeam##n##StadiumCapacityText, mainPanelTeam##n##CoachNameText, mainPanelTeam##n##LineupText}, \
       team##n##DetailedContractBtn, team##n##AcceptContractBtn, team##n##SubmitProposalBtn, team##n##NewImage, \
       team##n##NegotiationBrokeDownImage}

RecommendInterface::Card RecommendInterface::CardOf(int club) {
  switch (club) {
    case 0: return FC_CARD_OF(1);
    case 1: return FC_CARD_OF(2);
    default: return FC_CARD_OF(3);
  }
}
#undef FC_CARD_OF

// Zero means no change is asked for that term, so one non-zero entry among the eight is enough.
bool RecommendInterface::Offer::HasProposal() const {
  for (int* p : proposals)
    if (*p != 0) return true;
  return false;
}

// ---- Showing and drawing the offers ----

void RecommendInterface::OnShow() {
  for (int k = 0; k < 3; ++k) ResetCardButtons(k);
  SetShown(mainPanel, true);
  for (fc::Node* panel : {detailedContractPanel, negotiationPanel, backBtnPanel, ChangeContractPanel})
    SetShown(panel, false);
  SetShown(backBtn, true);
  SetShown(confirmSubmitProposalBtn, false);
  ClearProposals();
  // The count decides whether the offers survive. Once a round is paid, the stored set is only
  // redrawn, so negotiated terms persist; at 0 each showing replaces clubs and terms.
  if (EndPanelInterface::negotiationCount != 0) {
    SetShown(captionText, false);
    for (int k = 0; k < 3; ++k) DrawCard(k);
  } else {
    SetShown(captionText, true);
    // Keep this order: clubs 2 and 3 avoid rows marked by the earlier draws, and KeepFreeRows
    // reads the emblem indexes those draws stored.
    CreateTeam1Information();
    CreateTeam2Information();
    CreateTeam3Information();
    CreateTeam1ContractInformation();
    CreateTeam2ContractInformation();
    CreateTeam3ContractInformation();
  }
  for (int k = 0; k < 3; ++k) ShowMarks(k);
}

// Undoes what Answer did to the proposal button, which it leaves unclickable and with the second
// sprite.
void RecommendInterface::ResetCardButtons(int club) {
  Card card = CardOf(club);
  SetButton(card.detailedContractBtn, true, true, detailedContractImages[0]);
  SetShown(card.acceptContractBtn, true);
  SetButton(card.submitProposalBtn, false, true, submitProposalImages[0]);
}

void RecommendInterface::ShowMarks(int club) {
  Offer offer = OfferOf(club);
  Card card = CardOf(club);
  SetShown(card.newImage, *offer.isNew);
  // A broken-off negotiation hides the new mark even when isNew is set, which happens when one
  // answer both accepts a change and ends the talks.
  if (*offer.isNegotiationBrokeDown) {
    SetShown(card.negotiationBrokeDownImage, true);
    SetShown(card.newImage, false);
  } else {
    SetShown(card.negotiationBrokeDownImage, false);
  }
}

void RecommendInterface::CreateTeam1Information() {
  fc::Random rng;
  // This draw ignores isUse, so a club from an earlier showing can come again. It cannot clash
  // within the set, because it is drawn first.
  FillOfferFromRow(0, Draw(rng, 0, kHomeRows - 1));
}

void RecommendInterface::CreateTeam2Information() {
  // Asks for two free rows, one for this club and one for the third, so that the retry loop below
  // can end.
  KeepFreeRows(1, 2);
  fc::Random rng;
  int row = 0;
  do row = Draw(rng, 0, kOfferRows - 1);
  while (isUse[static_cast<size_t>(row)]);
  FillOfferFromRow(1, row);
}

void RecommendInterface::CreateTeam3Information() {
  KeepFreeRows(2, 1);
  fc::Random rng;
  int row = 0;
  do row = Draw(rng, 0, kOfferRows - 1);
  while (isUse[static_cast<size_t>(row)]);
  FillOfferFromRow(2, row);
}

// Example: with 111 of the 112 rows marked, one is free. Before club 1 two are needed, so the
// marks are cleared and only the row of club 0 is marked again, leaving 111 to draw from.
void RecommendInterface::KeepFreeRows(int club, int needed) {
  if (std::count(isUse.begin(), isUse.end(), false) >= needed) return;
  // A panel shown again and again has drawn every row: the marks start again,
  // but the clubs already drawn into this offer set stay marked.
  isUse = {};
  for (int k = 0; k < club; ++k) {
    const int row = *OfferOf(k).emblemIndex;
    if (row >= 0 && row < kOfferRows) isUse[static_cast<size_t>(row)] = true;
  }
}

// Overwrites all nine card texts and the emblem index of the club. A table row without a coach
// name gets a random one.
void RecommendInterface::FillOfferFromRow(int club, int row) {
  const OfferClubRow& data = kOfferClubTable[static_cast<size_t>(row)];
  Offer offer = OfferOf(club);
  const std::string country = data.country;
  *offer.emblemIndex = row;
  *offer.card[0] = country;
  *offer.card[1] = data.clubName;
  *offer.card[2] = data.grade;
  *offer.card[3] = country + "次级联赛" + "、" + country + "国家杯";
  *offer.card[4] = data.location;
  {
    fc::Random rng;
    *offer.card[5] = std::string(data.location) + kStadiumWords[static_cast<size_t>(Draw(rng, 0, 2))];
  }
  *offer.card[6] = data.stadiumCapacity;
  *offer.card[7] = data.coachName ? std::string(data.coachName) : RandomName::GetBoyName();
  // Marking the row here is what keeps the following clubs of the set from drawing it again.
  isUse[static_cast<size_t>(row)] = true;
  *offer.card[8] = DrawLineup();
  // Comes last because it copies the finished strings into the widgets.
  DrawCard(club);
}

std::string RecommendInterface::DrawLineup() {
  const std::string position =
      LoadPlayer::playerCharacter ? LoadPlayer::playerCharacter->position.position1 : std::string();
  // No formation lists a goalkeeper's slot, though every one fields a
  // goalkeeper: for a goalkeeper (or a position no formation fits) the first
  // formation drawn stands, so the draw always ends.
  bool fitsAny = false;
  // Checks beforehand whether any formation can match; without this the loop below would never end
  // for a position that fits none. With no player the position is empty and the first draw stands.
  for (const char* name : kLineupNames) fitsAny = fitsAny || IsExistPosition(position, name);
  while (true) {
    fc::Random rng;
    const char* name = kLineupNames[static_cast<size_t>(Draw(rng, 0, 22))];
    if (!fitsAny || IsExistPosition(position, name)) return name;
  }
}

// Finds the group listing the formation, then looks for one of its codes inside the position text.
// For example, RW fits 3-4-3/A but not 3-5-2/A, and GK fits none. An unknown formation gives
// false.
bool RecommendInterface::IsExistPosition(const std::string& position, const std::string& lineupName) {
  for (const LineupSlots& slots : kLineupSlots) {
    bool listed = false;
    for (const char* name : slots.names) listed = listed || (name && lineupName == name);
    if (!listed) continue;
    for (const char* code : slots.codes)
      if (code && position.find(code) != std::string::npos) return true;
    return false;
  }
  return false;
}

void RecommendInterface::DrawCard(int club) {
  Offer offer = OfferOf(club);
  Card card = CardOf(club);
  // An index outside the loaded sprites leaves the emblem as it was instead of reading past the
  // list.
  if (card.emblem && *offer.emblemIndex >= 0 && *offer.emblemIndex < static_cast<int>(countryImages.size()))
    card.emblem->sprite = countryImages[static_cast<size_t>(*offer.emblemIndex)];
  for (size_t i = 0; i < card.texts.size(); ++i)
    if (card.texts[i]) card.texts[i]->text = *offer.card[i];
}

// ---- Terms ----

void RecommendInterface::CreateTeam1ContractInformation() { ComputeTerms(0); }
void RecommendInterface::CreateTeam2ContractInformation() { ComputeTerms(1); }
void RecommendInterface::CreateTeam3ContractInformation() { ComputeTerms(2); }

// Sets opening terms: three years, a computed wage, bonuses of 3000 or 4000, a yellow-card fine of
// 4000 or 5000, a red-card fine of 9000 or 10000, and 5 for suspension. Without a player the
// grade, fans and reputation count as 0, which makes the wage 0.
void RecommendInterface::ComputeTerms(int club) {
  Offer offer = OfferOf(club);
  const Character* user = LoadPlayer::playerCharacter;
  fc::Random rng;
  *offer.terms[0] = 3;
  double g = 0;
  // Goalkeepers are rated by their own grade, which then feeds the same wage formula.
  if (user) g = user->position.position1.find("GK") != std::string::npos ? user->GetGKGrade() : user->GetGrade();
  const int r1 = Draw(rng, 50, 70);
  const int fans = user ? user->fansNumber : 0;
  const int r2 = Draw(rng, 50, 70);
  *offer.terms[1] = WeeklyWage(g, fans, user ? user->reputation : 0, r1, r2);
  for (int i = 2; i <= 4; ++i) *offer.terms[static_cast<size_t>(i)] = Draw(rng, 3, 4) * 1000;
  *offer.terms[5] = Draw(rng, 4, 5) * 1000;
  *offer.terms[6] = Draw(rng, 9, 10) * 1000;
  *offer.terms[7] = 5;
}

int RecommendInterface::WeeklyWage(double grade, int fans, int reputation, int r1, int r2) {
  double a = fc::RoundAway(grade, 1) * 800;
  if (grade > 6) {
    // The factor steps up at whole grades: above 6 up to 7 it is 1, above 7 up to 8 it is 2. It
    // uses the unrounded grade.
    a = a * std::ceil(grade - 6);
    a = a * 1.3;
  }
  const int64_t base = static_cast<int64_t>(std::ceil(a));
  const int64_t fanTerm = fc::RoundEvenToInt(fans * 0.1 / 52);
  // The 64-bit products leave room before the division by 100, which drops any fraction.
  const int64_t wage = base * r1 / 100 + (fanTerm + static_cast<int64_t>(reputation) * 50) * r2 / 100;
  return static_cast<int>(wage);
}

void RecommendInterface::OpenDetailedContractPanel(int index) {
  // The range check is needed because OfferOf and CardOf would treat any other index as the third
  // club.
  if (index >= 0 && index <= 2) {
    *OfferOf(index).isNew = false;
    SetShown(CardOf(index).newImage, false);
  }
  teamIndex = index;
  SetShown(detailedContractPanel, true);
}

// ---- A negotiation round ----

void RecommendInterface::PayNegotiationRound() {
  // The raised count also makes the next OnShow keep the stored offers.
  ContinueBtn::GameContinue(true);
  if (LoadPlayer::playerCharacter) LoadPlayer::playerCharacter->SubBrawn(10);
  ++EndPanelInterface::negotiationCount;
}

void RecommendInterface::ClearProposals() {
  for (int k = 0; k < 3; ++k)
    for (int* p : OfferOf(k).proposals) *p = 0;
}

void RecommendInterface::ConfirmSubmitProposalBtn() {
  for (int k = 0; k < 3; ++k) {
    // One pending proposal for any club is enough to ask for confirmation. Nothing is paid yet;
    // the yes or no button of that panel pays the round.
    if (OfferOf(k).HasProposal()) {
      SetShown(ChangeContractPanel, true);
      return;
    }
  }
  ClearProposals();
  PayNegotiationRound();
  SetShown(endPanel, false);
}

void RecommendInterface::ChangeContractYesBtn() {
  // Clubs without a proposal are skipped, so their arrows from an earlier answer stay. Answer
  // clears the proposals it handles, so no separate clearing is needed.
  if (OfferOf(0).HasProposal()) ChangeTeam1Contract();
  if (OfferOf(1).HasProposal()) ChangeTeam2Contract();
  if (OfferOf(2).HasProposal()) ChangeTeam3Contract();
  PayNegotiationRound();
  SetShown(endPanel, false);
}

void RecommendInterface::ChangeContractNoBtn() {
  ClearProposals();
  PayNegotiationRound();
  SetShown(endPanel, false);
}

void RecommendInterface::BackBtn() {
  // With fewer than three rounds paid, going back costs a round and closes the panel. From three
  // on it can end the phase: if all three clubs broke off, failure follows at once, otherwise a
  // confirmation is shown and nothing is paid yet.
  if (EndPanelInterface::negotiationCount < 3) {
    ClearProposals();
    PayNegotiationRound();
    SetShown(endPanel, false);
  } else if (team1IsNegotiationBrokeDown && team2IsNegotiationBrokeDown && team3IsNegotiationBrokeDown) {
    SetShown(failurePanel, true);
    PayNegotiationRound();
  } else {
    SetShown(backBtnPanel, true);
  }
}

void RecommendInterface::BackPanelNoBtn() {
  SetShown(failurePanel, true);
  PayNegotiationRound();
}

void RecommendInterface::AcceptContract() {
  // Set before the round is paid, so that anything run by the passing of time already sees the
  // signing.
  EndPanelInterface::isAcceptContract = true;
  PayNegotiationRound();
  SetShown(successPanel, true);
}

void RecommendInterface::ChangeTeam1Contract() { Answer(0); }
void RecommendInterface::ChangeTeam2Contract() { Answer(1); }
void RecommendInterface::ChangeTeam3Contract() { Answer(2); }

// Handles each term on its own, updating the stored value and its arrow: 1 for a rise, -1 for a
// cut, 0 for no change. A break-off is only noted along the way, so changes accepted in the same
// answer still stand.
void RecommendInterface::Answer(int club) {
  Offer offer = OfferOf(club);
  fc::Random rng;
  if (fc::Node* marker = CardOf(club).submitProposalBtn) {
    if (auto* button = marker->GetComponent<fc::Button>()) button->interactable = false;
    if (auto* image = marker->GetComponent<fc::Image>()) image->sprite = submitProposalImages[1];
  }
  bool breakOff = false;
  // Contract length.
  const int y = *offer.proposals[0];
  *offer.arrows[0] = 0;
  // One year more or less is accepted half the time and refused without risk. Two more years
  // succeed in 30 of 100 draws, and a refusal ends the talks in 10 of 100, about 7 percent
  // overall. Other values change nothing.
  if (y == 1 || y == -1 || y == 2) {
    const bool accepted = Draw(rng, 0, 99) < (y == 2 ? 30 : 50);
    if (accepted) {
      *offer.terms[0] += y;
      *offer.arrows[0] = y > 0 ? 1 : -1;
      *offer.isNew = true;
    } else if (y == 2 && Draw(rng, 0, 99) <= 9) {
      breakOff = true;
    }
  }
  // Wage and bonuses: cuts are accepted, rises ignored.
  for (size_t i = 1; i <= 4; ++i) {
    // Example: a cut of 10 percent turns a bonus of 3000 into 2700. Later cuts apply to the
    // already reduced amount.
    const int p = *offer.proposals[i];
    *offer.arrows[i] = 0;
    if (p == -5 || p == -10 || p == -15) {
      *offer.terms[i] = fc::RoundEvenToInt(*offer.terms[i] * CutFactor(p));
      *offer.arrows[i] = -1;
      *offer.isNew = true;
    }
  }
  // Fines: rises are accepted, cuts ignored.
  for (size_t i = 5; i <= 6; ++i) {
    // Example: a rise of 5 percent turns a fine of 4000 into 4200.
    const int p = *offer.proposals[i];
    *offer.arrows[i] = 0;
    if (p == 5 || p == 10 || p == 15) {
      *offer.terms[i] = fc::RoundEvenToInt(*offer.terms[i] * RiseFactor(p));
      *offer.arrows[i] = 1;
      *offer.isNew = true;
    }
  }
  // The suspension fine never changes; asking for a cut may end the talks.
  const int s = *offer.proposals[7];
  *offer.arrows[7] = 0;
  // Draws of 70 to 99 break off, a 30 percent risk; for -2 on the next line it is 80 to 99, or 20
  // percent.
  if (s == -1 && Draw(rng, 0, 99) >= 70) breakOff = true;
  if (s == -2 && Draw(rng, 0, 99) >= 80) breakOff = true;
  // Only ever set here, never cleared, so a later successful answer does not reopen the talks.
  if (breakOff) *offer.isNegotiationBrokeDown = true;
  // Clears the handled proposals so that HasProposal is false and the same request is not answered
  // twice.
  for (int* p : offer.proposals) *p = 0;
}
