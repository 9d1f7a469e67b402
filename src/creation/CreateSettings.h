#pragma once
// The creation wizard's own settings: the music volume slider, the music
// button that mutes the music and restores it, and the way back to the title
// screen through a confirmation.
#include <string>

#include "platform/Component.h"

namespace fc {
class Image;
class Node;
}

class CreateSettings : public fc::Component {
 public:
  std::string musicImage;       // the music button's picture while the music plays
  std::string closeMusicImage;  // and while it is muted
  fc::Image* musicBtn = nullptr;
  bool musicIson = false;  // false when the screen set is loaded
  fc::Node* backHomePanel = nullptr;

  // The slider: sets the music volume (decibels).
  void MusicVolum(float value);
  // The music button: the first press mutes, the next sets `value`, and so on.
  void OpenOrCloseMusic(float value);
  void OpenBackHomePanel();
};
