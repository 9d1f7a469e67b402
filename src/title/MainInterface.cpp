/*
 * Title-screen handlers that either show a panel or hand a request to the runtime: a new game
 * loads the CreatePeople screen set, and quitting calls Quit. The online and achievement buttons
 * share nullPanel.
 */
#include "title/MainInterface.h"

#include "platform/Node.h"
#include "platform/Runtime.h"
#include "platform/ScreenKit.h"


void MainInterface::AllowSceneActivationTrue() { fc::Runtime::Current()->LoadScreenSetAsync("CreatePeople"); }
void MainInterface::LoadBtn() { SetShown(loadingFilePanel, true); }
void MainInterface::GameSettingsBtn() { SetShown(gameSettingsPanel, true); }
void MainInterface::ProducerBtn() { SetShown(producerPanel, true); }
void MainInterface::OfflineBtn() { SetShown(loadingPanel, true); }
void MainInterface::OnlineBtn() { SetShown(nullPanel, true); }
void MainInterface::AchievementBrn() { SetShown(nullPanel, true); }
void MainInterface::QuitBtn() { fc::Runtime::Current()->Quit(); }
