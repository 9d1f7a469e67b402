#pragma once
// The screen-mode panel: full screen or windowed at 1920 x 1080, with a mark
// on the mode in use.
#include <array>

#include "platform/Component.h"

namespace fc {
class Node;
}

class ScreenSettingsInterFace : public fc::Component {
 public:
  std::array<fc::Node*, 2> selectImages{};  // 0 full screen, 1 windowed

  void OnShow() override;
  void SetFullScreen();
  void Setwindowed();

 private:
  void Mark(int shown);
};
