/*
 * Puts the user's portrait and name on the monologue panel each time it is shown.
 */
#include "career/PlotDialogueInterface.h"

#include "footballer/Character.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "game/LoadPlayer.h"

void PlotDialogueInterface::OnShow() {
  const Character* user = LoadPlayer::playerCharacter;
  if (!user) return;
  const int portrait = user->characterImageIndex;
  // A portrait number outside the list keeps the current sprite.
  if (playerImage && portrait >= 0 && portrait < static_cast<int>(allPlayerImages.size()))
    playerImage->sprite = allPlayerImages[portrait];
  if (playerName) playerName->text = user->characterName;
}
