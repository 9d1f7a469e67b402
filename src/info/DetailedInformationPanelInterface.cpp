/*
 * Opens a popup for the chosen option and, on closing, restores the name colours in the member
 * list. ChooseBtn sets the index that OpenPanel reads, and OnShow puts it back to -1, meaning
 * nothing chosen.
 */
#include "info/DetailedInformationPanelInterface.h"

#include <vector>

#include "club/Team.h"
#include "footballer/Character.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "game/LoadPlayer.h"
#include "world/WorldLookups.h"

namespace {
constexpr fc::Color kWhite{1, 1, 1, 1};
constexpr fc::Color kYellow = fc::Color::Yellow();
}  // namespace

void DetailedInformationPanelInterface::OpenPanel() {
  if (index == -1) {
    if (nonePopup) nonePopup->SetActive(true);
  } else if (index >= 0) {
    if (Popup) Popup->SetActive(true);
  }
}

// Row i is matched with team->characters[i], so the rows must follow the squad's order. The user's
// row turns yellow; without a club, or for rows beyond the squad, names turn white.
void DetailedInformationPanelInterface::ClosePanel() {
  const Character* user = LoadPlayer::playerCharacter;
  const Team* team = world::UserClub();
  for (int i = 0; memberPanel && i < memberPanel->ChildCount(); ++i) {
    // The row's second text label is the member's name.
    std::vector<fc::Text*> labels = memberPanel->GetChild(i)->GetComponentsInChildren<fc::Text>();
    if (labels.size() < 2) continue;
    const bool isUser = team && i < static_cast<int>(team->characters.size()) && team->characters[i] == user;
    labels[1]->color = isUser ? kYellow : kWhite;
  }
  if (closePanel) closePanel->SetActive(false);
}
