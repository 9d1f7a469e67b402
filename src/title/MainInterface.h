#pragma once
// The title screen's buttons: new game, load, settings, producer, the notice
// of the online and achievement buttons, and quit.
#include "platform/Component.h"

namespace fc {
class Node;
}

class MainInterface : public fc::Component {
 public:
  fc::Node* nullPanel = nullptr;
  fc::Node* gameSettingsPanel = nullptr;
  fc::Node* producerPanel = nullptr;
  fc::Node* loadingPanel = nullptr;
  fc::Node* loadingFilePanel = nullptr;

  void AllowSceneActivationTrue();
  void LoadBtn();
  void GameSettingsBtn();
  void ProducerBtn();
  void OfflineBtn();
  void OnlineBtn();
  void AchievementBrn();
  void QuitBtn();
};
