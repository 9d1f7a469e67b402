#pragma once
// The career's in-game settings: save or load through the save-slot screen
// (each opening it in one mode), the screen mode, back to the title screen,
// quitting, and back to the main screen.
#include "platform/Component.h"

namespace fc {
class Button;
class Node;
}

class SettingsInterface : public fc::Component {
 public:
  fc::Node* settingsPanel = nullptr;
  fc::Node* gameMainInterfacePanel = nullptr;
  fc::Node* loadingFilePanel = nullptr;
  fc::Node* screenSettingsPanel = nullptr;
  fc::Button* saveBtn = nullptr;  // the save-slot screen's save button
  fc::Button* loadBtn = nullptr;  // and its load button

  void SaveGame();
  void LoadGame();
  void OpenScreenSettingsPanel();
  void CloseSettingsPanel();
  void HomepageBtn();
  void QuitBtn();

 private:
  // Makes one of the slot screen's two buttons usable (white) and the other
  // unusable (grey), then shows the slot screen.
  void OpenSlots(bool saving);
};
