/*
 * Shows the date, time slot and footballer as text, and plays the career one step at a time,
 * redrawing after each step.
 */
#include "world/LeastMainScreen.h"

#include <exception>
#include <string>

#include "calendar/GameDate.h"
#include "footballer/Character.h"
#include "loop/ContinueBtn.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "saves/ScreenParts.h"
#include "world/LoadPlayer.h"

namespace {
const char* SlotWord(int slot) {
  static constexpr const char* kWords[3] = {"白天", "夜晚", "深夜"};
  return slot >= 0 && slot < 3 ? kWords[slot] : "";
}
}  // namespace

// The leading :: in the call is needed because this method's name hides the class ContinueBtn.
void LeastMainScreen::ContinueBtn() {
  try {
    ::ContinueBtn::GameContinue(false);
  } catch (const std::exception& e) {
    screen_parts::ReportError(errorPanel, std::string("错误(Bug):主界面_继续\n") + e.what());
  }
  // Stands outside the try, so the texts follow the clock even when the step threw halfway.
  Refresh();
}

void LeastMainScreen::Refresh() {
  if (dateText != nullptr)
    dateText->text = std::to_string(GameDate::year) + "年" + std::to_string(GameDate::month) + "月" +
                     std::to_string(GameDate::day) + "日 " + GameDate::week + " " + SlotWord(GameDate::currentTime);
  // Without a user the old text stays; without a club only the name is shown.
  const Character* user = LoadPlayer::playerCharacter;
  if (playerText != nullptr && user != nullptr)
    playerText->text = user->characterName + (user->teamName.empty() ? "" : "  " + user->teamName);
}

void LeastMainScreen::OpenSlots() {
  if (loadingFilePanel != nullptr) loadingFilePanel->Show();
}
