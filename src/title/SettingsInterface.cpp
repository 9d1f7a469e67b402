/*
 * Answers the buttons of the in-game settings; saving and loading share one slot screen, whose two
 * buttons OpenSlots sets before showing it, so a mode left from the last visit is overwritten.
 */
#include "title/SettingsInterface.h"

#include "platform/Button.h"
#include "platform/Color.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/Runtime.h"

namespace {

void Enable(fc::Button* button, bool usable) {
  if (button == nullptr) return;
  button->interactable = usable;
  // The colour is only the look; interactable is set even on a button without an image.
  if (auto* image = button->node()->GetComponent<fc::Image>()) image->color = usable ? fc::Color::White() : fc::Color::Grey();
}

}  // namespace

void SettingsInterface::OpenSlots(bool saving) {
  Enable(saveBtn, saving);
  Enable(loadBtn, !saving);
  if (loadingFilePanel != nullptr) loadingFilePanel->Show();
}

void SettingsInterface::SaveGame() { OpenSlots(true); }
void SettingsInterface::LoadGame() { OpenSlots(false); }

void SettingsInterface::OpenScreenSettingsPanel() {
  if (screenSettingsPanel != nullptr) screenSettingsPanel->Show();
}

void SettingsInterface::CloseSettingsPanel() {
  if (settingsPanel != nullptr) settingsPanel->Hide();
  if (gameMainInterfacePanel != nullptr) gameMainInterfacePanel->Show();
}

// The name must stay equal to title_screen::kScreenSetName.
void SettingsInterface::HomepageBtn() { fc::Runtime::Current()->LoadScreenSetAsync("MainInterface"); }
void SettingsInterface::QuitBtn() { fc::Runtime::Current()->Quit(); }
