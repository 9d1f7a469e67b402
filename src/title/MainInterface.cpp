#include "title/MainInterface.h"

#include "platform/Node.h"
#include "platform/Runtime.h"

namespace {
void Show(fc::Node* node) {
  if (node != nullptr) node->Show();
}
}  // namespace

void MainInterface::AllowSceneActivationTrue() { fc::Runtime::Current()->LoadScreenSetAsync("CreatePeople"); }
void MainInterface::LoadBtn() { Show(loadingFilePanel); }
void MainInterface::GameSettingsBtn() { Show(gameSettingsPanel); }
void MainInterface::ProducerBtn() { Show(producerPanel); }
void MainInterface::OfflineBtn() { Show(loadingPanel); }
void MainInterface::OnlineBtn() { Show(nullPanel); }
void MainInterface::AchievementBrn() { Show(nullPanel); }
void MainInterface::QuitBtn() { fc::Runtime::Current()->Quit(); }
