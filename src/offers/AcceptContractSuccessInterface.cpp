/*
 * Closes the offer phase after a signing; the dialogue line is set before the dialogue panel is
 * shown.
 */
#include "offers/AcceptContractSuccessInterface.h"

#include "career/GameMainInterfaceDialogue.h"
#include "platform/Node.h"

void AcceptContractSuccessInterface::CloseBtn() {
  if (endPanel) endPanel->Hide();
  GameMainInterfaceDialogue::textIndex = kSigningDialogueLine;
  if (dialoguePanel) dialoguePanel->Show();
}
