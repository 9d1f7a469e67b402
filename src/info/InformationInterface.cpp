/*
 * Runs the information screen: a header card filled from one footballer, three tabs of which one
 * is shown at a time, and two pages inside the player tab. OnShow refills the card and returns to
 * the first tab and page. The footballer comes from a virtual method, so a derived screen can
 * reuse all this for someone else.
 */
#include "info/InformationInterface.h"

#include "footballer/Character.h"
#include "platform/Format.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/Rounding.h"
#include "platform/ScreenKit.h"
#include "platform/Text.h"
#include "platform/Utf8.h"
#include "game/LoadPlayer.h"


Character* InformationInterface::Footballer() const { return LoadPlayer::playerCharacter; }

// The page index is reset before OpenPlayerInformation, which reads it. With no footballer the
// card keeps its previous texts.
void InformationInterface::OnShow() {
  playerInformationIndex = 0;
  if (Character* footballer = Footballer()) FillCard(*footballer);
  for (fc::Node* panel : panels) SetShown(panel, false);
  OpenPlayerInformation();
  SetShown(playerInformationPanel, true);
}

std::string InformationInterface::GradeText(double grade) { return fc::FormatF1(fc::RoundEven(grade, 1)); }

void InformationInterface::FillCard(const Character& c) {
  // An index outside the portrait list leaves the current picture in place.
  if (playerImage && c.characterImageIndex >= 0 && c.characterImageIndex < static_cast<int>(allCharacterImages.size()))
    playerImage->sprite = allCharacterImages[c.characterImageIndex];
  SetText(playerName, c.characterName);
  SetText(playerArea, c.area);
  SetText(playerGrade, GradeText(c.GetGrade()));
  SetText(playerHeight, std::to_string(c.height));
  SetText(playerWeight, std::to_string(c.weight));
  SetText(playerPosition, fc::Utf8First(c.position.position1, 2));
  // Weekly pay and the three agent ranks are written as empty text, so their captions stand
  // without a value.
  SetText(playerWeeklyPay, "");
  SetText(footballPlayerValue, fc::FormatN0(static_cast<int64_t>(c.characterValue)));
  SetText(playerFansNumber, fc::FormatN0(static_cast<int64_t>(c.fansNumber)));
  SetText(playerReputation, std::to_string(c.reputation));
  SetText(playerCareerAgentRank, "");
  SetText(playerBusinessAgentRank, "");
  SetText(playerPersonalAgentRank, "");
  SetText(teamPositioning, c.seasonTeamPosition);
  SetText(socialStatus, c.socialStatus);
  SetText(age, std::to_string(c.GetAge()));
}

// Leaves the page index alone, so coming back to the player tab shows the page last open there.
void InformationInterface::ShowTab(fc::Node* tab) {
  for (fc::Node* panel : panels) SetShown(panel, false);
  SetShown(tab, true);
}

void InformationInterface::OpenPlayerInformationPanel() { ShowTab(playerInformationPanel); }
void InformationInterface::OpenClubInformationPanel() { ShowTab(clubInformationPanel); }
void InformationInterface::OpenCountryInformationPanel() { ShowTab(countryInformationPanel); }

// Stops at index 1, in line with the two pages the screen builder supplies.
void InformationInterface::AddPlayerInformationPanel() {
  if (playerInformationIndex > 0) return;
  ++playerInformationIndex;
  OpenPlayerInformation();
}

void InformationInterface::SubPlayerInformationPanel() {
  if (playerInformationIndex <= 0) return;
  --playerInformationIndex;
  OpenPlayerInformation();
}

void InformationInterface::BackBtn() {
  SetShown(informationPanel, false);
  SetShown(gameMainInterfacePanel, true);
}

void InformationInterface::OpenPlayerInformation() {
  for (fc::Node* page : playerInformationPanels) SetShown(page, false);
  if (playerInformationIndex >= 0 && playerInformationIndex < static_cast<int>(playerInformationPanels.size()))
    SetShown(playerInformationPanels[playerInformationIndex], true);
}
