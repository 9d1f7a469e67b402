#pragma once
// The loading screen after the first save of a new footballer: loads the
// career screens in the background, holds their opening until the user
// presses start, and blinks a loading text meanwhile.
#include <memory>

#include "platform/Component.h"

namespace fc {
class Node;
class Text;
class Routine;
class ScreenSetLoad;
}  // namespace fc

class LoadingInterface : public fc::Component {
 public:
  fc::Text* loadingText = nullptr;
  fc::Text* captionText = nullptr;
  fc::Node* startGameBtn = nullptr;
  float colorIndex = 1;
  bool isLoad = false;

  void OnShow() override;
  void StartBtn() { isLoad = true; }

 private:
  fc::Routine LoadScene();
  fc::Routine Blink();
  std::shared_ptr<fc::ScreenSetLoad> load_;
};
