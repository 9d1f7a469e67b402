/*
 * Fills the screen's footballer record from the save, publishes it for other subsystems and
 * withdraws it on destruction.
 */
#include "game/LoadPlayer.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "footballer/Character.h"
#include "saves/Save.h"
#include "slot_screens/ScreenParts.h"

void LoadPlayer::Awake() {
  try {
    if (character == nullptr) throw std::runtime_error("no footballer record on the screen");
    Save::LoadPlayer(*character);
    // Published only after the load returns, so a failed load doesn't expose a half-read
    // footballer.
    playerCharacter = character;
    if (character->position.position1.find("AB") != std::string::npos)
      screen_parts::ReportError(errorPanel, "错误(Bug):人物加载_角色加载AB\n" + character->position.ToString());
  } catch (const std::exception& e) {
    screen_parts::ReportError(errorPanel, std::string("错误(Bug):人物加载_角色加载\n") + e.what());
  }
}

LoadPlayer::~LoadPlayer() {
  // Leaves the pointer alone if another screen set has published its own footballer.
  if (character != nullptr && playerCharacter == character) playerCharacter = nullptr;
}
