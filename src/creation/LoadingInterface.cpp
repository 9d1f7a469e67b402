/*
 * Starts two routines whenever the screen is shown: one follows the background load and waits for
 * the start press, the other fades the loading text in a loop.
 */
#include "creation/LoadingInterface.h"

#include "platform/Node.h"
#include "platform/Routine.h"
#include "platform/Runtime.h"
#include "platform/Text.h"

void LoadingInterface::OnShow() {
  if (loadingText != nullptr) loadingText->node()->Show();
  isLoad = false;
  if (captionText != nullptr) captionText->text = "正在加载游戏场景，请勿在此过程中退出游戏，还请耐心等待。";
  if (startGameBtn != nullptr) startGameBtn->Hide();
  StartRoutine(LoadScene());
  StartRoutine(Blink());
}

fc::Routine LoadingInterface::LoadScene() {
  load_ = fc::Runtime::Current()->LoadScreenSetAsync("Game", false);
  for (;;) {
    if (load_->isDone()) co_return;
    if (load_->progress() >= 0.9f) {
      // StartBtn only sets isLoad; this loop sees it on a later frame, lets the screens open, and
      // ends once the load is done.
      if (isLoad) {
        load_->allowSceneActivation = true;
      } else {
        if (startGameBtn != nullptr) startGameBtn->Show();
        if (captionText != nullptr) captionText->text = "加载完毕，请点击开始游戏进入游戏场景。";
        if (loadingText != nullptr) loadingText->node()->Hide();
      }
    }
    co_await fc::NextFrame();
  }
}

fc::Routine LoadingInterface::Blink() {
  colorIndex = 1;
  for (;;) {
    // Falls from 1 to 0 in about 100 frames, then jumps back to 1.
    colorIndex -= 0.01f;
    if (colorIndex <= 0) colorIndex = 1;
    if (loadingText != nullptr) loadingText->color = fc::Color{1, 1, 1, colorIndex};
    co_await fc::NextFrame();
  }
}
